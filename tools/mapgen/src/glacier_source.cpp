/*
 * Reads a .pn2 file front to back into a flat list of rings. ReadPn2Rings takes the header and
 * each polygon's flag and id, ReadGeometry handles one geometry, and ReadNodes decodes its points.
 * The format has no marks to find the place again, so each field must be consumed even when its
 * value is not used. Any failed check throws, and the caller gets no partial list.
 */
#include "glacier_source.h"

#include <QDataStream>
#include <QFile>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace mapgen {
namespace {

// Values up to kInner are geometries in themselves; kMulti is a container whose parts carry flags
// of their own.
enum Flag : quint8 { kLineString = 0, kLinearRing = 1, kOuter = 2, kInner = 3, kMulti = 4 };

constexpr double kUnitsPerDegree = 120.0;

// A read past the end or a value out of range throws before any point is kept, so that a
// damaged file cannot put glaciers at 0, 0.
void Check(bool ok, const QString& path, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string(what) + " in .pn2 file " + path.toStdString());
}

// QDataStream keeps its first error, so one check after a group of reads covers them all.
void CheckStream(const QDataStream& in, const QString& path) {
    Check(in.status() == QDataStream::Ok, path, "truncated data");
}

// Latitude comes first in the file but longitude first in GeoPoint. The limits are 10800 and 21600
// units, both inclusive.
mapdata::GeoPoint Point(int lat, int lon, const QString& path) {
    Check(std::abs(lat) <= 90 * kUnitsPerDegree && std::abs(lon) <= 180 * kUnitsPerDegree, path,
          "a node off the globe");
    return {lon / kUnitsPerDegree, lat / kUnitsPerDegree};
}

// No space is reserved from the count, so an absurd count in a damaged file ends at the first read
// past the end, not in a huge allocation.
std::vector<mapdata::GeoPoint> ReadNodes(QDataStream& in, quint32 absoluteNodes,
                                         const QString& path) {
    std::vector<mapdata::GeoPoint> points;
    for (quint32 i = 0; i < absoluteNodes; ++i) {
        qint16 lat = 0, lon = 0, relativeNodes = 0;
        in >> lat >> lon >> relativeNodes;
        CheckStream(in, path);
        Check(relativeNodes >= 0, path, "a negative node count");
        points.push_back(Point(lat, lon, path));
        for (qint16 j = 0; j < relativeNodes; ++j) {
            qint8 dLat = 0, dLon = 0;
            in >> dLat >> dLon;
            CheckStream(in, path);
            // Offsets count from the absolute node, not from the previous point: latitude 7800
            // with dLat -12 gives 7788, or 64.9 degrees.
            points.push_back(Point(lat + dLat, lon + dLon, path));
        }
    }
    return points;
}

void ReadGeometry(QDataStream& in, quint8 flag, std::vector<GeoRing>& rings, const QString& path) {
    // Also rejects a kMulti inside a kMulti.
    Check(flag <= kInner, path, "an unknown geometry");
    quint32 absoluteNodes = 0;
    in >> absoluteNodes;
    CheckStream(in, path);
    std::vector<mapdata::GeoPoint> points = ReadNodes(in, absoluteNodes, path);
    // A line string encloses no area, so its nodes are read to move the stream on and then
    // dropped.
    if (flag != kLineString)
        rings.push_back({flag == kInner, std::move(points)});
}

} // namespace

std::vector<GeoRing> ReadPn2Rings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QDataStream in(&file);
    in.setByteOrder(QDataStream::BigEndian);
    quint8 version = 0;
    quint32 polygons = 0;
    qint8 hasColours = 0;
    in >> version >> polygons >> hasColours;
    CheckStream(in, path);
    if (version != 2)
        throw std::runtime_error("unsupported .pn2 version in " + path.toStdString());

    std::vector<GeoRing> rings;
    quint32 previousId = 0;
    for (quint32 i = 0; i < polygons; ++i) {
        quint8 flag = 0;
        quint32 id = 0;
        in >> flag >> id;
        // The colour byte is present only where the id changes. It is read and dropped; skipping
        // it would shift all later reads by one byte.
        if (id != previousId && hasColours != 0) {
            quint8 colour = 0;
            in >> colour;
        }
        CheckStream(in, path);
        previousId = id;
        if (flag == kMulti) {
            quint8 parts = 0;
            in >> parts;
            CheckStream(in, path);
            // Each part has its own flag and id, with no colour byte; the id is not used.
            for (quint8 p = 0; p < parts; ++p) {
                quint8 partFlag = 0;
                quint32 partId = 0;
                in >> partFlag >> partId;
                CheckStream(in, path);
                ReadGeometry(in, partFlag, rings, path);
            }
        } else {
            ReadGeometry(in, flag, rings, path);
        }
    }
    return rings;
}

} // namespace mapgen
