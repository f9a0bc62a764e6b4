#pragma once
// The widgets of the panel that Qt has no ready-made form for.

#include <QColor>
#include <QLabel>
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

} // namespace win
