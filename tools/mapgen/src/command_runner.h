#pragma once
// Runs external commands (gmt) and waits for them; several at a time so that the slow mask
// extracts use all cores. Each command writes its own file, so the order does not matter.

#include <QString>
#include <QStringList>

#include <vector>

namespace mapgen {

struct Command {
    QStringList arguments;  // program first
    QString standardOutput; // file to write the program's output to, or empty; it appears
                            // only when the program has succeeded
};

// Throws std::runtime_error naming the command if any of them fails.
void RunAll(const std::vector<Command>& commands, const QString& workingDirectory);

} // namespace mapgen
