// The program's start-up as its main() runs it, ending as soon as the window is shown, with
// the family of the window's font written to standard output. Built with QUIZ_TEST_PICTURES,
// the program's own pictures give way to the test's, which stand under the same names. Built
// with QUIZ_NO_IMAGE_PLUGINS, Qt looks for its plugins in an empty folder, as on a system
// without its image plugins, and the probe also writes the scroll strip's cursor and whether
// the window has an icon.
#include "window/qt/quiz_window.h"
#include "window/qt/startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
#ifdef QUIZ_TEST_PICTURES
    Q_CLEANUP_RESOURCE(assets);
#endif
#ifdef QUIZ_NO_IMAGE_PLUGINS
    // The platform plugin, still needed, is found through QT_QPA_PLATFORM_PLUGIN_PATH.
    const QTemporaryDir noPlugins;
    QCoreApplication::setLibraryPaths({noPlugins.path()});
#endif
    return win::RunQuiz(argc, argv, [](win::QuizWindow& window) {
        std::printf("%s\n", qUtf8Printable(QFontInfo(window.font()).family()));
#ifdef QUIZ_NO_IMAGE_PLUGINS
        const auto* strip = window.findChild<QWidget*>(QStringLiteral("Label2"));
        const char* shape =
            strip ? QMetaEnum::fromType<Qt::CursorShape>().valueToKey(strip->cursor().shape())
                  : nullptr;
        std::printf("Label2 cursor: %s\n", shape ? shape : "none");
        std::printf("window icon: %s\n", window.windowIcon().isNull() ? "none" : "set");
#endif
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}
