#include "platform/sound.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace lumen::platform {
namespace {

using test::TempDir;

// A mono 8-bit wave file of `samples` samples of silence.
std::string silentWave(std::uint32_t samples) {
  auto u32 = [](std::uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                       char((v >> 24) & 0xFF)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
  std::string wave = "RIFF" + u32(36 + samples) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
                     u32(8000) + u32(8000) + u16(1) + u16(8) + "data" + u32(samples);
  wave.append(samples, char(0x80));
  return wave;
}

void runEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// There may be no sound device here; what matters is that no name, good or
// bad, stops the caller or brings it down.
TEST(HostSoundPlayer, AnyNamePlaysOrIsPassedOverQuietly) {
  TempDir dir;
  dir.write("drop.wav", silentWave(400));
  dir.write("broken.wav", "RIFF not really");
  WorkDir work(dir.path());
  {
    HostSoundPlayer player(work);
    player.play("");
    player.play("missing.wav");
    player.play("broken.wav");
    player.play("DROP.WAV");
    player.play("drop.wav");  // again while it may still play
    player.play((dir / "drop.wav").string());
    player.play(dir.path().string());  // a folder
    runEvents(200);
    player.play("DROP.wav");
    runEvents(50);
  }  // destroyed while a sound may still be playing
  runEvents(50);
  SUCCEED();
}

}  // namespace
}  // namespace lumen::platform
