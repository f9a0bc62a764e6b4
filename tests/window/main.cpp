// The window tests need a QApplication that outlives every widget and goes before Qt's own
// statics are torn down, so it lives on main()'s stack. They draw offscreen unless told
// otherwise, listing the tests included.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
