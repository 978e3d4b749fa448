#include "shell/windowregistry.h"

namespace lumen::shell {

WindowRegistry& WindowRegistry::instance() {
  static WindowRegistry registry;
  return registry;
}

void WindowRegistry::add(const QString& name, Factory factory) {
  factories_.insert(name, std::move(factory));
}

QWidget* WindowRegistry::find(const QString& name) const {
  auto it = windows_.constFind(name);
  return it == windows_.constEnd() ? nullptr : it->data();
}

QWidget* WindowRegistry::create(const QString& name) {
  if (QWidget* existing = find(name)) return existing;
  auto factory = factories_.constFind(name);
  if (factory == factories_.constEnd()) return nullptr;
  QWidget* window = (*factory)();
  if (!window) return nullptr;
  window->setObjectName(name);
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  window->installEventFilter(this);
  windows_.insert(name, window);
  return window;
}

QWidget* WindowRegistry::show(const QString& name) {
  QWidget* window = create(name);
  if (!window) return nullptr;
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
  for (const QString& name : order) close(name);
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
  static const char* const kClosing = "lumenClosing";
  switch (event->type()) {
    case QEvent::Close:
      watched->setProperty(kClosing, true);
      break;
    case QEvent::Show:
      watched->setProperty(kClosing, QVariant());
      break;
    case QEvent::Hide:
      // Hidden by an accepted close: the window is on its way out.
      if (watched->property(kClosing).toBool()) {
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

void quietForTeardown(QWidget* window) {
  if (!window) return;
  QObject::disconnect(window, nullptr, window, nullptr);
  for (QObject* inside : window->findChildren<QObject*>())
    QObject::disconnect(inside, nullptr, window, nullptr);
  if (window->isVisible()) window->hide();
}

void WindowRegistry::reset() {
  for (auto it = windows_.begin(); it != windows_.end(); ++it)
    if (QWidget* w = it->data()) {
      w->setAttribute(Qt::WA_DeleteOnClose, false);
      w->close();
      delete w;
    }
  windows_.clear();
  factories_.clear();
}

}  // namespace lumen::shell
