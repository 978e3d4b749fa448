// The look of a study window's scripture boxes: the font and background the
// user keeps in "tavora.ini" under the window's sections ("[form23=font]",
// "[form23=color]"), or the plain defaults (Georgia 12, black on white)
// while the custom switches are off; the font and colour dialogs that
// change them and write them back at once.
#pragma once

#include "shell/settingsfile.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace lumen::topics {

class TextLook {
 public:
  using FontPainter = std::function<void(const shell::FontSettings&)>;
  using GroundPainter = std::function<void(shell::ColorRef)>;

  // `boxes` take the font, its colour and the background; `grounds` the
  // background only (the window, check boxes); `inks` the text colour only.
  // The font starts as the study default.
  TextLook(QWidget* window, std::string_view settingsName, std::vector<QWidget*> boxes,
           std::vector<QWidget*> grounds = {}, std::vector<QWidget*> inks = {});

  // A window that paints its own controls: `paintFont` takes each font,
  // `paintGround` each background; the font starts as `design`.
  TextLook(QWidget* window, std::string_view settingsName, shell::FontSettings design,
           FontPainter paintFont, GroundPainter paintGround);

  // Before a display: the stored font when `customFont` (what the file
  // supplies, on top of the current font), else the default; the stored
  // colour when `customColor`, and when the file has none the colour
  // dialog; else white.
  void apply(bool customFont, bool customColor);

  // The dialogs; cancel changes nothing, a choice is applied and stored.
  void fontDialog();
  void colorDialog();

  const shell::FontSettings& font() const { return font_; }
  shell::ColorRef color() const { return color_; }

 private:
  QPointer<QWidget> window_;
  std::string settingsName_;
  shell::FontSettings font_;
  shell::ColorRef color_ = shell::kWhite;
  FontPainter paintFont_;
  GroundPainter paintGround_;
};

// A read-only scripture box that reports a double click once the word under
// the pointer is selected.
class ScriptureBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  ScriptureBox(QWidget* parent, const char* name);

 signals:
  void wordDoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The selected text of a box, paragraph breaks as line feeds.
QString selectedText(const QPlainTextEdit* box);

// Menu entries of the study windows, named for tests: an item, a checkable
// item, and a submenu (of a menu or of the menu bar) that plays the click
// sound when it opens.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& text);
QAction* addMenuCheck(QMenu* menu, const char* name, const QString& text, bool checked);
QMenu* addSoundingMenu(QMenu* menu, const char* name, const QString& text);
QMenu* addSoundingMenu(QMenuBar* bar, const char* name, const QString& text);

// The caption clock "Timer1": every second the window's caption becomes
// `title`, `spaces` spaces, the time and the date.
QTimer* startCaptionClock(QWidget* window, const QString& title, int spaces);

// The system's title bar and borders, which window sizes in twips count.
inline constexpr double kStudyFrameWidth = 120;
inline constexpr double kStudyFrameHeight = 450;

// The defaults of the study windows: Georgia 12, plain, black.
shell::FontSettings defaultStudyFont();

}  // namespace lumen::topics
