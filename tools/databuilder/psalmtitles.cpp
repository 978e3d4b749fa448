/*
 * Finds a psalm's superscription in one OSIS verse and writes the collected superscriptions as
 * lines. psalmSuperscription scans the title elements in order and cleans the first one marked as
 * a psalm title with verseText and toPlainCp1252. psalmTitlesFile only formats the map.
 */
#include "tools/databuilder/psalmtitles.h"

#include "tools/databuilder/clean.h"

namespace lumen::databuilder {

std::optional<std::string> psalmSuperscription(std::string_view osisVerse) {
  std::size_t at = 0;
  while ((at = osisVerse.find("<title", at)) != std::string_view::npos) {
    const std::size_t close = osisVerse.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = osisVerse.substr(at, close - at);
    const std::size_t end = osisVerse.find("</title>", close);
    if (end == std::string_view::npos) return std::nullopt;
    // The attribute is matched exactly as written, with double quotes. Any other title is skipped
    // by resuming the search at its "</title>".
    if (tag.find("type=\"psalm\"") != std::string_view::npos) {
      // The words of the title: its markup goes as a verse's does.
      std::string words = toPlainCp1252(verseText(osisVerse.substr(close + 1, end - close - 1),
                                                  VerseForm::Plain));
      while (!words.empty() && (words.back() == '.' || words.back() == ' ')) words.pop_back();
      // A title of only full stops and spaces counts as no superscription.
      if (words.empty()) return std::nullopt;
      return words;
    }
    at = end;
  }
  return std::nullopt;
}

std::string psalmTitlesFile(const std::map<int, std::string>& superscriptions) {
  std::string out;
  for (const auto& [number, words] : superscriptions)
    out += "Psalms:" + std::to_string(number) + ": " + words + "\r\n";
  return out;
}

}  // namespace lumen::databuilder
