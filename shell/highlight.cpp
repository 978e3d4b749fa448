/*
 * Reads highlighted text and picks the word a double click takes, and provides a list that reports
 * keyboard moves. highlightThroughClipboard round-trips the selection through the system clipboard
 * and trims it with trimSpaces. wordAt widens from a position within its text block over word
 * characters and single joiners. KeyChoosingList compares the current item before and after
 * QListWidget handles a key.
 */
#include "shell/highlight.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace lumen::shell {

QString trimSpaces(const QString& text) {
  // A string of only spaces meets in the middle and gives an empty string.
  qsizetype start = 0, end = text.size();
  while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
  while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(start, end - start);
}

QString highlightThroughClipboard(QString selected) {
  selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(selected);
  QString back = clipboard->text();
  // An empty read-back, as from a desktop without a clipboard, falls back to the selection itself.
  if (back.isEmpty()) back = selected;
  return trimSpaces(back);
}

namespace {

// The underscore also counts as a word character.
bool wordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool joiner(QChar c) {
  return c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

}  // namespace

QTextCursor wordAt(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  // characterCount includes the final paragraph separator, so one less is the last valid position;
  // out-of-range positions are clamped.
  cursor.setPosition(std::clamp(position, 0, std::max(0, document.characterCount() - 1)));
  const QTextBlock block = cursor.block();
  const QString line = block.text();
  const qsizetype at = cursor.position() - block.position();
  qsizetype start;
  // The character at the position comes first, else the one before it, so a position just after a
  // word still takes that word.
  if (at < line.size() && wordCharacter(line.at(at))) {
    start = at;
  } else if (at > 0 && at <= line.size() && wordCharacter(line.at(at - 1))) {
    start = at - 1;
  } else {
    return cursor;
  }
  qsizetype end = start + 1;
  for (;;) {
    if (start > 0 && wordCharacter(line.at(start - 1))) {
      --start;
    } else if (start > 1 && joiner(line.at(start - 1)) && wordCharacter(line.at(start - 2))) {
      start -= 2;
    } else {
      break;
    }
  }
  for (;;) {
    if (end < line.size() && wordCharacter(line.at(end))) {
      ++end;
    } else if (end + 1 < line.size() && joiner(line.at(end)) && wordCharacter(line.at(end + 1))) {
      end += 2;
    } else {
      break;
    }
  }
  // Anchor at the start and position at the end, so the cursor's selection is the word.
  cursor.setPosition(block.position() + int(start));
  cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
  return cursor;
}

void KeyChoosingList::keyPressEvent(QKeyEvent* event) {
  QListWidgetItem* before = currentItem();
  QListWidget::keyPressEvent(event);
  // chosen_ fires only when the key moved to a different, non-null item; Down on the last item
  // calls nothing.
  if (currentItem() && currentItem() != before) chosen_(currentItem());
}

}  // namespace lumen::shell
