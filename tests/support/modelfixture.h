#pragma once

#include "models/modellibrary.h"
#include "models/modelpage.h"
#include "tests/support/catalogue.h"
#include "tests/support/pages.h"
#include "tests/support/replayfakes.h"

#include <QLine>
#include <QList>

namespace guscino::test {

// The model page's logic with boards of pixels, fake controls, a fake clock and scripted
// timers, as the window's Load and first display leave it.
struct ModelFixture {
    ModelFixture()
        : page(engineFixture.links(), clock, timer, timer.second)
    {
        // As the window does: the catalogue read through a library, then the Load.
        page.setCatalogue(models::ModelLibrary().read());
        page.load();
        page.firstDisplay();
    }

    const Engine &engine() const { return page.engine(); }
    QString code() const { return engineFixture.code.current; }
    // The commands given through the page, as its buttons give them: "+" and "-" written
    // into the selector, then RUOTA.
    void run(const QString &commands)
    {
        for (const QChar c : commands) {
            switch (c.unicode()) {
            case u'F': page.command(Command::Draw); break;
            case u'f': page.command(Command::Move); break;
            case u'C': page.command(Command::Erase); break;
            case u'+':
            case u'-':
                engineFixture.selector.current = c;
                page.ruota();
                break;
            default: break;
            }
        }
    }
    // HELP, and the replay to its end.
    void replay()
    {
        page.help();
        timer.run();
    }

    PageControls engineFixture {PageKind::Models};
    ClockFake clock;
    TimerScript timer {clock};
    models::ModelPage page;
    ViewWatcher controls {page, timer, [this] { return code(); }};
};

// The segments a text draws with F from home heading right, cell by cell, in pixels.
inline QList<QLine> segmentsOf(const QString &text, int lato = 12)
{
    QList<QLine> segments;
    QPoint at(lato, lato), step(lato, 0);
    for (const QChar c : text) {
        if (c == u'F' || c == u'f') {
            if (c == u'F')
                segments << QLine(at, at + step);
            at += step;
        } else if (c == u'+') {
            step = QPoint(step.y(), -step.x());
        } else if (c == u'-') {
            step = QPoint(-step.y(), step.x());
        }
    }
    return segments;
}

// True when the middle of every segment carries `colour`, `width` pixels across.
inline bool drawsSegments(RasterBoard &board, const QList<QLine> &segments, Rgb colour, int width)
{
    for (const QLine &s : segments) {
        const QPoint mid = s.center();
        for (int d = -(width / 2); d <= width / 2; ++d) {
            const QPoint p = s.dy() == 0 ? mid + QPoint(0, d) : mid + QPoint(d, 0);
            if (pixel(board, p.x(), p.y()) != colour)
                return false;
        }
        // ... and no wider.
        const int out = width / 2 + 1;
        const QPoint beside = s.dy() == 0 ? mid + QPoint(0, out) : mid + QPoint(out, 0);
        if (pixel(board, beside.x(), beside.y()) == colour)
            return false;
    }
    return true;
}

} // namespace guscino::test
