// folder: the editor of the Web Folder's link files. A frame with a
// picture toolbar and any number of documents; the command line is ignored.
#include "folder/frmmdi.h"
#include "folder/prompts.h"
#include "platform/userfolder.h"
#include "platform/usersettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <unistd.h>

int main(int argc, char** argv) {
  using namespace lumen;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Folder"));
  QApplication::setOrganizationName(QStringLiteral("Lumenvale"));

  folder::QtPrompts prompts;
  platform::QSettingsUserStore store;
  folder::FrmMDI frame(prompts, store);
  // The program folder: installed, the user's own (made on first start);
  // otherwise the folder of the program.
  const platform::ProgramFolder home = platform::enterProgramFolder(platform::programDirectory());
  if (!home.installed) QDir::setCurrent(QCoreApplication::applicationDirPath());
  if (!home.error.empty()) {
    static_cast<folder::Prompts&>(prompts).message(nullptr, QString::fromStdString(home.error),
                                                    QStringLiteral("Folder"));
    return 1;
  }
  frame.start();

  // For the tests that start the program: once the frame is on screen, its
  // process number and caption go to the file named by LUMEN_FOLDER_READY.
  const QString ready = qEnvironmentVariable("LUMEN_FOLDER_READY");
  if (!ready.isEmpty()) {
    QTimer::singleShot(0, &frame, [&frame, ready] {
      QFile file(ready);
      if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QStringLiteral("%1 %2\n").arg(::getpid()).arg(frame.windowTitle()).toUtf8());
    });
  }
  return application.exec();
}
