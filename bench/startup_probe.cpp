// The quiz's own start-up, as main.cpp runs it, quitting at the first painted frame.
#include "first_paint.h"

#include "window/qt/quiz_window.h"
#include "window/qt/startup.h"

int main(int argc, char* argv[]) {
    return win::RunQuiz(argc, argv,
                        [](win::QuizWindow& window) { bench::QuitAtFirstPaint(window); });
}
