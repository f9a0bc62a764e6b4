// The baseline of the benchmarks: the least a Qt 6 widgets program does to show a window of
// the quiz's size. With --probe it prints the monotonic clock at its first painted frame
// and quits, like startup_probe does for the quiz.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(1139, 734);
    auto* label = new QLabel(QStringLiteral("Начать"), &window);
    label->move(864, 424);
    if (app.arguments().contains(QStringLiteral("--probe")))
        bench::QuitAtFirstPaint(window);
    window.show();
    return app.exec();
}
