/*
 * Finds the differences between two folders of assets and returns them as text, gathering them all
 * instead of stopping at the first. CompareAssetFolders matches files by name, reports names found
 * on one side only, and sends each pair on by type: .bmp files to ComparePictures, which tolerates
 * small differences in colour, and the rest to a byte for byte comparison. An empty string from
 * ComparePictures means a match.
 */
#include "asset_compare.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdlib>

namespace mapgen {
namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ComparePictures(const QString& name, const QImage& generated, const QImage& committed) {
    if (generated.isNull() || committed.isNull())
        return name + QStringLiteral(": cannot read");
    if (generated.size() != committed.size())
        return name + QStringLiteral(": size differs");
    // Both get the same 32-bit layout, so that a line can be read as QRgb values whatever depth
    // the file had; the size check above keeps x and y inside both.
    const QImage a = generated.convertToFormat(QImage::Format_RGB32);
    const QImage b = committed.convertToFormat(QImage::Format_RGB32);
    long long different = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = std::abs(qRed(pa[x]) - qRed(pb[x]));
            const int dg = std::abs(qGreen(pa[x]) - qGreen(pb[x]));
            const int db = std::abs(qBlue(pa[x]) - qBlue(pb[x]));
            sum += dr + dg + db;
            // The worst channel decides. Differences of 2, 2 and 2 add 6 to the sum but do not
            // count the pixel; 3, 0 and 0 do.
            different += std::max({dr, dg, db}) > kPixelTolerance;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    const double share = different / pixels;
    const double mean = sum / (3 * pixels);
    // The two limits catch different things. One channel off by 1 everywhere counts no pixel, yet
    // gives a mean of 1/3 and fails. In a 100 by 100 picture 20 different pixels pass the share
    // test and 21 fail.
    if (share > kMaxDifferentShare || mean > kMaxMeanDifference)
        return name + QStringLiteral(": %1% of pixels differ, mean difference %2")
                          .arg(share * 100, 0, 'f', 3)
                          .arg(mean, 0, 'f', 3);
    return {};
}

} // namespace

QStringList CompareAssetFolders(const QString& generated, const QString& committed) {
    QStringList problems;
    const QStringList names = QDir(generated).entryList(QDir::Files, QDir::Name);
    // Only these four types are looked for here, so other files in the committed folder are
    // ignored. The generated folder is listed without a filter.
    const QStringList committedNames =
        QDir(committed).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.cur"),
                                   QStringLiteral("*.ico"), QStringLiteral("*.txt")},
                                  QDir::Files, QDir::Name);
    for (const QString& name : committedNames)
        if (!names.contains(name))
            problems << name + QStringLiteral(": committed but not generated");
    for (const QString& name : names) {
        const QString a = generated + QLatin1Char('/') + name;
        const QString b = committed + QLatin1Char('/') + name;
        if (!QFile::exists(b)) {
            problems << name + QStringLiteral(": generated but not committed");
        } else if (name.endsWith(QStringLiteral(".bmp"))) {
            if (const QString problem = ComparePictures(name, QImage(a), QImage(b));
                !problem.isEmpty())
                problems << problem;
        } else if (Read(a) != Read(b)) {
            problems << name + QStringLiteral(": differs");
        }
    }
    return problems;
}

} // namespace mapgen
