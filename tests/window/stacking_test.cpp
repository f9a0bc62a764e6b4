// Which element gets the mouse where elements overlap: the window's widgets against the
// stacking order of the layout, with every element shown at once.

#include "window/layout.h"
#include "window/qt/quiz_window.h"

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

// The window's stacking order from front to back, written out from the layout's table.
std::vector<ElementRef> FrontToBack() {
    // Front elements must come first, because expectedAt returns the first entry that holds a
    // point.
    std::vector<ElementRef> order;
    auto add = [&](Kind kind, std::initializer_list<int> indices) {
        for (int index : indices)
            order.push_back({kind, index});
    };
    add(Kind::Option3, {7, 6, 5, 4, 3, 2, 1, 0});
    add(Kind::Command1, {0});
    add(Kind::Option1, {3, 2, 1, 0, 4});
    add(Kind::Label, {9, 8, 7});
    add(Kind::Image3, {61, 60, 59, 58, 57, 56, 55, 54, 53, 52});
    add(Kind::Image3, {51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40});
    // The indices do not simply run down: 32 stands in front of 35, 34 and 33, so sorting this row
    // would change the expected winner.
    add(Kind::Image3, {39, 38, 37, 36, 32, 35, 34, 33, 31, 30});
    add(Kind::Image3, {29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16});
    add(Kind::Label, {4});
    add(Kind::Sh, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    add(Kind::Image3, {15, 13, 11, 12, 14, 10});
    add(Kind::Label, {3});
    add(Kind::Image3, {4, 9, 8, 7, 6, 5});
    add(Kind::Label, {2});
    add(Kind::Image3, {3, 2, 1, 0});
    add(Kind::Label, {1, 5, 6});
    add(Kind::Image1, {0});
    return order;
}

bool TakesTheMouse(ElementRef ref) {
    // Outline pictures, the mountain ranges 40..43 and rivers 44..51, raise nothing and let
    // the mouse through.
    return !(ref.kind == Kind::Image3 && ref.index >= 40 && ref.index <= 51);
}

// Changes the model alone; the test calls SyncFromModel afterwards to bring the widgets into line
// before it reads their geometry.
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

// Gives both sides of the comparison a readable name. Two empty results both become "nothing" and
// so agree.
std::string NameOf(const std::optional<ElementRef>& ref, const win::QuizWindow& window) {
    return ref ? window.WidgetOf(*ref)->objectName().toStdString() : "nothing";
}

TEST(Stacking, FrontElementGetsTheMouseWhereverElementsOverlap) {
    win::QuizWindow window;
    ShowEverything(window.Form().Elements());
    window.SyncFromModel();

    const std::vector<ElementRef> order = FrontToBack();
    // The sum is 104; a dropped or doubled entry is caught here before it can skew the expected
    // results.
    ASSERT_EQ(order.size(), 8u + 1u + 5u + 9u + 62u + 18u + 1u); // every element once
    EXPECT_EQ(win::StackingFrontToBack(), order);
    const QRect client = window.rect();
    // Walks from the front and passes over outline pictures, so a point on a mountain range
    // expects whatever lies behind it.
    auto expectedAt = [&](QPoint p) -> std::optional<ElementRef> {
        for (const ElementRef& ref : order)
            if (TakesTheMouse(ref) && window.WidgetOf(ref)->geometry().contains(p))
                return ref;
        return std::nullopt;
    };

    // The middle of every overlap between two elements, plus a coarse grid.
    std::vector<QPoint> points;
    // Starting b after a takes each pair once: 104 elements make 5356 pairs.
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const QRect common = window.WidgetOf(order[a])->geometry().intersected(
                window.WidgetOf(order[b])->geometry());
            // Rectangles that merely touch share no pixel and add no point.
            if (!common.isEmpty())
                points.push_back(common.center());
        }
    // The grid also reaches places with a single element or none, which the overlap centres miss.
    for (int y = 0; y < client.height(); y += 9)
        for (int x = 0; x < client.width(); x += 9)
            points.push_back({x, y});

    int checked = 0;
    for (QPoint p : points) {
        // Elements may reach past the window's edge, so the centre of an overlap can lie outside
        // the client area.
        if (!client.contains(p))
            continue;
        ++checked;
        const auto expected = expectedAt(p);
        const auto actual = window.ElementAt(p);
        // Stops at the first mismatch; the streamed position tells where to look.
        ASSERT_EQ(NameOf(actual, window), NameOf(expected, window))
            << "at " << p.x() << "," << p.y();
    }
    // Guards against a pass with hardly anything tested, for instance if the window came out tiny
    // and most points were skipped.
    EXPECT_GT(checked, 1000);
}

} // namespace
