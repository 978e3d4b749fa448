// The readers' own artwork (readers/art/*.svg, compiled in as resources):
// the pictures shown before the first chapter, tool-strip pictures and the
// window icons.
#pragma once

#include <QIcon>
#include <QString>

namespace lumen::readers {

// Registers the resources; safe to call more than once.
void initArt();

// ":/readers/art/<name>.svg"
QString artPath(const QString& name);

// The picture as an icon, drawn at the usual icon sizes.
QIcon artIcon(const QString& name);

}  // namespace lumen::readers
