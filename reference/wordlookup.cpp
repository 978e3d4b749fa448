/*
 * Looks up a highlighted word in the names file or the user's word file and turns the result into
 * message-box notices. For names, the key's first letter is capitalised and the key is matched
 * anywhere in a line, with case kept. For words, the key is matched at the start of a line,
 * ignoring case across the Windows-1252 letters. `findMatches` stores at most `kMaxMatches` lines,
 * split into boxes of `kLinesPerBox` lines, but keeps counting past the limit so that `lookUp` can
 * warn instead.
 */
#include "reference/wordlookup.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

namespace lumen::reference {
namespace {

// Capitals of the Windows-1252 letters.
unsigned char upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // The accented small letters à to þ map to À to Þ, 32 places lower, except ÷ (0xF7), which is
  // not a letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  // These four small letters have capitals outside the 32-place pattern.
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

bool startsWithNoCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (upper(static_cast<unsigned char>(line[i])) != upper(static_cast<unsigned char>(key[i])))
      return false;
  return true;
}

Notice box(std::string_view text, std::string_view title, NoticeIcon icon) {
  return Notice{std::string(text), std::string(title), icon};
}

}  // namespace

std::string lookupKey(std::string_view word, WordList list) {
  if (word.empty()) return {};
  // Only the first character is ever capitalised, and only for names; word keys keep their case
  // because the word match ignores it.
  std::string first(1, word.front());
  if (list == WordList::Names) first[0] = char(upper(static_cast<unsigned char>(first[0])));
  std::string rest(word.substr(1));
  for (char mark : {',', '.', ':', ';', '?'})
    if (!rest.empty() && rest.find(mark) != std::string::npos) rest.pop_back();
  return first + rest;
}

bool lineMatches(std::string_view line, std::string_view key, WordList list) {
  // An empty key matches nothing, so a key that is emptied cannot list the whole file.
  if (key.empty()) return false;
  if (list == WordList::Names) return line.find(key) != std::string_view::npos;
  return startsWithNoCase(line, key);
}

Matches findMatches(std::string_view fileText, std::string_view key, WordList list) {
  Matches out;
  for (std::string_view line : platform::splitLines(fileText)) {
    if (!lineMatches(line, key, list)) continue;
    if (out.count < kMaxMatches) {
      // Match k goes into box k / kLinesPerBox, so boxes fill in order with `kLinesPerBox` lines
      // each.
      std::string& into = out.boxes[std::size_t(out.count / kLinesPerBox)];
      into.append(line);
      into.push_back('\n');
    }
    // The count goes on past the limit so that `lookUp` can tell an overflow from a full result.
    ++out.count;
  }
  return out;
}

std::vector<Notice> lookUp(const platform::WorkDir& work, WordList list, std::string_view highlight,
                           const LookupTitles& titles) {
  using namespace words;
  const bool names = list == WordList::Names;
  if (highlight.empty())
    return {box(names ? kNoName : kNoWord, kTryAgainTitle, NoticeIcon::Exclamation)};
  if (highlight == " ") return {box(kNothing, kTryAgainTitle, NoticeIcon::Exclamation)};

  auto text = platform::readFile(work.path(names ? kNamesFile : kWordsFile));
  // An unreadable file gives no notices at all, so the user sees nothing.
  if (!text) return {};
  // The word dictionary is the user's own file, perhaps saved as UTF-8 by
  // his editor; the names file is ours.
  if (!names) *text = platform::userTextToCp1252(*text);
  const Matches matches = findMatches(*text, lookupKey(highlight, list), list);

  if (matches.count > kMaxMatches) {
    std::string_view title = titles.overForty;
    // A caller's own over-limit title takes precedence; an empty one falls back to the title for
    // the list.
    if (title.empty()) title = names ? kNamesOverFortyTitle : kWordsOverFortyTitle;
    return {box(kOverForty, title, NoticeIcon::Exclamation)};
  }
  if (matches.count == 0) return {box(kNotInDictionary, kNotFoundTitle, NoticeIcon::Exclamation)};

  std::vector<Notice> out;
  out.push_back(box(matches.boxes[0], names ? kNamesTitle : kWordsTitle, NoticeIcon::Information));
  for (int i = 1; i < kMaxBoxes; ++i) {
    // Box i is shown only when the count goes beyond i·kLinesPerBox, that is, when at least one
    // match fell into it.
    if (matches.count <= i * kLinesPerBox) break;
    out.push_back(box(matches.boxes[std::size_t(i)], names ? kNamesMoreTitle : kWordsMoreTitle,
                      NoticeIcon::Information));
  }
  return out;
}

Notice helpNotice(WordList list) {
  using namespace words;
  if (list == WordList::Names) {
    return box(
        "DISPLAY ALL THE NAMES\n"
        "(1) Click Display all\n"
        " \n"
        "DISPLAYING A NAME\n"
        "(1) Highlight by dragging the mouse over a name\n"
        "   in the textbox.\n"
        "(2) Click Display name",
        kNamesHelpTitle, NoticeIcon::Information);
  }
  return box(
      "ADDING A WORD TO THE DICTIONARY\n"
      "(1) Click Add words \n"
      "(2) On a new line add the word starting in column 1 and then text\n"
      "(3) IMPORTANT max. one line for word and text. Add spaces between words for proper "
      "display.\n"
      "DISPLAYING A WORD\n"
      "(1) Highlight by dragging the mouse over a word\n"
      "     (or part of a word) in the textbox.\n"
      "(2) Click Display",
      kWordsHelpTitle, NoticeIcon::Information);
}

bool addWords(const platform::WorkDir& work, platform::ProgramStarter& programs) {
  // Appending nothing makes a missing file and never shortens an existing
  // one, even if it appears in between; anything with the name, a link
  // whose target is gone included, is the user's and stays.
  if (!platform::entryExists(work.path(kWordsFile))) platform::appendFile(work.path(kWordsFile), {});
  // Whether the editor started is returned; the word file itself is not read back here.
  return programs.start({std::string(kAddWordsProgram), {std::string(kWordsFileArgument)},
                         platform::kShowActivated});
}

}  // namespace lumen::reference
