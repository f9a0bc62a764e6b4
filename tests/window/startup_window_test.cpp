// The window after start-up: every panel element at its place, with its caption and font.

#include "window/layout.h"
#include "window/qt/quiz_window.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

// A widget that is neither a label nor a button gives an empty string, so elements without text
// can stand in the same table with an empty caption.
QString CaptionOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

// One row of the table below: the place in client pixels, and a fontPixels of -1 for an element
// whose font is not checked.
struct PanelCase {
    ElementRef element;
    QRect pixels;
    bool visible;
    const char* caption;
    int fontPixels;
};

class StartupWindow : public ::testing::Test {
protected:
    win::QuizWindow window;
};

TEST_F(StartupWindow, PanelElementsStandAtTheirPlacesWithTheirCaptionsAndFonts) {
    const PanelCase cases[] = {
        {{Kind::Label, 1}, {872, 40, 265, 105}, true, "", 32},
        {{Kind::Option1, 0}, {864, 56, 257, 30}, true, "Моря, заливы, проливы", 18},
        {{Kind::Option1, 1}, {864, 96, 257, 30}, true, "Острова, полуострова", 18},
        {{Kind::Option1, 2}, {864, 136, 257, 30}, true, "Формы рельефа", 18},
        {{Kind::Option1, 3}, {864, 176, 257, 30}, true, "Реки, озера", 18},
        {{Kind::Option1, 4}, {864, 224, 257, 30}, true, "ВСЕ ОБЪЕКТЫ", 18},
        {{Kind::Label, 8}, {880, 176, 193, 33}, false, "Осталось вопросов:", 18},
        {{Kind::Label, 5}, {952, 208, 48, 41}, false, "", 18},
        {{Kind::Label, 6}, {872, 264, 200, 41}, false, "", 18},
        {{Kind::Label, 7}, {872, 336, 209, 33}, false, "", 18},
        {{Kind::Option3, 0}, {864, 400, 200, 33}, false, "", 18},
        {{Kind::Option3, 7}, {864, 624, 200, 33}, false, "", 18},
        {{Kind::Command1, 0}, {864, 424, 137, 41}, true, "Начать", 24},
        {{Kind::Sh, 0}, {1088, 240, 27, 27}, false, "", -1},
        {{Kind::Sh, 17}, {1088, 648, 27, 27}, false, "", -1},
        {{Kind::Label, 9}, {880, 680, 209, 49}, true, "Карта: GSHHG, SRTM, Natural Earth", 16},
        {{Kind::Label, 4}, {1110, 699, 40, 40}, true, "", -1},
    };
    for (const PanelCase& c : cases) {
        QWidget* widget = window.WidgetOf(c.element);
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->geometry(), c.pixels);
        // isHidden tells a widget's own state. isVisible would be false for each of them here,
        // because the fixture builds the window but never shows it.
        EXPECT_EQ(!widget->isHidden(), c.visible);
        EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(c.caption));
        if (c.fontPixels > 0) {
            // font() gives the font that was asked for, even when the machine lacks that family;
            // what it is matched to is checked in a separate test.
            EXPECT_EQ(widget->font().pixelSize(), c.fontPixels);
            EXPECT_EQ(widget->font().family(), "MS Sans Serif");
            EXPECT_EQ(widget->font().weight(), QFont::Normal);
        }
    }
}

TEST_F(StartupWindow, ClientAreaTitleAndFrame) {
    EXPECT_EQ(window.size(), QSize(1139, 734));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тревиол - Северная Америка"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(StartupWindow, MissingFontIsMatchedToOneWithCyrillic) {
    // QFontInfo describes the font really used, unlike QWidget::font(). The result depends on the
    // fonts installed, so Liberation Sans has to be present for this to pass.
    const QFontInfo info(window.WidgetOf({Kind::Label, 1})->font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 32);
}

TEST_F(StartupWindow, MapItemsAreHiddenAndMapAtHome) {
    for (int id = 0; id < 62; ++id)
        EXPECT_TRUE(window.WidgetOf({Kind::Image3, id})->isHidden()) << id;
    // At home the map is taller than the window: 8 + 887 = 895 against a client height of 734, so
    // its lowest 161 pixels are out of sight until it is scrolled.
    EXPECT_EQ(window.WidgetOf({Kind::Image1, 0})->geometry(), QRect(0, 8, 837, 887));
    EXPECT_TRUE(window.WidgetOf({Kind::Label, 2})->isHidden());
    EXPECT_TRUE(window.WidgetOf({Kind::Label, 3})->isHidden());
}

// Tab moves over the buttons in the layout's focus order; labels take no focus.
TEST_F(StartupWindow, FocusMovesInTheLayoutsOrder) {
    std::vector<QWidget*> expected;
    for (const ElementRef& ref : win::FocusOrder()) {
        QWidget* widget = window.WidgetOf(ref);
        if (widget->focusPolicy() != Qt::NoFocus)
            expected.push_back(widget);
    }
    // The size is checked before the loop, which compares neighbours and would pass without
    // testing anything on an empty list.
    ASSERT_EQ(expected.size(), 4u + 1u + 8u + 1u);
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        // The chain also holds widgets that take no focus, and these are stepped over. Following
        // the chain instead of sending Tab keys covers the hidden buttons as well, which Tab would
        // skip.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << expected[i]->objectName().toStdString();
    }
}

// Every caption the quiz can put on a button fits on one line beside its indicator.
TEST_F(StartupWindow, ButtonCaptionsFitTheirButtons) {
    std::vector<std::pair<ElementRef, QString>> captions;
    for (int i = 0; i < 5; ++i)
        captions.push_back({{Kind::Option1, i}, CaptionOf(window.WidgetOf({Kind::Option1, i}))});
    for (const char* name : {"Кордильеры", "Береговые хребты", "Рио-Гранде", "Миссисипи"})
        captions.push_back({{Kind::Option3, 0}, QString::fromUtf8(name)});
    captions.push_back({{Kind::Command1, 0}, QString::fromUtf8("Начать")});
    captions.push_back({{Kind::Command1, 0}, QString::fromUtf8("Заново")});
    for (const auto& [ref, text] : captions) {
        QWidget* widget = window.WidgetOf(ref);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // A radio button has its indicator beside the text and so loses more room than a push
        // button. An Option3 button 200 pixels wide leaves 176 for the caption; the start button
        // of 137 leaves 129.
        const int indicator = qobject_cast<QRadioButton*>(widget) ? 24 : 8;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + indicator, widget->width())
            << text.toStdString();
    }
}

} // namespace
