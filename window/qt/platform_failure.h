#pragma once
// The one line the program ends with when Qt cannot start the window system, made from what
// Qt logged on the way: a missing display is told as such, any other failure by Qt's own
// reason and the platforms that are installed.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace win {

struct LoggedMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// `logged` is what Qt said before its fatal message `fatal`. The line has no newline.
QString PlatformFailureLine(const std::vector<LoggedMessage>& logged, const QString& fatal);

} // namespace win
