// The map names none of the quiz's objects: no label holds the stem of a distinctive word of
// any object's name ("Аляска" would give away the Alaska Peninsula, "Колорадо" the plateau).

#include "quiz/question_bank.h"
#include "tables/map_labels.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>

namespace {

// Latin letters that look like Cyrillic ones, as they slip into Russian text.
QString WithCyrillicLookalikes(QString text) {
    const QString latin = QStringLiteral("aceopxy");
    const QString cyrillic = QStringLiteral("асеорху");
    for (qsizetype i = 0; i < latin.size(); ++i)
        text.replace(latin[i], cyrillic[i]);
    return text;
}

QString Normalised(std::string_view text) {
    return WithCyrillicLookalikes(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower());
}

// Words that say what kind of object it is, not which one.
const QStringList kGenericWords{
    QStringLiteral("море"),       QStringLiteral("залив"),     QStringLiteral("пролив"),
    QStringLiteral("канал"),      QStringLiteral("остров"),    QStringLiteral("острова"),
    QStringLiteral("полуостров"), QStringLiteral("архипелаг"), QStringLiteral("земля"),
    QStringLiteral("гора"),       QStringLiteral("вулкан"),    QStringLiteral("плато"),
    QStringLiteral("нагорье"),    QStringLiteral("равнины"),   QStringLiteral("низменность"),
    QStringLiteral("хребты"),     QStringLiteral("река"),      QStringLiteral("озеро"),
    QStringLiteral("водопад"),    QStringLiteral("святого"),   QStringLiteral("св"),
};

// Russian endings that change with the word's form; what stays is the word's stem.
const QStringList kEndings{
    QStringLiteral("ическая"), QStringLiteral("ический"), QStringLiteral("анская"),
    QStringLiteral("анское"),  QStringLiteral("анский"),  QStringLiteral("ийский"),
    QStringLiteral("ская"),    QStringLiteral("ское"),    QStringLiteral("ский"),
    QStringLiteral("ские"),    QStringLiteral("кие"),     QStringLiteral("ово"),
    QStringLiteral("ова"),     QStringLiteral("ого"),     QStringLiteral("ов"),
    QStringLiteral("ия"),      QStringLiteral("ая"),      QStringLiteral("ое"),
    QStringLiteral("ые"),      QStringLiteral("ий"),      QStringLiteral("ый"),
    QStringLiteral("ие"),      QStringLiteral("ье"),      QStringLiteral("а"),
    QStringLiteral("о"),       QStringLiteral("и"),       QStringLiteral("ы"),
    QStringLiteral("е"),
};

QString Stem(const QString& word) {
    for (const QString& ending : kEndings)
        if (word.endsWith(ending) && word.size() - ending.size() >= 3)
            return word.left(word.size() - ending.size());
    return word;
}

QStringList ForbiddenStems() {
    QStringList stems;
    for (std::string_view name : quiz::kObjectNames) {
        const QStringList words = Normalised(name).split(
            QRegularExpression(QStringLiteral("[\\s(),.]+")), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            if (kGenericWords.contains(word))
                continue;
            if (word.size() >= 3)
                stems << Stem(word);
            // Each longer part of a double name gives the object away on its own.
            if (word.contains(QLatin1Char('-')))
                for (const QString& part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
                    if (part.size() >= 4)
                        stems << Stem(part);
        }
    }
    stems.removeDuplicates();
    return stems;
}

QString GiveAway(std::string_view label, const QStringList& stems) {
    const QString text = Normalised(label);
    for (const QString& stem : stems)
        if (text.contains(stem))
            return stem;
    return {};
}

TEST(Lettering, NamesNoObjectOfTheQuiz) {
    const QStringList stems = ForbiddenStems();
    for (const mapdata::MapLabel& label : mapdata::MapLabels())
        EXPECT_TRUE(GiveAway(label.text, stems).isEmpty())
            << std::string(label.text) << " gives away \""
            << GiveAway(label.text, stems).toStdString() << "\"";
}

// The check itself catches names that would give objects away, in other word forms too.
TEST(Lettering, CheckCatchesNamesThatGiveObjectsAway) {
    const QStringList stems = ForbiddenStems();
    const std::array<std::string_view, 12> giveaways{
        "Аляска",
        "Гудзонов залив",
        "р. Св. Лаврентия",
        "Колорадо",
        "Юкатанский пролив",
        "Флоридский пролив",
        "Гренландское море",
        "Ванкувер",
        "Виннипег",
        "Гранде",
        "Багамские о-ва",
        "Британская Колумбия",
    };
    for (std::string_view name : giveaways)
        EXPECT_FALSE(GiveAway(name, stems).isEmpty()) << std::string(name);
}

} // namespace
