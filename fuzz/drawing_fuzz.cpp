// Feeds arbitrary file bytes to the opening of a saved drawing, on both pages, and checks
// what must hold: no crash and no undefined behaviour; either the file is refused and
// the page is exactly as it was, or the page shows the drawing with the engine's rules
// kept (one visible marker at the turtle, on the free page inside the frame), and goes
// on working. Inputs that begin with 'S' are turned into a drawing field by field first,
// so that the fuzzer also reaches files that are almost right.

#include "fuzz/fuzzing.h"
#include "models/freepage.h"
#include "models/modelpage.h"
#include "tests/support/imagepages.h"
#include "tests/support/replayfakes.h"
#include "ui/drawingfile.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace guscino;
using namespace guscino::test;
using guscino::fuzzing::require;

namespace {

struct State {
    QImage board;
    QString code;
    QString selector;
    std::int16_t lato, x, y;
    std::optional<Heading> heading;
    friend bool operator==(const State &, const State &) = default;
};

State stateOf(ImagePageControls &controls, const models::Page &page)
{
    return State {controls.lower.image().copy(), controls.code.current, controls.selector.current,
        page.engine().lato(), page.engine().posx(), page.engine().posy(), page.engine().heading()};
}

void checkOpened(ImagePageControls &controls, models::Page &page)
{
    const Engine &engine = page.engine();
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const auto &place = controls.markers.places.at(static_cast<std::size_t>(i));
        shown += place.visible ? 1 : 0;
        if (engine.lato() > 0)
            require(
                place.left == engine.posx() + 2 && place.top == engine.posy() + 2, "markers at the turtle");
    }
    require(shown == 1, "exactly one visible marker");
    if (engine.kind() == PageKind::Free && engine.lato() > 0) {
        require(engine.posx() >= engine.lato() && engine.posx() <= engine.maxx(), "free page: x in frame");
        require(engine.posy() >= engine.lato() && engine.posy() <= engine.maxy(), "free page: y in frame");
    }
    require(!engine.canUndo(), "a fresh history");
    // Still working.
    page.command(Command::Draw);
    page.key(u'+');
    page.command(Command::Move);
    page.undo();
    page.redo();
}

void tryOpen(ImagePageControls &controls, models::Page &page, const ui::DrawingFile &file)
{
    const State before = stateOf(controls, page);
    const auto picture = controls.lower.pictureFrom(file.picture);
    const bool opened = page.open(file.drawing, picture.get()) == models::OpenAnswer::Opened;
    if (!opened) {
        require(stateOf(controls, page) == before, "a refused file changes nothing");
        return;
    }
    require(
        controls.lower.image() == file.picture.convertToFormat(QImage::Format_RGB32), "the picture as saved");
    require(controls.code.current == file.drawing.code, "the code as saved");
    checkOpened(controls, page);
}

std::int16_t read16(const std::uint8_t *&data, std::size_t &size)
{
    if (size < 2)
        return 0;
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[0] | (data[1] << 8)));
    data += 2;
    size -= 2;
    return value;
}

QByteArray structured(const std::uint8_t *data, std::size_t size)
{
    ui::DrawingFile file;
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    if (size > 0) {
        ++data;
        --size;
    }
    file.drawing.page = flags & 1 ? PageKind::Free : PageKind::Models;
    // Mostly the usual sizes and places, now and then anything at all.
    file.drawing.lato = flags & 2 ? read16(data, size) : (flags & 1 ? std::int16_t(20) : std::int16_t(12));
    const std::int16_t lato = file.drawing.lato != 0 ? file.drawing.lato : std::int16_t(1);
    file.drawing.x = flags & 4 ? read16(data, size) : static_cast<std::int16_t>(lato * ((flags >> 4) + 1));
    file.drawing.y = flags & 8 ? read16(data, size) : static_cast<std::int16_t>(lato * ((flags >> 5) + 1));
    file.drawing.heading = static_cast<Heading>((flags >> 6) & 3);
    file.drawing.modello = static_cast<std::int16_t>(read16(data, size) % 30);
    file.drawing.anticlockwise = flags & 16;
    file.picture = QImage(517, file.drawing.page == PageKind::Free ? 445 : 229, QImage::Format_RGB32);
    file.picture.fill(Qt::white);
    for (std::size_t i = 0; i + 2 < size && i < 600; i += 3)
        file.picture.setPixel(data[i] % 517, data[i + 1] % 229, qRgb(data[i + 2], 0, 0));
    file.drawing.code = QString::fromLatin1(
        reinterpret_cast<const char *>(data), qsizetype(std::min<std::size_t>(size, 300)));
    file.drawing.selector = file.drawing.code.left(3);
    // Now and then the model itself beside its number, as drawings keep it.
    if (file.drawing.modello % 2 != 0) {
        file.drawing.modelName = file.drawing.selector;
        file.drawing.modelProgram = file.drawing.code.mid(3, 40);
    }
    return ui::encodeDrawing(file);
}

// The image reader's own complaints about a damaged picture, which every refused input
// would otherwise print, burying the fuzzer's lines; anything else still shows.
void quietImageReader(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.gui.imageio") == 0)
        return;
    if (message.startsWith(QLatin1String("libpng")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quietImageReader);
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = size > 0 && data[0] == 'S'
        ? structured(data + 1, size - 1)
        : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto file = ui::decodeDrawing(bytes);
    if (!file)
        return 0;

    ImagePageControls freeControls(PageKind::Free);
    ClockFake freeClock;
    TimerScript freeTimer(freeClock);
    models::FreePage free(freeControls.links(), freeClock, freeTimer);
    free.load();
    free.griglia(QStringLiteral("30"));
    tryOpen(freeControls, free, *file);

    ImagePageControls modelControls(PageKind::Models);
    ClockFake clock;
    TimerScript timer(clock);
    models::ModelPage model(modelControls.links(), clock, timer, timer.second);
    model.load();
    model.firstDisplay();
    tryOpen(modelControls, model, *file);
    return 0;
}
