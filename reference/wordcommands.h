// The names and word look-ups as the windows run them: on the selection of
// a text box, with their message boxes, help boxes, "Display all" and
// "Add Words". The readers reach them through their reader commands; the
// topic, psalm, proverb and search windows call them with their own boxes.
#pragma once

#include "reference/wordlookup.h"

#include <QString>

#include <vector>

class QWidget;

namespace lumen::reference {

// The selected text put on the clipboard (replacing what it held), read
// back and trimmed of spaces.
QString readHighlight(QString selected);

// The message boxes, one after another.
void showNotices(QWidget* parent, const std::vector<Notice>& notices);

// The name (or word) look-up of a box's selected text.
void runWordLookup(QWidget* parent, WordList list, const QString& selectedText,
                   const LookupTitles& titles = {});
void showLookupHelp(QWidget* parent, WordList list);

// "Display all": the whole names file in the document window "Form12",
// loaded anew. A failure ends it silently.
void displayAllNames();

// "Add Words": Notepad on the word dictionary (see addWords).
void startAddWords();

}  // namespace lumen::reference
