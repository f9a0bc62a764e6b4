#include "window/qt/fonts.h"

#include "window/layout.h"
#include "window/qt/twips.h"

#include <QFontDatabase>

#include <cstdio>

namespace win {
namespace {

QString FamilyAskedFor() {
    return QString::fromUtf8(kFontFamily.data(), kFontFamily.size());
}

} // namespace

QString ChooseFallbackFamily(const QStringList& installed) {
    // The list's order decides, not the order of `installed`: with Arial and Arimo both present,
    // Arimo wins.
    for (const char* family : kFallbackFamilies)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    return {};
}

void InstallFontSubstitution() {
    // The initialiser of a function-local static runs once, even if threads race; a failed search
    // counts as done too, so the warning is not repeated.
    static const bool installed = [] {
        const QString fallback =
            ChooseFallbackFamily(QFontDatabase::families(QFontDatabase::Cyrillic));
        if (fallback.isEmpty()) {
            QStringList tried;
            for (const char* family : kFallbackFamilies)
                tried.append(QLatin1String(family));
            std::fprintf(stderr,
                         "warning: none of the fonts %s is installed; the captions are set in "
                         "another face and may not fit (Debian: install fonts-liberation2)\n",
                         qUtf8Printable(tried.join(QStringLiteral(", "))));
            return false;
        }
        QFont::insertSubstitution(FamilyAskedFor(), fallback);
        return true;
    }();
    static_cast<void>(installed);
}

QFont QuizFont(double points) {
    QFont font(FamilyAskedFor());
    // Sized in layout pixels rather than points, so text and rectangles scale together
    // whatever dots per inch the screen reports.
    font.setPixelSize(PointsToPixels(points));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace win
