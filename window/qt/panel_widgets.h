#pragma once
// The widgets of the panel that Qt has no ready-made form for.

#include <QColor>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace win {

// A label that reports a click (press and release over it with the left button).
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();
};

// An answer marker: a filled square with a thin solid border.
class MarkerWidget final : public QWidget {
public:
    explicit MarkerWidget(QWidget* parent);
    void SetFill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// An option button as the platform's own: it takes a click anywhere in its rectangle, not just
// on its indicator and caption, and the arrow keys move the selection in its group rather than
// only the focus. Which button is next is the window's to say, since the group is all of them.
class OptionButton final : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

signals:
    // Down and Right ask for the next button of the group (+1), Up and Left the previous (-1).
    void arrowPressed(int step);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace win
