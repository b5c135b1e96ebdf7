// Feeds arbitrary command texts, resets, selector texts, keys, undo and redo to both
// pages' engines and checks what must hold whatever the child does: no crash, no
// undefined behaviour, exactly one visible marker standing at the turtle's place, and on
// the free page a turtle that never leaves the frame from lato to maxx and maxy.

#include "fuzz/fuzzing.h"
#include "tests/support/pages.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace guscino;
using namespace guscino::test;
using guscino::fuzzing::require;

namespace {

// What must hold after every step, whatever came before.
void check(const PageFixture &page, bool moved)
{
    const Engine &engine = page.engine;
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const auto &place = page.markers.places.at(static_cast<std::size_t>(i));
        shown += place.visible ? 1 : 0;
        require(place.visible == engine.marker(i).visible, "window and engine agree on markers");
        if (moved)
            require(place.left == engine.posx() + 2 && place.top == engine.posy() + 2,
                "markers stand at the turtle");
    }
    require(shown == 1, "exactly one visible marker");
    if (engine.kind() == PageKind::Free && engine.lato() > 0) {
        require(engine.posx() >= engine.lato() && engine.posx() <= engine.maxx(), "free page: x in frame");
        require(engine.posy() >= engine.lato() && engine.posy() <= engine.maxy(), "free page: y in frame");
    }
}

const char16_t commandLetters[] = {u'F', u'F', u'F', u'f', u'C', u'+', u'-', u'c'};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    auto fixture = data[0] & 1 ? std::make_unique<PageFixture>(PageKind::Free) : PageFixture::modelPage();
    PageFixture &page = *fixture;
    bool moved = page.engine.kind() == PageKind::Models;
    int runs = 0;

    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t b = data[i];
        const std::uint8_t next = i + 1 < size ? data[i + 1] : 0;
        switch (b >> 4) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: page.runLetter(QChar(commandLetters[b & 7])); break;
        case 8: // a grid size, usable or not
            if (page.engine.kind() == PageKind::Free) {
                const auto lato
                    = static_cast<std::int16_t>(static_cast<std::int8_t>(next) * (b & 15 ? 1 : 300));
                if (page.engine.preparalavagna(ResetVariant::Griglia, lato) == ResetResult::Done)
                    moved = true;
            } else {
                (void)page.engine.preparalavagna(b & 1 ? ResetVariant::Aggiorna : ResetVariant::CliccaQui);
            }
            ++i;
            break;
        case 9: // a typed selector text, then RUOTA
            page.selector.current = QString(b & 3, QChar(char16_t(next)));
            page.engine.ruota();
            ++i;
            break;
        case 10: // a choice from the selector's list
            page.selector.current = b & 1 ? QStringLiteral("-") : QStringLiteral("+");
            page.engine.selectorClicked();
            break;
        case 11:
            if (runs++ < 3)
                page.engine.vai();
            break;
        case 12:
            switch (b & 3) {
            case 0: page.engine.cancellaCodice(); break;
            case 1: page.engine.undo(); break;
            case 2: page.engine.redo(); break;
            default: (void)page.playKey(QChar(commandLetters[next & 7])); break;
            }
            break;
        case 13: // a model drawn on the upper board
            if (page.engine.kind() == PageKind::Models)
                page.engine.drawModel(QString(QChar(commandLetters[b & 7])));
            break;
        case 14: // the guided replay's template pass begins or ends
            if (b & 1) {
                page.engine.beginTemplate();
            } else {
                // Back home, the hidden markers stand at (lato, lato)
                // until the next reset: no longer at the turtle.
                page.engine.endTemplate();
                moved = false;
            }
            break;
        default: // a long walk in one direction, to reach the 16-bit limits
            for (int n = 0; n < 64 * (next + 1); ++n)
                page.engine.command(Command::Move);
            ++i;
            break;
        }
        check(page, moved);
    }
    return 0;
}
