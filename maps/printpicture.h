// Printing a window's picture: the system print dialog (through the dialogs
// interface), the picture scaled to the page and centred on it.
#pragma once

#include <QImage>

class QWidget;

namespace lumen::maps {

enum class PrintOutcome { Cancelled, Printed, Failed };

// Asks for a printer and prints the picture on one page. Cancelling prints
// nothing; an empty picture or a printer that cannot be drawn on fails.
PrintOutcome printPicture(QWidget* parent, const QImage& picture);

// The window's print command: `hide` takes the controls off the picture,
// the picture is grabbed and printed, and `show` puts the controls back
// whatever happened. A failure shows "The form can't be printed." (OK, no
// title); a cancelled dialog says nothing.
template <typename Hide, typename Grab, typename Show>
PrintOutcome printWithoutControls(QWidget* window, Hide hide, Grab grab, Show show);

void reportPrintFailure(QWidget* window);

template <typename Hide, typename Grab, typename Show>
PrintOutcome printWithoutControls(QWidget* window, Hide hide, Grab grab, Show show) {
  PrintOutcome outcome = PrintOutcome::Failed;
  try {
    hide();
    outcome = printPicture(window, grab());
  } catch (...) {
    outcome = PrintOutcome::Failed;
  }
  show();
  if (outcome == PrintOutcome::Failed) reportPrintFailure(window);
  return outcome;
}

}  // namespace lumen::maps
