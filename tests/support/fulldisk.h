#pragma once

#include <csignal>
#include <sys/resource.h>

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

} // namespace guscino::test
