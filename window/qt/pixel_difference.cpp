#include "window/qt/pixel_difference.h"

#include <algorithm>
#include <cstring>

namespace win {

PixelDifference PixelDifference::Between(const QImage& base, const QImage& changed) {
    PixelDifference difference;
    if (base.isNull() || base.size() != changed.size())
        return difference;
    const QImage a = base.convertToFormat(QImage::Format_RGB32);
    const QImage b = changed.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(from, to, rowBytes) == 0)
            continue;
        for (int x = 0; x < a.width();) {
            if (from[x] == to[x]) {
                ++x;
                continue;
            }
            Run run{x, y, 0, difference.pixels_.size()};
            for (; x < a.width() && from[x] != to[x]; ++x, ++run.length)
                difference.pixels_.push_back(to[x]);
            difference.runs_.push_back(run);
        }
    }
    return difference;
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
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(run.first + (begin - run.x)),
                    end - begin, target + (begin - origin.x()));
    }
}

} // namespace win
