#include "folder/search.h"

namespace lumen::folder {

std::optional<Match> findNextMatch(const QString& text, int caret, SearchState& state) {
  const int offset = (!state.firstSearch && caret == state.lastPosition) ? 1 : 0;
  const int s = caret + offset;  // positions below are 1-based, as the rule counts them
  const Qt::CaseSensitivity cs = state.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  std::optional<Match> found;
  if (!state.findText.isEmpty()) {
    if (state.direction == 1) {
      // p >= s + 1, 1-based: an index from s.
      if (s <= text.size()) {
        const qsizetype at = text.indexOf(state.findText, s, cs);
        if (at >= 0) found = Match{int(at), int(state.findText.size())};
      }
    } else {
      // p from s - 1 down to 1: indexes from s - 2 down to 0.
      const qsizetype from = qsizetype(s) - 2;
      if (from >= 0) {
        const qsizetype at = text.lastIndexOf(state.findText, from, cs);
        if (at >= 0) found = Match{int(at), int(state.findText.size())};
      }
    }
  }
  state.lastPosition = found ? found->start : caret;
  state.firstSearch = false;
  return found;
}

QString cannotFindText(const QString& findText) {
  return QStringLiteral("Cannot find \"") + findText + QStringLiteral("\"");
}

}  // namespace lumen::folder
