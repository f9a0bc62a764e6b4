#include "window/qt/platform_failure.h"

#include <QStringList>

namespace win {
namespace {

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// X's platform plugin says this when nothing answers at $DISPLAY, or DISPLAY is unset.
bool SaysNoDisplay(const LoggedMessage& message) {
    return message.category == "qt.qpa.xcb" &&
           message.text.startsWith(QLatin1String("could not connect to display"));
}

// The platform plugins log their reasons under qt.qpa.*; Qt's fatal message only says that
// none could be started, and advises reinstalling.
bool IsPlatformReason(const LoggedMessage& message) {
    return message.type != QtDebugMsg && message.category.startsWith("qt.qpa");
}

// The fatal message's own first sentence, without its advice, for when no plugin said more.
QString FatalReason(const QString& fatal) {
    const QString line = FirstLine(fatal);
    const qsizetype end = line.indexOf(QLatin1String(". "));
    return end < 0 ? line : line.left(end);
}

// Qt's fatal message ends "Available platform plugins are: a, b, c." when there are any.
QString AvailablePlatforms(const QString& fatal) {
    const QLatin1String lead("Available platform plugins are:");
    const qsizetype at = fatal.indexOf(lead);
    if (at < 0)
        return QStringLiteral("none");
    QString list = FirstLine(fatal.mid(at + lead.size()));
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    return list.isEmpty() ? QStringLiteral("none") : list;
}

} // namespace

QString PlatformFailureLine(const std::vector<LoggedMessage>& logged, const QString& fatal) {
    QStringList reasons;
    for (const LoggedMessage& message : logged) {
        if (SaysNoDisplay(message))
            return QStringLiteral("error: cannot start: no display found; the quiz needs a "
                                  "desktop session, or a virtual display such as xvfb-run "
                                  "provides");
        if (IsPlatformReason(message))
            reasons.append(FirstLine(message.text));
    }
    reasons.removeDuplicates();
    reasons.removeAll(QString());
    if (reasons.isEmpty())
        reasons.append(FatalReason(fatal));
    return QStringLiteral("error: cannot start: the window system's platform plugin could not "
                          "be started: %1 (available: %2)")
        .arg(reasons.join(QStringLiteral("; ")), AvailablePlatforms(fatal));
}

} // namespace win
