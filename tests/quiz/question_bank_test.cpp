// The question bank and the category table against the quiz's table of objects.
#include "quiz/question_bank.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

namespace {

using quiz::kObjectNames;

// The strings stand in id order, so the index in the list is the object's id. Inserting or
// dropping one shifts every name after it, and the loop then reports each id that no longer
// matches.
TEST(QuestionBank, NamesStandAsTheQuizShowsThem) {
    const std::array<std::string_view, quiz::kObjectCount> expected{
        "Чукотское море",
        "море Бофорта",
        "море Баффина",
        "Саргассово море",
        "Карибское море",
        "Берингово море",
        "Гудзонов залив",
        "залив Св. Лаврентия",
        "залив Фанди(Мэн)",
        "Мексиканский залив",
        "залив Аляска",
        "Девисов пролив",
        "Берингов пролив",
        "Гудзонов пролив",
        "Панамский канал",
        "Калифорнийский залив",
        "остров Гренландия",
        "Канадский арктический архипелаг",
        "остров Виктория",
        "Баффинова земля",
        "остров Ньюфаундленд",
        "Багам\x63кие острова", // a Latin c among Cyrillic letters
        "Большие Антильские острова",
        "остров Ванкувер",
        "остров Святого Лаврентия",
        "полуостров Лабрадор",
        "полуостров Аляска",
        "полуостров Калифорния",
        "полуостров Юкатан",
        "полуостров Флорида",
        "гора Мак-Кинли",
        "вулкан Орисаба",
        "плато Колорадо",
        "Большой Бассейн",
        "Мексиканское нагорье",
        "Великие равнины",
        "Центральные равнины",
        "Примексиканская низменность",
        "Миссисипская низменность",
        "Приатлантическая низменность",
        "Кордильеры",
        "Скалистые",
        "Аппалачи",
        "Береговые хребты",
        "Юкон",
        "Маккензи",
        "Миссисипи",
        "Миссури",
        "Огайо",
        "Рио-Гранде",
        "Колумбия",
        "Колорадо",
        "Большое Медвежье озеро",
        "Большое невольничье озеро",
        "озеро Виннипег",
        "Большое Соленое озеро",
        "озеро Верхнее",
        "озеро Мичиган",
        "озеро Гурон",
        "озеро Эри",
        "озеро Онтарио",
        "река Ниагара, Ниагарский водопад"};
    // Expectations let the loop run on, so one run lists all the names that differ.
    for (int id = 0; id < quiz::kObjectCount; ++id)
        EXPECT_EQ(kObjectNames[id], expected[id]) << "id " << id;
}

// The two spellings look the same on the screen but differ in bytes, so a lookup or comparison
// with a retyped name would fail. This test keeps the odd letter from being replaced unnoticed.
TEST(QuestionBank, EntryTwentyOneHasALatinC) {
    // "Багам" is five Cyrillic letters of two bytes each; the sixth letter is one byte.
    const std::string_view name = kObjectNames[21];
    // Positions in a string_view count bytes and not letters: ten bytes are the five Cyrillic
    // letters, and index 10 is the byte right after them.
    EXPECT_EQ(name.substr(0, 10), "Багам");
    EXPECT_EQ(name[10], 'c');
    EXPECT_NE(name, "Багамские острова"); // all Cyrillic
}

// The set keeps one of each group of equal names, so a duplicate would make it smaller than the
// bank. Names are compared byte by byte.
TEST(QuestionBank, NamesAreAllDifferent) {
    const std::set<std::string_view> distinct(kObjectNames.begin(), kObjectNames.end());
    EXPECT_EQ(distinct.size(), kObjectNames.size());
}

TEST(CategoryTable, SizesCaptionsAndFirstIds) {
    struct Row {
        int category;
        std::string_view caption;
        int size;
        int firstId;
    };
    // Only the four real categories have a row. Index 4 has no range of ids and is checked on its
    // own below.
    const Row rows[] = {
        {0, "Моря, заливы, проливы", 16, 0},
        {1, "Острова, полуострова", 14, 16},
        {2, "Формы рельефа", 14, 30},
        {3, "Реки, озера", 18, 44},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.category);
        EXPECT_EQ(quiz::kCategoryCaptions[row.category], row.caption);
        EXPECT_EQ(quiz::kGroupSize[row.category], row.size);
        // The categories are consecutive ranges from id 0: a first id is the sum of the sizes
        // before it.
        EXPECT_EQ(
            std::accumulate(quiz::kGroupSize.begin(), quiz::kGroupSize.begin() + row.category, 0),
            row.firstId);
    }
    // The last range must end with the bank: 44 + 18 = 62 objects, ids 0 to 61.
    EXPECT_EQ(44 + quiz::kGroupSize[3], quiz::kObjectCount);
    EXPECT_EQ(quiz::kCategoryCaptions[4], "ВСЕ ОБЪЕКТЫ");
    EXPECT_EQ(quiz::kGroupSize[4], 15); // questions of an all-objects test, not a range
}

// The two ranges touch: 40 + 4 = 44 is the first river, and 44 + 8 = 52 is the first id after the
// rivers.
TEST(CategoryTable, PictureRanges) {
    EXPECT_EQ(quiz::kMountainFirst, 40);
    EXPECT_EQ(quiz::kMountainCount, 4);
    EXPECT_EQ(quiz::kRiverFirst, 44);
    EXPECT_EQ(quiz::kRiverCount, 8);
}

TEST(CategoryTable, PictureObjectsAreTheMountainRangesAndRivers) {
    // The ids on both sides of each edge, with the first and the last of the bank.
    const std::pair<int, bool> cases[] = {{0, false}, {39, false}, {40, true},  {43, true},
                                          {44, true}, {51, true},  {52, false}, {61, false}};
    for (auto [id, picture] : cases)
        EXPECT_EQ(quiz::IsPictureObject(id), picture) << "id " << id;
    // The count over the whole bank covers the ids between the edges: 4 mountain ranges and 8
    // rivers make 12, so one picture object too many or too few changes the sum.
    int pictures = 0;
    for (int id = 0; id < quiz::kObjectCount; ++id)
        pictures += quiz::IsPictureObject(id) ? 1 : 0;
    EXPECT_EQ(pictures, 12);
}

} // namespace
