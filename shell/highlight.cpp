#include "shell/highlight.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace lumen::shell {

QString trimSpaces(const QString& text) {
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
  if (back.isEmpty()) back = selected;
  return trimSpaces(back);
}

QTextCursor runOfNonSpaceAt(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  cursor.setPosition(std::clamp(position, 0, std::max(0, document.characterCount() - 1)));
  const QTextBlock block = cursor.block();
  const QString line = block.text();
  const int at = cursor.position() - block.position();
  int start = at;
  while (start > 0 && !line.at(start - 1).isSpace()) --start;
  int end = at;
  while (end < line.size() && !line.at(end).isSpace()) ++end;
  cursor.setPosition(block.position() + start);
  cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
  return cursor;
}

void KeyChoosingList::keyPressEvent(QKeyEvent* event) {
  QListWidgetItem* before = currentItem();
  QListWidget::keyPressEvent(event);
  if (currentItem() && currentItem() != before) chosen_(currentItem());
}

}  // namespace lumen::shell
