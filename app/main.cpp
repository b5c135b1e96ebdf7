#include "engine.h"
#include "imageboard.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label;
    label.show();
    return QApplication::exec();
}
