// The map windows "Form10", "Form4", "FORM21", "Form22a" and "Form22c": a
// map picture that carries the list of places, the index buttons, the
// marker panels and "Exit"; the places marked and named on it. Choosing a
// place (in the list or on the map) marks it and looks it up in the three
// reference works; "Print" prints the picture without the controls.
#pragma once

#include "maps/labels.h"
#include "maps/mapdefs.h"
#include "maps/places.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumen::maps {

// The picture: the rendered map (or the city plan) with markers and names.
class MapCanvas : public QWidget {
  Q_OBJECT
 public:
  MapCanvas(const MapDef& map, QWidget* parent = nullptr);

  // Places the names clear of these control rectangles.
  void placeNames(const std::vector<QRect>& controls);
  void setChosen(const QString& name);
  QString chosen() const { return chosen_; }
  // The list item whose marker or name lies at the point, or "".
  QString placeAt(QPoint point) const;
  // Where a place's marker (or name) is, for tests; a null point when the
  // map does not show it.
  QPointF markerOf(const QString& name) const;
  QRectF nameBoxOf(const QString& name) const;
  bool hasRenderedMap() const { return !background_.isNull(); }
  // Where the scale bar and its length stand.
  QRectF scaleBarBox() const { return scaleBox_; }

 signals:
  void placeClicked(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Name {
    QString text;
    const Place* place = nullptr;
    QPointF at;
    QRectF box;
    bool leader = false;
    bool inList = false;
  };
  QFont fontFor(PlaceKind kind) const;

  const MapDef& map_;
  Projection projection_;
  QImage background_;
  std::vector<Name> names_;
  QString chosen_;
  ScaleBar scale_;
  QRectF scaleBox_;
};

class MapWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MapWindow(const MapDef& map, QWidget* parent = nullptr);
  ~MapWindow() override;

  const MapDef& map() const { return map_; }
  MapCanvas* canvas() const { return canvas_; }

  // The place look-up on a list item's text.
  void lookUp(const QString& text);
  // A place chosen on the map: chosen in the list and looked up.
  void choosePlace(const QString& name);
  // "Print": the picture without its controls.
  void print();
  // "Exit" (Form22a also closes Form10 and Form4).
  void exitWindow();
  // A marker panel: this map closes and the other opens.
  void openMarker(const MarkerPanel& marker);

 private:
  void chooseItem(QListWidgetItem* item);
  std::vector<QWidget*> controls() const;

  const MapDef& map_;
  MapCanvas* canvas_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* exit_ = nullptr;
  std::vector<QWidget*> buttons_;
  std::vector<QWidget*> markers_;
};

}  // namespace lumen::maps
