#pragma once
// Clicks as the platform raises them, one rule for every element that has a Click. A click is
// the left button pressed on the element and released over it, whatever the other buttons do
// in between; the other buttons raise nothing. The second press of a double click raises no
// Click of its own (the platform raises DblClick for it, which the quiz does not handle), so a
// double click is one Click, as a single click is.

#include <QObject>

class QWidget;

namespace win {

class ClickFilter final : public QObject {
    Q_OBJECT
public:
    enum class Clicks {
        FromPressAndRelease, // the filter raises clicked() itself
        FromTheWidget,       // a button raises its own from the left button, which alone reaches
                             // it; the second press of a double click does not
    };

    // The filter is a child of `widget` and lives as long as it does.
    static ClickFilter* Install(QWidget* widget, Clicks clicks);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickFilter(QWidget* widget, Clicks clicks);

    QWidget* widget_;
    Clicks clicks_;
    bool pressed_ = false;
};

} // namespace win
