/*
 * Each watched widget maps to a Hint in `hints_`; `add` and `addBackground` install this object as
 * the widget's event filter, and `eventFilter` writes the hint's text into its panel when the
 * pointer enters or moves. Entries leave the hash when their widget is destroyed. `ListToolTips`
 * is a separate filter owned by a list; it sets the list's tool tip from `listItemUnderPointer`.
 * `playClickOnOpen` ties a menu's `aboutToShow` to the application's click sound.
 */
#include "shell/statushints.h"

#include "shell/appcontext.h"
#include "shell/dressing.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

namespace lumen::shell {

StatusHints::StatusHints(QStatusBar* bar, QObject* parent) : QObject(parent) {
  // Two panels named Panel1 and Panel2, stretched 3 to 2, so the first takes three fifths of the
  // spare width.
  for (int i = 0; i < 2; ++i) {
    panels_[i] = new QLabel(bar);
    panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    panels_[i]->setFrameShape(QFrame::StyledPanel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panels_[i], i == 0 ? 3 : 2);
  }
}

// Only 2 picks the second panel; any other number, such as 0 or 3, falls back to the first.
QLabel* StatusHints::panel(int number) const { return panels_[number == 2 ? 1 : 0]; }

void StatusHints::setPanel(int number, const QString& text) { panel(number)->setText(text); }

QString StatusHints::panelText(int number) const { return panel(number)->text(); }

void StatusHints::add(QWidget* control, const QString& hint, int number) {
  add(control, [hint] { return hint; }, number);
}

void StatusHints::add(QWidget* control, std::function<QString()> hint, int number) {
  // QHash::insert replaces an earlier hint for the same control, so adding a control again changes
  // its hint.
  hints_.insert(control, Hint{std::move(hint), number, false, {}});
  control->installEventFilter(this);
  // Dropping the entry on destruction keeps a dead pointer out of the hash; the connection's
  // context is `this`, so it ends if StatusHints goes first.
  connect(control, &QObject::destroyed, this, [this, control] { hints_.remove(control); });
}

void StatusHints::addBackground(QWidget* background, const QString& text, int number,
                                std::function<void()> also) {
  hints_.insert(background, Hint{[text] { return text; }, number, true, std::move(also)});
  // Background hints fire only on MouseMove, which a widget receives without a held button only
  // when tracking is on.
  background->setMouseTracking(true);
  background->installEventFilter(this);
  connect(background, &QObject::destroyed, this, [this, background] { hints_.remove(background); });
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  auto it = hints_.constFind(watched);
  if (it != hints_.constEnd()) {
    const Hint& hint = *it;
    bool fire = hint.background ? event->type() == QEvent::MouseMove
                                : (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove);
    if (fire) {
      setPanel(hint.panel, hint.text());
      if (hint.also) hint.also();
    }
  }
  // The filter only watches: every event goes on to its target unchanged.
  return QObject::eventFilter(watched, event);
}

namespace {

class ListToolTips : public QObject {
 public:
  // The list is the parent, so the filter is deleted with it; `installListItemToolTips` relies on
  // this and keeps no pointer.
  explicit ListToolTips(QListWidget* list) : QObject(list), list_(list) {
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseMove) return false;
    auto* move = static_cast<QMouseEvent*>(event);
    // While a button is held, for example during a drag, the tool tip is left as it was.
    if (move->buttons() != Qt::NoButton) return false;
    // The rule works in pixels from a packed point, as the list answers it.
    auto itemAt = [this](std::uint32_t packed) -> std::int32_t {
      PixelPoint p = unpackPoint(packed);
      QListWidgetItem* item = list_->itemAt(QPoint(p.x, p.y));
      if (!item) {
        // Outside every item: the nearest one, flagged as outside.
        return std::int32_t(0x10000 | (list_->count() > 0 ? list_->count() - 1 : 0));
      }
      return list_->row(item);
    };
    QPointF pos = move->position();
    auto index = listItemUnderPointer(pos.x(), pos.y(), 1.0, 1.0, itemAt, list_->count());
    // No index clears the tool tip.
    list_->setToolTip(index ? list_->item(*index)->text() : QString());
    return false;
  }

 private:
  QListWidget* list_;
};

}  // namespace

void installListItemToolTips(QListWidget* list) { new ListToolTips(list); }

void playClickOnOpen(QMenu* menu) {
  // The menu is the connection's context, so the connection ends when the menu is destroyed.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [] { app().playClick(); });
}

}  // namespace lumen::shell
