// Scrolling the map with the hover strips; the category in play moves with it.
#include "quiz/form1.h"

namespace quiz {
namespace {

constexpr float kScrollStep = 500.0f; // twips; also the margin of the upward limit

} // namespace

void Form1::Label2_MouseMove() {
    e_.Label3.Visible = true;
    if (e_.Image1.Top < 0.0f) {
        e_.Image1.Top = e_.Image1.Top + kScrollStep;
        const IdRange items = CategoryInPlay();
        for (int i = items.first; i <= items.last; ++i)
            e_.Image3[i].Top = e_.Image3[i].Top + kScrollStep;
    } else {
        e_.Label2.Visible = false;
    }
}

void Form1::Label3_MouseMove() {
    e_.Label2.Visible = true;
    // Tested before the step, so the last step may carry the map up to one step past the limit.
    s_.MapTopLimit = e_.Height - e_.Image1Height - kScrollStep;
    if (e_.Image1.Top > s_.MapTopLimit) {
        e_.Image1.Top = e_.Image1.Top - kScrollStep;
        const IdRange items = CategoryInPlay();
        for (int i = items.first; i <= items.last; ++i)
            e_.Image3[i].Top = e_.Image3[i].Top - kScrollStep;
    } else {
        e_.Label3.Visible = false;
    }
}

void Form1::RestoreMapHome() {
    // Every item is placed against the same map position: the map moves after the loop.
    const IdRange items = CategoryInPlay();
    for (int i = items.first; i <= items.last; ++i) {
        const float offset = e_.Image3[i].Top - e_.Image1.Top;
        e_.Image3[i].Top = offset + s_.MapTop;
    }
    e_.Image1.Top = s_.MapTop;
    e_.Label2.Visible = false;
    e_.Label3.Visible = true;
}

} // namespace quiz
