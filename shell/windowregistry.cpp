/*
 * A single registry maps names to factories, to the window alive under each name and to every
 * window ever made. `create` builds a window through its factory, names it, makes it delete itself
 * on close, filters its events and hooks Escape to its Exit control. `show` places a window on its
 * first show and brings it forward. The event filter drops a window from `windows_` once an
 * accepted close hides it. The free functions handle screen placement, the Escape shortcut and
 * quiet destruction.
 */
#include "shell/windowregistry.h"

#include "shell/dressing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QGuiApplication>
#include <QScreen>

namespace lumen::shell {

WindowRegistry& WindowRegistry::instance() {
  // A function-local static, built on the first call and kept until the program ends.
  static WindowRegistry registry;
  return registry;
}

void WindowRegistry::add(const QString& name, Factory factory) {
  // A second factory under the same name replaces the first; a window already alive is not
  // affected.
  factories_.insert(name, std::move(factory));
}

QWidget* WindowRegistry::find(const QString& name) const {
  auto it = windows_.constFind(name);
  // QPointer reads null once its window is deleted, so a window that is gone but still listed also
  // yields nullptr.
  return it == windows_.constEnd() ? nullptr : it->data();
}

QWidget* WindowRegistry::create(const QString& name) {
  // An existing window is returned without calling the factory, which keeps one instance per name.
  if (QWidget* existing = find(name)) return existing;
  auto factory = factories_.constFind(name);
  if (factory == factories_.constEnd()) return nullptr;
  QWidget* window = (*factory)();
  if (!window) return nullptr;
  // The registry's name overrides any object name the factory set.
  window->setObjectName(name);
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  window->installEventFilter(this);
  windows_.insert(name, window);
  // Pruning pointers to deleted windows keeps `made_` from growing with dead entries as windows
  // are remade.
  made_.removeAll(nullptr);
  made_.append(window);
  exitOnEscape(window);
  return window;
}

QWidget* WindowRegistry::show(const QString& name) {
  // Read before `activateWindow` below makes the new window the active one.
  QWidget* opener = QApplication::activeWindow();
  QWidget* window = create(name);
  if (!window) return nullptr;
  // The mark lives on the widget, so a window remade after a close lacks it and is placed again.
  static const char* const kPlaced = "lumenPlaced";
  if (!window->property(kPlaced).toBool()) {
    window->setProperty(kPlaced, true);
    // Showing the active window itself, or opening from a hidden one, counts as having no opener.
    placeOnScreen(window, opener && opener != window && opener->isVisible() ? opener : nullptr);
  }
  // A minimized window is restored to its normal size before it is shown and raised.
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void WindowRegistry::close(const QString& name) {
  if (QWidget* window = find(name)) window->close();
}

void WindowRegistry::closeInOrder(const QStringList& order) {
  // Names with no living window are skipped.
  for (const QString& name : order) close(name);
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
  static const char* const kClosing = "lumenClosing";
  switch (event->type()) {
    case QEvent::Close:
      // An ignored close sends no Hide, and the next Show clears this mark; a plain hide() without
      // a close leaves the window registered.
      watched->setProperty(kClosing, true);
      break;
    case QEvent::Show:
      watched->setProperty(kClosing, QVariant());
      break;
    case QEvent::Hide:
      // Hidden by an accepted close: the window is on its way out.
      if (watched->property(kClosing).toBool()) {
        // `windows_` is keyed by name, so the entry is found by a scan of its values.
        for (auto it = windows_.begin(); it != windows_.end(); ++it)
          if (it->data() == watched) {
            windows_.erase(it);
            break;
          }
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// Right and bottom here are one past the last pixel: QRect(10, 20, 100, 50) becomes {10, 20, 110,
// 70}.
Rect toRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The borders and title bar around a window, as its frame shows them; a
// window not yet on screen is taken to get those of the opener.
QMargins frameMargins(const QWidget* window, const QWidget* opener) {
  // With neither window visible, the margins are zero.
  const QWidget* shown = window->isVisible() ? window : opener;
  if (!shown) return {};
  const QRect frame = shown->frameGeometry();
  const QRect inner = shown->geometry();
  // Both rectangles use right() and bottom(), so the off-by-one cancels: a frame at x 0 around
  // contents at x 8 gives a left margin of 8.
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

void placeOnScreen(QWidget* window, QWidget* opener) {
  if (!window || !window->isWindow()) return;
  QScreen* screen = opener ? opener->screen() : window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins margins = frameMargins(window, opener);
  // The client size that still fits once the frame is added around it.
  const QSize room(area.width() - margins.left() - margins.right(),
                   area.height() - margins.top() - margins.bottom());
  if (window->width() > room.width() || window->height() > room.height())
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
  const QSize frameSize(window->width() + margins.left() + margins.right(),
                        window->height() + margins.top() + margins.bottom());
  QRect frame(window->pos(), frameSize);  // a window's position is its frame's
  Rect placed{};
  // Qt sets WA_Moved when a window calls move() on itself, as centreOnScreen does.
  if (window->testAttribute(Qt::WA_Moved)) {
    placed = keepInside(toRect(frame), toRect(area));
  } else if (opener) {
    placed = placeBeside(toRect(frame), toRect(area), toRect(opener->frameGeometry()));
  } else {
    frame.moveCenter(area.center());
    placed = keepInside(toRect(frame), toRect(area));
  }
  window->move(placed.left, placed.top);
}

namespace {

bool isExitCaption(QString text) {
  // Mnemonic ampersands are ignored, so "E&xit" matches; the match is otherwise exact and
  // case-sensitive.
  text.remove(QLatin1Char('&'));
  return text.trimmed() == QStringLiteral("Exit");
}

}  // namespace

QObject* exitControl(QWidget* window) {
  if (!window) return nullptr;
  // Actions come first, then buttons, then labels, and the first match wins; an action that opens
  // a submenu is never chosen.
  for (QAction* action : window->findChildren<QAction*>())
    if (!action->menu() && isExitCaption(action->text())) return action;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (isExitCaption(button->text()) ||
        button->objectName().compare(QStringLiteral("cmdExit"), Qt::CaseInsensitive) == 0)
      return button;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (isExitCaption(label->text())) return label;
  return nullptr;
}

void exitOnEscape(QWidget* window) {
  if (!window || window->property(kEscapeKeepsOpen).toBool()) return;
  QObject* exit = exitControl(window);
  if (!exit) return;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
  escape->setObjectName(QStringLiteral("escapeExit"));
  // The shortcut acts only while this window is active.
  escape->setContext(Qt::WindowShortcut);
  // A guarded pointer lets the shortcut do nothing once the control is deleted.
  QPointer<QObject> target = exit;
  QObject::connect(escape, &QShortcut::activated, window, [target] {
    if (!target) return;
    if (auto* action = qobject_cast<QAction*>(target.data())) {
      if (action->isEnabled()) action->trigger();
    } else if (auto* button = qobject_cast<QAbstractButton*>(target.data())) {
      if (button->isEnabled()) button->click();
    } else if (auto* label = qobject_cast<QLabel*>(target.data())) {
      // A label answers a click of the left button inside it.
      if (!label->isEnabled()) return;
      // A press followed by a release at the label's centre meets the rule of a clickable label
      // such as ClickLabel: left button pressed and released inside it.
      const QPointF centre = QRectF(label->rect()).center();
      const QPointF global = label->mapToGlobal(centre);
      QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(label, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(label, &release);
    }
  });
}

void quietForTeardown(QWidget* window) {
  if (!window) return;
  // Only connections whose receiver is the window are cut; those to other receivers stay.
  QObject::disconnect(window, nullptr, window, nullptr);
  for (QObject* inside : window->findChildren<QObject*>())
    QObject::disconnect(inside, nullptr, window, nullptr);
  if (window->isVisible()) window->hide();
}

void WindowRegistry::reset() {
  for (auto it = windows_.begin(); it != windows_.end(); ++it)
    if (QWidget* w = it->data()) {
      // Turning off delete-on-close keeps close() from scheduling a deferred delete of a widget
      // deleted on the next line.
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->close();
      delete w;
    }
  // A window closed and forgotten may still wait for its deferred delete.
  for (const QPointer<QWidget>& made : std::as_const(made_))
    delete made.data();
  made_.clear();
  windows_.clear();
  factories_.clear();
}

}  // namespace lumen::shell
