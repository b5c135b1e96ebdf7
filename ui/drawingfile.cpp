#include "ui/drawingfile.h"

#include "files/safefile.h"
#include "ui/pngchunks.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace guscino::ui {

namespace {

// The text chunks' keys and the few values that are words.
const QString keyFormat = QStringLiteral("guscino-formato");
const QString keyPage = QStringLiteral("guscino-pagina");
const QString keyCode = QStringLiteral("guscino-codice");
const QString keyLato = QStringLiteral("guscino-lato");
const QString keyX = QStringLiteral("guscino-x");
const QString keyY = QStringLiteral("guscino-y");
const QString keyHeading = QStringLiteral("guscino-direzione");
const QString keyIndicator = QStringLiteral("guscino-verso");
const QString keySelector = QStringLiteral("guscino-rotazione");
const QString keyModel = QStringLiteral("guscino-modello");
// The model itself, beside its number: keys an older reader passes over, so the format
// stays at its version.
const QString keyModelName = QStringLiteral("guscino-modello-nome");
const QString keyModelProgram = QStringLiteral("guscino-modello-codice");
// HELP since the model was shown: absent when not, "lavagna" when its replay is still on
// the board, "modello" otherwise. Also a key an older reader passes over.
const QString keyHelp = QStringLiteral("guscino-aiuto");
// The child of the class list who drew it. Also a key an older reader passes over.
const QString keyChild = QStringLiteral("guscino-bambino");
const QString helpOnBoard = QStringLiteral("lavagna");
const QString helpForModel = QStringLiteral("modello");
// The format's version goes up only for a change an older reader would misread.
constexpr int formatVersion = 1;
const QString format = QString::number(formatVersion);
const QString modelPage = QStringLiteral("modelli");
const QString freePage = QStringLiteral("libero");

// The largest picture a page has, 517 × 445, with room to spare: a bound on what the
// decoder may allocate, in megabytes.
constexpr int allocationLimitMb = 8;
// Larger than any board, far smaller than what a hostile header may declare.
constexpr int maxPictureSide = 4096;
constexpr qsizetype maxSelectorLength = 256;

// Reads a decimal number that fits 16 bits. Six characters are enough for the longest value,
// "-32768", so anything longer is refused before conversion. An empty text, which is what a
// missing key gives, fails in toInt(), and "40000" converts but fails the range test.
std::optional<std::int16_t> readInt16(const QString &text)
{
    if (text.size() > 6)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

QByteArray encodeDrawing(const DrawingFile &file)
{
    const models::Drawing &d = file.drawing;
    QImage image = file.picture.convertToFormat(QImage::Format_RGB32);
    image.setText(QStringLiteral("Software"), QStringLiteral("Guscino"));
    image.setText(keyFormat, format);
    image.setText(keyPage, d.page == PageKind::Models ? modelPage : freePage);
    image.setText(keyLato, QString::number(d.lato));
    image.setText(keyX, QString::number(d.x));
    image.setText(keyY, QString::number(d.y));
    image.setText(keyHeading, QString::number(static_cast<int>(d.heading)));
    image.setText(keyIndicator, d.anticlockwise ? QStringLiteral("+") : QStringLiteral("-"));
    image.setText(keySelector, d.selector);
    image.setText(keyModel, QString::number(d.modello));
    if (!d.modelProgram.isEmpty()) {
        image.setText(keyModelName, d.modelName);
        image.setText(keyModelProgram, d.modelProgram);
    }
    if (d.helped || d.guided)
        image.setText(keyHelp, d.guided ? helpOnBoard : helpForModel);
    if (!file.child.isEmpty())
        image.setText(keyChild, file.child);
    image.setText(keyCode, d.code);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

DrawingRead decodeDrawing(const QByteArray &bytes)
{
    const files::Failure notADrawing {models::OpenAnswer::NotADrawing};
    if (bytes.size() > maxDrawingFileBytes)
        return notADrawing;
    // Every chunk is checked, and the texts read, before a decoder sees anything: the
    // image reader gets the picture's own chunks only, already found whole.
    PngLimits limits;
    limits.maxWidth = maxPictureSide;
    limits.maxHeight = maxPictureSide;
    limits.maxTextLength = maxCodeLength;
    const auto png = checkPng(bytes, limits);
    if (!png)
        return notADrawing;
    const auto text = [&](const QString &key) { return png->texts.value(key); };
    // A later version may have other keys: its number alone is read.
    if (const auto version = readInt16(text(keyFormat)); version && *version > formatVersion)
        return files::Failure {models::OpenAnswer::Newer};
    for (const QString &key :
        {keyFormat, keyPage, keyCode, keyLato, keyX, keyY, keyHeading, keyIndicator, keySelector, keyModel})
        if (!png->texts.contains(key))
            return notADrawing;
    if (text(keyFormat) != format)
        return notADrawing;

    DrawingFile file;
    models::Drawing &d = file.drawing;
    const QString page = text(keyPage);
    if (page == modelPage)
        d.page = PageKind::Models;
    else if (page == freePage)
        d.page = PageKind::Free;
    else
        return notADrawing;
    const auto lato = readInt16(text(keyLato));
    const auto x = readInt16(text(keyX));
    const auto y = readInt16(text(keyY));
    const auto heading = readInt16(text(keyHeading));
    const auto model = readInt16(text(keyModel));
    const QString indicator = text(keyIndicator);
    if (!lato || !x || !y || !heading || *heading < 0 || *heading > 3 || !model)
        return notADrawing;
    if (indicator != QStringLiteral("+") && indicator != QStringLiteral("-"))
        return notADrawing;
    d.lato = *lato;
    d.x = *x;
    d.y = *y;
    d.heading = static_cast<Heading>(*heading);
    d.modello = *model;
    d.anticlockwise = indicator == QStringLiteral("+");
    d.selector = text(keySelector);
    d.code = text(keyCode);
    if (d.selector.size() > maxSelectorLength || d.code.size() > maxCodeLength)
        return notADrawing;
    // Both or neither: a drawing saved before models were kept has neither.
    if (png->texts.contains(keyModelName) != png->texts.contains(keyModelProgram))
        return notADrawing;
    d.modelName = text(keyModelName);
    d.modelProgram = text(keyModelProgram);
    if (png->texts.contains(keyModelProgram) && d.modelProgram.isEmpty())
        return notADrawing;
    // A value of a later version still says that HELP was used: no star it did not earn.
    d.helped = png->texts.contains(keyHelp);
    d.guided = text(keyHelp) == helpOnBoard;
    file.child = text(keyChild).left(maxChildName);

    QBuffer buffer;
    buffer.setData(png->picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMb);
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.size() != QSize(png->width, png->height))
        return notADrawing;
    file.picture = image.convertToFormat(QImage::Format_RGB32);
    return file;
}

files::WriteError writeDrawing(const QString &path, const DrawingFile &file, files::Links links)
{
    if (file.drawing.code.size() > maxCodeLength)
        return files::WriteError::TooLong;
    const QByteArray bytes = encodeDrawing(file);
    if (bytes.isEmpty())
        return files::WriteError::Other;
    return files::writeWhole(path, bytes, links);
}

DrawingRead readDrawing(const QString &path)
{
    const files::ReadResult read = files::readWhole(path, maxDrawingFileBytes);
    if (!read)
        return files::Failure {models::OpenAnswer::NotADrawing};
    return decodeDrawing(*read);
}

} // namespace guscino::ui
