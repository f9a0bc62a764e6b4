/*
 * Runs commands in batches of as many processes as the machine has threads, and waits for a whole
 * batch before starting the next. Start launches a process and sends its output to a partial file
 * if the command names one; Finish waits, then renames or removes that file and throws on failure.
 */
#include "command_runner.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace mapgen {
namespace {

// The output grows in a file of its own and takes its name only once the command has
// succeeded: an interrupted run leaves no cut-short file that a later run would take as done.
QString PartialFile(const Command& command) {
    return command.standardOutput + QStringLiteral(".partial");
}

// The argument list must not be empty, since its first entry is the program.
std::unique_ptr<QProcess> Start(const Command& command, const QString& workingDirectory) {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(workingDirectory);
    if (!command.standardOutput.isEmpty())
        process->setStandardOutputFile(PartialFile(command));
    // With an output file, only the error channel goes through to the console; otherwise both
    // channels do.
    process->setProcessChannelMode(command.standardOutput.isEmpty()
                                       ? QProcess::ForwardedChannels
                                       : QProcess::ForwardedErrorChannel);
    process->start(command.arguments.front(), command.arguments.mid(1));
    return process;
}

void Finish(QProcess& process, const Command& command) {
    // -1 waits without limit; the default of 30 seconds could give up on a slow extract.
    process.waitForFinished(-1);
    const bool succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!command.standardOutput.isEmpty()) {
        // The rename replaces an older file of that name.
        if (!succeeded)
            QFile::remove(PartialFile(command));
        else
            std::filesystem::rename(PartialFile(command).toStdString(),
                                    command.standardOutput.toStdString());
    }
    if (!succeeded)
        throw std::runtime_error("command failed: " + command.arguments.join(' ').toStdString());
}

} // namespace

void RunAll(const std::vector<Command>& commands, const QString& workingDirectory) {
    const std::size_t parallel = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));
    // With 8 threads, 20 commands run as 0-7, 8-15 and 16-19. If Finish throws, later batches
    // never start, and destroying the batch's remaining QProcess objects kills those still
    // running.
    for (std::size_t first = 0; first < commands.size(); first += parallel) {
        const std::size_t last = std::min(commands.size(), first + parallel);
        std::vector<std::unique_ptr<QProcess>> running;
        for (std::size_t i = first; i < last; ++i)
            running.push_back(Start(commands[i], workingDirectory));
        for (std::size_t i = first; i < last; ++i)
            Finish(*running[i - first], commands[i]);
    }
}

} // namespace mapgen
