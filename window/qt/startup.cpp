#include "window/qt/startup.h"

#include "window/qt/assets.h"
#include "window/qt/quiz_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace win {
namespace {

constexpr char kNoDisplay[] = "error: cannot start: no display found; the quiz needs a desktop "
                              "session, or a virtual display such as xvfb-run provides\n";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt logs while the application object is built, held back until the object stands.
std::vector<HeldMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The one fatal error while the application object is built is a platform plugin that
    // cannot start, which on a desktop means there is no display to connect to. Qt would
    // abort after its own lines of advice; say it in one line and end as a failure.
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back({type, QByteArray(context.category), text});
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage& message : held)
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
    QuizWindow window;
    window.show();
    if (onShown)
        onShown(window);
    return app->exec();
}

} // namespace win
