#pragma once

#include "engine/engine.h"
#include "models/page.h"
#include "tests/support/fakes.h"
#include "tests/support/rasterboard.h"

#include <QTest>

#include <memory>

namespace guscino::test {

// The two boards' drawable sizes at 96 dpi.
inline constexpr int boardWidth = 517;
inline constexpr int modelBoardHeight = 229;
inline constexpr int freeBoardHeight = 445;

// A page's boards and controls: boards of pixels and fakes that keep what they were told.
// The engine's and the pages' tests draw on RasterBoard, which needs Qt Core only; tests
// of what the windows keep use ImageBoard (tests/support/imagepages.h).
template <typename AnyBoard> struct BoardsAndControls {
    explicit BoardsAndControls(PageKind kind)
        : lower(boardWidth, kind == PageKind::Models ? modelBoardHeight : freeBoardHeight)
        , upper(boardWidth, modelBoardHeight)
        , m_kind(kind)
    { }

    // What a page takes, and what its engine alone takes.
    PageLinks links()
    {
        return PageLinks {
            {lower, m_kind == PageKind::Models ? &upper : nullptr, markers, indicators, selector, code},
            messages};
    }
    EngineLinks engineLinks() { return links().engine; }

    AnyBoard lower;
    AnyBoard upper;
    MarkersFake markers;
    IndicatorsFake indicators;
    SelectorFake selector;
    CodeBoxFake code;
    MessageBoxFake messages;

private:
    PageKind m_kind;
};

using PageControls = BoardsAndControls<RasterBoard>;

// One page's engine wired to those controls, after the window's Load.
struct PageFixture : PageControls {
    explicit PageFixture(PageKind kind)
        : PageControls(kind)
        , engine(kind, engineLinks())
    {
        engine.load();
    }

    // The model page as its first display leaves it; the free page after GRIGLIA.
    static std::unique_ptr<PageFixture> modelPage()
    {
        auto page = std::make_unique<PageFixture>(PageKind::Models);
        const ResetResult reset = page->engine.preparalavagna(ResetVariant::ModelResize);
        Q_ASSERT(reset == ResetResult::Done);
        return page;
    }
    static std::unique_ptr<PageFixture> freePage(std::int16_t lato)
    {
        auto page = std::make_unique<PageFixture>(PageKind::Free);
        const ResetResult reset = page->engine.preparalavagna(ResetVariant::Griglia, lato);
        Q_ASSERT(reset == ResetResult::Done);
        return page;
    }

    // Each character through the command table, as one run of its own; any other is passed
    // over, as the runners pass it.
    void run(const QString &commands)
    {
        for (const QChar c : commands)
            runLetter(c);
    }
    void runLetter(QChar c)
    {
        if (const std::optional<Command> command = commandOf(c))
            engine.runCommand(*command);
    }
    // A key pressed on the board, as the page gives it to the engine; false for a character
    // that is no command.
    bool playKey(QChar c)
    {
        const std::optional<Command> command = commandOf(c);
        if (command)
            engine.command(*command);
        return command.has_value();
    }

    Engine engine;
};

} // namespace guscino::test

// QCOMPARE prints Rgb values readably.
namespace QTest {
template <> inline char *toString(const guscino::Rgb &c)
{
    return qstrdup(QByteArray("rgb(") + QByteArray::number(c.r) + ',' + QByteArray::number(c.g) + ','
        + QByteArray::number(c.b) + ')');
}
} // namespace QTest
