// The city plan of Jerusalem in the time of the Gospels, drawn by the
// program: the valleys of the Kidron, Hinnom and Tyropoeon, the Mount of
// Olives, the walls with the Temple mount, Antonia and Herod's palace, the
// pools, Gethsemane and Golgotha, and the roads east and west.
#pragma once

#include "maps/mapdefs.h"

class QPainter;

namespace lumen::maps {

void paintJerusalemPlan(QPainter& painter, const Projection& projection);

}  // namespace lumen::maps
