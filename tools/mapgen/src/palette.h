#pragma once
// The map's colours: a school atlas's layer tints for heights and depths, water and ice.
// None of them is near the outline pictures' red (240, 0, 0), which must stay unique.

#include <QColor>

namespace mapgen {

// Tint of land at `metres` above the sea (bands 0/200/500/1000/2000/3000/4000/5000 m).
QColor LandTint(double metres);
// Tint of the sea at `metres` below the surface (bands 200/1000/2000/4000/6000 m).
QColor SeaTint(double depth);

inline const QColor kLakeColour{150, 199, 238};
inline const QColor kRiverColour{38, 98, 196};
inline const QColor kIceColour{248, 251, 253};
inline const QColor kCoastColour{52, 104, 168};
inline const QColor kGraticuleColour{88, 122, 168};
inline const QColor kWaterLetteringColour{22, 62, 140};
inline const QColor kLandLetteringColour{24, 20, 16};

} // namespace mapgen
