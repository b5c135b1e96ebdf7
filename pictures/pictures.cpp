#include "pictures/pictures.h"

#include "pictures/picturedata.h"

#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace guscino::pictures {

namespace {

// The pixels made at build time from the XPM sources, shown as they are: no text to parse
// and no copy (the image reads the array, and would copy it only if drawn on).
QImage load(const char *fileName)
{
    for (int i = 0; i < data::count; ++i) {
        const data::Picture &p = data::all[i];
        if (qstrcmp(fileName, p.fileName) == 0)
            return QImage(reinterpret_cast<const uchar *>(p.pixels), p.width, p.height, p.width * 4,
                p.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    Q_ASSERT_X(false, "pictures", "a picture that the build did not make");
    return QImage();
}

QImage load(const QString &fileName)
{
    return load(fileName.toLatin1().constData());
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

QImage classPicture(int number)
{
    static const char *const shapes[]
        = {"cerchio", "quadrato", "triangolo", "stella", "cuore", "luna", "croce", "rombo"};
    static const char *const colours[] = {"rosso", "blu", "verde", "arancio", "viola"};
    static_assert(std::size(shapes) * std::size(colours) == classPictures);
    const int n = std::clamp(number, 0, classPictures - 1);
    const QString name = QStringLiteral("classe_%1_%2_48x48.xpm")
                             .arg(QLatin1StringView(shapes[n / 5]), QLatin1StringView(colours[n % 5]));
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
