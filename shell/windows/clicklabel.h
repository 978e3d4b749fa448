// A label that answers a click like a button: pressed and released over it
// with the left button. Given the focus (a focus policy of its maker's), it
// answers Enter, Return and Space like a click, and the arrow keys move the
// focus to the previous or next control of its window as Tab does.
#pragma once

#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lumen::shell {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
  }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        event->accept();
        emit clicked();
        return;
      case Qt::Key_Up:
      case Qt::Key_Left:
        event->accept();
        focusPreviousChild();
        return;
      case Qt::Key_Down:
      case Qt::Key_Right:
        event->accept();
        focusNextChild();
        return;
      default:
        break;
    }
    QLabel::keyPressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
  }

 private:
  bool pressed_ = false;
};

}  // namespace lumen::shell
