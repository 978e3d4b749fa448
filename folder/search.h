// Find in a document: the program's one search state and the next match
// from the caret, up or down, with or without case.
#pragma once

#include <QString>

#include <optional>

namespace lumen::folder {

struct SearchState {
  QString findText;
  bool matchCase = false;
  int direction = 1;         // 1 towards the end, 0 towards the beginning
  bool firstSearch = true;   // set when the Find dialog opens or its text changes
  int lastPosition = 0;      // the caret (0-based) after the last search
};

struct Match {
  int start = 0;   // 0-based
  int length = 0;
  friend bool operator==(const Match&, const Match&) = default;
};

// The next match of `state.findText` in `text` from `caret` (0-based, the
// start of the selection). When the search is not the first and the caret
// has not moved since the last one, it starts one place further on, so that
// the match just found is passed. Down finds the first match that starts at
// or after that place; up the nearest one that starts at least two places
// before it. Afterwards the last position is the caret the search leaves
// (the match's start when found) and first search is cleared.
std::optional<Match> findNextMatch(const QString& text, int caret, SearchState& state);

// The message of a search that found nothing: Cannot find "text".
QString cannotFindText(const QString& findText);

}  // namespace lumen::folder
