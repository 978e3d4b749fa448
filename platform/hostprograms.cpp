/*
 * Maps a ProgramCommand onto a host program and starts it detached through the spawn hook, always
 * with the working directory's root as its current directory. start picks a route from the program
 * name. A drive-letter path goes to the word processor, and a leading slash to that host path.
 * Notepad and folder names have their own routes, and any other bare name goes to the working
 * directory, while a name holding another separator is refused. The editor routes turn file
 * arguments into host paths, and the other routes pass arguments through fromCp1252 as written.
 */
#include "platform/hostprograms.h"

#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

#include <system_error>

namespace lumen::platform {
namespace {

// A host path as text for a started program; relative paths are made
// absolute, since the program need not share our idea of "here".
QString hostText(const fs::path& path) {
  // When fs::absolute fails, the path is passed on as given rather than dropped.
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return QFile::decodeName((ec ? path : absolute).c_str());
}

// Plain arguments ("xx") are 8-bit text like everything the programs write.
QStringList plainArguments(const std::vector<std::string>& args) {
  QStringList out;
  for (const std::string& arg : args) out << fromCp1252(arg);
  return out;
}

bool hasSeparator(std::string_view name) {
  // Either slash counts, so "sub\prog" and "sub/prog" are both refused by start.
  return name.find_first_of("/\\") != std::string_view::npos;
}

bool endsWithNoCase(std::string_view text, std::string_view tail) {
  // The size check comes first so substr never starts before the text; e.g. "a.EXE" with tail
  // ".exe" compares ".EXE" from position 5-4=1, ignoring case.
  return text.size() >= tail.size() && equalsNoCase(text.substr(text.size() - tail.size()), tail);
}

bool isExecutableFile(const fs::path& path) {
  return fileExists(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

HostProgramStarter::HostProgramStarter(const WorkDir& workDir, const DriveMap& drives,
                                       QString appDir, Spawn spawn,
                                       FindExecutable findExecutable)
    : workDir_(workDir),
      drives_(drives),
      appDir_(appDir.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(appDir)),
      spawn_(std::move(spawn)),
      find_(std::move(findExecutable)) {
  // Missing hooks are filled here, so spawn_ and find_ are never empty when called.
  if (!spawn_) {
    spawn_ = [](const QString& program, const QStringList& args, const QString& dir) {
      return QProcess::startDetached(program, args, dir);
    };
  }
  if (!find_) find_ = [](const QString& name) { return QStandardPaths::findExecutable(name); };
}

fs::path HostProgramStarter::defaultDriveRoot() {
  return fs::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()) /
         "drives";
}

const QStringList& HostProgramStarter::textEditors() {
  static const QStringList editors = {"gnome-text-editor", "gedit",      "kate",
                                      "kwrite",            "mousepad",   "pluma",
                                      "xed",               "featherpad", "leafpad",
                                      "geany"};
  return editors;
}

bool HostProgramStarter::start(const ProgramCommand& command) {
  const std::string& program = command.program;
  if (program.empty()) return false;
  // The drive-letter program must exist in the drive map, but its own name is never run; only its
  // arguments reach the word processor.
  if (DriveMap::isDrivePath(program)) {
    if (!drives_.exists(program)) return false;
    return startWordProcessor(command);
  }
  // Tested before hasSeparator, so an absolute host path is not refused for its slashes.
  if (program.front() == '/') return startHostPath(command);
  if (hasSeparator(program)) return false;
  if (equalsNoCase(program, "notepad") || equalsNoCase(program, "notepad.exe"))
    return startTextEditor(command);
  if (equalsNoCase(program, "folder") || equalsNoCase(program, "folder.exe"))
    return startFolder(command);
  // Anything else, e.g. "pinold", is looked up in the working directory.
  return startFromWorkDir(command);
}

bool HostProgramStarter::startWordProcessor(const ProgramCommand& command) {
  QStringList files;
  for (const std::string& arg : command.args) files << fileArgument(arg);

  // lowriter is preferred; libreoffice is given "--writer" ahead of the files to start the same
  // component. With no files, Writer still starts with an empty argument list.
  QString writer = find_(QStringLiteral("lowriter"));
  if (!writer.isEmpty()) return spawn(writer, files);
  QString office = find_(QStringLiteral("libreoffice"));
  if (!office.isEmpty()) return spawn(office, QStringList{QStringLiteral("--writer")} + files);

  // Without Writer the file goes to whatever the desktop opens it with; a
  // blank document needs a word processor, so "new notes" does nothing.
  return openWithDesktop(files);
}

bool HostProgramStarter::startTextEditor(const ProgramCommand& command) {
  QStringList files;
  for (const std::string& arg : command.args) files << fileArgument(arg);

  // Editors are tried in textEditors order, and the first one the find hook locates gets all the
  // files; e.g. with only kate installed, "notepad a.txt" spawns kate with a.txt's absolute path.
  for (const QString& name : textEditors()) {
    QString editor = find_(name);
    if (!editor.isEmpty()) return spawn(editor, files);
  }
  return openWithDesktop(files);
}

bool HostProgramStarter::openWithDesktop(const QStringList& files) {
  // With no files there is nothing to open, so a bare "notepad" with no editor installed returns
  // false.
  if (files.isEmpty()) return false;
  QString opener = find_(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return false;
  bool ok = true;
  // spawn is called before && so every file is tried after an earlier failure; the result is true
  // only if all succeeded.
  for (const QString& file : files) ok = spawn(opener, {file}) && ok;
  return ok;
}

bool HostProgramStarter::startFolder(const ProgramCommand& command) {
  // The command's own name plays no part; folder is always looked up in appDir_, and the arguments
  // pass through as written.
  fs::path program = resolveNoCase(QFile::encodeName(appDir_).toStdString(), "folder");
  if (!isExecutableFile(program)) return false;
  return spawn(hostText(program), plainArguments(command.args));
}

bool HostProgramStarter::startFromWorkDir(const ProgramCommand& command) {
  const std::string& name = command.program;
  fs::path program = workDir_.path(name);
  // A name given with ".exe" also finds the file without it: for "PINOLD.EXE", "PINOLD" is tried
  // next.
  if (!isExecutableFile(program) && endsWithNoCase(name, ".exe"))
    program = workDir_.path(name.substr(0, name.size() - 4));
  if (!isExecutableFile(program)) return false;
  return spawn(hostText(program), plainArguments(command.args));
}

bool HostProgramStarter::startHostPath(const ProgramCommand& command) {
  fs::path program(command.program);
  if (!isExecutableFile(program)) return false;
  return spawn(hostText(program), plainArguments(command.args));
}

QString HostProgramStarter::fileArgument(const std::string& arg) const {
  if (DriveMap::isDrivePath(arg)) {
    // A drive path the map cannot translate falls through to the later cases.
    if (auto host = drives_.toHost(arg)) return hostText(*host);
  }
  // Absolute arguments are resolved from the root; all others are relative to the working
  // directory.
  if (!arg.empty() && arg.front() == '/') return hostText(resolveNoCase("/", arg));
  return hostText(workDir_.path(arg));
}

QString HostProgramStarter::workingDir() const { return hostText(workDir_.root()); }

bool HostProgramStarter::spawn(const QString& program, const QStringList& args) {
  return spawn_(program, args, workingDir());
}

}  // namespace lumen::platform
