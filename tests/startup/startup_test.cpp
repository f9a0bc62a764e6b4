// The program started where it cannot run: no display, a window system that fails to start,
// a damaged or missing picture. Each time it says why in one line on standard error and exits
// with status 1 before any window shows. And what it falls back to where Liberation Sans or
// Qt's plugin for the cursor and the icon is missing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>

// Failures show the text rather than its bytes.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct Finished {
    bool exitedNormally = false;
    int exitCode = -1;
    QStringList out; // standard output, line by line
    QStringList err; // standard error, line by line
};

QStringList Lines(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Environment changes: a value to set, or a null string to unset the variable.
using Changes = std::initializer_list<std::pair<const char*, QString>>;

class ProgramStart : public ::testing::Test {
protected:
    // The probes draw offscreen, away from any display the tests themselves run under.
    Finished Start(const char* program, Changes changes) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtimeDir_.path()); // or Qt warns of it
        for (const auto& [name, value] : changes) {
            if (value.isNull())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program), {});
        Finished finished;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << program << " did not end";
            return finished;
        }
        finished.exitedNormally = process.exitStatus() == QProcess::NormalExit;
        finished.exitCode = process.exitCode();
        finished.out = Lines(process.readAllStandardOutput());
        finished.err = Lines(process.readAllStandardError());
        return finished;
    }

    // A display number that no X server on this machine listens on.
    static QString UnusedDisplay() {
        for (int number = 97;; ++number)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                return QStringLiteral(":%1").arg(number);
    }

    QTemporaryDir runtimeDir_;
};

struct FailedStart {
    const char* name;
    const char* program;
    Changes changes;
    std::initializer_list<const char*> told;      // what the one line of error names
    std::initializer_list<const char*> notTold{}; // and what it must not say
};

void ExpectStoppedWithOneLine(const Finished& finished, const FailedStart& c) {
    EXPECT_TRUE(finished.exitedNormally); // not aborted
    EXPECT_EQ(finished.exitCode, 1);
    ASSERT_EQ(finished.err.size(), 1) << finished.err.join('\n').toStdString();
    for (const char* words : c.told)
        EXPECT_TRUE(finished.err[0].contains(QString::fromUtf8(words)))
            << words << " in: " << finished.err[0].toStdString();
    for (const char* words : c.notTold)
        EXPECT_FALSE(finished.err[0].contains(QString::fromUtf8(words)))
            << words << " in: " << finished.err[0].toStdString();
    EXPECT_EQ(finished.out, QStringList()); // the probes write here once the window shows
}

// An X server of the test's own, on a display number that Xvfb picks itself and writes to its
// standard output once it takes connections.
class OwnXServer {
public:
    OwnXServer() {
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        while (!server_.canReadLine() && server_.waitForReadyRead(30000)) {
        }
        if (server_.canReadLine())
            display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~OwnXServer() {
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // Empty when the server did not come up.
    const QString& Display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

TEST_F(ProgramStart, StopsWithOneLineAndStatusOneBeforeAnyWindowShows) {
    const QString noPlatformChoice; // the program's own choice of platform: X on this system
    const FailedStart cases[] = {
        {"no DISPLAY",
         QUIZ_PROGRAM,
         {{"QT_QPA_PLATFORM", noPlatformChoice}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}},
         {"error: ", "no display", "xvfb-run"}},
        {"DISPLAY naming no X server",
         QUIZ_PROGRAM,
         {{"QT_QPA_PLATFORM", noPlatformChoice},
          {"DISPLAY", UnusedDisplay()},
          {"WAYLAND_DISPLAY", {}}},
         {"error: ", "no display", "xvfb-run"}},
        {"damaged outline picture (sides of 0x7FFFFFFF)",
         START_PROBE_DAMAGED_OUTLINE,
         {},
         {"error: ", "outline_47.bmp", "2147483647"}},
        {"missing outline picture", START_PROBE_MISSING_OUTLINE, {}, {"error: ", "outline_51.bmp"}},
    };
    for (const FailedStart& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectStoppedWithOneLine(Start(c.program, c.changes), c);
    }
}

// A display is there but the platform asked for cannot start, or none is installed: the line
// names that platform with Qt's own reason and the platforms there are, and does not blame a
// missing display.
TEST_F(ProgramStart, NamesThePlatformThatFailsWhereADisplayIsThere) {
    const OwnXServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "the test needs Xvfb (xvfb)";
    const FailedStart cases[] = {
        {"wayland, whose plugin is not installed",
         QUIZ_PROGRAM,
         {{"QT_QPA_PLATFORM", QStringLiteral("wayland")},
          {"DISPLAY", server.Display()},
          {"WAYLAND_DISPLAY", {}}},
         {"error: ", "platform plugin", "\"wayland\"", "available: ", "xcb"},
         {"no display", "xvfb-run", "Reinstalling"}},
        {"a platform of no such name",
         QUIZ_PROGRAM,
         {{"QT_QPA_PLATFORM", QStringLiteral("nosuchplatform")},
          {"DISPLAY", server.Display()},
          {"WAYLAND_DISPLAY", {}}},
         {"error: ", "platform plugin", "\"nosuchplatform\"", "available: ", "xcb"},
         {"no display", "xvfb-run", "Reinstalling"}},
        {"no platform plugin found at all",
         START_PROBE_NO_IMAGE_PLUGINS,
         {{"QT_QPA_PLATFORM_PLUGIN_PATH", {}}, {"DISPLAY", server.Display()}},
         {"error: ", "platform plugin", "\"offscreen\"", "available: none"},
         {"no display", "xvfb-run", "Reinstalling"}},
    };
    for (const FailedStart& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectStoppedWithOneLine(Start(c.program, c.changes), c);
    }
}

QStringList WarningsOf(const Finished& finished) {
    return finished.err.filter(QRegularExpression(QStringLiteral("^warning: ")));
}

TEST_F(ProgramStart, SetsItsCaptionsInLiberationSansWithoutAWarning) {
    const Finished finished = Start(START_PROBE, {});
    EXPECT_TRUE(finished.exitedNormally);
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.out, QStringList{"Liberation Sans"});
    EXPECT_EQ(WarningsOf(finished), QStringList());
}

// A system with DejaVu alone, none of the fallbacks: a warning that names them, and the window
// still shows, in whatever face the font system offers.
TEST_F(ProgramStart, WarnsWhenNoFallbackFontIsInstalled) {
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    ASSERT_TRUE(QDir(dejaVu).exists()) << "the test needs DejaVu (fonts-dejavu-core)";
    QTemporaryDir fontconfigDir;
    const QString config = fontconfigDir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                       "</fontconfig>\n")
            .arg(dejaVu, fontconfigDir.filePath(QStringLiteral("cache")))
            .toUtf8());
    file.close();

    const Finished finished = Start(START_PROBE, {{"FONTCONFIG_FILE", config}});
    EXPECT_TRUE(finished.exitedNormally);
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.out.size(), 1);
    const QStringList warnings = WarningsOf(finished);
    ASSERT_EQ(warnings.size(), 1) << finished.err.join('\n').toStdString();
    for (const char* family : {"Liberation Sans", "Arimo", "Arial"})
        EXPECT_TRUE(warnings[0].contains(QLatin1String(family))) << family;
}

// Qt's plugin for .cur and .ico pictures (qico) missing: the window still shows, its strips
// with the platform's double arrow and without an icon, and one warning names the plugin.
TEST_F(ProgramStart, ShowsThePlatformsArrowWhereTheCursorsImagePluginIsMissing) {
    const QString platforms =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    ASSERT_TRUE(QFile::exists(platforms + QStringLiteral("/libqoffscreen.so")))
        << platforms.toStdString();
    const Finished finished =
        Start(START_PROBE_NO_IMAGE_PLUGINS, {{"QT_QPA_PLATFORM_PLUGIN_PATH", platforms}});
    EXPECT_TRUE(finished.exitedNormally);
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_EQ(finished.out, (QStringList{"Liberation Sans", "Label2 cursor: SizeVerCursor",
                                         "window icon: none"}));
    ASSERT_EQ(finished.err.size(), 1) << finished.err.join('\n').toStdString();
    EXPECT_EQ(WarningsOf(finished), finished.err);
    EXPECT_TRUE(finished.err[0].contains(QLatin1String("qico"))) << finished.err[0].toStdString();
    EXPECT_FALSE(finished.err[0].contains(QLatin1String("damaged")));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
