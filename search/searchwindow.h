// The scripture search window "Form3": a term, three switches and a scope
// list; a click on a scope entry searches that book or testament (the rules
// live in store/scripturesearch.h) and shows the result or hands it to the
// word processor. A double-click in the results looks the word up in the
// reference works, or a number in the Strong's dictionary of the searched
// testament (search/searchlookup.h).
#pragma once

#include "shell/settingsfile.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::search {

inline constexpr std::string_view kCaption = "SCRIPTURE SEARCH";
inline constexpr int kClockSpaces = 45;
inline constexpr std::string_view kSettingsWindow = "form3";

// Sizes in twips: the least window, and how much narrower and lower than the
// window the results box is and how much lower the scope list.
inline constexpr double kMinWidth = 6580;
inline constexpr double kMinHeight = 9060;
inline constexpr double kResultsNarrower = 1950;
inline constexpr double kResultsLower = 1950;
inline constexpr double kListLower = 1820;
// The system's title bar and borders, counted in the window's size.
inline constexpr double kFrameWidth = 120;
inline constexpr double kFrameHeight = 450;

class SearchWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit SearchWindow(QWidget* parent = nullptr);
  ~SearchWindow() override;

  // A click on a scope entry: the whole search.
  void search(const QString& entry);
  // The menu commands.
  void find();
  void lookUpSelection();  // a double-click in the results
  void fontDialog();
  void colorDialog();
  void switchDefault();
  void wordResults();  // "Word  search results" and the hidden Command1

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void wireHints();
  void placeControls();
  void applyDisplaySettings();
  void applyFont(const shell::FontSettings& font);
  void applyBackground(shell::ColorRef color);
  void lookUpStrongs(const QString& selection);
  void lookUpReference(const QString& selection);
  void tick();

  QWidget* background_ = nullptr;
  QLabel* label_ = nullptr;          // Label1
  QLineEdit* term_ = nullptr;        // Text1
  QCheckBox* caseSensitive_ = nullptr;  // Check1
  QCheckBox* wholeWord_ = nullptr;   // Check2
  QCheckBox* strongs_ = nullptr;     // Check3
  QListWidget* scopes_ = nullptr;    // lstList1
  QPlainTextEdit* results_ = nullptr;  // Txtcontent2
  QPushButton* command1_ = nullptr;  // hidden
  QTimer* timer_ = nullptr;          // Timer1
  shell::StatusHints* hints_ = nullptr;

  QAction* customFont_ = nullptr;
  QAction* customColor_ = nullptr;
  QAction* msWord_ = nullptr;
  QAction* default_ = nullptr;

  shell::FontSettings font_;
  shell::ColorRef color_ = shell::kWhite;
};

}  // namespace lumen::search
