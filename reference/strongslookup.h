// The Strong's dictionary windows without their window: the number lists,
// what a click on a number and a double-click on a reference such as
// "H1254-8804" or "G3056." look up, the look-up itself into "SELECTS.DAT",
// and the "Signs Employed" text.
#pragma once

#include "platform/workdir.h"
#include "reference/strongsentry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen::reference {

enum class Dictionary { Hebrew, Greek };

std::string_view dictionaryFile(Dictionary dictionary);  // "strongheb.asc" / "stronggrk.asc"
long lastNumber(Dictionary dictionary);                   // 8674 / 5795

// Every number of the dictionary from 1 up, in five digits ("00001").
std::vector<std::string> numberList(Dictionary dictionary);

// One look-up: the data file, the search text s, the stop line t and, after
// a "-", the verb code (empty when none).
struct EntryRequest {
  std::string_view file;
  std::string searchKey;
  std::string stopLine;
  std::string verbCode;

  friend bool operator==(const EntryRequest&, const EntryRequest&) = default;
};

// A click on a list item: s is the item as listed, t the number after it in
// five digits (9 -> "00010"). Nothing when the item is not a number.
std::optional<EntryRequest> listItemRequest(Dictionary dictionary, std::string_view item);

// Where a looked-up entry stands in the number lists: the dictionary of the
// request's data file and the row of its number ("430", "0430" and "00430"
// are row 429). Nothing for another file or a number no list holds.
struct ListPlace {
  Dictionary dictionary;
  int row;
  friend bool operator==(const ListPlace&, const ListPlace&) = default;
};
std::optional<ListPlace> listPlace(std::string_view file, std::string_view searchKey);

inline constexpr std::string_view kNoHighlightText = "You didn't HIGHLIGHT a Word in text area!";
inline constexpr std::string_view kNothingHighlightedText = " Nothing was HIGHLIGHTED!";
inline constexpr std::string_view kTryAgainTitle = "Try Again";

enum class ReferenceKind {
  Lookup,              // `request` says what to look up
  NoHighlight,         // w is empty: kNoHighlightText
  NothingHighlighted,  // w is a single space: kNothingHighlightedText
  Ignored,             // not "H..."/"G...", or not a number: nothing happens
};

struct ReferenceParse {
  ReferenceKind kind = ReferenceKind::Ignored;
  EntryRequest request;
};

// A double-click on a reference. `selection` is the highlighted text as read
// back from the clipboard (Windows-1252 bytes); it is trimmed of spaces to
// give w. "G" or "H" first chooses the dictionary; then r, the rest, loses
// its trailing punctuation: the last two characters when r holds ");", "),",
// ")." or "):", else the last one when it holds ",", ".", ":" or ";". With a
// "-", the number n before it is the search text as written and the part
// after it the verb code; otherwise the search text is r padded with leading
// zeros to four digits, except 999 and numbers from 1000, which stay as
// written. The stop line is the number plus one in five digits.
ReferenceParse parseReference(std::string_view selection);

// Runs the look-up: the entry into "SELECTS.DAT" and, when the entry was
// found and a verb code asked for, the matching "OT.VRB" lines after it.
EntryCopy lookUpEntry(const platform::WorkDir& dir, const EntryRequest& request);

// The "Signs Employed" text: its lines joined by CR LF, an empty line before
// the last.
std::string signsEmployedText();

}  // namespace lumen::reference
