#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace guscino::test {

// Several copies of the program writing into the same folders at once, as one user's two
// windows on a lab's shared home do. Each copy is this test executable run again with
// `--copy` and its own arguments; its main hands those to the writing it stands for.

inline bool isCopy(int argc, char *argv[])
{
    return argc > 1 && qstrcmp(argv[1], "--copy") == 0;
}

// The arguments after `--copy`.
inline QStringList copyArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Starts one copy per entry of `argumentsPerCopy`, all at once, and calls `meanwhile`
// again and again while any still runs (to read what they write while they write it).
// True when every copy ended with exit code 0 within `timeoutMs`.
inline bool runCopiesAtOnce(const QList<QStringList> &argumentsPerCopy,
    const std::function<void()> &meanwhile,
    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int timeoutMs = 120000)
{
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QStringList &arguments : argumentsPerCopy) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(env);
        copy->setProcessChannelMode(QProcess::ForwardedChannels);
        copy->start(
            QCoreApplication::applicationFilePath(), QStringList {QStringLiteral("--copy")} + arguments);
        copies.push_back(std::move(copy));
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        bool running = false;
        for (const auto &copy : copies)
            running = running || copy->state() != QProcess::NotRunning;
        if (!running || waited.elapsed() > timeoutMs)
            break;
        meanwhile();
        for (const auto &copy : copies)
            copy->waitForFinished(1);
    }
    bool allWell = true;
    for (const auto &copy : copies) {
        if (copy->state() != QProcess::NotRunning) {
            copy->kill();
            copy->waitForFinished();
            allWell = false;
        }
        allWell = allWell && copy->exitStatus() == QProcess::NormalExit && copy->exitCode() == 0;
    }
    return allWell;
}

} // namespace guscino::test
