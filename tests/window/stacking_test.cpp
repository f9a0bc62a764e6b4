// Which element gets the mouse where elements overlap: the window's widgets against the
// stacking order of the layout, with every element shown at once.

#include "quiz/question_bank.h"
#include "window/layout.h"
#include "window/qt/quiz_window.h"

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

bool TakesTheMouse(ElementRef ref) {
    // Outline pictures raise nothing and let the mouse through.
    return !(ref.kind == Kind::Image3 && quiz::IsPictureObject(ref.index));
}

void ShowEverything(quiz::FormElements& e) {
    for (auto* label : {&e.Label1, &e.Label2, &e.Label3, &e.Label4, &e.Label5, &e.Label6, &e.Label7,
                        &e.Label8, &e.Label9})
        label->Visible = true;
    for (auto& b : e.Option1)
        b.Visible = true;
    for (auto& b : e.Option3)
        b.Visible = true;
    e.Command1.Visible = true;
    for (auto& item : e.Image3)
        item.Visible = true;
    for (auto& marker : e.Sh)
        marker.Visible = true;
}

// Comparing names instead of references makes a failed check print which element was found, or
// "nothing" for a point that no element takes.
std::string NameOf(const std::optional<ElementRef>& ref, const win::QuizWindow& window) {
    return ref ? window.WidgetOf(*ref)->objectName().toStdString() : "nothing";
}

TEST(Stacking, FrontElementGetsTheMouseWhereverElementsOverlap) {
    win::QuizWindow window;
    ShowEverything(window.Form().Elements());
    window.SyncFromModel();

    const auto& order = win::StackingFrontToBack();
    const QRect client = window.rect();
    // The layout's order runs from front to back, so the first element that contains the point and
    // takes the mouse is the one expected; an outline in front is passed over.
    auto expectedAt = [&](QPoint p) -> std::optional<ElementRef> {
        for (const ElementRef& ref : order)
            if (TakesTheMouse(ref) && window.WidgetOf(ref)->geometry().contains(p))
                return ref;
        return std::nullopt;
    };

    // The middle of every overlap between two elements, plus a coarse grid.
    std::vector<QPoint> points;
    // Each pair is taken once. A third element may lie over the centre of an overlap, which does
    // no harm, as expectedAt searches the whole order and not just the pair.
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const QRect common = window.WidgetOf(order[a])->geometry().intersected(
                window.WidgetOf(order[b])->geometry());
            if (!common.isEmpty())
                points.push_back(common.center());
        }
    for (int y = 0; y < client.height(); y += 9)
        for (int x = 0; x < client.width(); x += 9)
            points.push_back({x, y});

    int checked = 0;
    for (QPoint p : points) {
        // The map reaches below the window, so the centre of an overlap can fall outside the
        // client area, where there is nothing to click.
        if (!client.contains(p))
            continue;
        ++checked;
        const auto expected = expectedAt(p);
        const auto actual = window.ElementAt(p);
        ASSERT_EQ(NameOf(actual, window), NameOf(expected, window))
            << "at " << p.x() << "," << p.y();
    }
    // In a window of 1139 by 734 the grid alone gives 127 by 82 points, 10414 in all, so a low
    // count means that the loop tested almost nothing.
    EXPECT_GT(checked, 1000);
}

} // namespace
