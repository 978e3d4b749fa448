/*
 * EditorLauncher starts a word processor or Notepad on files in its working directory. It uses
 * `drives_` to pick the first installed editor from a probe list and `starter_` to launch it. The
 * export methods copy a source file to a target name and then start the editor on the copy,
 * stopping if the copy fails. The scripture and notes methods are fixed combinations of these with
 * set file names.
 */
#include "store/editorlauncher.h"

#include "platform/textfile.h"
#include "platform/workdir.h"
#include "store/passageextractor.h"

#include <span>

namespace lumen::store {
namespace {

std::optional<EditorProbe> firstInstalled(std::span<const EditorProbe> probes,
                                          const platform::DriveMap& drives) {
  // The first probe whose probe path exists wins, so the array order is the order of preference.
  for (const EditorProbe& probe : probes)
    if (drives.exists(probe.probePath)) return probe;
  return std::nullopt;
}

}  // namespace

bool EditorLauncher::startWordProcessor(bool msWord, std::optional<std::string_view> file) const {
  auto probe = msWord ? firstInstalled(kWordProbes, drives_) : firstInstalled(kWordPadProbes, drives_);
  if (!probe) return false;
  platform::ProgramCommand command{std::string(probe->commandLine), {}, platform::kShowNormal};
  // The file name is passed as the only argument exactly as given; startNotepad, by contrast,
  // resolves its file inside `dir_`.
  if (file) command.args.emplace_back(*file);
  return starter_.start(command);
}

bool EditorLauncher::startNotepad(std::string_view file) const {
  return starter_.start({std::string(kNotepad), {dir_.path(file).string()}, platform::kShowNormal});
}

bool EditorLauncher::copyFile(std::string_view from, std::string_view to) const {
  return dir_.copy(from, to);
}

bool EditorLauncher::exportToWordProcessor(bool msWord, std::string_view source,
                                           std::string_view target) const {
  // The && stops a failed copy from starting the editor.
  return copyFile(source, target) && startWordProcessor(msWord, target);
}

bool EditorLauncher::exportToNotepad(std::string_view source, std::string_view target) const {
  return copyFile(source, target) && startNotepad(target);
}

void EditorLauncher::notepadScripture() const { exportToNotepad(kPrintFile, kNotepadCopy); }

void EditorLauncher::wordScripture(bool msWord) const {
  // The copy name depends on the editor: kWordCopy for Word, kWordPadCopy for WordPad.
  exportToWordProcessor(msWord, kPrintFile, msWord ? kWordCopy : kWordPadCopy);
}

void EditorLauncher::newWordProcessorNotes(bool msWord) const {
  startWordProcessor(msWord, std::nullopt);
}

void EditorLauncher::newNotepadNotes() const {
  // Anything with the name, a link included, is the user's and stays.
  if (!platform::entryExists(dir_.path(kNotesFile)) &&
      !platform::writeFile(dir_.path(kNotesFile), std::string(" ") + std::string(platform::kCrLf)))
    return;
  startNotepad(kNotesFile);
}

}  // namespace lumen::store
