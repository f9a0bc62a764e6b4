// The window tests need a QApplication that outlives every widget and goes before Qt's own
// statics are torn down, so it lives on main()'s stack.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
