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

void ScriptureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit wordDoubleClicked();
}

QString selectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

TextLook::TextLook(QWidget* window, std::string_view settingsName, std::vector<QWidget*> boxes,
                   std::vector<QWidget*> grounds, std::vector<QWidget*> inks)
    : window_(window), settingsName_(settingsName), font_(defaultStudyFont()) {
  for (QWidget* w : boxes) boxes_.emplace_back(w);
  for (QWidget* w : grounds) grounds_.emplace_back(w);
  for (QWidget* w : inks) inks_.emplace_back(w);
}

void TextLook::apply(bool customFont, bool customColor) {
  shell::SettingsFile settings = shell::app().settings();
  font_ = customFont ? settings.readFont(settingsName_).appliedTo(font_) : defaultStudyFont();
  applyFont();
  if (!customColor) {
    color_ = shell::kWhite;
    applyColor();
  } else if (auto stored = settings.readColor(settingsName_)) {
    color_ = *stored;
    applyColor();
  } else {
    colorDialog();
  }
}

void TextLook::fontDialog() {
  auto chosen = shell::app().dialogs.font(window_, font_);
  if (!chosen) return;
  font_ = *chosen;
  applyFont();
  shell::app().settings().writeFont(settingsName_, font_);
}

void TextLook::colorDialog() {
  auto chosen = shell::app().dialogs.color(window_, color_);
  if (!chosen) return;
  color_ = *chosen;
  applyColor();
  shell::app().settings().writeColor(settingsName_, color_);
}

void TextLook::applyFont() {
  const QFont font = shell::toQFont(font_, shell::app().fonts);
  const QColor ink = shell::toQColor(font_.color);
  for (QWidget* box : boxes_) {
    if (!box) continue;
    box->setFont(font);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, ink);
    box->setPalette(p);
  }
  for (QWidget* w : inks_) {
    if (!w) continue;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::ButtonText, ink);
    w->setPalette(p);
  }
}

void TextLook::applyColor() {
  const QColor ground = shell::toQColor(color_);
  for (QWidget* box : boxes_) {
    if (!box) continue;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ground);
    box->setPalette(p);
  }
  for (QWidget* w : grounds_) {
    if (!w) continue;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
}

}  // namespace lumen::topics
