/*
 * Draws the home rectangle and number of each quiz object over a copy of the map, converting
 * window twips to map pixels.
 */
#include "review_overlay.h"

#include "fonts.h"
#include "map_frame.h"
#include "quiz/question_bank.h"
#include "window/layout.h"

#include <QPainter>

namespace mapgen {

QImage DrawReviewOverlay(const QImage& map) {
    QImage overlay = map.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(SansFont(13, true));
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        const win::TwipRect r = win::Image3Home(id);
        // The rectangles are measured in the window, so the map's own top is taken off before
        // scaling to image pixels.
        const QRectF rect(r.left / kTwipsPerPixelX, (r.top - kMapTopTwips) / kTwipsPerPixelY,
                          r.width / kTwipsPerPixelX, r.height / kTwipsPerPixelY);
        const bool picture = quiz::IsPictureObject(id);
        // Outline pictures get a thin dashed purple frame, which tells them apart from the solid
        // magenta hit areas.
        QPen pen(picture ? QColor(120, 0, 160) : QColor(255, 0, 255), picture ? 1 : 2);
        if (picture)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.setPen(QColor(90, 0, 90));
        // drawText places the baseline, so 13 pixels down puts the number just inside the corner.
        painter.drawText(rect.topLeft() + QPointF(2, 13), QString::number(id));
    }
    return overlay;
}

} // namespace mapgen
