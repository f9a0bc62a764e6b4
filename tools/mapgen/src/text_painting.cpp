/*
 * Turns text into outlines centred on the origin and paints them, halo first. Callers place a
 * block by moving the path or the painter.
 */
#include "text_painting.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace mapgen {

QPainterPath TextBlock(const QString& text, const TextStyle& style, Qt::Alignment align) {
    QFont font = style.font;
    font.setLetterSpacing(QFont::PercentageSpacing, style.letterSpacing);
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Lines are set slightly tighter than the font's own height.
    const double lineHeight = metrics.height() * 0.95;
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double lineWidth = metrics.horizontalAdvance(lines[i]);
        double x = -lineWidth / 2;
        if (align & Qt::AlignLeft)
            x = -width / 2;
        else if (align & Qt::AlignRight)
            x = width / 2 - lineWidth;
        // Spreads the baselines evenly about 0: two lines sit half a line height above and below.
        // The second term lowers them so that the letters, not the baselines, are centred.
        const double baseline = (i - (lines.size() - 1) / 2.0) * lineHeight +
                                (metrics.ascent() - metrics.descent()) / 2;
        path.addText(QPointF(x, baseline), font, lines[i]);
    }
    return path;
}

void PaintText(QPainter& painter, const QPainterPath& path, const TextStyle& style) {
    // The stroke straddles the outline and the fill then covers its inner half, so a width of 3
    // shows 1.5 pixels outside. Filling first would let the halo eat into the letters.
    if (style.haloWidth > 0) {
        QPen halo(style.halo, style.haloWidth);
        halo.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, halo);
    }
    painter.fillPath(path, style.colour);
}

} // namespace mapgen
