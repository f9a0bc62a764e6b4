/*
 * Draws every map label at its projected position, with a mark for cities, capitals, peaks and
 * volcanoes. The kind selects font and colours, and the side decides how the text block is placed
 * against the point. The text is built as a path first, because its bounding box is needed to work
 * out that placement.
 */
#include "lettering.h"

#include "fonts.h"
#include "palette.h"
#include "text_painting.h"

#include <QPainterPath>

namespace mapgen {
namespace {

using mapdata::LabelKind;
using mapdata::Side;

constexpr double kMarkGap = 5; // pixels between a city's dot or a peak's triangle and its text
const QColor kHalo(255, 255, 255, 190);
const QColor kWaterHalo(225, 240, 252, 150);
const QColor kVolcanoColour(120, 36, 24);

TextStyle StyleOf(LabelKind kind) {
    switch (kind) {
    case LabelKind::Ocean:
        return {SerifFont(19, true, true), kWaterLetteringColour, kWaterHalo, 0, 108};
    case LabelKind::Sea:
        return {CondensedSerifFont(16, false, true), kWaterLetteringColour, kWaterHalo, 2.5, 100};
    case LabelKind::Depth:
        return {CondensedSerifFont(15, false, true), kWaterLetteringColour, kWaterHalo, 2.5, 100};
    case LabelKind::Land:
        return {CondensedSansFont(15, false, true), QColor(84, 52, 30), kHalo, 2.5, 100};
    case LabelKind::Capital:
        return {CondensedSansFont(16, true), kLandLetteringColour, kHalo, 3, 100};
    case LabelKind::City:
        return {CondensedSansFont(16), kLandLetteringColour, kHalo, 3, 100};
    case LabelKind::Peak:
    case LabelKind::Volcano:
        return {CondensedSansFont(15, true), QColor(60, 30, 16), kHalo, 3, 100};
    }
    // Reached only by a kind that has no case above, which then looks like a city.
    return {CondensedSansFont(16), kLandLetteringColour, kHalo, 3, 100};
}

void DrawMark(QPainter& painter, LabelKind kind, QPointF at) {
    painter.setPen(QPen(QColor(255, 255, 255), 1.2));
    switch (kind) {
    case LabelKind::Capital:
        painter.setBrush(QColor(255, 255, 255));
        // A capital is a white disc with a dark ring and a smaller dark dot on top, so it replaces
        // the white outline pen that the other marks keep.
        painter.setPen(QPen(kLandLetteringColour, 1.4));
        painter.drawEllipse(at, 4.2, 4.2);
        painter.setBrush(kLandLetteringColour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(at, 2.0, 2.0);
        break;
    case LabelKind::City:
        painter.setBrush(kLandLetteringColour);
        painter.drawEllipse(at, 3.0, 3.0);
        break;
    case LabelKind::Peak:
    case LabelKind::Volcano: {
        // The y axis points down, so the tip at -5 is above the point and the base at 3.5 below
        // it.
        const QPolygonF triangle{at + QPointF(0, -5), at + QPointF(4.8, 3.5),
                                 at + QPointF(-4.8, 3.5)};
        painter.setBrush(kind == LabelKind::Volcano ? kVolcanoColour : QColor(20, 16, 12));
        painter.drawPolygon(triangle);
        break;
    }
    default:
        break;
    }
    // Clears the fill so that it doesn't carry over into later drawing; the pen stays as the mark
    // left it.
    painter.setBrush(Qt::NoBrush);
}

void DrawLabel(QPainter& painter, const mapdata::MapLabel& label, QPointF at) {
    const TextStyle style = StyleOf(label.kind);
    const QString text =
        QString::fromUtf8(label.text.data(), static_cast<qsizetype>(label.text.size()));
    const bool marked = label.kind == LabelKind::City || label.kind == LabelKind::Capital ||
                        label.kind == LabelKind::Peak || label.kind == LabelKind::Volcano;
    // Lines of a multi-line label line up on the side next to the point, and are centred for the
    // other sides.
    Qt::Alignment align = Qt::AlignHCenter;
    if (label.side == Side::Right)
        align = Qt::AlignLeft;
    else if (label.side == Side::Left)
        align = Qt::AlignRight;
    QPainterPath block = TextBlock(text, style, align);
    // The box need not start at 0, so each shift subtracts the edge that should face the point.
    // For Side::Right with a left edge at 1.5 the shift is 3.5, and the text begins exactly 5
    // pixels from the point. The gap is kept for labels without a mark too.
    const QRectF box = block.boundingRect();
    QPointF shift(0, 0);
    switch (label.side) {
    case Side::Right:
        shift = QPointF(kMarkGap - box.left(), -box.center().y());
        break;
    case Side::Left:
        shift = QPointF(-kMarkGap - box.right(), -box.center().y());
        break;
    case Side::Above:
        shift = QPointF(-box.center().x(), -kMarkGap - box.bottom());
        break;
    case Side::Below:
        shift = QPointF(-box.center().x(), kMarkGap + 1 - box.top());
        break;
    case Side::Centre:
        shift = -box.center();
        break;
    }
    // Drawn before the painter is rotated, so the mark stays upright under a slanted label.
    if (marked)
        DrawMark(painter, label.kind, at);
    painter.save();
    // Painter transforms act on the path in reverse order: it is shifted into place beside the
    // origin, turned about the origin, then moved to the label's point. The text thus swings
    // around the point itself, not around its own centre or corner.
    painter.translate(at);
    painter.rotate(label.angle);
    painter.translate(shift);
    PaintText(painter, block, style);
    painter.restore();
}

} // namespace

void DrawLabels(QPainter& painter, const LineProjector& projector) {
    // Labels are painted in table order, so a later one covers an earlier one where they overlap.
    for (const mapdata::MapLabel& label : mapdata::MapLabels()) {
        const PixelPoint p = projector.ToPixel(label.at);
        DrawLabel(painter, label, QPointF(p.x, p.y));
    }
}

} // namespace mapgen
