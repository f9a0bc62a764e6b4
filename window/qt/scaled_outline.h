#pragma once
// What an outline picture laid into the map changes in the scaled map. Only the screen pixels
// made from source pixels that the outline changes are worked out, from the map and the
// outline at full size; every other pixel stays the scaled map's own.

#include "window/qt/axis_resampling.h"
#include "window/qt/pixel_difference.h"

#include <QImage>
#include <QPoint>

namespace win {

// `map` and `outline` in RGB32, the outline laid in at `origin`; `scaledMap` is `map` scaled
// along `across` and `down`.
PixelDifference ScaledOutline(const QImage& map, const QImage& scaledMap, const QImage& outline,
                              QPoint origin, const AxisResampling& across,
                              const AxisResampling& down);

} // namespace win
