#include "engine/engine.h"

#include "engine/numbers.h"
#include "engine/program.h"

#include <algorithm>

namespace guscino {

namespace {

const QString plusSign = QStringLiteral("+");
const QString minusSign = QStringLiteral("-");
const QString anticlockwiseSequence = QStringLiteral("2031");
const QString clockwiseSequence = QStringLiteral("2130");

// A character of a rotation sequence read as a number; anything that is no digit, and a
// position past the end, reads as 0.
int sequenceDigit(const QString &sequence, qsizetype position)
{
    if (position < 1 || position > sequence.size())
        return 0;
    const QChar c = sequence.at(position - 1);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// A board's size in whole pixels, when it fits in 16 bits.
struct Extent {
    std::int16_t width, height;
};

std::optional<Extent> extentOf(const Board &board)
{
    const auto width = round16(board.ScaleWidth());
    const auto height = round16(board.ScaleHeight());
    if (!width || !height)
        return std::nullopt;
    return Extent {*width, *height};
}

// The largest grid side a board takes: below its width and height, and with room for
// the markers at lato + 2. 0 when the board takes none.
std::int16_t largestLatoOn(const Board &board)
{
    const auto extent = extentOf(board);
    if (!extent)
        return 0;
    const int largest = std::min({extent->width - 1, extent->height - 1, INT16_MAX - 2});
    return static_cast<std::int16_t>(std::max(largest, 0));
}

} // namespace

Engine::Engine(PageKind kind, PageLinks links)
    : m_kind(kind)
    , m_links(links)
{
    Q_ASSERT(kind == PageKind::Free || links.upper != nullptr);
}

void Engine::load()
{
    resetSequences();
    for (int i = 0; i < 4; ++i)
        placeMarker(i, 1, 1);
    showOnlyMarker(2);
    setIndicator(true);
    m_modo = Modo::Manual;
}

void Engine::resetSequences()
{
    m_orario = clockwiseSequence;
    m_antiorario = anticlockwiseSequence;
}

ResetResult Engine::preparalavagna(ResetVariant variant, std::int16_t lato)
{
    const bool onUpper = variant == ResetVariant::CliccaQui;
    const bool alsoUpper = variant == ResetVariant::ModelResize;
    if ((onUpper || alsoUpper) && m_links.upper == nullptr)
        return ResetResult::SizeTooLarge;
    Board &target = onUpper ? *m_links.upper : m_links.lower;
    const std::int16_t newLato = variant == ResetVariant::Griglia ? lato : modelLato;

    // Refuse before touching anything, so that a bad size leaves the page as it was.
    if (newLato < 1)
        return ResetResult::SizeTooSmall;
    if (newLato > largestLatoOn(target))
        return ResetResult::SizeTooLarge;
    const Extent extent = *extentOf(target);

    target.setForeColor(colours::gridGrey);
    target.Cls();
    target.setDrawWidth(1);
    if (alsoUpper) {
        m_links.upper->setForeColor(colours::gridGrey);
        m_links.upper->Cls();
        m_links.upper->setDrawWidth(1);
    }

    m_lato = newLato;
    m_maxx = static_cast<std::int16_t>(extent.width / m_lato * m_lato);
    m_maxy = static_cast<std::int16_t>(extent.height / m_lato * m_lato);

    // Each grid line is drawn once over its whole length: the same picture as crossing
    // every cell, for a fraction of the segments.
    for (int x = 0; x <= extent.width; x += m_lato) {
        const auto fx = static_cast<float>(x);
        target.Line(fx, 0, fx, target.ScaleHeight());
        if (alsoUpper)
            m_links.upper->Line(fx, 0, fx, m_links.upper->ScaleHeight());
    }
    for (int y = 0; y <= extent.height; y += m_lato) {
        const auto fy = static_cast<float>(y);
        target.Line(0, fy, target.ScaleWidth(), fy);
        if (alsoUpper)
            m_links.upper->Line(0, fy, m_links.upper->ScaleWidth(), fy);
    }

    target.setDrawWidth(3);
    target.PSet(m_lato, m_lato, colours::drawRed);
    goHome();
    if (onUpper || alsoUpper)
        m_modelStrokes.clear();
    if (!onUpper) {
        m_strokes = Strokes {};
        m_lines = 0;
        startHistory();
    }
    return ResetResult::Done;
}

void Engine::goHome()
{
    const std::int16_t corner = static_cast<std::int16_t>(m_lato + 2); // checked by the reset
    for (int i = 0; i < 4; ++i)
        placeMarker(i, corner, corner);
    showOnlyMarker(2);
    m_posx = m_lato;
    m_posy = m_lato;
    placeMarker(2, corner, corner);
}

void Engine::disponi(std::int16_t x, std::int16_t y)
{
    // Every caller has checked that the places fit in 16 bits.
    const auto left = add16(x, 2);
    const auto top = add16(y, 2);
    Q_ASSERT(left && top);
    for (int i = 0; i < 4; ++i)
        placeMarker(i, left.value_or(x), top.value_or(y));
}

void Engine::placeMarker(int index, std::int16_t left, std::int16_t top)
{
    auto &marker = m_markers.at(static_cast<std::size_t>(index));
    marker.left = left;
    marker.top = top;
    m_links.markers.move(index, left, top);
}

void Engine::setMarkerVisible(int index, bool visible)
{
    m_markers.at(static_cast<std::size_t>(index)).visible = visible;
    m_links.markers.setVisible(index, visible);
}

void Engine::showOnlyMarker(int index)
{
    setMarkerVisible(index, true);
    for (int i = 0; i < 4; ++i) {
        if (i != index)
            setMarkerVisible(i, false);
    }
}

std::int16_t Engine::largestLato() const
{
    return largestLatoOn(m_links.lower);
}

bool Engine::placeTurtle(std::int16_t x, std::int16_t y, Heading heading)
{
    if (!add16(x, 2) || !add16(y, 2))
        return false;
    m_posx = x;
    m_posy = y;
    disponi(x, y);
    showOnlyMarker(static_cast<int>(heading));
    return true;
}

bool Engine::canRestore(std::int16_t lato, std::int16_t x, std::int16_t y) const
{
    if (lato == 0)
        return m_kind == PageKind::Free && x == 0 && y == 0;
    if (lato < 1 || lato > largestLato() || (m_kind == PageKind::Models && lato != modelLato))
        return false;
    if (x % lato != 0 || y % lato != 0 || !add16(x, 2) || !add16(y, 2))
        return false;
    if (m_kind == PageKind::Models)
        return true; // the turtle may stand off the board
    // A size the board takes has an extent.
    const Extent extent = *extentOf(m_links.lower);
    return x >= lato && y >= lato && x <= extent.width / lato * lato && y <= extent.height / lato * lato;
}

bool Engine::restore(std::int16_t lato, std::int16_t x, std::int16_t y, Heading heading, bool anticlockwise,
    const BoardPicture &picture)
{
    if (!canRestore(lato, x, y))
        return false;
    m_links.lower.setPicture(picture);
    m_modo = Modo::Manual;
    m_guida = false;
    resetSequences();
    m_lato = lato;
    if (lato == 0) {
        m_maxx = m_maxy = 0;
        m_posx = m_posy = 0;
        for (int i = 0; i < 4; ++i)
            placeMarker(i, 1, 1);
        showOnlyMarker(static_cast<int>(heading));
        m_steps.clear();
        m_keeps.clear();
        m_done = 0;
    } else {
        const Extent extent = *extentOf(m_links.lower);
        m_maxx = static_cast<std::int16_t>(extent.width / lato * lato);
        m_maxy = static_cast<std::int16_t>(extent.height / lato * lato);
        placeTurtle(x, y, heading);
    }
    setIndicator(anticlockwise);
    // What the picture's strokes were made of is not kept: no check against the model
    // until the next reset.
    m_strokes = Strokes {};
    m_strokes.guided = true;
    m_lines = 0;
    if (lato != 0)
        startHistory();
    return true;
}

void Engine::drawModel(const QString &text)
{
    Q_ASSERT(m_links.upper != nullptr);
    m_modo = Modo::Model;
    if (preparalavagna(ResetVariant::CliccaQui) == ResetResult::Done) {
        m_links.upper->setForeColor(colours::modelGreen);
        program::Cursor cursor(text);
        while (cursor.next())
            runCommand(cursor.command());
    }
    m_modo = Modo::Manual;
    // The child's strokes counted again against the new model.
    m_strokes.inModel = 0;
    for (const std::uint64_t stroke : m_strokes.drawn)
        m_strokes.inModel += m_modelStrokes.count(stroke);
    m_strokes.outside = m_strokes.drawn.size() - m_strokes.inModel;
}

void Engine::restartRotation()
{
    resetSequences();
    setIndicator(true);
    m_links.selector.setText(plusSign);
}

void Engine::setIndicator(bool anticlockwise)
{
    m_anticlockwise = anticlockwise;
    // The one being shown first, so that the place never stands empty.
    if (anticlockwise) {
        m_links.indicators.setAntiVisible(true);
        m_links.indicators.setOrarioVisible(false);
    } else {
        m_links.indicators.setOrarioVisible(true);
        m_links.indicators.setAntiVisible(false);
    }
}

std::optional<Heading> Engine::heading() const
{
    for (int i = 0; i < 4; ++i) {
        if (m_markers[static_cast<std::size_t>(i)].visible)
            return static_cast<Heading>(i);
    }
    return std::nullopt;
}

Board &Engine::moveBoard()
{
    if (m_kind == PageKind::Models && m_modo == Modo::Model)
        return *m_links.upper;
    return m_links.lower;
}

void Engine::move(Heading direction, bool draws)
{
    const bool horizontal = direction == Heading::Right || direction == Heading::Left;
    const int step = (direction == Heading::Right || direction == Heading::Down) ? m_lato : -m_lato;
    const std::int16_t limit = direction == Heading::Right ? m_maxx
        : direction == Heading::Down                       ? m_maxy
                                                           : m_lato;
    const std::int16_t across = horizontal ? m_posy : m_posx;
    std::int16_t along = horizontal ? m_posx : m_posy;
    const auto reached = [&](std::int16_t at) { return step > 0 ? at >= limit : at <= limit; };

    bool drawsLine = draws;
    if (m_kind == PageKind::Free) {
        // Held inside the board: standing on the edge it heads for, the turtle steps back
        // one cell first, so the move ends where it started.
        if (reached(along)) {
            const auto back = add16(along, -step);
            if (!back)
                return;
            along = *back;
        }
    } else {
        // Not held: the line is drawn only while the turtle is short of the limit it is
        // heading for, but it walks on all the same.
        drawsLine = draws && !reached(along);
    }

    const auto next = add16(along, step);
    if (!next || !add16(*next, 2))
        return;

    if (drawsLine) {
        Board &board = moveBoard();
        const auto a = static_cast<float>(along);
        const auto b = static_cast<float>(*next);
        const auto c = static_cast<float>(across);
        if (horizontal)
            board.Line(a, c, b, c);
        else
            board.Line(c, a, c, b);
        if (&board == &m_links.lower && m_pen != Pen::Erase)
            ++m_lines;
        if (m_kind == PageKind::Models) {
            if (horizontal)
                noteStroke(along, across, *next, across, &board != &m_links.lower);
            else
                noteStroke(across, along, across, *next, &board != &m_links.lower);
        }
    }
    (horizontal ? m_posx : m_posy) = *next;
    disponi(m_posx, m_posy);
}

void Engine::noteStroke(int x1, int y1, int x2, int y2, bool onUpper)
{
    Board &board = onUpper ? *m_links.upper : m_links.lower;
    const int width = static_cast<int>(board.ScaleWidth());
    const int height = static_cast<int>(board.ScaleHeight());
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    if (!inside(x1, y1) || !inside(x2, y2))
        return; // off the board, or only partly on it: it does not count
    const auto key = (std::uint64_t(std::uint16_t(std::min(x1, x2))) << 32)
        | (std::uint64_t(std::uint16_t(std::min(y1, y2))) << 16) | (y1 == y2 ? 1u : 0u);
    if (onUpper) {
        m_modelStrokes.insert(key);
        return;
    }
    const bool inModel = m_modelStrokes.count(key) != 0;
    switch (m_pen) {
    case Pen::Template: m_strokes.guided = true; break;
    case Pen::Draw:
        if (m_strokes.drawn.insert(key).second)
            ++(inModel ? m_strokes.inModel : m_strokes.outside);
        break;
    case Pen::Erase:
        if (m_strokes.drawn.erase(key) != 0)
            --(inModel ? m_strokes.inModel : m_strokes.outside);
        break;
    }
}

bool Engine::matchesModel() const
{
    return m_kind == PageKind::Models && !m_strokes.guided && !m_modelStrokes.empty()
        && m_strokes.inModel == m_modelStrokes.size() && m_strokes.outside == 0;
}

void Engine::stepForward(bool draws)
{
    if (const auto h = heading())
        move(*h, draws);
}

void Engine::seleziona()
{
    stepForward(true);
}

void Engine::selezionaSenzaTraccia()
{
    stepForward(false);
}

void Engine::record(QChar letter)
{
    if (m_modo == Modo::Manual)
        m_links.code.append(letter);
}

void Engine::drawForward(bool blue)
{
    m_pen = blue ? Pen::Template : Pen::Draw;
    m_links.lower.setForeColor(blue ? colours::templateBlue : colours::drawRed);
    m_links.lower.setDrawWidth(1);
    seleziona();
}

void Engine::eraseForward()
{
    m_pen = Pen::Erase;
    m_links.lower.setForeColor(colours::gridGrey);
    m_links.lower.setDrawWidth(1);
    seleziona();
}

void Engine::commandF()
{
    pushStep(u'F', m_modo == Modo::Manual);
    record(u'F');
    drawForward(m_kind == PageKind::Models && m_guida);
}

void Engine::commandf()
{
    pushStep(u'f', m_modo == Modo::Manual);
    selezionaSenzaTraccia();
    record(u'f');
}

void Engine::commandC()
{
    pushStep(u'C', m_modo == Modo::Manual);
    record(u'C');
    eraseForward();
}

void Engine::ruota()
{
    const QString text = m_links.selector.text();
    QString sequence;
    if (text == plusSign) {
        pushStep(u'+', m_modo == Modo::Manual);
        sequence = m_antiorario;
        record(u'+');
    } else if (text == minusSign) {
        pushStep(u'-', m_modo == Modo::Manual);
        sequence = m_orario;
        record(u'-');
    } else {
        m_links.messages.show(QStringLiteral("si può inserire solo + o -"));
    }
    turn(sequence);
}

void Engine::turn(const QString &sequence)
{
    const auto h = heading();
    if (!h)
        return;
    const int from = static_cast<int>(*h);
    for (qsizetype p = 1; p <= 4; ++p) {
        if (sequenceDigit(sequence, p) != from)
            continue;
        const int to = sequenceDigit(sequence, p % 4 + 1);
        if (to > 3)
            return;
        setMarkerVisible(from, false);
        setMarkerVisible(to, true);
        return;
    }
}

void Engine::selectorClicked()
{
    const QString text = m_links.selector.text();
    if (text == plusSign)
        setIndicator(true);
    else if (text == minusSign)
        setIndicator(false);
}

void Engine::runCommand(QChar c)
{
    switch (c.unicode()) {
    case u'F': commandF(); break;
    case u'f': commandf(); break;
    case u'+':
        m_links.selector.setText(plusSign);
        ruota();
        break;
    case u'-':
        m_links.selector.setText(minusSign);
        ruota();
        break;
    case u'C': commandC(); break;
    default: break;
    }
}

void Engine::vai()
{
    const QString text = m_links.code.text();
    if (!program::runnable(text)) {
        m_links.messages.show(program::tooManyMessage());
        return;
    }
    const Modo kept = m_modo;
    m_modo = Modo::Running;
    program::Cursor cursor(text);
    while (cursor.next())
        runCommand(cursor.command());
    m_modo = kept;
}

void Engine::cancellaCodice()
{
    m_links.code.setText(QString());
}

bool Engine::playKey(QChar c)
{
    if (!isCommandLetter(c))
        return false;
    if (c == u'+' || c == u'-') {
        m_anticlockwiseBeforeStep = m_anticlockwise;
        m_links.selector.setText(c == u'+' ? plusSign : minusSign);
        selectorClicked();
        ruota();
        m_anticlockwiseBeforeStep.reset();
    } else {
        runCommand(c);
    }
    return true;
}

void Engine::runUnrecorded(QChar c)
{
    const Modo kept = m_modo;
    m_modo = Modo::Running;
    runCommand(c);
    m_modo = kept;
}

void Engine::beginTemplate()
{
    m_guida = true;
    m_modo = Modo::Manual;
}

void Engine::endTemplate()
{
    resetSequences();
    // Home again: the hidden markers at (lato, lato), the shown one at the turtle + 2.
    for (int i = 0; i < 4; ++i)
        placeMarker(i, m_lato, m_lato);
    showOnlyMarker(2);
    setIndicator(true);
    m_links.selector.setText(plusSign);
    m_guida = false;
    m_posx = m_lato;
    m_posy = m_lato;
    if (const auto corner = add16(m_lato, 2))
        placeMarker(2, *corner, *corner);
    if (!m_keeps.empty())
        startHistory();
}

void Engine::replayStep(QChar c)
{
    m_modo = Modo::Manual;
    m_anticlockwiseBeforeStep = m_anticlockwise;
    if (c == u'+')
        setIndicator(true);
    else if (c == u'-')
        setIndicator(false);
    runCommand(c);
    m_anticlockwiseBeforeStep.reset();
}

bool Engine::keepsHistory() const
{
    return !m_keeps.empty() && m_modo != Modo::Model;
}

Engine::Turtle Engine::turtle() const
{
    return Turtle {m_posx, m_posy, m_markers, m_anticlockwise};
}

void Engine::setTurtle(const Turtle &turtle)
{
    m_posx = turtle.posx;
    m_posy = turtle.posy;
    for (int i = 0; i < 4; ++i) {
        const MarkerState &marker = turtle.markers[static_cast<std::size_t>(i)];
        placeMarker(i, marker.left, marker.top);
        setMarkerVisible(i, marker.visible);
    }
    setIndicator(turtle.anticlockwise);
}

void Engine::startHistory()
{
    m_steps.clear();
    m_done = 0;
    m_keeps.clear();
    m_keeps.push_back(Keep {0, m_links.lower.picture(), turtle(), m_strokes, m_lines});
}

void Engine::pushStep(QChar letter, bool recorded)
{
    const bool before = m_anticlockwiseBeforeStep.value_or(m_anticlockwise);
    if (!keepsHistory())
        return;
    // A new command: what was taken back can no longer be given back.
    m_steps.resize(m_done);
    while (m_keeps.back().at > m_done)
        m_keeps.pop_back();

    if (m_done - m_keeps.back().at >= historyPictureEvery) {
        m_keeps.push_back(Keep {m_done, m_links.lower.picture(), turtle(), m_strokes, m_lines});
        if (m_keeps.size() > historyPictures) {
            // The oldest commands go, with the picture they were drawn on.
            const std::size_t dropped = m_keeps[1].at;
            m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(dropped));
            m_keeps.erase(m_keeps.begin());
            for (Keep &keep : m_keeps)
                keep.at -= dropped;
            m_done -= dropped;
        }
    }
    const bool blue = letter == u'F' && m_kind == PageKind::Models && m_guida;
    m_steps.push_back(Step {letter, blue, recorded, false, before, m_anticlockwise});
    ++m_done;
}

void Engine::apply(const Step &step)
{
    switch (step.letter.unicode()) {
    case u'F': drawForward(step.blue); break;
    case u'f': selezionaSenzaTraccia(); break;
    case u'C': eraseForward(); break;
    case u'+': turn(m_antiorario); break;
    case u'-': turn(m_orario); break;
    default: break;
    }
}

void Engine::rebuild(std::size_t steps)
{
    Q_ASSERT(m_modo != Modo::Model && !m_keeps.empty());
    auto keep = m_keeps.rbegin();
    while (keep->at > steps)
        ++keep;
    m_links.lower.setPicture(*keep->picture);
    setTurtle(keep->turtle);
    m_strokes = keep->strokes;
    m_lines = keep->lines;
    for (std::size_t i = keep->at; i < steps; ++i)
        apply(m_steps[i]);
}

bool Engine::undo()
{
    if (!canUndo() || m_done <= m_keeps.front().at)
        return false;
    Step &step = m_steps[m_done - 1];
    rebuild(m_done - 1);
    --m_done;
    setIndicator(step.anticlockwiseBefore);
    step.letterTaken = false;
    if (step.recorded) {
        const QString text = m_links.code.text();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (!isCommandLetter(text.at(i)))
                continue;
            if (text.at(i) == step.letter) {
                m_links.code.setText(QString(text).remove(i, 1));
                step.letterTaken = true;
            }
            break;
        }
    }
    return true;
}

bool Engine::redo()
{
    if (!canRedo() || m_keeps.empty())
        return false;
    Step &step = m_steps[m_done];
    apply(step);
    setIndicator(step.anticlockwiseAfter);
    if (step.letterTaken) {
        m_links.code.append(step.letter);
        step.letterTaken = false;
    }
    ++m_done;
    return true;
}

} // namespace guscino
