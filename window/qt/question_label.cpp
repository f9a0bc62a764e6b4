#include "window/qt/question_label.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace win {
namespace {

struct Laid {
    int bottom = 0;        // lowest pixel row reached
    double widestLine = 0; // natural width of the widest line
};

// Lays `layout` out in lines of `width`, one line every ascent + descent, starting a little
// above the top edge: the space above the capitals is the part of a line that text rarely uses.
Laid LayOut(QTextLayout& layout, int width) {
    const QFontMetrics metrics(layout.font());
    const int pitch = metrics.ascent() + metrics.descent();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    Laid laid;
    int y = -metrics.height() / 12;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        laid.widestLine = std::max(laid.widestLine, line.naturalTextWidth());
        laid.bottom = y + static_cast<int>(std::ceil(line.ascent() + line.descent()));
        y += pitch;
    }
    layout.endLayout();
    return laid;
}

} // namespace

QuestionLabel::QuestionLabel(QWidget* parent) : QLabel(parent) {}

QFont QuestionLabel::FittedFont(const QString& text) const {
    QFont fitted = font();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTextLayout layout(text, fitted);
        const Laid laid = LayOut(layout, width());
        if (laid.widestLine <= width())
            break;
        const int current = fitted.stretch() == QFont::AnyStretch ? 100 : fitted.stretch();
        const int stretch = static_cast<int>(std::floor(current * width() / laid.widestLine));
        fitted.setStretch(std::max(stretch, 1));
    }
    return fitted;
}

int QuestionLabel::TextBottom(const QString& text) const {
    QTextLayout layout(text, FittedFont(text));
    return LayOut(layout, width()).bottom;
}

void QuestionLabel::paintEvent(QPaintEvent*) {
    if (!layout_ || laidText_ != text()) {
        laidText_ = text();
        layout_ = std::make_unique<QTextLayout>(laidText_, FittedFont(laidText_));
        LayOut(*layout_, width());
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout_->draw(&painter, QPointF(0, 0));
}

} // namespace win
