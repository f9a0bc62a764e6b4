// The program's start-up as its main() runs it, ending as soon as the window is shown, with
// the family of the window's font written to standard output. Built with QUIZ_TEST_PICTURES,
// the program's own pictures give way to the test's, which stand under the same names.
#include "window/qt/quiz_window.h"
#include "window/qt/startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
#ifdef QUIZ_TEST_PICTURES
    Q_CLEANUP_RESOURCE(assets);
#endif
    return win::RunQuiz(argc, argv, [](win::QuizWindow& window) {
        std::printf("%s\n", qUtf8Printable(QFontInfo(window.font()).family()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}
