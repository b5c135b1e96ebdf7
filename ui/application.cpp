/*
 * Starts the program and carries it to its exit code. The QApplication comes first, then its
 * identity and the Italian texts, then the settings, whose language is applied before the Shell is
 * built and started.
 */
#include "ui/application.h"

#include "pictures/pictures.h"
#include "ui/accessibility.h"
#include "ui/interfacescale.h"
#include "ui/language.h"
#include "ui/lastwork.h"
#include "ui/shell.h"

#include <QApplication>

#ifndef GUSCINO_VERSION
#error "GUSCINO_VERSION, the program's version, is set by the build"
#endif

namespace guscino::ui {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("guscino"));
    QApplication::setApplicationDisplayName(QStringLiteral("Guscino"));
    QApplication::setApplicationVersion(QStringLiteral(GUSCINO_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Officina Guscino"));
    QApplication::setDesktopFileName(QStringLiteral("guscino"));
    QApplication::setWindowIcon(pictures::windowIcon());
    installAccessibility();
    // One look on every classroom desktop, whatever its theme: Fusion, grown with the
    // pages from the start on.
    setInterfaceScale(Scale {});
    showLanguage(QStringLiteral("it"));
}

int runProgram(int argc, char *argv[])
{
    // Qt keeps references to these two for as long as the application lives, so they are locals
    // declared before it. With argc 3, Qt sees a count of 1 and the program's name; with argc 0, a
    // count of 0 and a null first entry.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    configureApplication();
    const settings::Settings settings = settings::readAtStart();
    showStartLanguage(settings.lingua);
    Shell shell;
    // Declared after the shell, so it is destroyed first and cannot signal a shell already gone.
    const TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, &shell, &Shell::end);
    shell.start(settings);
    // The locals go in reverse order once the loop returns, the shell before the QApplication it
    // depends on.
    return QApplication::exec();
}

} // namespace guscino::ui
