#pragma once
// A shown window whose question draws the test lines up, and the few moves a pupil makes on it.

#include "window/qt/quiz_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <deque>
#include <memory>

#include <gtest/gtest.h>

namespace window_test {

// Hands out the values a test queued; after them, values that sweep [0, 1), so later draws
// find the objects not yet asked.
class QueuedRandom final : public quiz::RandomSource {
public:
    void Queue(float value) { queued_.push_back(value); }
    // The value for which a draw from a category of `size` objects gives its `offset`-th one.
    void QueueCategoryDraw(int offset, int size) {
        Queue((static_cast<float>(offset) + 0.5f) / static_cast<float>(size));
    }
    void Reseed(std::int32_t) override {}
    float Next() override {
        if (!queued_.empty()) {
            const float value = queued_.front();
            queued_.pop_front();
            return value;
        }
        return static_cast<float>(++sweep_ % 97) / 97.0f;
    }

private:
    std::deque<float> queued_;
    int sweep_ = 0;
};

class QueuedWindow {
public:
    QueuedWindow() : window(std::make_unique<win::QuizWindow>(&random)) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QWidget* Widget(win::ElementRef ref) const { return window->WidgetOf(ref); }
    QAbstractButton* Button(win::ElementRef ref) const {
        return qobject_cast<QAbstractButton*>(Widget(ref));
    }
    QString Text(int label) const {
        return qobject_cast<QLabel*>(Widget({win::Kind::Label, label}))->text();
    }
    const quiz::TestState& State() const { return window->Form().State(); }
    const quiz::FormElements& Model() const { return window->Form().Elements(); }

    // A click where the pupil's mouse would make it: through the window, at the widget's
    // centre, so Qt routes it to whatever lies in front there.
    void ClickAt(QPoint point) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    }
    void Click(win::ElementRef ref) { ClickAt(Widget(ref)->geometry().center()); }
    void DoubleClick(win::ElementRef ref) {
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           Widget(ref)->geometry().center());
    }

    void Start(int category) {
        Click({win::Kind::Option1, category});
        Click({win::Kind::Command1, 0});
    }

    // The choice that reads `name`, or -1.
    int ChoiceReading(const std::string& name) const {
        for (int i = 0; i < 8; ++i) {
            const QAbstractButton* choice = Button({win::Kind::Option3, i});
            if (choice->isVisible() && choice->text() == QString::fromStdString(name))
                return i;
        }
        return -1;
    }

    // Answers the question on screen, rightly or with another object of the same kind. Hit
    // areas may lie below the window, so they are clicked on their own widget.
    void Answer(bool right) {
        const int asked = State().Current;
        if (Model().Option3[0].Visible) {
            const int choice = ChoiceReading(State().ObjectNames[static_cast<std::size_t>(asked)]);
            ASSERT_GE(choice, 0);
            Click({win::Kind::Option3, right ? choice : (choice == 0 ? 1 : 0)});
            return;
        }
        int target = asked;
        if (!right)
            for (int id = 0; id < 62 && target == asked; ++id)
                if (id != asked && Model().Image3[static_cast<std::size_t>(id)].Visible &&
                    Model().Image3[static_cast<std::size_t>(id)].Enabled)
                    target = id;
        QWidget* area = Widget({win::Kind::Image3, target});
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    }

    QueuedRandom random;
    std::unique_ptr<win::QuizWindow> window;
};

} // namespace window_test
