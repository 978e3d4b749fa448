// What every window reaches: the working directory and the host facilities,
// all behind interfaces so that tests can put recorders in their place.
#pragma once

#include "platform/drives.h"
#include "platform/fontmapper.h"
#include "platform/opener.h"
#include "platform/programs.h"
#include "platform/sound.h"
#include "platform/workdir.h"
#include "shell/dialogs.h"
#include "shell/settingsfile.h"
#include "store/editorlauncher.h"

namespace lumen::shell {

struct AppContext {
  platform::WorkDir& work;
  platform::DriveMap& drives;
  platform::ProgramStarter& programs;
  platform::SoundPlayer& sound;
  platform::DesktopOpener& opener;
  Dialogs& dialogs;
  const platform::FontMapper* fonts = nullptr;

  SettingsFile settings() const { return SettingsFile(work); }
  store::EditorLauncher editors() const { return store::EditorLauncher(work, drives, programs); }
  // The click sound: "drop.wav" when it is there, else an empty name.
  void playClick() const;
  Answer message(QWidget* parent, const Message& m) const { return dialogs.message(parent, m); }
};

// The context of the running program; set once at start (or by a test).
AppContext& app();
void setApp(AppContext* context);

}  // namespace lumen::shell
