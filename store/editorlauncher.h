// Export of the passage on screen to an outside editor: Notepad by name,
// WordPad and Word found by probing fixed installation paths in order; the
// first path that exists is started and the rest are not tried. When none
// exists nothing more happens.
#pragma once

#include "platform/drives.h"
#include "platform/programs.h"
#include "platform/workdir.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumen::store {

struct EditorProbe {
  std::string_view probePath;    // tested with the file-exists test
  std::string_view commandLine;  // started when the probe hits
};

inline constexpr std::array<EditorProbe, 2> kWordPadProbes = {{
    {"c:\\Program Files\\Accessories\\wordpad.exe",
     "C:\\Program Files\\Accessories\\wordpad.exe"},
    {"c:\\Program Files\\Windows NT\\Accessories\\wordpad.exe",
     "C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"},
}};

inline constexpr std::array<EditorProbe, 4> kWordProbes = {{
    {"C:\\Program Files\\Microsoft Office\\winword.exe",
     "c:\\Program Files\\Microsoft Office\\winword.exe"},
    {"C:\\Program Files\\Microsoft Office\\Office\\winword.exe",
     "c:\\Program Files\\Microsoft Office\\Office\\winword.exe"},
    {"C:\\MSOffice\\Winword\\winword.exe", "c:\\MSOffice\\Winword\\winword.exe"},
    {"C:\\Winword\\winword.exe", "C:\\Winword\\winword.exe"},
}};

inline constexpr std::string_view kNotepad = "NOTEPAD";
inline constexpr std::string_view kNotepadCopy = "PRINT.TXT";
inline constexpr std::string_view kWordPadCopy = "PRINT.WRI";
inline constexpr std::string_view kWordCopy = "PRINT.doc";
inline constexpr std::string_view kNotesFile = "Untitled.TXT";

class EditorLauncher {
 public:
  EditorLauncher(const platform::WorkDir& dir, const platform::DriveMap& drives,
                 platform::ProgramStarter& starter)
      : dir_(dir), drives_(drives), starter_(starter) {}

  // The first WordPad (or, with `msWord`, the first Word) of the probe list
  // on a bare file name in the working directory, or with no file. False
  // when no probe exists or the start failed.
  bool startWordProcessor(bool msWord, std::optional<std::string_view> file) const;
  // Notepad on a file of the working directory, named by its full path.
  bool startNotepad(std::string_view file) const;

  // Copies one working-directory file over another, replacing it.
  bool copyFile(std::string_view from, std::string_view to) const;

  // Export of a window's own copy: `source` is copied to `target` and the
  // word processor started on `target`.
  bool exportToWordProcessor(bool msWord, std::string_view source, std::string_view target) const;
  bool exportToNotepad(std::string_view source, std::string_view target) const;

  // The reader's four commands. Failures end them silently.
  void notepadScripture() const;              // "PRINT.FIL" -> "PRINT.TXT", Notepad
  void wordScripture(bool msWord) const;      // -> "PRINT.doc" (Word) or "PRINT.WRI"
  void newWordProcessorNotes(bool msWord) const;
  // Notepad on "Untitled.TXT". An existing file keeps the user's notes; a
  // missing one is made with one line holding a single space.
  void newNotepadNotes() const;

 private:
  const platform::WorkDir& dir_;
  const platform::DriveMap& drives_;
  platform::ProgramStarter& starter_;
};

}  // namespace lumen::store
