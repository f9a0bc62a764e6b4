// Every text the quiz shows in a label fits inside the label's fixed rectangle.

#include "quiz/question_bank.h"
#include "window/qt/question_label.h"
#include "window/qt/quiz_window.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

// The rectangle a word-wrapped text needs, and whether some word alone is wider than the label.
bool Fits(const QLabel& label, const QString& text) {
    const QFontMetrics metrics = label.fontMetrics();
    // Wrapping breaks lines only between words, so a single wide word would stick out sideways
    // while the height still fitted. Each word is therefore measured alone first.
    for (const QString& word : text.split(' '))
        if (metrics.horizontalAdvance(word) > label.width())
            return false;
    // The height of 10000 is just room to grow: the text wraps at the label's width, and the
    // rectangle that comes back has the height the wrapped lines take.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, text);
    return needed.height() <= label.height();
}

// A question word too wide for the label is condensed, but never so much that it looks squeezed.
TEST(LabelFit, LongQuestionWordsAreCondensedOnlySlightly) {
    win::QuizWindow window;
    const auto* question =
        qobject_cast<const win::QuestionLabel*>(window.WidgetOf({Kind::Label, 1}));
    for (std::string_view name : quiz::kObjectNames) {
        const QString text = QString::fromUtf8(name.data(), name.size());
        const QFont fitted = question->FittedFont(text);
        // A stretch of 0 means that none was set in the font, which counts as 100 percent here. So
        // 0 and 93 pass and 92 fails.
        EXPECT_GE(fitted.stretch() == 0 ? 100 : fitted.stretch(), 93) << name;
        const QFontMetrics metrics(fitted);
        for (const QString& word : text.split(' '))
            EXPECT_LE(metrics.horizontalAdvance(word), question->width()) << name;
    }
}

TEST(LabelFit, QuestionsAndResultsFitTheirLabels) {
    win::QuizWindow window;
    std::vector<std::pair<int, QString>> texts;
    for (std::string_view name : quiz::kObjectNames)
        texts.push_back({1, QString::fromUtf8(name.data(), name.size())});
    for (const char* text : {"Какие это горы?", "Какая это река?", "Тестирование закончено!"})
        texts.push_back({1, QString::fromUtf8(text)});
    for (const char* text : {"Осталось вопросов:", "Ваше время:"})
        texts.push_back({8, QString::fromUtf8(text)});
    for (const char* text : {"18", "9999"})
        texts.push_back({5, QString::fromUtf8(text)});
    for (const char* text : {"Правильных: 18", "Было вопросов: 18"})
        texts.push_back({6, QString::fromUtf8(text)});
    for (const char* text : {"Неправильных: 18", "Правильных: 18"})
        texts.push_back({7, QString::fromUtf8(text)});
    for (const auto& [index, text] : texts) {
        const auto* label = qobject_cast<QLabel*>(window.WidgetOf({Kind::Label, index}));
        const auto* question = qobject_cast<const win::QuestionLabel*>(label);
        // The question label picks its own font for a text, so it is asked where the text would
        // end. Fits measures with the label's set font and serves the plain labels, for which the
        // cast gives null.
        EXPECT_TRUE(question ? question->TextBottom(text) <= label->height() : Fits(*label, text))
            << "Label" << index << ": " << text.toStdString();
    }
}

} // namespace
