/*
 * Decodes a .pn2 file into closed rings of longitude and latitude in degrees. ReadPn2Rings walks
 * the polygon records, ReadGeometry reads one outline, and ReadNodes expands its compressed
 * points. The stream has no record lengths to skip by, so each field must be read in order and at
 * its exact width, even where its value is not needed.
 */
#include "glacier_source.h"

#include <QDataStream>
#include <QFile>

#include <stdexcept>

namespace mapgen {
namespace {

enum Flag : quint8 { kLineString = 0, kLinearRing = 1, kOuter = 2, kInner = 3, kMulti = 4 };

constexpr double kUnitsPerDegree = 120.0;

std::vector<mapdata::GeoPoint> ReadNodes(QDataStream& in, quint32 absoluteNodes) {
    std::vector<mapdata::GeoPoint> points;
    for (quint32 i = 0; i < absoluteNodes; ++i) {
        qint16 lat = 0, lon = 0, relativeNodes = 0;
        in >> lat >> lon >> relativeNodes;
        points.push_back({lon / kUnitsPerDegree, lat / kUnitsPerDegree});
        for (qint16 j = 0; j < relativeNodes; ++j) {
            qint8 dLat = 0, dLon = 0;
            in >> dLat >> dLon;
            // The offsets count from the absolute node, not from the previous point. With lon
            // -5400 and dLon 6 the point lies at -5394 / 120 = -44.95 degrees.
            points.push_back({(lon + dLon) / kUnitsPerDegree, (lat + dLat) / kUnitsPerDegree});
        }
    }
    return points;
}

void ReadGeometry(QDataStream& in, quint8 flag, std::vector<GeoRing>& rings) {
    quint32 absoluteNodes = 0;
    in >> absoluteNodes;
    std::vector<mapdata::GeoPoint> points = ReadNodes(in, absoluteNodes);
    // A line string encloses no area and is dropped, but only after its nodes have been read, so
    // that the stream stands at the next record.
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
    if (version != 2)
        throw std::runtime_error("unsupported .pn2 version in " + path.toStdString());

    std::vector<GeoRing> rings;
    quint32 previousId = 0;
    for (quint32 i = 0; i < polygons && !in.atEnd(); ++i) {
        quint8 flag = 0;
        quint32 id = 0;
        in >> flag >> id;
        // The colour byte is present only when the id changes; records that share an id with the
        // one before carry none.
        if (id != previousId && hasColours != 0) {
            quint8 colour = 0;
            in >> colour;
        }
        previousId = id;
        // A multi record has no nodes of its own: a part count follows, then each part with its
        // own flag and id.
        if (flag == kMulti) {
            quint8 parts = 0;
            in >> parts;
            for (quint8 p = 0; p < parts; ++p) {
                quint8 partFlag = 0;
                quint32 partId = 0;
                in >> partFlag >> partId;
                ReadGeometry(in, partFlag, rings);
            }
        } else {
            ReadGeometry(in, flag, rings);
        }
    }
    // QDataStream keeps its first error and yields zeros from then on, so one check after the loop
    // catches a short read anywhere.
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("truncated .pn2 file " + path.toStdString());
    return rings;
}

} // namespace mapgen
