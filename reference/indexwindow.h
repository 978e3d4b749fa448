// The index windows "FormNH" (Easton's), "FormNa" (Nave's) and "FormTa"
// (Torrey's): one design built from a profile. A letter button lists the
// headwords of that letter in List1; a click on a headword hands its index
// lines to the two-pane dictionary window "Form1" through "SELECTO.DAT".
#pragma once

#include "reference/indexwindows_core.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace lumen::reference {

struct IndexWindowProfile {
  IndexWork work;
  QString name;          // "FormNH"
  QString caption;       // "Eastons Index"
  QString checkToolTip;  // Check1's tool tip (none for Torrey's)
  QString exitToolTip;   // SSPanel2's tool tip
  // List1's tool tip until the pointer first moves over the list.
  QString listToolTip;
  QString helpTitle;
  QStringList helpLines;  // joined by line feeds
  QColor listBackground, listText;
};

const IndexWindowProfile& indexWindowProfile(IndexWork work);

// A 3-D panel that acts when clicked.
class ClickPanel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickPanel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class IndexWindow : public QWidget {
  Q_OBJECT
 public:
  explicit IndexWindow(IndexWork work, QWidget* parent = nullptr);
  ~IndexWindow() override;

  const IndexWindowProfile& profile() const { return profile_; }

  // Letter button: List1 lists the headwords of `letter` ('A' to 'Z').
  void chooseLetter(char letter);
  // A headword clicked in List1.
  void clickHeadword(const QString& text);
  // Check1: ticked gives a white list with black text, unticked a black one
  // with white text.
  void reverseColours(bool ticked);
  void showHelp();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOut();

  const IndexWindowProfile& profile_;
  QPushButton* letters_[26] = {};
  QPushButton* help_ = nullptr;
  QCheckBox* check1_ = nullptr;
  ClickPanel* exit_ = nullptr;
  QListWidget* list1_ = nullptr;
};

}  // namespace lumen::reference
