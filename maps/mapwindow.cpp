/*
 * Builds a map window from a MapDef: a fixed-size canvas draws the rendered picture, the city plan
 * or a plain ground, then leaders, markers, names and a scale bar, and the list, index buttons,
 * marker panels and Exit sit on it as child widgets. The window creates every control first and
 * only then gives their rectangles to placeNames, so the names are laid out around them. A choice
 * starting in the list goes through chooseItem and one starting on the picture goes through
 * choosePlace; both mark the place on the canvas and call lookUp, which shows Form11 only when the
 * look-up found something.
 */
#include "maps/mapwindow.h"

#include "maps/jerusalemplan.h"
#include "maps/printpicture.h"
#include "platform/cp1252.h"
#include "reference/referencelookup.h"
#include "shell/appcontext.h"
#include "shell/highlight.h"
#include "shell/statushints.h"
#include "shell/waitpointer.h"
#include "shell/windowregistry.h"
#include "shell/windows/art.h"
#include "shell/windows/clicklabel.h"

#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace lumen::maps {
namespace {

// Latin-1 turns each byte into one character, so the text is not decoded as UTF-8.
QString qs(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

bool listed(const MapDef& map, std::string_view name) {
  return std::find(map.items.begin(), map.items.end(), name) != map.items.end();
}

// Only these kinds get a marker at their point, can be clicked near that marker and are placed
// before the other labels.
bool dotted(PlaceKind kind) {
  return kind == PlaceKind::City || kind == PlaceKind::Mountain || kind == PlaceKind::Site;
}

// One height shared by the index buttons, the marker panels and Exit.
constexpr int kPanelHeight = 24;

}  // namespace

// ---------------------------------------------------------------------------
// The picture

MapCanvas::MapCanvas(const MapDef& map, QWidget* parent)
    : QWidget(parent), map_(map), projection_(map.projection()) {
  // The widget's size comes from the projection, which sets the picture's pixels, so the canvas
  // and every projected point agree.
  setObjectName(QStringLiteral("mapPicture"));
  setFixedSize(projection_.width(), projection_.height());
  // Tracking lets mouseMoveEvent run with no button held, which the hand cursor over places needs.
  setMouseTracking(true);
  if (!map.image.empty()) {
    QImage image(QString::fromStdString(shell::app().work.path(map.image).string()));
    // A file of any other size is ignored and background_ stays null, so the painter falls back to
    // the plain ground rather than showing a stretched or shifted picture.
    if (image.size() == size()) background_ = image;
  }
}

// Regions get bold spaced capitals, waters, rivers and islands italic, and every other kind a
// smaller bold face; placeNames measures with the same fonts the painter uses, so the boxes fit
// the drawn text.
QFont MapCanvas::fontFor(PlaceKind kind) const {
  switch (kind) {
    case PlaceKind::Region: {
      QFont f = shell::serifFont(9.5, true, false);
      f.setCapitalization(QFont::AllUppercase);
      f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
      return f;
    }
    case PlaceKind::Water:
    case PlaceKind::River:
    case PlaceKind::Island: return shell::serifFont(9.5, false, true);
    default: return shell::serifFont(8.5, true, false);
  }
}

// Builds one Name and one LabelRequest per positioned place, in the same order, and then copies
// placeLabels' result back by index, so placed[i] belongs to names_[i].
void MapCanvas::placeNames(const std::vector<QRect>& controls) {
  names_.clear();
  std::vector<const Place*> shown;
  for (const Place* p : placesOn(map_.window))
    if (p->hasPosition()) shown.push_back(p);
  // Dots first: they are tied to their place; lands and waters give way.
  std::stable_partition(shown.begin(), shown.end(), [](const Place* p) { return dotted(p->kind); });
  std::vector<LabelRequest> requests;
  for (const Place* p : shown) {
    Name n;
    n.place = p;
    n.text = QString::fromStdString(p->name);
    n.inList = listed(map_, p->name);
    PixelPoint at = projection_.toPixel(*p->latitude, *p->longitude);
    n.at = {at.x, at.y};
    QFontMetricsF metrics(fontFor(p->kind));
    // The 4 extra pixels give the 2-pixel inset that paintEvent puts before the text.
    const double w = metrics.horizontalAdvance(n.text) + 4, h = metrics.height();
    requests.push_back({at.x, at.y, w, h, !dotted(p->kind), dotted(p->kind)});
    names_.push_back(n);
  }
  std::vector<Box> obstacles;
  // Each control grows by 3 pixels on every side, so no name touches its edge.
  for (const QRect& r : controls) obstacles.push_back({double(r.x() - 3), double(r.y() - 3), double(r.width() + 6), double(r.height() + 6)});
  // The scale bar stands just above "Exit".
  scale_ = scaleBar(projection_);
  // The box is 60 pixels wider than the bar to hold the "0" and the length label; a 110-pixel bar
  // gives a 170-pixel box.
  const double barWidth = scale_.pixels + 60;
  // The box starts at Exit's left edge unless that would cross the right border: with a 800-pixel
  // canvas, Exit at x 700 and a 170-pixel box, min(700, 622) puts it at 622.
  const double barX = std::min(map_.exit.x, width() - barWidth - 8);
  scaleBox_ = QRectF(barX, map_.exit.y - 30, barWidth, 22);
  obstacles.push_back({scaleBox_.x() - 3, scaleBox_.y() - 3, scaleBox_.width() + 6, scaleBox_.height() + 6});
  // Labels must stay inside the canvas less a 2-pixel margin on every side.
  const auto placed = placeLabels(requests, obstacles, {2, 2, double(width() - 4), double(height() - 4)});
  for (std::size_t i = 0; i < names_.size(); ++i) {
    names_[i].box = QRectF(placed[i].box.x, placed[i].box.y, placed[i].box.width, placed[i].box.height);
    names_[i].leader = placed[i].leader;
  }
  update();
}

void MapCanvas::setChosen(const QString& name) {
  // Returning on an unchanged name avoids a repaint when both the list's signal and an explicit
  // call set the same place.
  if (chosen_ == name) return;
  chosen_ = name;
  update();
}

// Only names that are also list items can be hit; a name box counts 2 pixels beyond its edge and a
// marker up to 3 pixels beyond its radius, and the first match in names_ wins.
QString MapCanvas::placeAt(QPoint point) const {
  for (const Name& n : names_) {
    if (!n.inList) continue;
    if (n.box.adjusted(-2, -2, 2, 2).contains(point)) return n.text;
    if (dotted(n.place->kind) && QLineF(n.at, QPointF(point)).length() <= kMarkerRadius + 3) return n.text;
  }
  return {};
}

// Returns a null point when the place is not on this map or not in the list.
QPointF MapCanvas::markerOf(const QString& name) const {
  for (const Name& n : names_)
    if (n.text == name && n.inList) return n.at;
  return {};
}

// Returns a null rectangle on the same cases as markerOf.
QRectF MapCanvas::nameBoxOf(const QString& name) const {
  for (const Name& n : names_)
    if (n.text == name && n.inList) return n.box;
  return {};
}

void MapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // A loaded picture comes first; an empty image name means the window draws the city plan;
  // otherwise the picture named was missing or the wrong size.
  if (!background_.isNull()) {
    painter.drawImage(0, 0, background_);
  } else if (map_.image.empty()) {
    paintJerusalemPlan(painter, projection_);
  } else {
    // No rendered map: a plain ground, the places still where they lie.
    painter.fillRect(rect(), QColor(236, 222, 184));
  }
  // Leaders, then dots, then names over a soft halo.
  for (const Name& n : names_) {
    if (!n.leader) continue;
    painter.setPen(QPen(QColor(90, 60, 40, 170), 0.8));
    // The leader ends at the nearest point of the name box: a place at (100, 50) with a box from x
    // 120 to 160 and y 40 to 52 gets a line to (120, 50).
    const QPointF target(std::clamp(n.at.x(), n.box.left(), n.box.right()),
                         std::clamp(n.at.y(), n.box.top(), n.box.bottom()));
    painter.drawLine(n.at, target);
  }
  for (const Name& n : names_) {
    if (!dotted(n.place->kind)) continue;
    const bool chosen = n.inList && n.text == chosen_;
    // Mountains are triangles; sites are filled dark red and cities cream, and the chosen place is
    // bright red whatever its kind.
    if (n.place->kind == PlaceKind::Mountain) {
      QPolygonF peak;
      peak << n.at + QPointF(0, -5) << n.at + QPointF(5, 4) << n.at + QPointF(-5, 4);
      painter.setPen(QPen(QColor(70, 45, 25), 1.0));
      painter.setBrush(chosen ? QColor(200, 30, 30) : QColor(140, 100, 60));
      painter.drawPolygon(peak);
    } else {
      painter.setPen(QPen(QColor(60, 30, 20), 1.2));
      painter.setBrush(chosen ? QColor(200, 30, 30) : (n.place->kind == PlaceKind::Site ? QColor(150, 40, 30) : QColor(250, 245, 230)));
      painter.drawEllipse(n.at, kMarkerRadius, kMarkerRadius);
    }
  }
  for (const Name& n : names_) {
    const bool chosen = n.inList && n.text == chosen_;
    QFont font = fontFor(n.place->kind);
    painter.setFont(font);
    QColor ink(55, 35, 20);
    if (n.place->kind == PlaceKind::Water || n.place->kind == PlaceKind::River) ink = QColor(30, 70, 110);
    if (n.place->kind == PlaceKind::Region) ink = QColor(120, 60, 40);
    if (chosen) ink = QColor(190, 20, 20);
    // A halo of the ground's colour keeps the name legible over lines.
    QPainterPath text;
    QFontMetricsF metrics(font);
    // The baseline sits 2 pixels in from the box's left edge and one ascent below its top,
    // matching the padding measured in placeNames.
    const QPointF base(n.box.left() + 2, n.box.top() + metrics.ascent());
    text.addText(base, font, n.text);
    // The outline is stroked first, 3 pixels wide in the ground's colour, and the text is filled
    // over it.
    painter.setPen(QPen(QColor(250, 244, 226, 220), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(text);
    if (chosen) {
      painter.setPen(QPen(QColor(190, 20, 20), 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(n.box.adjusted(-2, -1, 2, 1), 3, 3);
      // Only dotted places get the ring around the marker as well as the frame around the name.
      if (dotted(n.place->kind)) painter.drawEllipse(n.at, kMarkerRadius + 4, kMarkerRadius + 4);
    }
  }
  // The scale: a bar of alternate dark and light quarters and its length.
  if (scale_.pixels > 0) {
    const QRectF bar(scaleBox_.left() + 2, scaleBox_.top() + 12, scale_.pixels, 6);
    painter.setPen(QPen(QColor(55, 35, 20), 1.0));
    for (int q = 0; q < 4; ++q) {
      // Quarters 0 and 2 are dark and 1 and 3 light.
      painter.setBrush(q % 2 ? QColor(250, 244, 226) : QColor(55, 35, 20));
      painter.drawRect(QRectF(bar.left() + q * bar.width() / 4, bar.top(), bar.width() / 4, bar.height()));
    }
    QFont font = shell::serifFont(8, false, false);
    painter.setFont(font);
    painter.drawText(QPointF(bar.left(), bar.top() - 3), QStringLiteral("0"));
    painter.drawText(QPointF(bar.right() + 6, bar.bottom()), QString::fromStdString(scale_.label));
  }
  // The frame.
  painter.setPen(QPen(QColor(90, 60, 35), 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QString name = placeAt(event->position().toPoint());
    // Clicks away from a listed place emit nothing.
    if (!name.isEmpty()) emit placeClicked(name);
  }
  QWidget::mousePressEvent(event);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
  // The hand cursor shows exactly where a click would choose a place.
  setCursor(placeAt(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  QWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------
// The window

MapWindow::MapWindow(const MapDef& map, QWidget* parent) : QMainWindow(parent), map_(map) {
  setWindowTitle(qs(map.caption));
  // The flags leave out the maximise button, since the window keeps a fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  canvas_ = new MapCanvas(map, this);
  setCentralWidget(canvas_);

  auto* printItem = menuBar()->addAction(QStringLiteral("Print"));
  printItem->setObjectName(qs(map.printItem));
  connect(printItem, &QAction::triggered, this, &MapWindow::print);

  // A click, or a move by keyboard, chooses a place.
  list_ = new shell::KeyChoosingList(canvas_, [this](QListWidgetItem* item) { chooseItem(item); });
  list_->setObjectName(QStringLiteral("List1"));
  // Sorting orders the list alphabetically, whatever order map.items gives.
  list_->setSortingEnabled(true);
  for (std::string_view item : map.items) list_->addItem(qs(item));
  list_->viewport()->setCursor(Qt::PointingHandCursor);
  list_->setGeometry(map.list.x, map.list.y, map.list.width, map.list.height);
  list_->setFont(shell::serifFont(9));
  list_->setStyleSheet(QStringLiteral(
      "QListWidget { background: rgba(252, 246, 228, 235); border: 1px solid #7a5a3a; }"));
  shell::installListItemToolTips(list_);
  connect(list_, &QListWidget::itemClicked, this, &MapWindow::chooseItem);
  // Any change of the current item, by mouse or keyboard, marks the place on the picture even
  // before a look-up.
  connect(list_, &QListWidget::currentTextChanged, canvas_, &MapCanvas::setChosen);
  connect(canvas_, &MapCanvas::placeClicked, this, &MapWindow::choosePlace);

  const QString panelStyle = QStringLiteral(
      "QPushButton { background: #e9dcc0; border: 2px outset #a08060; padding: 2px 8px;"
      " font-weight: bold; color: #3a2414; }"
      "QPushButton:pressed { border-style: inset; }");
  // Index buttons stack downward from map.buttons in steps of 30 pixels (24 plus a 6-pixel gap): a
  // column at y 40 puts them at 40, 70 and 100.
  int y = int(map.buttons.y);
  for (const IndexButton& b : map.indexButtons) {
    auto* button = new QPushButton(qs(b.caption), canvas_);
    button->setObjectName(qs(b.name));
    button->setToolTip(qs(b.toolTip));
    button->setStyleSheet(panelStyle);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(int(map.buttons.x), y, 130, kPanelHeight);
    y += kPanelHeight + 6;
    const QString window = qs(b.window);
    // The target window's name is copied into the lambda, so the click does not depend on the
    // MapDef.
    connect(button, &QPushButton::clicked, this, [window] { shell::WindowRegistry::instance().show(window); });
    buttons_.push_back(button);
  }
  const Projection projection = map.projection();
  for (const MarkerPanel& m : map.markers) {
    auto* panel = new QPushButton(qs(m.caption), canvas_);
    panel->setObjectName(qs(m.name));
    panel->setToolTip(qs(m.caption));
    panel->setStyleSheet(QStringLiteral(
        "QPushButton { background: #8b2a1a; color: #fff4dc; border: 2px outset #c0705a;"
        " padding: 2px 8px; font-weight: bold; }"
        "QPushButton:pressed { border-style: inset; }"));
    panel->setCursor(Qt::PointingHandCursor);
    // adjustSize fits the width to the caption; the height is then forced to kPanelHeight, and the
    // panel is centred on the projected point of the place.
    panel->adjustSize();
    const PixelPoint at = projection.toPixel(m.latitude, m.longitude);
    panel->setGeometry(int(at.x - panel->width() / 2.0), int(at.y - kPanelHeight / 2.0), panel->width(), kPanelHeight);
    // The MarkerPanel is copied into the lambda.
    connect(panel, &QPushButton::clicked, this, [this, m] { openMarker(m); });
    markers_.push_back(panel);
  }
  auto* exit = new shell::ClickLabel(QStringLiteral("Exit"), canvas_);
  exit->setObjectName(QStringLiteral("Label1"));
  exit->setToolTip(QStringLiteral("Exit"));
  exit->setAlignment(Qt::AlignCenter);
  exit->setFrameStyle(QFrame::Box | QFrame::Plain);
  exit->setStyleSheet(QStringLiteral("QLabel { background: #f4ead2; border: 2px solid #5a3a22;"
                                     " color: #3a2414; font-weight: bold; }"));
  exit->setGeometry(int(map.exit.x), int(map.exit.y), 70, kPanelHeight);
  connect(exit, &shell::ClickLabel::clicked, this, &MapWindow::exitWindow);
  exit_ = exit;

  // This must come after every control has been placed, since placeNames reads their final
  // geometry.
  std::vector<QRect> taken;
  for (QWidget* c : controls()) taken.push_back(c->geometry());
  canvas_->placeNames(taken);

  // The window's fixed size is the canvas plus the menu bar, with no resizing afterwards.
  adjustSize();
  setFixedSize(sizeHint());
  shell::centreOnScreen(this);
}

// The list and the picture go quiet before Qt takes them down, so nothing
// they say while going reaches a window half gone.
MapWindow::~MapWindow() {
  shell::quietForTeardown(this);
  list_->blockSignals(true);
  canvas_->blockSignals(true);
}

std::vector<QWidget*> MapWindow::controls() const {
  // Order is the list, Exit, the index buttons, then the marker panels; print and placeNames both
  // use this set.
  std::vector<QWidget*> all{list_, exit_};
  all.insert(all.end(), buttons_.begin(), buttons_.end());
  all.insert(all.end(), markers_.begin(), markers_.end());
  return all;
}

void MapWindow::lookUp(const QString& text) {
  auto& registry = shell::WindowRegistry::instance();
  // An earlier result window is closed first, so no result stays on screen after an empty choice
  // or a look-up that finds nothing.
  registry.close(QStringLiteral("Form11"));
  const QString word = shell::trimSpaces(text);
  // An empty choice after trimming shows the "Try Again" message and stops here with no look-up.
  if (auto message = placeChoiceMessage(platform::toCp1252(word))) {
    shell::app().message(this, shell::Message{qs(*message), qs(kTryAgain), shell::Buttons::Ok,
                                              shell::Icon::Exclamation, std::nullopt});
    return;
  }
  shell::WaitPointer hourglass;
  const reference::LookupResult result =
      reference::referenceLookup(shell::app().work, platform::toCp1252(word), placeLookupRules(map_));
  // The normal pointer returns before Form11 is shown.
  hourglass.restore();
  if (result.found > 0) registry.show(QStringLiteral("Form11"));
}

void MapWindow::chooseItem(QListWidgetItem* item) {
  // A null item, with no current entry, is ignored.
  if (!item) return;
  canvas_->setChosen(item->text());
  lookUp(item->text());
}

void MapWindow::choosePlace(const QString& name) {
  // Only an exact, case-sensitive match chooses a place; a name not in the list leaves everything
  // as it was.
  const auto found = list_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) return;
  // setCurrentItem also emits currentTextChanged, which marks the place, so the setChosen below
  // then returns at once.
  list_->setCurrentItem(found.front());
  list_->scrollToItem(found.front());
  canvas_->setChosen(name);
  lookUp(name);
}

void MapWindow::print() {
  const auto all = controls();
  printWithoutControls(
      this, [&] { for (QWidget* c : all) c->hide(); },
      [&] { return canvas_->grab().toImage(); },
      [&] { for (QWidget* c : all) c->show(); });
}

void MapWindow::exitWindow() {
  auto& registry = shell::WindowRegistry::instance();
  // The windows in exitAlsoCloses close before this one.
  for (std::string_view other : map_.exitAlsoCloses) registry.close(qs(other));
  close();
}

void MapWindow::openMarker(const MarkerPanel& marker) {
  // This window closes before the target opens, so the two maps are never shown together.
  close();
  shell::WindowRegistry::instance().show(qs(marker.target));
}

}  // namespace lumen::maps
