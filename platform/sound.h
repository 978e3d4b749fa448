// Playing a short wave file without waiting for it, as the click sound does.
#pragma once

#include "platform/workdir.h"

#include <memory>
#include <string>

namespace lumen::platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts playing the wave file and returns at once. `fileName` is a name
  // in the working directory (any case) or a path. An empty name, a missing
  // or unreadable file, or a host without sound plays nothing, silently.
  virtual void play(const std::string& fileName) = 0;
};

// QSoundEffect on the default audio output. Lives on the thread of the
// event loop; a new sound stops the one still playing, as there is one
// channel. Decoded sounds are kept for reuse while the player lives.
class HostSoundPlayer : public SoundPlayer {
 public:
  explicit HostSoundPlayer(const WorkDir& workDir);
  ~HostSoundPlayer() override;
  HostSoundPlayer(const HostSoundPlayer&) = delete;
  HostSoundPlayer& operator=(const HostSoundPlayer&) = delete;

  void play(const std::string& fileName) override;

 private:
  struct Impl;
  const WorkDir& workDir_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumen::platform
