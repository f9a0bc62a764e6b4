/*
 * Registers the font files with Qt and then builds fonts by family name, weight, slant and width.
 * LoadMapFonts has to run before the fonts are used, because Qt silently substitutes another face
 * for a family it can't find.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QString>

#include <stdexcept>

namespace mapgen {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontFiles[] = {
    "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",          "DejaVuSans-Oblique.ttf",
    "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", "DejaVuSerif.ttf",
    "DejaVuSerif-Italic.ttf",  "DejaVuSerif-BoldItalic.ttf",
};

QFont Make(const char* family, int pixelSize, bool bold, bool italic,
           int stretch = QFont::Unstretched) {
    QFont font(QString::fromLatin1(family));
    font.setStretch(stretch);
    // A size in pixels keeps the letters independent of the screen's resolution, which a point
    // size would not.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Without hinting the outlines keep their designed shape instead of being snapped to the pixel
    // grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

void LoadMapFonts() {
    for (const char* file : kFontFiles) {
        const QString path = QString::fromLatin1(kFontFolder) + QString::fromLatin1(file);
        // Qt reports a file it can't load with the id -1.
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw std::runtime_error("cannot load font " + path.toStdString());
    }
}

QFont SansFont(int pixelSize, bool bold, bool italic) {
    return Make("DejaVu Sans", pixelSize, bold, italic);
}

QFont SerifFont(int pixelSize, bool bold, bool italic) {
    return Make("DejaVu Serif", pixelSize, bold, italic);
}

QFont CondensedSansFont(int pixelSize, bool bold, bool italic) {
    // The condensed faces are requested through the same family name plus a stretch, not through a
    // family of their own.
    return Make("DejaVu Sans", pixelSize, bold, italic, QFont::SemiCondensed);
}

QFont CondensedSerifFont(int pixelSize, bool bold, bool italic) {
    return Make("DejaVu Serif", pixelSize, bold, italic, QFont::SemiCondensed);
}

} // namespace mapgen
