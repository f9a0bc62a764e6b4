// Clicks in a chord: a left press on an element and the left release over it is one Click,
// whatever the other buttons do in between, and the other buttons raise nothing; the same for
// every kind of element that has a Click.
#include "queued_window.h"

#include "window/qt/map_widgets.h"
#include "window/qt/panel_widgets.h"

#include <QSignalSpy>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using win::ElementRef;
using win::Kind;
using window_test::QueuedWindow;

// One step of a chord: `press` true puts `button` down, false lets it go.
struct ButtonChange {
    bool press;
    Qt::MouseButton button;
};

constexpr ButtonChange Down(Qt::MouseButton b) {
    return {true, b};
}
constexpr ButtonChange Up(Qt::MouseButton b) {
    return {false, b};
}
constexpr Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;

// The steps run in order, and `clicks` is the number of Clicks they must raise, 0 or 1 in the
// table below.
struct Chord {
    const char* name;
    std::vector<ButtonChange> changes;
    int clicks;
};

// Each row releases every button it presses. The first seven hold one left press and release, with
// other buttons before, inside or across it; the last three have no left button and so expect 0.
const Chord kChords[] = {
    {"left, right down and up, left up", {Down(L), Down(R), Up(R), Up(L)}, 1},
    {"left, middle down and up, left up", {Down(L), Down(M), Up(M), Up(L)}, 1},
    {"left down, right down, left up, right up", {Down(L), Down(R), Up(L), Up(R)}, 1},
    {"right down, left down, left up, right up", {Down(R), Down(L), Up(L), Up(R)}, 1},
    {"right down, left down, right up, left up", {Down(R), Down(L), Up(R), Up(L)}, 1},
    {"left held through two right clicks", {Down(L), Down(R), Up(R), Down(R), Up(R), Up(L)}, 1},
    {"right click, then left click", {Down(R), Up(R), Down(L), Up(L)}, 1},
    {"right click alone", {Down(R), Up(R)}, 0},
    {"middle click alone", {Down(M), Up(M)}, 0},
    {"right held through a middle click", {Down(R), Down(M), Up(M), Up(R)}, 0},
};

enum class Element { HitArea, HintSpot, CategoryButton, StartButton };

struct ElementCase {
    const char* name;
    Element element;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ElementCase.
void PrintTo(const ElementCase& c, std::ostream* os) {
    *os << c.name;
}

class ChordOn : public ::testing::TestWithParam<ElementCase> {
protected:
    // A fresh window with the element shown, and a spy on the Click it raises.
    struct Prepared {
        // `widget` is borrowed from the window in `q` and is valid only while `q` lives. Members
        // are destroyed in reverse order, so the spy goes before the window it listens to.
        std::unique_ptr<QueuedWindow> q;
        QWidget* widget;
        std::unique_ptr<QSignalSpy> clicks;
    };
    static Prepared Prepare(Element element) {
        Prepared p{std::make_unique<QueuedWindow>(), nullptr, nullptr};
        // The reference is to the heap object, so it stays good when the unique_ptr is moved.
        QueuedWindow& q = *p.q;
        switch (element) {
        case Element::HitArea:
            q.random.Queue(0.0f); // "Чукотское море", whose hit area is in view at home
            q.Start(0);
            p.widget = q.Widget({Kind::Image3, 0});
            // `clicked` is declared by the subclass, so the plain QWidget pointer is cast before
            // the spy can connect to it.
            p.clicks = std::make_unique<QSignalSpy>(qobject_cast<win::MapItemWidget*>(p.widget),
                                                    &win::MapItemWidget::clicked);
            break;
        case Element::HintSpot:
            p.widget = q.Widget({Kind::Label, 4});
            p.clicks = std::make_unique<QSignalSpy>(qobject_cast<win::ClickLabel*>(p.widget),
                                                    &win::ClickLabel::clicked);
            break;
        case Element::CategoryButton:
        case Element::StartButton:
            // Option 2 is taken because the category is 0 before any click: a click on option 0
            // would leave no mark to check.
            p.widget = q.Widget(element == Element::CategoryButton ? ElementRef{Kind::Option1, 2}
                                                                   : ElementRef{Kind::Command1, 0});
            p.clicks = std::make_unique<QSignalSpy>(qobject_cast<QAbstractButton*>(p.widget),
                                                    &QAbstractButton::clicked);
            break;
        }
        return p;
    }
};

TEST_P(ChordOn, RaisesOneClickForTheLeftButtonAlone) {
    const ElementCase e = GetParam();
    for (const Chord& chord : kChords) {
        SCOPED_TRACE(chord.name);
        // Each chord gets its own window, since a click changes the quiz and would shift the
        // values expected below.
        Prepared p = Prepare(e.element);
        // Events go to the native window, not straight to the widget, so Qt itself picks the
        // widget that receives each press and release.
        QWindow* window = p.q->window->windowHandle();
        const QPoint at = p.widget->mapTo(p.q->window.get(), p.widget->rect().center());
        for (const ButtonChange& change : chord.changes) {
            if (change.press)
                QTest::mousePress(window, change.button, {}, at);
            else
                QTest::mouseRelease(window, change.button, {}, at);
        }
        EXPECT_EQ(p.clicks->count(), chord.clicks);
        // And the quiz saw as many: the handler's own mark of each element.
        const QueuedWindow& q = *p.q;
        // The counts start from what Prepare leaves: `QuestionNo` is 1 in a fresh window and 2
        // once started, so one click on the hit area gives 3 and one on the start button gives 2.
        switch (e.element) {
        case Element::HitArea:
            EXPECT_EQ(q.State().QuestionNo, 2 + chord.clicks);
            break;
        case Element::HintSpot:
            // The hint spot toggles the border, so one click leaves 1 and none leaves 0.
            EXPECT_EQ(q.Model().Image3[0].BorderStyle, chord.clicks % 2);
            break;
        case Element::CategoryButton:
            EXPECT_EQ(q.State().Category, chord.clicks ? 2 : 0);
            break;
        case Element::StartButton:
            EXPECT_EQ(q.State().QuestionNo, 1 + chord.clicks);
            break;
        }
    }
}

// The names become test name suffixes, which GoogleTest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(EveryKind, ChordOn,
                         ::testing::Values(ElementCase{"HitArea", Element::HitArea},
                                           ElementCase{"HintSpot", Element::HintSpot},
                                           ElementCase{"CategoryButton", Element::CategoryButton},
                                           ElementCase{"StartButton", Element::StartButton}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
