#include "platform/sound.h"

#include <QFile>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <system_error>

namespace lumen::platform {

// The effects are children of `owner`, so they live exactly as long as the
// player; a sound still playing when the player goes is cut off.
struct HostSoundPlayer::Impl {
  static constexpr std::size_t kKeep = 16;

  QObject owner;
  std::map<std::string, QSoundEffect*> effects;  // by host path

  QSoundEffect* effectFor(const fs::path& path) {
    auto it = effects.find(path.string());
    if (it != effects.end()) return it->second;
    if (effects.size() >= kKeep) dropIdle();
    auto* effect = new QSoundEffect(&owner);
    effect->setSource(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
    effects.emplace(path.string(), effect);
    return effect;
  }

  void stopAllBut(const QSoundEffect* keep) {
    for (auto& [name, effect] : effects)
      if (effect != keep && effect->isPlaying()) effect->stop();
  }

  void dropIdle() {
    for (auto it = effects.begin(); it != effects.end();) {
      if (it->second->isPlaying()) {
        ++it;
      } else {
        it->second->deleteLater();
        it = effects.erase(it);
      }
    }
  }
};

HostSoundPlayer::HostSoundPlayer(const WorkDir& workDir)
    : workDir_(workDir), impl_(std::make_unique<Impl>()) {}

HostSoundPlayer::~HostSoundPlayer() = default;

void HostSoundPlayer::play(const std::string& fileName) {
  if (fileName.empty()) return;
  fs::path path = fileName.front() == '/' ? resolveNoCase("/", fileName) : workDir_.path(fileName);
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  if (!ec) path = absolute;
  // Only a regular file: a FIFO or a device in its place would hold the
  // player's loading for ever.
  if (!fileExists(path) || !fs::is_regular_file(path, ec)) return;

  QSoundEffect* effect = impl_->effectFor(path);
  // A file that failed to decode stays failed in Qt's cache of samples;
  // asking again costs nothing and plays nothing.
  if (effect->status() == QSoundEffect::Error) return;
  impl_->stopAllBut(effect);
  effect->play();  // plays once loaded when still loading; restarts when playing
}

}  // namespace lumen::platform
