#pragma once

// Every test and benchmark executable runs in a home of its own, whether ctest starts it
// (inside isolated-run) or a developer runs it by hand: nothing it writes reaches the
// developer's settings, stars or last work, and nothing of theirs changes a result.
//
// Each test's main is one of the macros below, in place of Qt's QTEST_MAIN,
// QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN; a main of its own starts with
//     const guscino::test::OwnHome ownHome;
// before anything of Qt is made. (The macros need <QTest>, which every test includes.)

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace guscino::test {

// While it lives, HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and XDG_STATE_HOME
// point into a temporary folder of this process's own, and XDG_CONFIG_DIRS at an empty
// folder there (so that an installed /etc/xdg/guscino/guscino.conf changes no result);
// XDG_DATA_DIRS stays, for the icons and MIME data of the system. The folder goes at the
// end. A copy of the test started by the test itself keeps the home it was given, and a
// test that sets its own environment afterwards still can. With no session bus given,
// none is autolaunched (it would leave a daemon running and its files in the home).
class OwnHome {
public:
    OwnHome()
    {
        if (const char *outer = std::getenv(marker); outer != nullptr && *outer != '\0')
            return;
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern
            = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/guscino-home.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("guscino test: no home of its own");
            std::exit(1);
        }
        m_root = pattern;
        const auto point = [this](const char *variable, const char *folder) {
            const std::string path = m_root + '/' + folder;
            std::error_code error;
            std::filesystem::create_directories(path, error);
            ::setenv(variable, path.c_str(), 1);
        };
        point("HOME", "home");
        point("XDG_CONFIG_HOME", "home/.config");
        point("XDG_CACHE_HOME", "home/.cache");
        point("XDG_DATA_HOME", "home/.local/share");
        point("XDG_STATE_HOME", "home/.local/state");
        point("XDG_CONFIG_DIRS", "xdg");
        ::setenv(marker, m_root.c_str(), 1);
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
    ~OwnHome()
    {
        if (m_root.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

    // Set while an OwnHome lives, to its folder: a copy started from there keeps it.
    static constexpr const char *marker = "GUSCINO_TEST_OWN_HOME";

private:
    std::string m_root;
};

} // namespace guscino::test

#define GUSCINO_TEST_MAIN_WITH(TestObject, ...)                                                              \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        const guscino::test::OwnHome ownHome;                                                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

// QTEST_MAIN in a home of its own.
#define GUSCINO_TEST_MAIN(TestObject) GUSCINO_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
// QTEST_GUILESS_MAIN in a home of its own.
#define GUSCINO_TEST_GUILESS_MAIN(TestObject)                                                                \
    GUSCINO_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
// QTEST_APPLESS_MAIN in a home of its own.
#define GUSCINO_TEST_APPLESS_MAIN(TestObject) GUSCINO_TEST_MAIN_WITH(TestObject)
