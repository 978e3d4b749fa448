/*
 * Checks HostProgramStarter, which turns a Windows-style start request (program path or name,
 * arguments, show mode) into a host process. The fixture gives it a working directory, drives
 * rooted in a temp folder and a program folder. A spawn hook records each launch and returns
 * spawnResult, and a lookup hook answers from the installed map. Tests cover word-processor probes
 * decided by file existence, Notepad's editor choice, bare names, the program's own folder.exe,
 * absolute paths and failed spawns.
 */
#include "platform/hostprograms.h"
#include "tests/support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

namespace lumen::platform {
namespace {

using test::TempDir;

// One recorded launch; the defaulted == lets whole vectors compare, and PrintTo makes gtest
// failures readable.
struct Spawned {
  QString program;
  QStringList args;
  QString dir;
  bool operator==(const Spawned&) const = default;
};

void PrintTo(const Spawned& s, std::ostream* os) {
  *os << s.program.toStdString() << " [" << s.args.join(", ").toStdString() << "] in "
      << s.dir.toStdString();
}

// Native path bytes are decoded as Qt decodes file names, so expected paths match the starter's.
QString text(const fs::path& path) { return QFile::decodeName(path.c_str()); }

// Makes parent folders and an empty file, optionally adding owner and group execute bits.
void touch(const fs::path& path, bool executable = false) {
  fs::create_directories(path.parent_path());
  { std::ofstream(path.string()) << ""; }
  if (executable)
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec, fs::perm_options::add);
}

// A working directory, the program's folder and a drive root with the
// WordPad probe, and a host whose installed programs the test chooses. The
// starter is given hooks, so nothing is ever started.
class HostProgramStarterTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: dir before the work and drives that use it, and
  // starter last, after all the state its hooks reach through this. The body makes the WordPad
  // probe under drives/c and the two print files in work.
  HostProgramStarterTest()
      : work(dir / "work"),
        drives(dir / "drives"),
        starter(work, drives, text(dir / "app"),
                [this](const QString& program, const QStringList& args, const QString& wd) {
                  spawned.push_back({program, args, wd});
                  return spawnResult;
                },
                [this](const QString& name) {
                  auto it = installed.find(name);
                  return it == installed.end() ? QString() : it->second;
                }) {
    fs::create_directories(dir / "work");
    touch(dir / "drives/c/Program Files/Windows NT/Accessories/wordpad.exe");
    dir.write("work/print.wri", "In the beginning\r\n");
    dir.write("work/PRINT.TXT", "In the beginning\r\n");
  }

  // Each name maps to /usr/bin/<name>, the path the lookup hook returns.
  void install(std::initializer_list<const char*> names) {
    for (const char* name : names) installed[name] = QString("/usr/bin/") + name;
  }
  // Gives the single launch, or nullopt for none or several, so an extra launch fails the
  // comparison too.
  std::optional<Spawned> only() const {
    if (spawned.size() != 1) return std::nullopt;
    return spawned.front();
  }
  QString inWork(const char* name) const { return text(dir / "work" / name); }

  TempDir dir;
  WorkDir work;
  DriveMap drives;
  std::map<QString, QString> installed;
  std::vector<Spawned> spawned;
  bool spawnResult = true;
  HostProgramStarter starter;
};

// kWordPad's file exists under drives/c from the start; kWord's, with a lower-case drive letter,
// does not until a test makes it.
const char* const kWordPad = "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe";
const char* const kWord = "c:\\Program Files\\Microsoft Office\\winword.exe";

TEST_F(HostProgramStarterTest, ProbeHitStartsTheWordProcessorOnTheFile) {
  struct Case {
    std::initializer_list<const char*> installed;
    QString program;
    QStringList leadingArgs;
  };
  // lowriter wins when present, else libreoffice with --writer, else xdg-open; the file follows
  // any leading arguments and the launch runs in work.
  const Case cases[] = {
      {{"lowriter", "libreoffice", "xdg-open"}, "/usr/bin/lowriter", {}},
      {{"libreoffice", "xdg-open"}, "/usr/bin/libreoffice", {"--writer"}},
      {{"xdg-open"}, "/usr/bin/xdg-open", {}},
  };
  for (const Case& c : cases) {
    installed.clear();
    spawned.clear();
    install(c.installed);
    // The bare name is found in the working directory whatever its case.
    EXPECT_TRUE(starter.start({kWordPad, {"PRINT.WRI"}, kShowNormal}));
    EXPECT_EQ(only(), (Spawned{c.program, c.leadingArgs + QStringList{inWork("print.wri")},
                               text(dir / "work")}))
        << c.program.toStdString();
  }
}

// With no file to open, xdg-open alone is not enough: without lowriter start fails and nothing
// launches.
TEST_F(HostProgramStarterTest, NewNotesNeedWriter) {
  install({"lowriter", "xdg-open"});
  EXPECT_TRUE(starter.start({kWordPad, {}, kShowNormal}));
  EXPECT_EQ(only(), (Spawned{"/usr/bin/lowriter", {}, text(dir / "work")}));

  installed.erase("lowriter");
  spawned.clear();
  EXPECT_FALSE(starter.start({kWordPad, {}, kShowNormal}));
  EXPECT_TRUE(spawned.empty());
}

TEST_F(HostProgramStarterTest, MissingProbeStartsNothing) {
  install({"lowriter", "xdg-open"});
  // A folder named winword.exe; probes are refused for a missing file, that folder, an unmapped d:
  // drive and a wrong path.
  fs::create_directories(dir / "drives/c/Program Files/Microsoft Office/Office/winword.exe");
  for (const char* probe : {kWord,                                           // no such file
                            "C:\\Program Files\\Microsoft Office\\Office\\winword.exe",  // a folder
                            "d:\\Program Files\\Windows NT\\Accessories\\wordpad.exe",  // other drive
                            "C:\\Program Files\\Accessories\\wordpad.exe"})
    EXPECT_FALSE(starter.start({probe, {"PRINT.doc"}, kShowNormal})) << probe;
  EXPECT_TRUE(spawned.empty());

  // The same probe once the marker is there.
  touch(dir / "drives/c/Program Files/Microsoft Office/WINWORD.EXE");
  EXPECT_TRUE(starter.start({kWord, {"PRINT.doc"}, kShowNormal}));
  EXPECT_EQ(only(), (Spawned{"/usr/bin/lowriter", {inWork("PRINT.doc")}, text(dir / "work")}));
}

// kate is chosen over mousepad and xdg-open whatever the install order; the backslash path
// resolves to PRINT.TXT in work. With only xdg-open it falls back to that; with nothing installed
// start fails.
TEST_F(HostProgramStarterTest, NotepadStartsTheFirstInstalledTextEditor) {
  // The file comes as the program writes it: folder, backslash, name.
  std::string full = (dir / "work").string() + "\\print.txt";
  install({"xdg-open", "mousepad", "kate"});
  EXPECT_TRUE(starter.start({"NOTEPAD", {full}, kShowNormal}));
  EXPECT_EQ(only(), (Spawned{"/usr/bin/kate", {inWork("PRINT.TXT")}, text(dir / "work")}));

  installed.erase("kate");
  installed.erase("mousepad");
  spawned.clear();
  EXPECT_TRUE(starter.start({"notepad.exe", {(dir / "work/PRINT.TXT").string()}, kShowNormal}));
  EXPECT_EQ(only(), (Spawned{"/usr/bin/xdg-open", {inWork("PRINT.TXT")}, text(dir / "work")}));

  installed.clear();
  spawned.clear();
  EXPECT_FALSE(starter.start({"Notepad", {full}, kShowNormal}));
  EXPECT_TRUE(spawned.empty());
}

// Bare names match files in work whatever their case, a trailing .EXE is dropped, and the file
// must be executable; missing names, "..", names with either separator and the empty name are
// refused.
TEST_F(HostProgramStarterTest, BareNamesStartFromTheWorkingDirectory) {
  touch(dir / "work/PinOld", true);
  touch(dir / "work/pinnew", true);
  touch(dir / "work/notes", false);  // not executable
  EXPECT_TRUE(starter.start({"pinold", {}, kShowActivated}));
  EXPECT_TRUE(starter.start({"PINNEW.EXE", {}, kShowActivated}));
  EXPECT_EQ(spawned, (std::vector<Spawned>{{inWork("PinOld"), {}, text(dir / "work")},
                                           {inWork("pinnew"), {}, text(dir / "work")}}));

  spawned.clear();
  for (const char* name : {"notes", "pinmissing", "work", "..", "sub/pinold", "sub\\pinold", ""})
    EXPECT_FALSE(starter.start({name, {}, kShowActivated})) << name;
  EXPECT_TRUE(spawned.empty());
}

TEST_F(HostProgramStarterTest, FolderExeIsOurOwnProgram) {
  touch(dir / "work/folder", true);  // never the working directory's copy
  EXPECT_FALSE(starter.start({"folder.exe", {"xx"}, kShowNormal}));
  EXPECT_TRUE(spawned.empty());

  // Once the program folder has an executable folder, both folder.exe and FOLDER start it there,
  // with arguments passed on and work as directory.
  touch(dir / "app/folder", true);
  EXPECT_TRUE(starter.start({"folder.exe", {"xx"}, kShowNormal}));
  EXPECT_TRUE(starter.start({"FOLDER", {}, kShowNormal}));
  EXPECT_EQ(spawned, (std::vector<Spawned>{{text(dir / "app/folder"), {"xx"}, text(dir / "work")},
                                           {text(dir / "app/folder"), {}, text(dir / "work")}}));
}

// A host absolute path to an executable starts it as given with its arguments; a non-executable
// file, a folder or a missing path is refused.
TEST_F(HostProgramStarterTest, AbsoluteHostPathStartsThatExecutable) {
  touch(dir / "tools/sysinfo", true);
  touch(dir / "tools/readme", false);  // not executable
  fs::create_directories(dir / "tools/folder.d");
  std::string tool = (dir / "tools/sysinfo").string();
  EXPECT_TRUE(starter.start({tool, {}, kShowNormal}));
  EXPECT_TRUE(starter.start({tool, {"--report", "xx"}, kShowNormal}));
  EXPECT_EQ(spawned, (std::vector<Spawned>{{text(dir / "tools/sysinfo"), {}, text(dir / "work")},
                                           {text(dir / "tools/sysinfo"), {"--report", "xx"},
                                            text(dir / "work")}}));

  spawned.clear();
  for (const fs::path& p : {dir / "tools/readme", dir / "tools/folder.d", dir / "tools/missing"})
    EXPECT_FALSE(starter.start({p.string(), {}, kShowNormal})) << p;
  EXPECT_TRUE(spawned.empty());
}

// A false spawn result makes each start return false, though all three reached the spawn hook.
TEST_F(HostProgramStarterTest, FailedStartIsReported) {
  install({"lowriter", "gedit"});
  touch(dir / "app/folder", true);
  spawnResult = false;
  EXPECT_FALSE(starter.start({kWordPad, {"PRINT.WRI"}, kShowNormal}));
  EXPECT_FALSE(starter.start({"NOTEPAD", {"PRINT.TXT"}, kShowNormal}));
  EXPECT_FALSE(starter.start({"folder.exe", {"xx"}, kShowNormal}));
  EXPECT_EQ(spawned.size(), 3u);
}

}  // namespace
}  // namespace lumen::platform
