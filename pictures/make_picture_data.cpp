// Writes the pictures, read from their XPM sources at build time, as C++ arrays of
// pixels: the program then shows them without parsing any text at start.
// Usage: make_picture_data <output .cpp> <picture.xpm>...

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output .cpp> <picture.xpm>...\n", argv[0]);
        return 2;
    }
    QByteArray out;
    out += "// Made at build time from the pictures' XPM sources; do not edit.\n"
           "#include \"pictures/picturedata.h\"\n\n"
           "namespace guscino::pictures::data {\n\n";
    QByteArray table = "const Picture all[] = {\n";
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImageReader reader(path, "XPM");
        reader.setAutoDetectImageFormat(false);
        const QImage read = reader.read();
        if (read.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        // The reader gives a palette; the program shows 32-bit pixels, with an alpha
        // channel only where the picture has transparent ones.
        const QImage image
            = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QByteArray name = QFileInfo(path).completeBaseName().toLatin1();
        out += "alignas(16) static const quint32 " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            out += "\n   ";
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n\n";
        table += "    {\"" + name + ".xpm\", " + name + ", " + QByteArray::number(image.width()) + ", "
            + QByteArray::number(image.height()) + ", "
            + (image.format() == QImage::Format_ARGB32 ? "true" : "false") + "},\n";
    }
    out += table + "};\nconst int count = " + QByteArray::number(argc - 2) + ";\n\n"
        + "} // namespace guscino::pictures::data\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
