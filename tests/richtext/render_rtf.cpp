// rtf_render FILE.rtf OUT.png [WIDTH [HEIGHT]]: shows a rich-text file in a
// read-only text box through the program's reader, offscreen, and saves a
// picture of the box, for looking at the shipped documents. Without HEIGHT
// the box is as tall as the whole document.
#include <QApplication>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>

#include "shell/richtext/rtfreader.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rtf_render FILE.rtf OUT.png [WIDTH [HEIGHT]]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextEdit box;
  box.setReadOnly(true);
  int width = argc > 3 ? std::atoi(argv[3]) : 640;
  box.resize(width, argc > 4 ? std::atoi(argv[4]) : 480);
  if (!lumen::richtext::loadRtfFile(box, argv[1])) {
    std::fprintf(stderr, "rtf_render: cannot read %s\n", argv[1]);
    return 1;
  }
  if (argc <= 4) {
    box.document()->setTextWidth(box.viewport()->width());
    box.resize(width, int(box.document()->size().height()) + 2 * box.frameWidth() + 4);
  }
  box.show();
  if (!box.grab().save(argv[2])) {
    std::fprintf(stderr, "rtf_render: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
