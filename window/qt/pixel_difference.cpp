/*
 * Keeps changed pixels as horizontal runs over one flat array of colours and copies into a picture
 * the part of each run that overlaps it.
 */
#include "window/qt/pixel_difference.h"

#include <algorithm>

namespace win {

void PixelDifference::Add(QPoint at, QRgb colour) {
    // After x 5 and 6 on a row, x 7 lengthens the run, but x 9 starts another.
    if (runs_.empty() || runs_.back().y != at.y() || runs_.back().x + runs_.back().length != at.x())
        runs_.push_back({at.x(), at.y(), 0, pixels_.size()});
    ++runs_.back().length;
    pixels_.push_back(colour);
}

void PixelDifference::ApplyTo(QImage& part, QPoint origin) const {
    if (part.isNull() || part.depth() != 32)
        return;
    const QRect area(origin, part.size());
    for (const Run& run : runs_) {
        if (run.y < area.top() || run.y > area.bottom())
            continue;
        const int begin = std::max(run.x, area.left());
        const int end = std::min(run.x + run.length, area.right() + 1);
        if (begin >= end)
            continue;
        auto* target = reinterpret_cast<QRgb*>(part.scanLine(run.y - origin.y()));
        // A run from x 10 clipped to an area from x 12 skips its first 2 colours.
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(run.first + (begin - run.x)),
                    end - begin, target + (begin - origin.x()));
    }
}

} // namespace win
