#pragma once
// The map's typefaces, loaded from fixed Debian font files so that every machine draws the
// same letters.

#include <QFont>

namespace mapgen {

// Loads DejaVu Sans and DejaVu Serif, normal and condensed. Throws if a file is missing.
void LoadMapFonts();

QFont SansFont(int pixelSize, bool bold = false, bool italic = false);
QFont SerifFont(int pixelSize, bool bold = false, bool italic = true);
// The condensed faces: the window shows the map squeezed more in height than in width, so
// narrower letters come out in good proportion there.
QFont CondensedSansFont(int pixelSize, bool bold = false, bool italic = false);
QFont CondensedSerifFont(int pixelSize, bool bold = false, bool italic = true);

} // namespace mapgen
