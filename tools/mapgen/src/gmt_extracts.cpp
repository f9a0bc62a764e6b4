/*
 * Has gmt cut masks and lines for kDataRegion into a work folder, then loads them as a surface
 * grid and three sets of lines. ExtractGshhg runs gmt only if an extract is missing. The masks are
 * made per kind and per band, first as grids and then as raw bytes, which ReadSurface joins from
 * north to south into one array of bit flags. Band layout, cell size and file names must therefore
 * agree between the writing and the reading side.
 */
#include "gmt_extracts.h"

#include "command_runner.h"
#include "geo_region.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <stdexcept>

namespace mapgen {
namespace {

// The same cell size stands as -I1m in RunMaskExtracts and as the factor 60 in ReadSurface; change
// all of them together.
constexpr int kCellsPerDegree = 60; // one arc minute
// Each band must hold whole rows: 94 degrees in 8 bands gives 11.75 degrees, or 705 rows.
constexpr int kBands = 8;           // the region is cut into bands to extract them in parallel

QString Number(double value) {
    return QString::number(value, 'f', 4);
}

QString RegionArgument(double south, double north) {
    return QStringLiteral("-R%1/%2/%3/%4")
        .arg(Number(kDataRegion.west), Number(kDataRegion.east), Number(south), Number(north));
}

struct MaskKind {
    QString name;
    QStringList options; // feature selection and the values of the levels
    std::uint8_t bit;
};

// Bits of the raw masks; a river-lake is inland water that is no lake of any size (gmt's own
// river-lake selection fills whole bins inside some lakes, so it is not used).
constexpr std::uint8_t kAnyLake = 8;
// Like kAnyLake, a helper bit that ReadSurface clears at the end; it must not collide with the
// kinds' other bits.
constexpr std::uint8_t kInlandWater = 16;

// The five -N values stand for ocean, land, lake, island in a lake and pond on that island, so
// levelsAsWater marks lakes and ponds. The +l modifier leaves river-lakes out; "inland" lacks it
// and so holds both sorts.
std::vector<MaskKind> MaskKinds() {
    const QString levelsAsWater = QStringLiteral("-N0/0/1/0/1");
    return {
        {QStringLiteral("land"), {QStringLiteral("-A0/0/1"), QStringLiteral("-N0/1")}, kLand},
        {QStringLiteral("lake"),
         {QStringLiteral("-A%1/0/4+l").arg(kLakeMinAreaKm2), levelsAsWater},
         kLake},
        {QStringLiteral("anylake"), {QStringLiteral("-A0/0/4+l"), levelsAsWater}, kAnyLake},
        {QStringLiteral("inland"), {QStringLiteral("-A0/0/4"), levelsAsWater}, kInlandWater},
    };
}

// Band 0 starts at 90 and band 1 at 78.25. BandNorth(band + 1) is also the band's south edge, so
// neighbours meet without a gap, and BandNorth(8) is -4.
double BandNorth(int band) {
    const double height = (kDataRegion.north - kDataRegion.south) / kBands;
    return kDataRegion.north - band * height;
}

QString BandFile(const QString& dir, const MaskKind& kind, int band, const char* suffix) {
    return QStringLiteral("%1/%2_%3.%4").arg(dir, kind.name).arg(band).arg(suffix);
}

// Without the history setting, gmt processes running at once in the same folder would share one
// history file.
QStringList Gmt(QStringList arguments) {
    arguments.prepend(QStringLiteral("gmt"));
    arguments.append(QStringLiteral("--GMT_HISTORY=false"));
    return arguments;
}

void RunMaskExtracts(const QString& dir) {
    std::vector<Command> masks, dumps;
    for (const MaskKind& kind : MaskKinds()) {
        // Pixel registration (-r) gives each cell to one band. With values on the grid lines,
        // neighbouring bands would both hold the row on their common edge.
        for (int band = 0; band < kBands; ++band) {
            const QString grid = BandFile(dir, kind, band, "nc");
            QStringList args{
                QStringLiteral("grdlandmask"), RegionArgument(BandNorth(band + 1), BandNorth(band)),
                QStringLiteral("-I1m"),        QStringLiteral("-r"),
                QStringLiteral("-Df"),         QStringLiteral("-G%1=nb").arg(grid)};
            args += kind.options;
            masks.push_back({Gmt(args), {}});
            // Raw bytes, rows from the north, columns from the west.
            dumps.push_back({Gmt({QStringLiteral("grd2xyz"), grid, QStringLiteral("-ZTLc")}),
                             BandFile(dir, kind, band, "bin")});
        }
    }
    // Every grid must be finished before the dumps start, since grd2xyz reads them and RunAll
    // keeps no order within a batch.
    RunAll(masks, dir);
    RunAll(dumps, dir);
}

void RunLineExtracts(const QString& dir) {
    const QString region = RegionArgument(kDataRegion.south, kDataRegion.north);
    auto coast = [&](QStringList select, const char* file) {
        QStringList args{QStringLiteral("coast"), region, QStringLiteral("-Df"),
                         QStringLiteral("-M")};
        args += select;
        return Command{Gmt(args), QStringLiteral("%1/%2").arg(dir, QLatin1String(file))};
    };
    RunAll({coast({QStringLiteral("-W"), QStringLiteral("-A0/1/1")}, "coasts.txt"),
            coast({QStringLiteral("-W"), QStringLiteral("-A%1/2/2+l").arg(kLakeMinAreaKm2)},
                  "lakes.txt"),
            coast({QStringLiteral("-I1"), QStringLiteral("-I2"), QStringLiteral("-I3")},
                  "rivers.txt")},
           dir);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QByteArray bytes = file.readAll();
    // readAll gives back whatever it got, so a read error shows only here.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read " + path.toStdString());
    return bytes;
}

// The region's 200 by 94 degrees make 12000 columns and 5640 rows.
SurfaceGrid ReadSurface(const QString& dir) {
    SurfaceGrid grid;
    grid.cellDegrees = 1.0 / kCellsPerDegree;
    grid.west = kDataRegion.west;
    grid.north = kDataRegion.north;
    grid.columns = static_cast<int>(std::lround((kDataRegion.east - kDataRegion.west) * 60));
    grid.rows = static_cast<int>(std::lround((kDataRegion.north - kDataRegion.south) * 60));
    grid.cells.assign(static_cast<std::size_t>(grid.columns) * grid.rows, 0);
    for (const MaskKind& kind : MaskKinds()) {
        // Starts over for each kind, as all kinds lie over the same cells. Band 0 fills the first
        // 705 * 12000 = 8460000 cells and band 1 goes on from there.
        std::size_t offset = 0;
        for (int band = 0; band < kBands; ++band) {
            const QByteArray bytes = ReadFile(BandFile(dir, kind, band, "bin"));
            // Tested before the loop writes, so an oversized band cannot run past the array.
            if (offset + static_cast<std::size_t>(bytes.size()) > grid.cells.size())
                throw std::runtime_error("mask bands larger than the region");
            for (qsizetype i = 0; i < bytes.size(); ++i)
                if (bytes[i] != 0)
                    grid.cells[offset + static_cast<std::size_t>(i)] |= kind.bit;
            offset += static_cast<std::size_t>(bytes.size());
        }
        if (offset != grid.cells.size())
            throw std::runtime_error("mask bands do not fill the region");
    }
    // Needs the bits of all kinds, hence a pass of its own. A cell with 16 but not 8 becomes a
    // river-lake; one with both keeps kLake if its lake is large enough, and otherwise ends with
    // no water bit.
    for (std::uint8_t& cell : grid.cells) {
        const bool riverLake = (cell & kInlandWater) && !(cell & kAnyLake);
        cell = static_cast<std::uint8_t>((cell & (kLand | kLake)) | (riverLake ? kRiverLake : 0));
    }
    return grid;
}

std::vector<GeoLine> ReadLines(const QString& path) {
    std::vector<GeoLine> lines = ParseGmtLines(ReadFile(path), path);
    // An extract without lines counts as a failure, not as a region without rivers or coasts.
    if (lines.empty())
        throw std::runtime_error("no lines in " + path.toStdString());
    return lines;
}

// Looks at names only. After a change to the region, the cell size, the bands or the gmt options,
// empty the work folder, or old extracts may be reused. The .nc grids are not asked for, because
// only the dumps are read later.
bool ExtractsPresent(const QString& dir) {
    for (const char* name : {"coasts.txt", "lakes.txt", "rivers.txt"})
        if (!QFile::exists(QStringLiteral("%1/%2").arg(dir, QLatin1String(name))))
            return false;
    for (const MaskKind& kind : MaskKinds())
        for (int band = 0; band < kBands; ++band)
            if (!QFile::exists(BandFile(dir, kind, band, "bin")))
                return false;
    return true;
}

} // namespace

// Western longitudes are moved up into the grid's range: -169.99 becomes 190.01, column 2400, and
// latitude 64.99 falls in row 1500. Points outside the grid give 0, the same as a cell with no bit
// set.
std::uint8_t SurfaceGrid::At(mapdata::GeoPoint point) const {
    double lon = point.lon;
    while (lon < west)
        lon += 360;
    // floor, not a plain cast: a cast would round -0.5 to 0 and put a point outside the grid into
    // its first cell.
    const int column = static_cast<int>(std::floor((lon - west) / cellDegrees));
    const int row = static_cast<int>(std::floor((north - point.lat) / cellDegrees));
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return 0;
    return cells[static_cast<std::size_t>(row) * columns + column];
}

GshhgData ExtractGshhg(const QString& workDirectory) {
    // The folder must exist first, as gmt runs in it and writes its files there.
    QDir().mkpath(workDirectory);
    if (!ExtractsPresent(workDirectory)) {
        RunMaskExtracts(workDirectory);
        RunLineExtracts(workDirectory);
    }
    GshhgData data;
    data.surface = ReadSurface(workDirectory);
    data.coasts = ReadLines(workDirectory + QStringLiteral("/coasts.txt"));
    data.lakeShores = ReadLines(workDirectory + QStringLiteral("/lakes.txt"));
    data.rivers = ReadLines(workDirectory + QStringLiteral("/rivers.txt"));
    return data;
}

} // namespace mapgen
