#pragma once
// The pixels in which one picture differs from another of the same size, kept as runs along
// its rows. An outline's red line changes only a few thousand pixels of the scaled map, so
// this is all that needs keeping of an outline picture once the map is scaled.

#include <QImage>
#include <QPoint>

#include <cstddef>
#include <vector>

namespace win {

class PixelDifference {
public:
    // Pixels are added row by row, each row from left to right.
    void Add(QPoint at, QRgb colour);

    // Writes the changed pixels that fall into `part`, a 32-bit picture whose top-left corner
    // stands at `origin` of the whole picture.
    void ApplyTo(QImage& part, QPoint origin) const;

    std::size_t PixelCount() const { return pixels_.size(); }

private:
    struct Run {
        int x = 0, y = 0, length = 0;
        std::size_t first = 0; // index of the run's first pixel in pixels_
    };
    std::vector<Run> runs_;
    std::vector<QRgb> pixels_;
};

} // namespace win
