// "drop.wav" as the data builder synthesizes it: a valid wave file holding a
// short, soft, decaying click that Qt's sound effect can load.
#include "tools/databuilder/sound.h"

#include "platform/textfile.h"
#include "tests/support/tempdir.h"

#include <QSoundEffect>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace lumen::databuilder {
namespace {

std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

TEST(DropWav, HeaderDescribesSixtyMillisecondsOfMono16BitPcm) {
  const std::string wav = dropWav();
  const std::uint32_t dataBytes = 2 * kClickSamples;
  ASSERT_EQ(wav.size(), 44u + dataBytes);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
  EXPECT_EQ(wav.substr(12, 4), "fmt ");
  EXPECT_EQ(le(wav, 16, 4), 16u);      // format chunk size
  EXPECT_EQ(le(wav, 20, 2), 1u);       // PCM
  EXPECT_EQ(le(wav, 22, 2), 1u);       // mono
  EXPECT_EQ(le(wav, 24, 4), 22050u);   // sample rate
  EXPECT_EQ(le(wav, 28, 4), 44100u);   // byte rate
  EXPECT_EQ(le(wav, 32, 2), 2u);       // block align
  EXPECT_EQ(le(wav, 34, 2), 16u);      // bits a sample
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(le(wav, 40, 4), dataBytes);
  EXPECT_EQ(kClickSamples * 1000 / kClickSampleRate, 60);
  // The samples follow little-endian.
  const auto samples = clickSamples();
  for (std::size_t i : {std::size_t(40), std::size_t(500)})
    EXPECT_EQ(std::int16_t(le(wav, 44 + 2 * i, 2)), samples[i]) << i;
}

TEST(DropWav, ASoftClickThatDiesAway) {
  const auto samples = clickSamples();
  ASSERT_EQ(samples.size(), std::size_t(kClickSamples));
  auto peakOf = [&](std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
  };
  const int peak = peakOf(0, samples.size());
  // Soft: between about -18 and -8 dB of full scale, far from clipping.
  EXPECT_GE(peak, 4000);
  EXPECT_LE(peak, 13000);
  // Starts and ends in silence, with no jump at either end.
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
  EXPECT_LT(std::abs(int(samples[1])), peak / 10);
  // Fast attack: the loudest moment within the first 5 ms; then it decays.
  const std::size_t ms = kClickSampleRate / 1000;
  EXPECT_EQ(peakOf(0, 5 * ms), peak);
  EXPECT_LT(peakOf(20 * ms, 30 * ms), peak / 4);
  EXPECT_LT(peakOf(50 * ms, samples.size()), peak / 50);
  // A pitch between 1.2 and 2 kHz: sign changes in the first 20 ms.
  int crossings = 0;
  for (std::size_t i = 1; i < 20 * ms; ++i)
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  const double hertz = crossings / 2.0 / 0.020;
  EXPECT_GE(hertz, 1200);
  EXPECT_LE(hertz, 2000);
}

TEST(DropWav, SameBytesEveryTimeAndInTheProgramFolder) {
  EXPECT_EQ(dropWav(), dropWav());
  const test::fs::path app = test::appDir();
  if (app.empty() || !test::fs::exists(app / "drop.wav")) GTEST_SKIP() << "data not built";
  EXPECT_EQ(platform::readFile(app / "drop.wav").value_or(""), dropWav());
}

TEST(DropWav, QtSoundEffectLoadsIt) {
  test::TempDir dir;
  dir.write("drop.wav", dropWav());
  QSoundEffect effect;
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString((dir / "drop.wav").string())));
  const bool settled = QTest::qWaitFor(
      [&] { return effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null; }, 5000);
  EXPECT_TRUE(settled);
  // Qt reads the file itself; this holds without an audio device too.
  EXPECT_EQ(effect.status(), QSoundEffect::Ready);
}

}  // namespace
}  // namespace lumen::databuilder
