#pragma once
// Lettering on the map: a text block as a path, painted with a halo that keeps it legible
// over the tints.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace mapgen {

struct TextStyle {
    QFont font;
    QColor colour;
    QColor halo;
    double haloWidth;     // pixels; 0 for none
    double letterSpacing; // percent
};

// The lines of `text` ("\n" breaks them) as one path around (0, 0), each line centred, or
// lined up on the block's left or right side.
QPainterPath TextBlock(const QString& text, const TextStyle& style, Qt::Alignment align);

void PaintText(QPainter& painter, const QPainterPath& path, const TextStyle& style);

} // namespace mapgen
