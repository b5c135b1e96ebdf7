// Writes the window icon as PNG files for the desktop's icon theme: the 16 × 16 picture
// itself and whole-number enlargements of it, pixel for pixel, so that nothing blurs.
// Usage: make_icons <output folder> <size>...

#include "pictures/pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage icon = guscino::pictures::iconImage();
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size < icon.width() || size % icon.width() != 0) {
            std::fprintf(stderr, "%d is no multiple of %d\n", size, icon.width());
            return 2;
        }
        const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = out.filePath(QStringLiteral("guscino-%1.png").arg(size));
        if (!scaled.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
