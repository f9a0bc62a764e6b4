// The quiz's own start-up as main.cpp does it, quitting at the first painted frame.
#include "first_paint.h"

#include "window/qt/quiz_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    win::QuizWindow window;
    bench::QuitAtFirstPaint(window);
    window.show();
    return app.exec();
}
