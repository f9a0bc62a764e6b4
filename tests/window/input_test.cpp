// Real Qt input on the window's widgets: the option group, Enter and the start button.

#include "window/qt/quiz_window.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

class WindowInput : public ::testing::Test {
protected:
    // Without an active window QApplication::focusWidget() is null, and the Enter test sends its
    // first key there. The wait uses EXPECT because a fatal ASSERT cannot return from a
    // constructor.
    WindowInput() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QRadioButton* Option1(int i) {
        return qobject_cast<QRadioButton*>(window.WidgetOf({Kind::Option1, i}));
    }
    QString Caption(ElementRef ref) {
        QWidget* w = window.WidgetOf(ref);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    }
    // Clicks 8 pixels in from the left edge, at half height. A radio button reacts over its
    // indicator and caption, not over its whole width, so the centre of a wide button with a short
    // caption could miss.
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }

    win::QuizWindow window;
};

TEST_F(WindowInput, CategoryButtonsFormOneGroup) {
    Click(Option1(1));
    Click(Option1(3));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Option1(i)->isChecked(), i == 3) << i;
    EXPECT_EQ(window.Form().State().Category, 3);
    Click(Option1(3)); // clicking the selected button leaves it selected
    EXPECT_TRUE(Option1(3)->isChecked());
}

TEST_F(WindowInput, StartClearsTheChoiceWithoutChangingTheCategory) {
    Click(Option1(2));
    Click(window.WidgetOf({Kind::Command1, 0}));
    EXPECT_EQ(Caption({Kind::Label, 5}), "14");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Option1(i)->isChecked());
        EXPECT_TRUE(Option1(i)->isHidden());
    }
    // Clearing the buttons must not count as a choice: none is checked after the start, yet the
    // state still holds category 2.
    EXPECT_EQ(window.Form().State().Category, 2);
}

TEST_F(WindowInput, EnterClicksTheStartButtonOnlyWhileItIsShown) {
    Click(Option1(1)); // the focus rests on a category button
    // The key goes to the focused category button, not to the window, so this shows that Return
    // starts the test from there too. The question number is already 2 while the first question is
    // on screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.WidgetOf({Kind::Command1, 0})->isHidden());
    EXPECT_EQ(window.Form().State().QuestionNo, 2);

    // While the test runs the button is hidden, and Enter does nothing.
    const auto before = window.Form().State().QuestionNo;
    QTest::keyClick(&window, Qt::Key_Enter);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.Form().State().QuestionNo, before);
    EXPECT_TRUE(window.WidgetOf({Kind::Command1, 0})->isHidden());
}

TEST_F(WindowInput, HintSpotHasTheWindowsBackground) {
    QWidget* spot = window.WidgetOf({Kind::Label, 4});
    EXPECT_TRUE(spot->autoFillBackground());
    EXPECT_EQ(spot->palette().color(spot->backgroundRole()),
              window.palette().color(QPalette::Window));
    EXPECT_TRUE(Caption({Kind::Label, 4}).isEmpty());
    // The palette only says what should be painted; the grabbed pixel shows that it was. With no
    // caption to cross it, the point 5 pixels inside the corner is plain background.
    const QImage shot = window.grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    EXPECT_EQ(shot.pixelColor(spot->geometry().topLeft() + QPoint(5, 5)), background);
}

} // namespace
