// The generator's inputs: gmt's line extracts, Marble's glacier file and the cached outputs of
// gmt. A damaged input must stop the run, never turn into points at 0, 0 or into a cache
// that a later run trusts.
#include "command_runner.h"
#include "glacier_source.h"
#include "gmt_lines.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using mapgen::GeoRing;

const QByteArray kShoreHeader = "> Shore Bin # 15775, Level 1\n";

// Points must go to the latest header's line, and a longitude such as 271.5 must come back as
// written, not wrapped to -88.5.
TEST(GmtLines, HeadersStartLinesWithTheirLevelAndRowsAddPoints) {
    const auto lines = mapgen::ParseGmtLines(kShoreHeader + "-64\t46.1787747005\n"
                                                            "-64.0033112078\t46.1787289235\n"
                                                            "> River Bin # 15745, Level 3\n"
                                                            "271.5\t45.25\n",
                                             QStringLiteral("coasts.txt"));
    // ASSERT rather than EXPECT on the sizes, because the indexing below would run out of bounds
    // if the test went on.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 1);
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].points[1].lon, -64.0033112078);
    EXPECT_DOUBLE_EQ(lines[0].points[1].lat, 46.1787289235);
    EXPECT_EQ(lines[1].level, 3);
    ASSERT_EQ(lines[1].points.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[1].points[0].lon, 271.5);
}

// Each case breaks one rule of the format, mostly after a good header so that the header is not
// what fails. The last one has no final newline, as a file has when its writer was stopped in the
// middle of a row.
TEST(GmtLines, ADamagedRowStopsTheRead) {
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"a longitude that is no number", kShoreHeader + "-64\t46.1\nabc\t46.2\n"},
        {"a latitude that is no number", kShoreHeader + "-64\t4x6.2\n"},
        {"one field", kShoreHeader + "-64\n"},
        {"three fields", kShoreHeader + "-64\t46.1\t12\n"},
        {"not finite", kShoreHeader + "nan\t46.1\n"},
        {"a latitude off the globe", kShoreHeader + "-64\t95\n"},
        {"a header without a level", "> Shore Bin # 15775\n-64\t46.1\n"},
        {"a level that is no number", "> Shore Bin # 15775, Level x\n-64\t46.1\n"},
        {"a point before any header", "-64\t46.1\n" + kShoreHeader},
        {"the last row cut short", kShoreHeader + "-64\t46.1\n-64.00331"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(mapgen::ParseGmtLines(c.text, QStringLiteral("coasts.txt")),
                     std::runtime_error);
    }
}

// A .pn2 file in Marble's layout, written field by field.
class Pn2Writer {
public:
    // The stream writes straight into bytes_, so Bytes() holds whatever has been written so far.
    // Big-endian is set before the first field goes out.
    Pn2Writer() : out_(&bytes_, QIODevice::WriteOnly) { out_.setByteOrder(QDataStream::BigEndian); }
    // The type of the argument decides how many bytes are written, so callers must cast each field
    // to its exact width: a plain int would take four bytes where the layout has two.
    template <typename T> Pn2Writer& operator<<(T value) {
        out_ << value;
        return *this;
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    // Must stay declared before out_, which is constructed with a pointer to it and has to be
    // destroyed first.
    QByteArray bytes_;
    QDataStream out_;
};

// Two polygons without colours: an outer ring of one absolute and two relative nodes, and a
// multi-geometry of an outer ring and its hole.
QByteArray GoodPn2() {
    Pn2Writer w;
    // This file header takes 1 + 4 + 1 = 6 bytes, so the first polygon starts at offset 6. The
    // quint32 is the number of polygons, a multi-geometry counting as one.
    w << quint8(2) << quint32(2) << qint8(0);
    w << quint8(2) << quint32(1) << quint32(1);
    // An absolute node is latitude, then longitude, in units of 1/120 degree, then the number of
    // relative nodes that follow it. 60 * 120 is 7200, which reads back as 60 degrees.
    w << qint16(60 * 120) << qint16(-150 * 120) << qint16(2);
    // Relative nodes are latitude and longitude offsets from the absolute node, not from the node
    // before: the second lies 2/120 north and 3/120 east of it.
    w << qint8(1) << qint8(-1) << qint8(2) << qint8(3);
    // Flag 4 opens the multi-geometry; its two rings follow with their own flags, 2 for the outer
    // ring and 3 for the hole.
    w << quint8(4) << quint32(2) << quint8(2);
    w << quint8(2) << quint32(2) << quint32(1) << qint16(-30) << qint16(240) << qint16(0);
    w << quint8(3) << quint32(2) << quint32(1) << qint16(-60) << qint16(360) << qint16(0);
    return w.Bytes();
}

class Pn2File : public ::testing::Test {
protected:
    // Rewrites the same file on each call, so a test can read many variants in a row. The file is
    // closed before reading so that buffered bytes reach the disk. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    std::vector<GeoRing> Read(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("glaciers.pn2"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return mapgen::ReadPn2Rings(path);
    }

    QTemporaryDir dir_;
};

// The points are checked at both ends of the unit conversion: -60 and 360 in the file must become
// latitude -0.5 and longitude 3.
TEST_F(Pn2File, NodesBecomeRingsInDegrees) {
    const std::vector<GeoRing> rings = Read(GoodPn2());
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_FALSE(rings[0].hole);
    ASSERT_EQ(rings[0].points.size(), 3u);
    EXPECT_DOUBLE_EQ(rings[0].points[0].lon, -150.0);
    EXPECT_DOUBLE_EQ(rings[0].points[0].lat, 60.0);
    EXPECT_DOUBLE_EQ(rings[0].points[2].lon, -150.0 + 3.0 / 120);
    EXPECT_DOUBLE_EQ(rings[0].points[2].lat, 60.0 + 2.0 / 120);
    EXPECT_FALSE(rings[1].hole);
    EXPECT_TRUE(rings[2].hole);
    ASSERT_EQ(rings[2].points.size(), 1u);
    EXPECT_DOUBLE_EQ(rings[2].points[0].lon, 3.0);
    EXPECT_DOUBLE_EQ(rings[2].points[0].lat, -0.5);
}

// Tries every proper prefix, from the empty file up to one byte short. This includes the cut right
// after the first polygon, where the data so far is well formed and only the declared count of two
// shows that something is lacking.
TEST_F(Pn2File, AFileCutShortAnywhereStopsTheRead) {
    const QByteArray good = GoodPn2();
    for (qsizetype size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(Read(good.left(size)), std::runtime_error);
    }
}

TEST_F(Pn2File, ADamagedPolygonStopsTheRead) {
    QByteArray unknownFlag = GoodPn2();
    unknownFlag[6] = 7; // the first polygon's flag
    EXPECT_THROW(Read(unknownFlag), std::runtime_error);

    // Latitude 100 * 120 = 12000 fits a qint16, so the field itself reads well and only a range
    // check can refuse it.
    Pn2Writer offTheGlobe;
    offTheGlobe << quint8(2) << quint32(1) << qint8(0) << quint8(2) << quint32(1) << quint32(1)
                << qint16(100 * 120) << qint16(0) << qint16(0);
    EXPECT_THROW(Read(offTheGlobe.Bytes()), std::runtime_error);
}

class CachedOutput : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // A file that cannot be opened gives the same empty result as an empty one, so tests of
    // absence use QFile::exists instead.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs one shell script as the only command, with `output` as the file for what it prints.
    void Run(const char* script, const QString& output) const {
        mapgen::RunAll(
            {{{QStringLiteral("sh"), QStringLiteral("-c"), QLatin1String(script)}, output}},
            dir_.path());
    }

    QTemporaryDir dir_;
};

// The doubled backslash leaves \n for the shell's printf to turn into a newline. The .partial name
// must be gone once the command has succeeded.
TEST_F(CachedOutput, ACommandThatSucceedsLeavesItsWholeOutput) {
    Run("printf 'a\\nb\\n'", Path("done.txt"));
    EXPECT_EQ(Contents(Path("done.txt")), "a\nb\n");
    EXPECT_FALSE(QFile::exists(Path("done.txt.partial")));
}

// The script prints something before it fails, so the exit status has to decide, not whether there
// is output.
TEST_F(CachedOutput, ACommandCutShortLeavesNothingToTrust) {
    EXPECT_THROW(Run("printf 'half a row'; exit 3", Path("cut.txt")), std::runtime_error);
    EXPECT_FALSE(QFile::exists(Path("cut.txt")));
    EXPECT_FALSE(QFile::exists(Path("cut.txt.partial")));

    // An earlier whole output stays as it was.
    Run("printf 'whole\\n'", Path("kept.txt"));
    // $$ is the shell's own process id, so the shell dies by a signal instead of returning an exit
    // code. That must count as a failure too, and must not touch the earlier file.
    EXPECT_THROW(Run("printf 'half'; kill -KILL $$", Path("kept.txt")), std::runtime_error);
    EXPECT_EQ(Contents(Path("kept.txt")), "whole\n");
}

} // namespace
