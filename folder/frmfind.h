// The Find dialog `frmFind`: the text to find, case, direction; "Find"
// searches the active document and leaves the dialog open.
#pragma once

#include "folder/search.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumen::folder {

class FrmFind : public QDialog {
  Q_OBJECT
 public:
  // `findNext` runs the search on the active document.
  FrmFind(SearchState& state, std::function<void()> findNext, QWidget* parent = nullptr);

  // Puts the text into the box (as the "Find" menu does before opening).
  void setFindText(const QString& text);

 private:
  SearchState& state_;
  std::function<void()> findNext_;
  QLineEdit* text_ = nullptr;        // Text1
  QCheckBox* matchCase_ = nullptr;   // chkCase
  QRadioButton* up_ = nullptr;       // optDirection(0)
  QRadioButton* down_ = nullptr;     // optDirection(1)
  QPushButton* find_ = nullptr;      // cmdFind
};

}  // namespace lumen::folder
