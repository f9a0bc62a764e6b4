#pragma once
// The question label: 24-point text wrapped at word boundaries in a fixed rectangle. Three
// lines fit only when they are set without the font's extra leading, and one long word of the
// bank is a little wider than the label, so the lines are laid out here rather than by QLabel:
// tight pitch, and a word too wide for the label is set just condensed enough to fit.

#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace win {

class QuestionLabel final : public QLabel {
    Q_OBJECT
public:
    explicit QuestionLabel(QWidget* parent);

    // The font the text is set in: the label's own, condensed where a word needs it.
    QFont FittedFont(const QString& text) const;
    // The lowest pixel row the text reaches, from the label's top edge.
    int TextBottom(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text as last laid out, so a repaint only draws; the label's size and font are fixed.
    QString laidText_;
    std::unique_ptr<QTextLayout> layout_;
};

} // namespace win
