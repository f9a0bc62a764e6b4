// mapgen: draws the quiz's map assets from Debian's geographic data.
//
//   mapgen generate --out DIR [--work DIR]   every asset into DIR; gmt's extracts are kept
//                                            in the work folder and reused when present
//   mapgen overlay --map FILE --out FILE.png the map with all hit rectangles, for review
//   mapgen fit                               the fitted projection, as map_fit.txt has it
//   mapgen compare GENERATED COMMITTED       whether two asset folders match (see
//                                            asset_compare.h for the tolerance)

#include "asset_compare.h"
#include "asset_files.h"
#include "fonts.h"
#include "glacier_source.h"
#include "gmt_extracts.h"
#include "outline_pictures.h"
#include "projection_fit.h"
#include "relief_source.h"
#include "review_overlay.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

const QString kMarbleData = QStringLiteral("/usr/share/marble/data");

// Takes the argument right after the first occurrence of the name; an absent name, or one that
// ends the command line, gives the fallback.
QString Option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// The fit comes first because the picture, the outline crops and the written files share its
// frame. Failures leave as exceptions, which main reports.
int Generate(const QString& out, const QString& work) {
    const mapgen::FitResult fit = mapgen::FitMapFrame();
    std::printf("fit: %s, %.3f m per pixel, rms %.1f twips over %d features\n",
                fit.frame.ProjDefinition().c_str(), fit.frame.metresPerPixel, fit.rmsTwips,
                fit.points);
    const mapgen::GshhgData gshhg = mapgen::ExtractGshhg(work);
    const mapgen::ReliefSource relief(kMarbleData + QStringLiteral("/maps/earth/srtm/3"));
    const auto glaciers = mapgen::ReadPn2Rings(
        kMarbleData + QStringLiteral("/naturalearth/ne_50m_glaciated_areas.pn2"));
    const mapgen::MapPicture map = mapgen::DrawMapPicture(fit.frame, gshhg, relief, glaciers);
    // Uses the same frame as the map, so that the mountain lines fall on the pixels where the map
    // shows their places.
    const mapgen::LineProjector projector(fit.frame);
    // The outline pictures are crops of the finished map, so it has to be drawn before this call.
    mapgen::WriteAssets(out, map, mapgen::CutOutlinePictures(map, projector), fit);
    std::printf("assets written to %s\n", qPrintable(out));
    return 0;
}

int Overlay(const QString& mapFile, const QString& out) {
    const QImage map(mapFile);
    // QImage is null when the file cannot be read or decoded, and save returns false when writing
    // fails; both end in the same exception.
    if (map.isNull() || !mapgen::DrawReviewOverlay(map).save(out))
        throw std::runtime_error("cannot draw the overlay of " + mapFile.toStdString());
    return 0;
}

// Differences go to stderr, the verdict to stdout. The exit code is 0 for a match and 1 for a
// difference, but main also returns 1 after an exception, so only the output tells the two apart.
int Compare(const QString& generated, const QString& committed) {
    const QStringList problems = mapgen::CompareAssetFolders(generated, committed);
    for (const QString& problem : problems)
        std::fprintf(stderr, "differs: %s\n", qPrintable(problem));
    std::printf("%s\n", problems.isEmpty() ? "assets match" : "assets differ");
    return problems.isEmpty() ? 0 : 1;
}

// Exit code 2 keeps a wrong command line apart from the 1 of a failed run or a difference.
int Usage() {
    std::fprintf(stderr, "usage: mapgen generate --out DIR [--work DIR]\n"
                         "       mapgen overlay --map FILE --out FILE.png\n"
                         "       mapgen fit\n"
                         "       mapgen compare GENERATED COMMITTED\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is built, so this must come
    // before it. With the offscreen plugin the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    try {
        // Runs for every command, after the application object that Qt's font handling needs, and
        // inside the try block so that an exception is reported.
        mapgen::LoadMapFonts();
        // With no command given, value(1) returns an empty string instead of reading past the
        // list, and control reaches Usage.
        const QString command = args.value(1);
        // Without --out the test fails and control falls through to Usage.
        if (command == QStringLiteral("generate") && args.contains(QStringLiteral("--out")))
            return Generate(Option(args, QStringLiteral("--out")),
                            Option(args, QStringLiteral("--work"), QStringLiteral("mapgen-work")));
        if (command == QStringLiteral("overlay") && args.contains(QStringLiteral("--map")))
            return Overlay(Option(args, QStringLiteral("--map")),
                           Option(args, QStringLiteral("--out"), QStringLiteral("overlay.png")));
        if (command == QStringLiteral("fit")) {
            const mapgen::FitResult fit = mapgen::FitMapFrame();
            std::printf("%s", mapgen::DescribeFrame(fit.frame, fit.rmsTwips, fit.points).c_str());
            return 0;
        }
        // The four arguments are the program name, the command and the two folders.
        if (command == QStringLiteral("compare") && args.size() == 4)
            return Compare(args[2], args[3]);
        return Usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mapgen: %s\n", error.what());
        return 1;
    }
}
