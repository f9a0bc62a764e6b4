// The hint's colour on a choice, as it is drawn: on the right choice from the hint until the
// answer, and on no choice of any later question, in the same test or after "Заново".
#include "queued_window.h"

#include <QApplication>

namespace {

using win::Kind;
using window_test::QueuedWindow;

// Pixels of a choice whose colour leans to the hint's dark red (&H000080&) rather than to
// the grey and black of a plain caption.
int HintRedPixels(QWidget* choice) {
    const QImage image = choice->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() - std::max(c.green(), c.blue()) > 40;
        }
    return count;
}

struct HintCase {
    int category; // 2 or 3
    int hinted;   // the picture object asked first and hinted
    int next;     // the picture object asked next
    bool rightAnswer;
};

class HintColour : public ::testing::TestWithParam<HintCase> {
protected:
    static constexpr int kFirst[] = {0, 16, 30, 44};
    static constexpr int kSize[] = {16, 14, 14, 18};

    void QueueDraw(int id) {
        const HintCase c = GetParam();
        q.random.QueueCategoryDraw(id - kFirst[c.category], kSize[c.category]);
    }

    void ExpectNoChoiceInHintColour(const char* when) {
        ASSERT_TRUE(q.Model().Option3[0].Visible) << when << ": no choice question";
        for (int i = 0; i < 8; ++i) {
            QWidget* choice = q.Widget({Kind::Option3, i});
            if (!choice->isVisible())
                continue;
            EXPECT_EQ(HintRedPixels(choice), 0) << when << ": choice " << i;
            EXPECT_EQ(choice->palette().color(QPalette::ButtonText),
                      QApplication::palette(choice).color(QPalette::ButtonText))
                << when << ": choice " << i;
        }
    }

    QueuedWindow q;
};

TEST_P(HintColour, LastsExactlyUntilItsAnswer) {
    const HintCase c = GetParam();
    QueueDraw(c.hinted);
    QueueDraw(c.next);
    q.Start(c.category);
    ASSERT_EQ(q.State().Current, c.hinted);

    q.Click({Kind::Label, 4});
    const int hintedChoice = q.ChoiceReading(q.State().ObjectNames[c.hinted]);
    ASSERT_GE(hintedChoice, 0);
    EXPECT_GT(HintRedPixels(q.Widget({Kind::Option3, hintedChoice})), 20)
        << "the hint is not drawn in its colour";

    q.Answer(c.rightAnswer);
    ASSERT_EQ(q.State().Current, c.next);
    ExpectNoChoiceInHintColour("the next choice question");

    while (q.Text(1) != "Тестирование закончено!")
        q.Answer(true);
    QTest::keyClick(q.window.get(), Qt::Key_Return); // "Заново"
    ASSERT_EQ(q.Button({Kind::Command1, 0})->text(), "Начать");
    QueueDraw(c.hinted);
    q.Start(c.category);
    ASSERT_EQ(q.State().Current, c.hinted);
    ExpectNoChoiceInHintColour("the first choice question after \"Заново\"");
}

INSTANTIATE_TEST_SUITE_P(HintedObjects, HintColour,
                         ::testing::Values(HintCase{3, 44, 45, true}, HintCase{3, 44, 51, false},
                                           HintCase{3, 51, 44, false}, HintCase{2, 40, 43, true},
                                           HintCase{2, 43, 41, false}));

} // namespace
