#include "pictures.h"
#include "shell.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("guscino"));
    QApplication::setApplicationDisplayName(QStringLiteral("Guscino"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setWindowIcon(guscino::pictures::windowIcon());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    guscino::ui::Shell shell;
    shell.start();
    return QApplication::exec();
}
