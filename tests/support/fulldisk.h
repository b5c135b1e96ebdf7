#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace guscino::test {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails
// with EFBIG, as a full disk fails it with ENOSPC, and needs no root (`ulimit -f` with
// its signal ignored).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = m_old;
        full.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool ok() const { return m_ok; }

private:
    rlimit m_old {};
    void (*m_signal)(int) = SIG_DFL;
    bool m_ok = false;
};

// What inSmallTmpfs() gives when no tmpfs can be mounted (no root, or no namespaces).
inline constexpr int cannotMount = 77;

// Runs `body` in a child process of its own mount namespace with a tmpfs of `size`
// ("64k") over `dir`, so that the disk really fills; its answer is the child's exit
// status, or cannotMount. Only the child sees the tmpfs, and it goes with the child.
inline int inSmallTmpfs(const QString &dir, const char *size, const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const QByteArray native = QFile::encodeName(dir);
        const QByteArray options = QByteArray("size=") + size;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("guscino-test", native.constData(), "tmpfs", 0, options.constData()) != 0)
            ::_exit(cannotMount);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Fills the file system of `folder` with one file: what is left for a later write is less
// than a block.
inline bool fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/riempitivo"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0 && filler.flush()) { }
    const QByteArray byte(1, 'x');
    while (filler.write(byte) > 0 && filler.flush()) { }
    return true;
}

} // namespace guscino::test
