/*
 * Turns the text of an extract into lines of points in one pass over its rows. A header row opens
 * a new GeoLine and the point rows after it append to that last one, so row order carries the
 * structure. The first bad row throws, so a partial result is never returned.
 */
#include "gmt_lines.h"

#include <QList>

#include <cmath>
#include <stdexcept>
#include <string>

namespace mapgen {
namespace {

[[noreturn]] void Fail(const QString& origin, int row, const char* what) {
    throw std::runtime_error(origin.toStdString() + ", row " + std::to_string(row) + ": " + what);
}

double Coordinate(const QByteArray& field, double limit, const QString& origin, int row) {
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > limit)
        Fail(origin, row, "not a coordinate");
    return value;
}

} // namespace

std::vector<GeoLine> ParseGmtLines(const QByteArray& text, const QString& origin) {
    if (!text.isEmpty() && !text.endsWith('\n'))
        Fail(origin, int(text.count('\n')) + 1, "the last row is cut short");
    std::vector<GeoLine> lines;
    int rowNumber = 0;
    for (const QByteArray& row : text.split('\n')) {
        ++rowNumber;
        if (row.isEmpty() || row.startsWith('#'))
            continue;
        if (row.startsWith('>')) {
            const qsizetype at = row.lastIndexOf("Level ");
            bool ok = false;
            // 6 is the length of "Level ", so "..., Level 3" gives 3. Without that text ok stays
            // false and the row is refused.
            const int level = at < 0 ? 0 : row.mid(at + 6).trimmed().toInt(&ok);
            if (!ok)
                Fail(origin, rowNumber, "a line header without its level");
            lines.push_back({level, {}});
            continue;
        }
        if (lines.empty())
            Fail(origin, rowNumber, "a point before the first line header");
        const QList<QByteArray> fields = row.simplified().split(' ');
        if (fields.size() != 2)
            Fail(origin, rowNumber, "not a longitude and a latitude");
        // Longitudes run past 180 where the region crosses the antimeridian.
        lines.back().points.push_back({Coordinate(fields[0], 360, origin, rowNumber),
                                       Coordinate(fields[1], 90, origin, rowNumber)});
    }
    return lines;
}

} // namespace mapgen
