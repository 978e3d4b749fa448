// The reference display that every text window offers: the selected text is
// looked up in the three reference works and shown in the tabbed dictionary
// window "Form11", or the pop-up "Formsrch" says it was found nowhere.
#pragma once

#include "reference/referencelookup.h"

#include <QString>

class QWidget;

namespace lumen::reference {

// Closes "Form11", reads the selection through the clipboard (where it
// stays), gives the "Try Again" messages for an empty selection, searches the
// three indexes with the variant's rules and shows the result. `window` is
// the window whose text box was selected (the messages' parent).
LookupResult referenceLookupFrom(QWidget* window, const QString& selectedText,
                                 LookupVariant variant = LookupVariant::Reader);

// The end of a look-up: "Form11" with the result's tab in front when some
// work found the word, otherwise the not-found pop-up.
void showLookupResult(const LookupResult& result);

// The readers' "Reference" help message.
void showReferenceHelp(QWidget* window);

}  // namespace lumen::reference
