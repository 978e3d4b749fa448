/*
 * Prints one picture on one page. A printer comes from the program's dialogs. The picture is
 * scaled to the printable area, keeping its shape, centred across the page and set at the top. A
 * failure can be reported with the program's fixed message.
 */
#include "maps/printpicture.h"

#include "maps/mapdefs.h"
#include "shell/appcontext.h"

#include <QPainter>
#include <QPrinter>

namespace lumen::maps {

PrintOutcome printPicture(QWidget* parent, const QImage& picture) {
  std::unique_ptr<QPrinter> printer = shell::app().dialogs.printer(parent);
  // A cancelled dialog is reported before the picture is checked.
  if (!printer) return PrintOutcome::Cancelled;
  if (picture.isNull()) return PrintOutcome::Failed;
  QPainter painter;
  if (!painter.begin(printer.get())) return PrintOutcome::Failed;
  const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
  const QRectF area(0, 0, page.width(), page.height());
  QSizeF size = picture.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  // A 600×1000 picture on a 4800×6600 area scales by 6.6 to 3960×6600, with x = (4800 − 3960) / 2
  // = 420.
  const QRectF target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, picture);
  return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void reportPrintFailure(QWidget* window) {
  shell::app().message(window, shell::Message{QString::fromLatin1(kCantPrint.data(), qsizetype(kCantPrint.size())),
                                              QString(), shell::Buttons::Ok, shell::Icon::None, std::nullopt});
}

}  // namespace lumen::maps
