#include "window/qt/startup.h"

#include "window/qt/assets.h"
#include "window/qt/platform_failure.h"
#include "window/qt/quiz_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace win {
namespace {

// What Qt logs while the application object is built, held back until the object stands.
std::vector<LoggedMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The one fatal error while the application object is built is a platform plugin that
    // cannot start. Qt would abort after its own lines of advice; say why in one line, from
    // the plugins' reasons held so far, and end as a failure.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(PlatformFailureLine(*heldMessages, text)));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back({type, QByteArray(context.category), text});
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
    std::vector<LoggedMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const LoggedMessage& message : held)
        previous(message.type,
                 QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                 message.text);
    return app;
}

} // namespace

int RunQuiz(int& argc, char** argv, const std::function<void(QuizWindow&)>& onShown) {
    const std::unique_ptr<QApplication> app = OpenDisplay(argc, argv);
    // A picture that is missing or damaged would show as a blank map or an outline that is
    // never drawn, leaving a question that cannot be answered: refuse to start instead.
    if (const QString error = FirstPictureError(); !error.isEmpty()) {
        std::fprintf(stderr, "error: cannot start: the built-in picture %s\n",
                     qUtf8Printable(error));
        return EXIT_FAILURE;
    }
    if (!CursorAndIconReadable())
        std::fputs("warning: Qt's image plugin for .cur and .ico pictures (qico) is not "
                   "installed; the scroll strips show the platform's double arrow and the "
                   "window has no icon\n",
                   stderr);
    QuizWindow window;
    window.show();
    if (onShown)
        onShown(window);
    return app->exec();
}

} // namespace win
