#pragma once
// The program from main() to its closed window. Before the window shows, a display is opened
// and the built-in pictures are checked; a failure of either is told in one line on standard
// error, with exit status 1. Without Qt's plugin for the cursor and the icon the window still
// shows, after a one-line warning.

#include <functional>

namespace win {

class QuizWindow;

// Returns the exit status. `onShown` runs once the window has been shown (tests use it).
int RunQuiz(int& argc, char** argv, const std::function<void(QuizWindow&)>& onShown = {});

} // namespace win
