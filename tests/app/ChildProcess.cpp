/*
 * Runs test programs as child processes and reads back what they print. RunChildren starts every
 * command first, each with its own temporary HOME, then collects them in order through finish
 * under one shared deadline. RunChild is the one-command case. Lines and Field pick "key value"
 * lines out of the collected output.
 */
#include "tests/app/ChildProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

// Every child runs offscreen with dummy audio and its own HOME, so children neither show windows
// nor share settings.
void start(QProcess& process, const QString& home, const ChildCommand& command) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home);
    QStringList arguments;
    for (const auto& arg : command.args) {
        arguments << QString::fromStdString(arg);
    }
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(command.program), arguments);
}

ChildRun finish(QProcess& process, const ChildCommand& command, QDeadlineTimer deadline) {
    ChildRun run;
    if (!process.waitForStarted(static_cast<int>(deadline.remainingTime()))) {
        run.err = "could not start " + command.program;
        return run;
    }
    // The wait is at least 1 ms, so a deadline that earlier children used up still gives this
    // child a short last wait.
    run.finished = process.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    if (!run.finished) {
        // A child that overran is killed and then reaped, so its exit state and partial output can
        // still be read.
        process.kill();
        process.waitForFinished(2000);
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitStatus = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args, int timeoutMs) {
    return RunChildren({{program, args}}, timeoutMs).front();
}

std::vector<ChildRun> RunChildren(const std::vector<ChildCommand>& commands, int timeoutMs) {
    // One deadline for all children: with a 30000 ms timeout, the later children get only what the
    // earlier waits left.
    const QDeadlineTimer deadline(timeoutMs);
    // The temporary directories live until the function returns, so every HOME outlasts its child.
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const auto& command : commands) {
        homes.push_back(std::make_unique<QTemporaryDir>());
        processes.push_back(std::make_unique<QProcess>());
        start(*processes.back(), homes.back()->path(), command);
    }
    std::vector<ChildRun> runs;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        runs.push_back(finish(*processes[i], commands[i], deadline));
    }
    return runs;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n'; text ending in a newline gives no empty last line.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Field(const std::string& text, const std::string& key) {
    // The key includes its trailing space, so key "board" does not match the line "board-size
    // 325x340". With key "board-size", that line gives "325x340".
    const std::string prefix = key + " ";
    for (const auto& line : Lines(text)) {
        if (line.starts_with(prefix)) {
            return line.substr(prefix.size());
        }
    }
    return {};
}
