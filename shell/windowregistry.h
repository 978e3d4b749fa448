// Every window by its name: made on first show from its factory, a single
// instance while it lives, brought forward when shown again. Closing a
// window discards it; the next show makes it anew.
#pragma once

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace lumen::shell {

class WindowRegistry : public QObject {
 public:
  using Factory = std::function<QWidget*()>;

  static WindowRegistry& instance();

  void add(const QString& name, Factory factory);
  bool has(const QString& name) const { return factories_.contains(name); }

  // The living window, or nullptr.
  QWidget* find(const QString& name) const;
  // The living window, made (and loaded) without showing it when needed.
  QWidget* create(const QString& name);
  // Shows the window, making it first when needed, and brings it forward.
  // A window's first show places it on the screen (placeOnScreen), opened
  // from the active window.
  QWidget* show(const QString& name);
  void close(const QString& name);
  // Closes the living windows in this order.
  void closeInOrder(const QStringList& order);

  // Closes and deletes every window it made that still lives, also those
  // already forgotten on their close, and forgets the factories (tests).
  void reset();

 protected:
  // A window that closes is forgotten at once, before its deferred delete,
  // so that showing it again in the same turn makes it anew.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> windows_;
  // Every window made, forgotten ones included, for reset.
  QList<QPointer<QWidget>> made_;
};

// Places a window about to open wholly inside its screen's available area,
// made smaller first when it is larger and can be. A window that chose its
// own place (centred itself) keeps it as far as the screen allows; any
// other window opened from `opener` goes beside the opener so that it does
// not cover the opener where the screen leaves room (dressing.h,
// placeBeside), or without an opener in the middle of the screen.
void placeOnScreen(QWidget* window, QWidget* opener);

// The control captioned "Exit" of a window (a menu or menu-bar item, a
// button or a label answering a click; a picture button named "cmdExit"),
// or nullptr when it has none.
QObject* exitControl(QWidget* window);
// Escape chooses the window's "Exit", where it has one, as a click on it
// does. A window whose Exit ends the program (the main menu) says so with
// the property kEscapeKeepsOpen and is left alone. Every window the
// registry makes gets this.
inline constexpr const char* kEscapeKeepsOpen = "lumenEscapeKeepsOpen";
void exitOnEscape(QWidget* window);

// For the first line of every window's destructor. Qt takes a window's
// controls down only after the window's own destructor has run; a control
// that reports something then (an edited drop-down that loses the focus
// reports its text as chosen) would call into the part of the window that
// is already gone. So nothing inside the window reports to the window any
// more, and a window still on screen is hidden while it is whole, so that
// the focus and the pointer leave its controls now.
void quietForTeardown(QWidget* window);

template <typename W>
W* windowAs(const QString& name) {
  return qobject_cast<W*>(WindowRegistry::instance().find(name));
}

}  // namespace lumen::shell
