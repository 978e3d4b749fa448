/*
 * Finds the compiled-in SVG pictures by name and draws one in TopicPicture. The picture is scaled
 * to cover its box, centred and clipped to it, then framed with a thin brown line.
 */
#include "topics/topicart.h"

#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand.
static void initTopicArtResources() { Q_INIT_RESOURCE(topics_art); }

namespace lumen::topics {

QString topicArtPath(const QString& name) {
  // The function-local static makes the resource registration run once, on the first call, even
  // with several threads.
  static const bool done = [] {
    initTopicArtResources();
    return true;
  }();
  (void)done;
  return QStringLiteral(":/topics/art/") + name + QStringLiteral(".svg");
}

QString pictureCaption(const char* subject) {
  return QString::fromLatin1(subject) + QStringLiteral(", by the Lumenvale project");
}

TopicPicture::TopicPicture(const QString& art, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(topicArtPath(art), this)) {}

bool TopicPicture::valid() const { return renderer_->isValid(); }

void TopicPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(rect());
  QSizeF size = renderer_->defaultSize();
  // An SVG with no usable size draws nothing, not even the frame.
  if (size.isEmpty()) return;
  // Scales until both sides cover the box: a 200x100 picture in a 100x100 box stays 200x100, is
  // centred, and loses 50 pixels on each side.
  size.scale(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(QRectF(rect()).center());
  renderer_->render(&p, target);
  // Clipping is turned off before the frame is drawn; the -1 adjustment keeps the one-pixel
  // rectangle inside the widget.
  p.setClipping(false);
  p.setPen(QPen(QColor(60, 40, 20), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace lumen::topics
