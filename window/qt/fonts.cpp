#include "window/qt/fonts.h"

#include "window/layout.h"
#include "window/qt/twips.h"

#include <QString>

namespace win {

void InstallFontSubstitution() {
    QFont::insertSubstitution(QString::fromUtf8(kFontFamily.data(), kFontFamily.size()),
                              kSubstituteFamily);
}

QFont QuizFont(double points) {
    QFont font(QString::fromUtf8(kFontFamily.data(), kFontFamily.size()));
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
