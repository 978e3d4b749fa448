/*
 * Provides the parts the study windows share: named menu entries, the caption clock, the read-only
 * scripture box and TextLook, which holds a window's font and background colour. TextLook reads
 * both from the settings file through the app context and passes them to two painter callbacks,
 * which update the widgets. Its dialogs write back what the user chooses. apply reads the settings
 * again on each call, so a display that follows it sees the current state of the custom switches.
 */
#include "topics/textlook.h"

#include "shell/appcontext.h"
#include "shell/clock.h"
#include "shell/qtconvert.h"
#include "shell/statushints.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QDateTime>
#include <QPalette>
#include <QTimer>

namespace lumen::topics {

// The object name lets tests and lookups find the action; the text is what the menu shows.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QAction* addMenuCheck(QMenu* menu, const char* name, const QString& text, bool checked) {
  QAction* action = addMenuItem(menu, name, text);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

namespace {
// Both overloads of addSoundingMenu end here, so every such submenu gets its name and plays the
// click sound when it opens.
QMenu* sounding(QMenu* menu, const char* name) {
  menu->setObjectName(QString::fromLatin1(name));
  shell::playClickOnOpen(menu);
  return menu;
}
}  // namespace

QMenu* addSoundingMenu(QMenu* menu, const char* name, const QString& text) {
  return sounding(menu->addMenu(text), name);
}

QMenu* addSoundingMenu(QMenuBar* bar, const char* name, const QString& text) {
  return sounding(bar->addMenu(text), name);
}

// The timer's parent is the window, so it is deleted along with the window. The title and spaces
// are captured by value. No tick fires at start, so the first caption with the clock appears one
// second later.
QTimer* startCaptionClock(QWidget* window, const QString& title, int spaces) {
  auto* timer = new QTimer(window);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(1000);
  QObject::connect(timer, &QTimer::timeout, window, [window, title, spaces] {
    window->setWindowTitle(shell::clockCaption(title, spaces, QDateTime::currentDateTime()));
  });
  timer->start();
  return timer;
}

// Only the size is set; every other field keeps the default of FontSettings.
shell::FontSettings defaultStudyFont() {
  shell::FontSettings font;
  font.size = 12;
  return font;
}

ScriptureBox::ScriptureBox(QWidget* parent, const char* name) : QPlainTextEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(QFont(QStringLiteral("Arial"), 12));
}

// The base handler runs first, so the word under the pointer is already selected when the signal
// goes out; only the left button emits it.
void ScriptureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit wordDoubleClicked();
}

// QTextCursor::selectedText marks breaks with U+2029 or U+2028; these become line feeds, so two
// selected lines "a" and "b" come back as "a\nb".
QString selectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

namespace {

using Widgets = std::vector<QPointer<QWidget>>;

// A QPointer turns null when its widget is destroyed, so the painters below skip widgets that no
// longer exist.
Widgets guarded(const std::vector<QWidget*>& widgets) {
  return Widgets(widgets.begin(), widgets.end());
}

}  // namespace

// Delegates to the painter constructor. Each lambda keeps its own guarded copies of the lists, so
// the painters still work after the caller's vectors are gone.
TextLook::TextLook(QWidget* window, std::string_view settingsName, std::vector<QWidget*> boxes,
                   std::vector<QWidget*> grounds, std::vector<QWidget*> inks)
    : TextLook(
          window, settingsName, defaultStudyFont(),
          [boxes = guarded(boxes), inks = guarded(inks)](const shell::FontSettings& settings) {
            // The font goes to boxes only. The ink goes to the boxes' Text role and to the
            // WindowText and ButtonText roles of inks, which labels and check boxes draw with.
            const QFont font = shell::toQFont(settings, shell::app().fonts);
            const QColor ink = shell::toQColor(settings.color);
            for (QWidget* box : boxes) {
              if (!box) continue;
              box->setFont(font);
              QPalette p = box->palette();
              p.setColor(QPalette::Text, ink);
              box->setPalette(p);
            }
            for (QWidget* w : inks) {
              if (!w) continue;
              QPalette p = w->palette();
              p.setColor(QPalette::WindowText, ink);
              p.setColor(QPalette::ButtonText, ink);
              w->setPalette(p);
            }
          },
          [boxes = guarded(boxes), grounds = guarded(grounds)](shell::ColorRef color) {
            // Boxes take the colour as Base, their editing area. Grounds take it as Window and
            // need autoFillBackground, because a plain widget does not paint its Window colour
            // otherwise.
            const QColor ground = shell::toQColor(color);
            for (QWidget* box : boxes) {
              if (!box) continue;
              QPalette p = box->palette();
              p.setColor(QPalette::Base, ground);
              box->setPalette(p);
            }
            for (QWidget* w : grounds) {
              if (!w) continue;
              QPalette p = w->palette();
              p.setColor(QPalette::Window, ground);
              w->setPalette(p);
              w->setAutoFillBackground(true);
            }
          }) {}

TextLook::TextLook(QWidget* window, std::string_view settingsName, shell::FontSettings design,
                   FontPainter paintFont, GroundPainter paintGround)
    : window_(window),
      settingsName_(settingsName),
      font_(std::move(design)),
      paintFont_(std::move(paintFont)),
      paintGround_(std::move(paintGround)) {}

// With customFont, the stored font is laid over the current font_, so any field the file lacks
// keeps its earlier value; without it, font_ goes back to the default. The colour is white when
// the switch is off, the stored colour when the file has one, and otherwise comes from the colour
// dialog, where cancel leaves color_ and the background as they were.
void TextLook::apply(bool customFont, bool customColor) {
  shell::SettingsFile settings = shell::app().settings();
  font_ = customFont ? settings.readFont(settingsName_).appliedTo(font_) : defaultStudyFont();
  paintFont_(font_);
  if (!customColor) {
    color_ = shell::kWhite;
    paintGround_(color_);
  } else if (auto stored = settings.readColor(settingsName_)) {
    color_ = *stored;
    paintGround_(color_);
  } else {
    colorDialog();
  }
}

// Cancel returns before anything changes. A chosen font is painted first and then written under
// the window's settings name.
void TextLook::fontDialog() {
  auto chosen = shell::app().dialogs.font(window_, font_);
  if (!chosen) return;
  font_ = *chosen;
  paintFont_(font_);
  shell::app().settings().writeFont(settingsName_, font_);
}

void TextLook::colorDialog() {
  auto chosen = shell::app().dialogs.color(window_, color_);
  if (!chosen) return;
  color_ = *chosen;
  paintGround_(color_);
  shell::app().settings().writeColor(settingsName_, color_);
}

}  // namespace lumen::topics
