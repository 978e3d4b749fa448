// The topic windows' own pictures (topics/art/*.svg, drawn by the project
// and compiled in as resources), and the picture box that shows one.
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace lumen::topics {

// A picture's status caption: its subject and the credit of the project.
QString pictureCaption(const char* subject);

// ":/topics/art/<name>.svg"; registers the resources first.
QString topicArtPath(const QString& name);

// A picture filling its box: scaled to cover it, centred, the overflow cut.
class TopicPicture : public QWidget {
  Q_OBJECT
 public:
  TopicPicture(const QString& art, QWidget* parent = nullptr);
  bool valid() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
};

}  // namespace lumen::topics
