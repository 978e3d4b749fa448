// The program starter of this host. The command lines name programs of
// another desktop; this maps each onto what this machine has:
//
//   drive-letter path   ("c:\Program Files\Accessories\wordpad.exe"): the file
//                       must exist under the drive root (the editor probes are
//                       real file tests there); starts the word processor,
//                       LibreOffice Writer when installed, else the desktop's
//                       default handler of the file. With no file argument only
//                       Writer can start ("new notes").
//   "NOTEPAD", "notepad.exe": the first installed plain-text editor, else the
//                       desktop's default handler of the file.
//   "folder", "folder.exe": our own `folder` program from the application's
//                       folder.
//   absolute host path  ("/usr/bin/hardinfo", as this host's registry names the
//                       system-information tool): that executable file itself,
//                       with the arguments as given.
//   any other bare name ("pinold"): an executable of that name in the working
//                       directory, found without regard to case.
//
// File arguments that are bare names ("PRINT.WRI") are files in the working
// directory; arguments holding a path (absolute, or "C:\...") name that file.
// Each resolves without regard to case. Everything is started detached, with
// the working directory as its current directory, from argument lists and
// never through a shell. The window-show value has no meaning here.
#pragma once

#include "platform/drives.h"
#include "platform/programs.h"
#include "platform/workdir.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lumen::platform {

class HostProgramStarter : public ProgramStarter {
 public:
  // Starts a program detached; true when it started.
  using Spawn = std::function<bool(const QString& program, const QStringList& args,
                                   const QString& workingDir)>;
  // The full path of an installed program found on the search path, or "".
  using FindExecutable = std::function<QString(const QString& name)>;

  // `appDir` is where our own programs live (default: the running
  // application's folder). Empty hooks mean QProcess::startDetached and
  // QStandardPaths::findExecutable. The working directory and the drive map
  // are read at each start, so later changes to them take effect.
  HostProgramStarter(const WorkDir& workDir, const DriveMap& drives, QString appDir = {},
                     Spawn spawn = {}, FindExecutable findExecutable = {});

  bool start(const ProgramCommand& command) override;

  // The drive root of the installed programs: "<application folder>/drives",
  // set up by scripts/make-drives.sh.
  static fs::path defaultDriveRoot();

  // Plain-text editors tried for "NOTEPAD", in order.
  static const QStringList& textEditors();

 private:
  bool startWordProcessor(const ProgramCommand& command);
  bool startTextEditor(const ProgramCommand& command);
  bool startFolder(const ProgramCommand& command);
  bool startFromWorkDir(const ProgramCommand& command);
  bool startHostPath(const ProgramCommand& command);
  // A file argument as a host path, as text for the started program.
  QString fileArgument(const std::string& arg) const;
  QString workingDir() const;
  // Each file with the desktop's default handler; false without files.
  bool openWithDesktop(const QStringList& files);
  bool spawn(const QString& program, const QStringList& args);

  const WorkDir& workDir_;
  const DriveMap& drives_;
  QString appDir_;
  Spawn spawn_;
  FindExecutable find_;
};

}  // namespace lumen::platform
