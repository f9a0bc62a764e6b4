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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// An answer marker: a filled square with a thin solid border.
class MarkerWidget final : public QWidget {
public:
    explicit MarkerWidget(QWidget* parent);
    void SetFill(const QColor& colour);
    QColor Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// An option button that, like the platform's own, takes a click anywhere in its rectangle,
// not just on its indicator and caption.
class OptionButton final : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent) : QRadioButton(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace win
