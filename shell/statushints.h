// Hints in a window's status bar while the pointer is over a control, list
// tool tips naming the item under the pointer, and the click sound when a
// menu opens.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QWidget;

namespace lumen::shell {

class StatusHints : public QObject {
  Q_OBJECT
 public:
  // Adds two panels to the status bar.
  StatusHints(QStatusBar* bar, QObject* parent = nullptr);

  QLabel* panel(int number) const;  // 1 or 2
  void setPanel(int number, const QString& text);
  QString panelText(int number) const;

  // While the pointer is over `control`, panel `number` shows the hint.
  void add(QWidget* control, const QString& hint, int number = 1);
  void add(QWidget* control, std::function<QString()> hint, int number = 1);
  // Moving over the window's own background (not a control) puts `text`
  // into the panel; `also` runs too (for example, to clear highlights).
  void addBackground(QWidget* background, const QString& text, int number = 1,
                     std::function<void()> also = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Hint {
    std::function<QString()> text;
    int panel = 1;
    bool background = false;
    std::function<void()> also;
  };
  QLabel* panels_[2] = {nullptr, nullptr};
  QHash<QObject*, Hint> hints_;
};

// The list's tool tip names the item under the pointer while no button is
// held, and is empty below the last item.
void installListItemToolTips(QListWidget* list);

// The click sound whenever the menu opens.
void playClickOnOpen(QMenu* menu);

}  // namespace lumen::shell
