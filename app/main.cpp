#include "application.h"
#include "shell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    guscino::ui::configureApplication();
    guscino::ui::Shell shell;
    shell.start();
    return QApplication::exec();
}
