// tavora: the scripture program. Sets up the host facilities over the
// working directory, makes every window known by name and hands over to the
// start-up sequence.
#include "platform/drives.h"
#include "platform/fontmapper.h"
#include "platform/hostprograms.h"
#include "platform/opener.h"
#include "platform/sound.h"
#include "platform/userfolder.h"
#include "platform/workdir.h"
#include "maps/register.h"
#include "readers/register.h"
#include "reference/commentaryregister.h"
#include "reference/indexregister.h"
#include "reference/register.h"
#include "reference/register_dictionary.h"
#include "search/register.h"
#include "shell/appcontext.h"
#include "shell/dialogs.h"
#include "shell/windows/module1.h"
#include "shell/windows/register.h"
#include "topics/register.h"
#include "topics/register_more.h"
#include "webfolder/register.h"

#include <QApplication>
#include <QProcess>

namespace {

// The drive markers of the word-processor probes (make-drives.sh), kept in
// the user's folder and brought up to date with the editors this host has.
void refreshDrives(const lumen::platform::ProgramFolder& home) {
  if (!home.error.empty()) return;
  const auto script = home.installedData / "scripts" / "make-drives.sh";
  if (!std::filesystem::exists(script)) return;
  QProcess refresh;
  refresh.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  refresh.setStandardOutputFile(QProcess::nullDevice());
  refresh.start(QStringLiteral("/bin/sh"), {QString::fromStdString(script.string()),
                                            QString::fromStdString(home.folder.string())});
  refresh.waitForFinished(5000);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumen;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumenvale"));
  QApplication::setOrganizationName(QStringLiteral("Lumenvale"));

  // Installed, the program works in the user's own folder (made on first
  // start); from its build folder, where it is started.
  const platform::ProgramFolder home = platform::enterProgramFolder(platform::programDirectory());
  if (home.installed) refreshDrives(home);

  platform::WorkDir work;
  platform::DriveMap drives(home.installed ? home.folder / "drives"
                                           : platform::HostProgramStarter::defaultDriveRoot());
  platform::HostProgramStarter programs(work, drives);
  platform::HostSoundPlayer sound(work);
  platform::HostDesktopOpener opener(work, &drives);
  platform::FontMapper fonts;
  shell::QtDialogs dialogs(&fonts);
  shell::AppContext context{work, drives, programs, sound, opener, dialogs, &fonts};
  shell::setApp(&context);
  if (!home.error.empty()) {
    dialogs.message(nullptr, shell::Message{QString::fromStdString(home.error),
                                            QStringLiteral("Lumenvale"), shell::Buttons::Ok,
                                            shell::Icon::Exclamation, std::nullopt});
    shell::setApp(nullptr);
    return 1;
  }

  shell::registerShellWindows();
  readers::registerReaderWindows();
  reference::registerStrongsWindows();
  reference::registerIndexWindows();
  reference::registerCommentaryWindows();
  reference::registerDictionaryWindows();
  topics::registerTopicWindows();
  search::registerSearchWindow();
  topics::registerStudyWindows();
  webfolder::registerWebFolderWindows(home.installed ? home.folder : std::filesystem::path());
  maps::registerMapWindows();

  int code = shell::runModule1(application);
  shell::setApp(nullptr);
  return code;
}
