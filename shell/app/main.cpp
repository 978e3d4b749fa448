// tavora: the scripture program. Sets up the host facilities over the
// working directory, makes every window known by name and hands over to the
// start-up sequence.
#include "platform/drives.h"
#include "platform/fontmapper.h"
#include "platform/hostprograms.h"
#include "platform/opener.h"
#include "platform/sound.h"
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

int main(int argc, char** argv) {
  using namespace lumen;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumenvale"));
  QApplication::setOrganizationName(QStringLiteral("Lumenvale"));

  platform::WorkDir work;
  platform::DriveMap drives(platform::HostProgramStarter::defaultDriveRoot());
  platform::HostProgramStarter programs(work, drives);
  platform::HostSoundPlayer sound(work);
  platform::HostDesktopOpener opener(work, &drives);
  platform::FontMapper fonts;
  shell::QtDialogs dialogs(&fonts);
  shell::AppContext context{work, drives, programs, sound, opener, dialogs, &fonts};
  shell::setApp(&context);

  shell::registerShellWindows();
  readers::registerReaderWindows();
  reference::registerStrongsWindows();
  reference::registerIndexWindows();
  reference::registerCommentaryWindows();
  reference::registerDictionaryWindows();
  topics::registerTopicWindows();
  search::registerSearchWindow();
  topics::registerStudyWindows();
  webfolder::registerWebFolderWindows();
  maps::registerMapWindows();

  int code = shell::runModule1(application);
  shell::setApp(nullptr);
  return code;
}
