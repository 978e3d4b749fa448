/*
 * Tests the hand-off files that carry a request or entry between programs through the working
 * folder, and the editor launcher that copies the last shown passage ("PRINT.FIL") into an
 * editor's file and starts that editor. The launcher fixture builds a fake drive tree, so editor
 * probes find whatever files a test installs. A recording starter keeps each command instead of
 * running it. That lets each test count the commands and compare their exact program, arguments
 * and show mode.
 */
#include "store/editorlauncher.h"
#include "store/handoff.h"
#include "store/passageextractor.h"

#include "tests/support/fakes.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace lumen::store {
namespace {

using platform::ProgramCommand;
using test::RecordingProgramStarter;
using test::TempDir;

// Before any write, firstLine is nullopt; after two writes only the second remains, stored with a
// CR LF line end.
TEST(HandOffFile, EachWriteReplacesTheLastRequest) {
  TempDir dir;
  platform::WorkDir work(dir.path());
  HandOffFile request(work, kDocumentRequest);
  EXPECT_EQ(request.firstLine(), std::nullopt);
  ASSERT_TRUE(request.write({"GEMHC"}));
  ASSERT_TRUE(request.write({"EXMHC"}));
  EXPECT_EQ(dir.read("SELECTO.DAT"), "EXMHC\r\n");
  EXPECT_EQ(request.firstLine(), "EXMHC");

  HandOffFile strongs(work, kStrongsEntry);
  // An empty write still creates the file, so firstLine gives "" rather than nullopt.
  ASSERT_TRUE(strongs.writeBytes(""));
  EXPECT_EQ(strongs.firstLine(), "");
  EXPECT_EQ(strongs.whole(), "");
  // Another spelling of the name reaches the same file.
  EXPECT_EQ(HandOffFile(work, "selecto.dat").lines(), std::vector<std::string>{"EXMHC"});
}

class EditorLauncherTest : public ::testing::Test {
 protected:
  // The first path part stands for the drive letter, so "c/Winword/winword.exe" is seen by the
  // probes as c:\Winword\winword.exe.
  void install(std::string_view hostPath) {
    auto p = drivesDir.path() / hostPath;
    std::filesystem::create_directories(p.parent_path());
    drivesDir.write(std::filesystem::relative(p, drivesDir.path()).string(), "");
  }
  // The launcher copies from "PRINT.FIL"; a test writes it to stand for the passage last
  // displayed.
  void show(std::string_view text) { dir.write("PRINT.FIL", text); }

  TempDir dir;
  TempDir drivesDir;
  platform::WorkDir work{dir.path()};
  platform::DriveMap drives{drivesDir.path()};
  RecordingProgramStarter starter;
  EditorLauncher launcher{work, drives, starter};
};

TEST_F(EditorLauncherTest, NotepadGetsAnExactCopyByFullPath) {
  show("Ge:1:1: In the beginning\r\n \r\n ***   END OF CHAPTER  *** GENESIS\r\n");
  launcher.notepadScripture();
  // Notepad's copy is byte-for-byte, and the editor is given it by full path with normal show
  // mode.
  EXPECT_EQ(dir.read("PRINT.TXT"), dir.read("PRINT.FIL"));
  ASSERT_EQ(starter.commands.size(), 1u);
  EXPECT_EQ(starter.commands[0],
            (ProgramCommand{"NOTEPAD", {(dir.path() / "PRINT.TXT").string()}, platform::kShowNormal}));
}

TEST_F(EditorLauncherTest, FirstInstalledProbeWins) {
  show("text\r\n");
  // WordPad only at the second path, spelt in other case on disk.
  install("C/program files/windows nt/ACCESSORIES/WordPad.exe");
  launcher.wordScripture(false);
  ASSERT_EQ(starter.commands.size(), 1u);
  // The command uses the probe's own spelling, not the case found on disk, and names the copy
  // relative to the working folder.
  EXPECT_EQ(starter.commands[0].commandLine(),
            "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe PRINT.WRI");
  EXPECT_EQ(dir.read("PRINT.WRI"), "text\r\n");

  install("c/Program Files/Accessories/wordpad.exe");
  install("c/Winword/winword.exe");
  install("c/MSOffice/Winword/winword.exe");
  // With every probe path now installed, Accessories wordpad wins over the Windows NT one, and the
  // MSOffice winword over c:\Winword.
  launcher.wordScripture(false);
  launcher.wordScripture(true);
  launcher.newWordProcessorNotes(true);
  ASSERT_EQ(starter.commands.size(), 4u);
  EXPECT_EQ(starter.commands[1].commandLine(), "C:\\Program Files\\Accessories\\wordpad.exe PRINT.WRI");
  EXPECT_EQ(starter.commands[2].commandLine(), "c:\\MSOffice\\Winword\\winword.exe PRINT.doc");
  // New word processor notes start Word with no file argument.
  EXPECT_EQ(starter.commands[3].commandLine(), "c:\\MSOffice\\Winword\\winword.exe");
  EXPECT_EQ(dir.read("PRINT.doc"), "text\r\n");
}

TEST_F(EditorLauncherTest, WithoutAnEditorTheCopyIsMadeAndNothingStarts) {
  show("text\r\n");
  // With no editor installed, the copy is still written, but no command is recorded.
  launcher.wordScripture(true);
  EXPECT_EQ(dir.read("PRINT.doc"), "text\r\n");
  launcher.newWordProcessorNotes(false);
  EXPECT_TRUE(starter.commands.empty());
}

// Without "PRINT.FIL", no copy is made and no editor starts, even with WordPad installed.
TEST_F(EditorLauncherTest, NothingShownYetDoesNothing) {
  install("c/Program Files/Accessories/wordpad.exe");
  launcher.wordScripture(false);
  launcher.notepadScripture();
  EXPECT_TRUE(starter.commands.empty());
  EXPECT_FALSE(dir.has("PRINT.WRI"));
  EXPECT_FALSE(dir.has("PRINT.TXT"));
}

TEST_F(EditorLauncherTest, NotepadNotesKeepWhatTheUserWrote) {
  launcher.newNotepadNotes();
  // A missing notes file is created holding " \r\n"; an existing one keeps the user's text.
  EXPECT_EQ(dir.read("Untitled.TXT"), " \r\n");
  dir.write("Untitled.TXT", "my notes on Romans 8\r\n");
  launcher.newNotepadNotes();
  EXPECT_EQ(dir.read("Untitled.TXT"), "my notes on Romans 8\r\n");
  ASSERT_EQ(starter.commands.size(), 2u);
  EXPECT_EQ(starter.commands[1].args, std::vector<std::string>{(dir.path() / "Untitled.TXT").string()});

  // A link of the user's, even one whose target is gone, is left as it is.
  std::filesystem::remove(dir / "Untitled.TXT");
  // The link's target folder does not exist, so the check at 116 proves the launcher neither
  // follows nor fills the link.
  std::filesystem::create_symlink(dir / "notes" / "romans.txt", dir / "Untitled.TXT");
  launcher.newNotepadNotes();
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "Untitled.TXT"));
  EXPECT_FALSE(std::filesystem::exists(dir / "notes"));
}

}  // namespace
}  // namespace lumen::store
