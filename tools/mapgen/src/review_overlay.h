#pragma once
// A review picture: the map with every hit area's rectangle (and the outline pictures'
// frames) drawn over it, to see at a glance that each lies over its feature.

#include <QImage>
#include <QString>

namespace mapgen {

QImage DrawReviewOverlay(const QImage& map);

} // namespace mapgen
