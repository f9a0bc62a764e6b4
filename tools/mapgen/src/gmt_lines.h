#pragma once
// gmt's multi-segment text as `gmt coast -M` writes it: a header row "> ... Level N" starts a
// line, then one "lon<tab>lat" row per point.

#include "tables/geo_point.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace mapgen {

struct GeoLine {
    int level; // GSHHG level: shore level or river class
    std::vector<mapdata::GeoPoint> points;
};

// Throws std::runtime_error, naming `origin` and the row, at anything that is not such text
// (a row that is no pair of numbers, a header without its level, a last row cut short), so
// that a damaged extract stops the run instead of drawing stray points.
std::vector<GeoLine> ParseGmtLines(const QByteArray& text, const QString& origin);

} // namespace mapgen
