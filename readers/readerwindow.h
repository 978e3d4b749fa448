// The testament reader window: one type, built from a reader profile as
// "OTFORM1" or "NTFORM1". The reading rules live in chapterdisplay.h,
// testamentsearch.h and strongslookup.h; this window wires them to its
// controls, menus and tool strip.
#pragma once

#include "readers/readerprofile.h"
#include "shell/dressing.h"
#include "shell/settingsfile.h"

#include <QComboBox>
#include <QHash>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QToolButton>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSvgRenderer;
class QTimer;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::readers {

// `txtContent`: a double click selects the word under the pointer
// (shell::wordAt: "430" of "430,", "1254-8804" whole) and reports it.
class ReaderTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;
 signals:
  void wordDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An editable drop-down that reports the opening of its list.
class DropDownBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
 signals:
  void popupOpening();
};

// A tool-strip button that shows its highlight (raised on a light ground)
// and reports the pointer entering it.
class ToolStripButton : public QToolButton {
  Q_OBJECT
  Q_PROPERTY(bool highlighted READ highlighted)
 public:
  using QToolButton::QToolButton;
  void setHighlight(shell::Highlight look);
  shell::Highlight highlight() const { return look_; }
  bool highlighted() const { return look_ == shell::kHighlightOn; }
 signals:
  void entered();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  shell::Highlight look_ = shell::kHighlightOff;
};

// A picture of the readers' art, scaled to fit and centred.
class ArtPicture : public QWidget {
  Q_OBJECT
 public:
  ArtPicture(const QString& art, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
};

class ReaderWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ReaderWindow(const ReaderProfile& profile, QWidget* parent = nullptr);
  ~ReaderWindow() override;

  const ReaderProfile& profile() const { return profile_; }

  // The commands behind the controls.
  void fillChapterList();  // the hidden fill button
  void displayChapter();   // the hidden display button
  // The previous (-1) or next (+1) chapter, across books, shown as by
  // choosing it in the boxes (Ctrl+PageUp, Ctrl+PageDown and the two small
  // buttons beside the chapter box).
  void stepChapter(int step);
  void find();
  void searchTestament(Testament searched);
  void searchHelp();
  void strongsLookup();
  void fontDialog();
  void colorDialog();
  void customSwitch();
  void bookMark();
  void favorite();
  void showWindow(const QString& name);
  void openCommentary(const QString& key);
  void exitWindow();

  // The selected text through the clipboard, spaces trimmed from both ends.
  QString readHighlight();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildToolStrip(QWidget* strip);
  void buildMenus();
  void wireHints();
  QAction* addCheck(QMenu* menu, const QString& text, const QString& name, bool checked);
  QAction* addWindowItem(QMenu* menu, const QString& text, const QString& name,
                         const QString& window);
  QAction* addCommandItem(QMenu* menu, const QString& text, const QString& name,
                          int command);
  void runCommand(int command);
  void runTool(const ToolButton& tool);
  void chooseBook();
  void applyLook(const std::vector<shell::HighlightChange>& changes);
  void applyFont(const shell::FontSettings& font);
  void applyBackground(shell::ColorRef color);
  void tick();
  void placeSideButtons();
  QString customToolTip() const;

  const ReaderProfile& profile_;
  QWidget* background_ = nullptr;
  QWidget* ribbon_ = nullptr;
  QHBoxLayout* controlRow_ = nullptr;
  QHBoxLayout* sideRow_ = nullptr;
  QWidget* sideButtons_ = nullptr;  // the buttons to other windows
  DropDownBox* books_ = nullptr;     // Combo1
  DropDownBox* chapters_ = nullptr;  // Combo2
  QLabel* chapterLabel_ = nullptr;   // Label1
  QToolButton* previousChapter_ = nullptr;
  QToolButton* nextChapter_ = nullptr;
  QLineEdit* titleBar_ = nullptr;
  ReaderTextBox* text_ = nullptr;    // txtContent
  ArtPicture* picture_ = nullptr;    // Picture1
  QCheckBox* strongs_ = nullptr;     // Check1
  QPushButton* fillButton_ = nullptr;
  QPushButton* displayButton_ = nullptr;
  QTimer* timer_ = nullptr;          // Timer1
  shell::StatusHints* hints_ = nullptr;
  QHash<QString, ToolStripButton*> strip_;
  ToolStripButton* customButton_ = nullptr;

  QAction* caseSensitive_ = nullptr;
  QAction* wholeWords_ = nullptr;
  QAction* customFont_ = nullptr;
  QAction* customColor_ = nullptr;
  QAction* msWord_ = nullptr;

  shell::FontSettings font_;
  shell::ColorRef color_ = shell::kWhite;
};

}  // namespace lumen::readers
