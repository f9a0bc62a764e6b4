// A geography quiz on the physical map of North America.
#include "window/qt/startup.h"

int main(int argc, char* argv[]) {
    return win::RunQuiz(argc, argv);
}
