// The reference works' windows: the tabbed dictionary "Form11" (caption
// "Dictionary"), the two-pane dictionary "Form1" (caption "Bible
// Dictionary") and the not-found pop-up "Formsrch". The rules live in
// referencelookup.h and entryrtf.h; these windows wire them to controls.
#pragma once

#include "reference/entryrtf.h"

#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>

#include <array>
#include <chrono>
#include <filesystem>

class QLabel;
class QMenu;
class QTabBar;
class QTabWidget;

namespace lumen::reference {

// A read-only rich-text box whose selections start cross-reference jumps:
// `selectionTaken` reports the selected text when a selection ends (mouse
// released, or changed from the keyboard or by the program). A double click
// selects the word under the pointer (shell::wordAt), so that an id such as
// "T0002602" is taken whole and without the brackets around it.
class RichEntryBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichEntryBox(QWidget* parent = nullptr);

  // Shows a working file (several documents one after another are shown
  // in turn) without reporting a selection.
  bool loadFile(const std::filesystem::path& path);
  // Selects the word around a text position.
  void selectWordAt(int position);

 signals:
  void selectionTaken(const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void selectionMoved();
  bool pressed_ = false;
  bool pending_ = false;
  bool loading_ = false;
};

// The selection through the clipboard: cleared, given the text, read back
// (the text itself on a desktop without a clipboard) and trimmed of spaces
// at both ends. The selection stays on the clipboard afterwards.
QString selectionThroughClipboard(QString selected);

class TabbedDictionaryWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TabbedDictionaryWindow(QWidget* parent = nullptr);
  ~TabbedDictionaryWindow() override;

  // The tab control's selected tab (0 Easton's, 1 Nave's, 2 Torrey's).
  void selectTab(int tab);
  int selectedTab() const;
  // The tab carries the marker picture: its entry was built at opening.
  bool tabMarked(int tab) const;

  RichEntryBox* box(int number) const;  // RichTextBox1 .. RichTextBox4

  // The menu commands.
  void back(ReferenceWork tab);
  void printTop();
  void printBottom();
  void help();
  void jump(JumpBox box, const QString& selection);

 private:
  void open();
  void markTab(int tab);

  QTabWidget* tabs_ = nullptr;
  std::array<RichEntryBox*, 4> boxes_{};
  std::array<bool, 3> marked_{};
  QLabel* marker_ = nullptr;  // Picture1
};

class TwoPaneDictionaryWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TwoPaneDictionaryWindow(QWidget* parent = nullptr);
  ~TwoPaneDictionaryWindow() override;

  RichEntryBox* upper() const { return upper_; }
  RichEntryBox* lower() const { return lower_; }
  QTabBar* tabStrip() const { return strip_; }
  // The request was refused as too large: the window closes instead of
  // showing.
  bool refused() const { return refused_; }

  void back();
  void print(bool upper);
  void help();
  void jump(JumpBox box, const QString& selection);

  void setVisible(bool visible) override;

 private:
  void open();

  QTabBar* strip_ = nullptr;
  RichEntryBox* upper_ = nullptr;
  RichEntryBox* lower_ = nullptr;
  bool refused_ = false;
};

// " Selection not found in reference!", shown for a short fixed pause and
// then closed by a timer.
class NotFoundPopup : public QWidget {
  Q_OBJECT
 public:
  explicit NotFoundPopup(QWidget* parent = nullptr);
  ~NotFoundPopup() override;

  // How long the pop-up stays (for every pop-up made afterwards).
  static void setPause(std::chrono::milliseconds pause);
  static std::chrono::milliseconds pause();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace lumen::reference
