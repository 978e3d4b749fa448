// The Web Folder window `frmMain`: a skinned, borderless window over the
// link files of the program folder. A link file, then a category, then a
// link is chosen; the link opens with the desktop's default handler.
#pragma once

#include "shell/settingsfile.h"

#include <QLabel>
#include <QPoint>
#include <QWidget>

#include <filesystem>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QTimer;
class QToolButton;

namespace lumen::webfolder {

// The skin picture: presses on it drag the window, moves over it clear the
// hover borders.
class SkinPicture : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void pressed(QPoint globalPos);
  void dragged(QPoint globalPos);
  void released();
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class FrmMain : public QWidget {
  Q_OBJECT
 public:
  // `programFolder` is the folder the window makes current and whose link
  // files it lists.
  explicit FrmMain(std::filesystem::path programFolder, QWidget* parent = nullptr);
  ~FrmMain() override;

  // The skin as drawn: the top-left pixel's colour is transparent.
  static QImage skinImage();

  // The commands, as their controls run them.
  void refreshFolderList();            // Command4
  void chooseFolderFile(int row);      // File1
  void chooseCategory(int row);        // List1
  void chooseLink(QListWidgetItem* item);  // List2
  void internet();                     // Command3
  void editOrCreateFolder();           // Command1
  void fontDialog();                   // Label6
  void listboxDialog();                // Label7
  void defaultSettings();              // Label3
  void customSettings();               // Label9
  void showOptions();                  // Image1
  void hideOptions();                  // Image2
  void exitWindow();                   // Command2, cmdExit
  void tick();                         // Timer1

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* addLabel(const char* name, const QString& text, const QRect& at);
  QToolButton* addButton(const char* name, const char* picture, const QString& text,
                         const QRect& at);
  void applyListLook();
  void hoverOn(QLabel* label);
  void beginDrag(QPoint globalPos);
  void dragTo(QPoint globalPos);

  std::filesystem::path programFolder_;
  SkinPicture* skin_ = nullptr;
  QListWidget* files_ = nullptr;       // File1
  QListWidget* categories_ = nullptr;  // List1
  QListWidget* links_ = nullptr;       // List2
  QLabel* clock_ = nullptr;            // Label11
  QTimer* timer_ = nullptr;            // Timer1
  QList<QLabel*> optionLabels_;        // Label6, Label7, Label3, Label9
  QList<QLabel*> pageLabels_;          // Label4, Label5
  shell::FontSettings listFont_;
  shell::ColorRef listBack_;
  shell::ColorRef lastColor_;          // what the colour dialog last returned
  std::optional<QPoint> dragOffset_;   // pointer to window corner while dragging by hand
};

}  // namespace lumen::webfolder
