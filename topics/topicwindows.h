// The topic browsers' windows: "Form13" (Old Testament Topics), "Form2f"
// (Bible Topic) and the picture menu "Form7" (Topics of the Old
// Testament). The topic rules live in topicdisplay.h, topicsearch.h and
// topicfilegenerator.h; these windows wire them to their controls.
#pragma once

#include "data/topictable.h"
#include "shell/settingsfile.h"
#include "topics/textlook.h"
#include "topics/topicdisplay.h"

#include <QMainWindow>

#include <initializer_list>
#include <string>
#include <string_view>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace lumen::shell {
class StatusHints;
}

namespace lumen::topics {

// ---------------------------------------------------------------------------

class OldTopicsWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit OldTopicsWindow(QWidget* parent = nullptr);
  ~OldTopicsWindow() override;

  // The commands behind the controls.
  void chooseBook();                      // a click in Combo1
  void showTopic(QListWidget* list);      // a click in List1, List2 or List3
  void searchTopics();                    // Command9
  void generate();                        // Command13
  void view();                            // Command14
  void defaultSwitch();                   // the "Default" menu
  void referenceLookup();                 // "Reference", a double click in Text1
  void wordLookup();                      // "Word Dictionary"
  void nameLookup();                      // "Hitchcock Bible Names"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildMenus();
  void placeControls();
  QListWidget* visibleList() const;
  void setPicturesShown(bool first3, bool last2);

  QWidget* background_ = nullptr;
  QComboBox* books_ = nullptr;        // Combo1
  QListWidget* bookList_ = nullptr;   // List1
  QListWidget* allList_ = nullptr;    // List2
  QListWidget* foundList_ = nullptr;  // List3
  QPlainTextEdit* text_ = nullptr;    // Text1
  QLineEdit* chosenBook_ = nullptr;   // Titleb2
  QLabel* heading_ = nullptr;         // Label1
  QLabel* psalms_ = nullptr;          // Label2
  QLabel* proverbs_ = nullptr;        // Label3
  QPushButton* search_ = nullptr;     // Command9
  QPushButton* generate_ = nullptr;   // Command13
  QPushButton* view_ = nullptr;       // Command14
  QWidget* pictures_[5] = {};         // Picture1 .. Picture5
  QTimer* timer_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  QAction* customColor_ = nullptr;    // encdt
  QAction* customFont_ = nullptr;     // Cusoo
  QAction* msWord_ = nullptr;         // MSWot
  QAction* default_ = nullptr;        // ottopicdc
  TextLook look_;  // the text box look, read from "tavora.ini" before every display
};

// ---------------------------------------------------------------------------

class BibleTopicWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit BibleTopicWindow(QWidget* parent = nullptr);
  ~BibleTopicWindow() override;

  void chooseBook(const QString& book);   // a book button
  void toggleLists();                     // Label1
  void showTopic(QListWidget* list);      // a click in List1, List2 or List3
  void searchTopics();                    // Command3
  void generate();                        // Command2
  void view();                            // Command5
  void defaultSwitch();                   // SSPanel1
  void referenceLookup();                 // a double click in TxtContent9

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();
  void placeRow(std::initializer_list<QWidget*> row, int left, int top, int width, int height,
                bool alignRight);
  QListWidget* visibleList() const;
  void applyInk(shell::ColorRef color);
  void applyGround(shell::ColorRef color);

  QWidget* background_ = nullptr;
  QList<QToolButton*> bookButtons_;   // SSCommand24 .. SSCommand23
  QLabel* switchLabel_ = nullptr;     // Label1
  QListWidget* bookList_ = nullptr;   // List1
  QListWidget* allList_ = nullptr;    // List2
  QListWidget* foundList_ = nullptr;  // List3
  QPlainTextEdit* text_ = nullptr;    // TxtContent9
  QLineEdit* chosenBook_ = nullptr;   // Titleb2
  QPushButton* search_ = nullptr;     // Command3
  QPushButton* generate_ = nullptr;   // Command2
  QPushButton* view_ = nullptr;       // Command5
  QToolButton* notepad_ = nullptr;    // Picture2
  QToolButton* wordProcessor_ = nullptr;  // Picture1
  QCheckBox* msWord_ = nullptr;       // Check3
  QCheckBox* customFont_ = nullptr;   // Check1
  QCheckBox* customColor_ = nullptr;  // Check2
  QLabel* default_ = nullptr;         // SSPanel1
  QPushButton* colorDialog_ = nullptr;  // SSCommand25
  QPushButton* fontDialog_ = nullptr;   // SSCommand26
  QPushButton* believe_ = nullptr;      // SSCommand31
  QWidget* pictures_[4] = {};           // Picture3 .. Picture6
  QTimer* timer_ = nullptr;
  shell::StatusHints* hints_ = nullptr;
  TextLook look_;  // the text box look, read from "tavora.ini" before every display
};

// ---------------------------------------------------------------------------

// The picture menu: four labels on a picture, each closing the menu and
// showing its topic window.
class TopicsPictureMenu : public QWidget {
  Q_OBJECT
 public:
  explicit TopicsPictureMenu(QWidget* parent = nullptr);
  ~TopicsPictureMenu() override;

  // A label's click: this menu closes, then the window shows.
  void openWindow(const QString& window);
};

}  // namespace lumen::topics
