// A geography quiz on the physical map of North America.
#include "window/qt/quiz_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    win::QuizWindow window;
    window.show();
    return app.exec();
}
