#pragma once

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace guscino::fuzzing {

// A broken invariant ends the run with its name, as a crash the fuzzer keeps.
inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The application every fuzz target needs for its images and fonts, with no display.
inline void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
}

} // namespace guscino::fuzzing
