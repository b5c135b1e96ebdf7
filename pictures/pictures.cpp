#include "pictures/pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace guscino::pictures {

namespace {

QString resourcePath(const QString &fileName)
{
    return QStringLiteral(":/pictures/") + fileName;
}

// Every picture is XPM, a format Qt Gui reads itself. Named, and with the probe by content
// turned off, it is read at once: the probe would load every image plugin (gif, ico,
// jpeg and the libraries behind them) to ask each one whether the picture is theirs.
QImage load(const QString &fileName)
{
    QImageReader reader(resourcePath(fileName), "XPM");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage load(const char *fileName)
{
    return load(QString::fromLatin1(fileName));
}

} // namespace

QImage marker(int heading)
{
    static const char *const names[]
        = {"marker_up_10x10.xpm", "marker_down_10x10.xpm", "marker_right_10x10.xpm", "marker_left_10x10.xpm"};
    return load(names[heading & 3]);
}

QImage indicatorOrario()
{
    return load("indicator_orario_30x30.xpm");
}

QImage indicatorAnti()
{
    return load("indicator_anti_30x30.xpm");
}

QImage turtleFrame(int frame)
{
    const QString name = QStringLiteral("turtle_frame%1_36x24.xpm").arg(frame);
    return load(name);
}

QImage iconImage()
{
    return load("icon_16x16.xpm");
}

QIcon windowIcon()
{
    // Whole-pixel enlargements, so that a panel or a high-density screen that asks for a
    // larger icon gets squares, not a smoothed blur.
    QIcon icon;
    const QImage small = iconImage();
    for (const int factor : {1, 2, 3, 4})
        icon.addPixmap(QPixmap::fromImage(
            small.scaled(small.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}

} // namespace guscino::pictures
