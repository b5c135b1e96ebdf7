#include "application.h"

#include "pictures.h"

#include <QApplication>
#include <QLocale>

namespace guscino::ui {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("guscino"));
    QApplication::setApplicationDisplayName(QStringLiteral("Guscino"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setOrganizationName(QStringLiteral("Officina Guscino"));
    QApplication::setDesktopFileName(QStringLiteral("guscino"));
    QApplication::setWindowIcon(pictures::windowIcon());
    // One look on every classroom desktop, whatever its theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace guscino::ui
