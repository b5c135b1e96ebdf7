#include "engine/engine.h"

#include "engine/modelwalk.h"
#include "engine/numbers.h"
#include "engine/program.h"

#include <climits>

namespace guscino {

namespace {

const QString plusSign = QStringLiteral("+");
const QString minusSign = QStringLiteral("-");

// Each grid line is drawn once over its whole length: the same picture as crossing every
// cell, for a fraction of the segments. `extent` is the board's.
void gridLines(Board &board, std::int16_t lato, Extent extent)
{
    for (int x = 0; x <= extent.width; x += lato) {
        const auto fx = static_cast<float>(x);
        board.line(fx, 0, fx, board.height());
    }
    for (int y = 0; y <= extent.height; y += lato) {
        const auto fy = static_cast<float>(y);
        board.line(0, fy, board.width(), fy);
    }
}

} // namespace

void drawProgram(Board &board, const QString &text, Rgb pen)
{
    const std::optional<Extent> extent = extentOf(board);
    if (!extent || modelLato > largestLatoOn(board))
        return;
    // As CLICCA QUI prepares the upper board.
    board.setPenColor(colours::gridGrey);
    board.clear();
    board.setPenWidth(1);
    gridLines(board, modelLato, *extent);
    board.setPenWidth(3);
    board.point(modelLato, modelLato, colours::drawRed);

    board.setPenColor(pen);
    board.setPenWidth(3);
    // On a model's board C draws as F does: its grey pen is the child's board's.
    walkModel(text, modelLato, *extent, [&board](const ModelMove &move) {
        if (move.drew)
            board.line(move.drawn.x1, move.drawn.y1, move.drawn.x2, move.drawn.y2);
    });
}

Engine::Engine(PageKind kind, EngineLinks links)
    : m_kind(kind)
    , m_links(links)
    , m_moves(kind, links.markers)
{
    Q_ASSERT(kind == PageKind::Free || links.upper != nullptr);
}

void Engine::load()
{
    resetSequences();
    m_moves.placeMarkers(1, 1, Heading::Right);
    setIndicator(true);
    m_modo = Modo::Manual;
}

void Engine::resetSequences()
{
    m_orario = clockwiseSequence();
    m_antiorario = anticlockwiseSequence();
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
    const std::optional<Extent> found = extentOf(target);
    if (!found || newLato > largestLatoOn(target))
        return ResetResult::SizeTooLarge;
    const Extent extent = *found;

    target.setPenColor(colours::gridGrey);
    target.clear();
    target.setPenWidth(1);
    if (alsoUpper) {
        m_links.upper->setPenColor(colours::gridGrey);
        m_links.upper->clear();
        m_links.upper->setPenWidth(1);
    }
    m_moves.setGrid(newLato, extent);

    gridLines(target, newLato, extent);
    if (alsoUpper)
        gridLines(*m_links.upper, newLato, extent);

    // The start dot, 3 × 3. The pen stays 3 wide: every drawing sets its own pen anew.
    target.setPenWidth(3);
    target.point(newLato, newLato, colours::drawRed);
    m_moves.goHome();
    if (onUpper || alsoUpper)
        m_match.clearModel();
    if (!onUpper) {
        m_match.resetDrawn(false);
        m_lines = 0;
        startHistory();
    }
    return ResetResult::Done;
}

bool Engine::restore(
    const SavedBoard &saved, Heading heading, bool anticlockwise, const BoardPicture &picture, bool guided)
{
    if (!canRestore(saved))
        return false;
    m_links.lower.setPicture(picture);
    m_modo = Modo::Manual;
    m_guida = false;
    resetSequences();
    if (saved.lato == 0) {
        m_moves.setGrid(0, Extent {0, 0});
        m_moves.setPoint(0, 0);
        m_moves.placeMarkers(1, 1, heading);
    } else {
        // canRestore() has checked the size against the board: the board has an extent.
        m_moves.setGrid(saved.lato, extentOf(m_links.lower).value_or(Extent {0, 0}));
        if (!m_moves.place(saved.x, saved.y, heading))
            Q_ASSERT_X(false, "Engine::restore", "canRestore() checks the marker places");
    }
    setIndicator(anticlockwise);
    // The copy is checked on from what the board shows, as if drawn in one go.
    if (m_kind == PageKind::Models)
        m_match.readDrawn(m_links.lower, saved.lato, guided);
    else
        m_match.resetDrawn(guided);
    m_lines = 0;
    if (saved.lato == 0)
        m_history.clear();
    else
        startHistory();
    return true;
}

Engine::Run::Run(Engine &engine)
    : m_engine(engine)
{
    if (m_engine.m_runs++ == 0) {
        m_engine.m_moves.holdMarkers(true);
        // Read once, not at every command of a long run.
        m_engine.m_runText = m_engine.m_links.selector.text();
    }
}

Engine::Run::~Run()
{
    if (--m_engine.m_runs > 0)
        return;
    m_engine.m_moves.holdMarkers(false);
    if (m_engine.m_indicatorDue)
        m_engine.writeIndicator();
    if (m_engine.m_signDue) {
        m_engine.m_signDue = false;
        m_engine.m_links.selector.setText(
            m_engine.m_dueIsSign ? (m_engine.m_sign ? plusSign : minusSign) : m_engine.m_dueText);
    }
}

void Engine::drawModel(const QString &text)
{
    Q_ASSERT(m_links.upper != nullptr);
    const Run run(*this);
    m_modo = Modo::Model;
    if (preparalavagna(ResetVariant::CliccaQui) == ResetResult::Done) {
        m_links.upper->setPenColor(colours::modelGreen);
        m_links.upper->setPenWidth(3);
        program::walk(text, [this](Command command) { runCommand(command); });
    }
    m_modo = Modo::Manual;
    // The child's strokes counted again against the new model.
    m_match.recount();
}

void Engine::restartRotation()
{
    resetSequences();
    setIndicator(true);
    showSign(true);
}

void Engine::setIndicator(bool anticlockwise)
{
    m_anticlockwise = anticlockwise;
    if (m_runs > 0)
        m_indicatorDue = true;
    else
        writeIndicator();
}

void Engine::writeIndicator()
{
    m_indicatorDue = false;
    // The one being shown first, so that the place never stands empty.
    if (m_anticlockwise) {
        m_links.indicators.setAntiVisible(true);
        m_links.indicators.setOrarioVisible(false);
    } else {
        m_links.indicators.setOrarioVisible(true);
        m_links.indicators.setAntiVisible(false);
    }
}

void Engine::forward(Pen pen)
{
    // `seleziona`: one drawing move in the current heading, on the upper board while a
    // model is drawn.
    Segment drawn {};
    if (!m_moves.forward(true, drawn))
        return;
    const bool onUpper = m_kind == PageKind::Models && m_modo == Modo::Model;
    Board &board = onUpper ? *m_links.upper : m_links.lower;
    board.line(drawn.x1, drawn.y1, drawn.x2, drawn.y2);
    if (!onUpper && pen != Pen::Erase)
        ++m_lines;
    if (m_kind != PageKind::Models)
        return;
    if (onUpper)
        m_match.noteModel(drawn, board);
    else
        m_match.note(drawn, pen, board);
}

void Engine::perform(Command command, bool blue)
{
    // What each row's move, trace or turn does, by the command itself: every command of a
    // run of a million comes here, and one switch is what it costs.
    switch (command) {
    case Command::Draw:
        m_links.lower.setPenColor(blue ? colours::templateBlue : colours::drawRed);
        m_links.lower.setPenWidth(1);
        forward(blue ? Pen::Template : Pen::Draw);
        break;
    case Command::Move: {
        // `selezionaSenzaTraccia`: the move draws nothing.
        Segment none {};
        (void)m_moves.forward(false, none);
        break;
    }
    case Command::Erase:
        m_links.lower.setPenColor(colours::gridGrey);
        m_links.lower.setPenWidth(1);
        forward(Pen::Erase);
        break;
    case Command::TurnAnticlockwise: m_moves.turn(m_antiorario); break;
    case Command::TurnClockwise: m_moves.turn(m_orario); break;
    }
}

void Engine::give(Command command, StepStart start)
{
    const bool blue = command == Command::Draw && m_guida && m_kind == PageKind::Models;
    pushStep(command, blue, start);
    if (m_modo == Modo::Manual && rowOf(command).recorded)
        m_links.code.append(letterOf(command));
    perform(command, blue);
}

void Engine::command(Command command, bool withPrevious)
{
    const Turn turn = rowOf(command).turn;
    if (turn == Turn::None) {
        give(command, StepStart {std::nullopt, std::nullopt, withPrevious});
        return;
    }
    // The sign chosen from the list, and RUOTA with it: the indicator follows the sign,
    // and the selector is not read back.
    const StepStart start {m_anticlockwise, selectorNow(), withPrevious};
    const bool plus = turn == Turn::Anticlockwise;
    showSign(plus);
    setIndicator(plus);
    give(command, start);
}

TurnResult Engine::ruota()
{
    const QString text = m_links.selector.text();
    const Command turn = text == plusSign ? Command::TurnAnticlockwise : Command::TurnClockwise;
    if (text != plusSign && text != minusSign)
        return TurnResult {};
    give(turn);
    return TurnResult {turn};
}

void Engine::selectorClicked()
{
    const QString text = m_links.selector.text();
    if (text == plusSign)
        setIndicator(true);
    else if (text == minusSign)
        setIndicator(false);
}

void Engine::showSign(bool plus)
{
    m_sign = plus;
    // No text is made for a turn inside a run: a staircase of a million turns runs here.
    if (m_runs > 0) {
        m_signDue = true;
        m_dueIsSign = true;
    } else {
        m_signDue = false;
        m_links.selector.setText(plus ? plusSign : minusSign);
    }
}

void Engine::showText(const QString &text)
{
    if (m_runs > 0) {
        m_signDue = true;
        m_dueIsSign = false;
        m_dueText = text;
    } else {
        m_signDue = false;
        m_links.selector.setText(text);
    }
}

std::uint16_t Engine::selectorNow()
{
    if (m_signDue && m_dueIsSign)
        return m_sign ? History::plusText : History::minusText;
    if (m_signDue)
        return m_history.textIndex(m_dueText);
    return m_history.textIndex(m_runs > 0 ? m_runText : m_links.selector.text());
}

void Engine::turn(bool plus, StepStart start)
{
    // RUOTA as it reads the selector, on the sign just shown: inside a run the selector
    // holds it only once the run is over.
    if (!start.selector)
        start.selector = selectorNow();
    showSign(plus);
    give(m_sign ? Command::TurnAnticlockwise : Command::TurnClockwise, start);
}

void Engine::runCommand(Command command, StepStart start)
{
    const Run run(*this);
    switch (command) {
    case Command::TurnAnticlockwise: turn(true, start); break;
    case Command::TurnClockwise: turn(false, start); break;
    case Command::Draw:
    case Command::Move:
    case Command::Erase: give(command, start); break;
    }
}

void Engine::runTemplate(const QString &text)
{
    const Run run(*this);
    program::walk(text, [this](Command command) { runCommand(command); });
}

RunResult Engine::check(const QString &text)
{
    return program::runnable(text) ? RunResult::Ran : RunResult::TooMany;
}

RunResult Engine::vai()
{
    const QString text = m_links.code.text();
    // Counted once, for the check and for the history.
    const std::uint64_t count = program::commandCount(text);
    if (!program::runnable(count, text.size()))
        return RunResult::TooMany;
    const Run run(*this);
    const Modo kept = m_modo;
    m_modo = Modo::Running;
    runAll(text, count);
    m_modo = kept;
    return RunResult::Ran;
}

void Engine::runAll(const QString &text, std::uint64_t count)
{
    Q_ASSERT(m_runs > 0 && m_modo == Modo::Running);
    const std::optional<Heading> facing = m_moves.heading();
    if (!facing || !m_moves.oneShown() || count > SIZE_MAX) {
        // Never so after a reset or a load; the general way does the same, slower.
        program::walk(text, [this](Command command) { runCommand(command); });
        return;
    }

    // The turtle, in local variables: its point as {x, y}, and its heading.
    std::array<int, 2> point {m_moves.posx(), m_moves.posy()};
    int heading = static_cast<int>(*facing);
    bool moved = false;
    bool turned = false;
    const int lato = m_moves.lato();
    const bool free = m_kind == PageKind::Free;
    // What a move in each heading needs of the grid (Moves::move): the axis it moves
    // along (0 for x), its step, and the limit it heads for.
    struct Way {
        std::size_t axis;
        int step;
        int limit;
    };
    const std::array<Way, 4> ways {{
        {1, -lato, lato}, // up
        {1, lato, m_moves.maxy()}, // down
        {0, lato, m_moves.maxx()}, // right
        {0, -lato, lato}, // left
    }};
    // The heading after each turn from each heading, as the sequences give it, 4 bits
    // each, in two words held in registers: 4 for no turn.
    unsigned anticlockwise = 0;
    unsigned clockwise = 0;
    for (int h = 0; h < 4; ++h) {
        const auto a = Moves::turned(m_antiorario, static_cast<Heading>(h));
        const auto c = Moves::turned(m_orario, static_cast<Heading>(h));
        anticlockwise |= (a ? static_cast<unsigned>(*a) : 4u) << (4 * h);
        clockwise |= (c ? static_cast<unsigned>(*c) : 4u) << (4 * h);
    }

    // F's pen and C's, and the pen the last of them set.
    const bool blue = m_guida && m_kind == PageKind::Models;
    const Pen drawPen = blue ? Pen::Template : Pen::Draw;
    const Rgb drawColour = blue ? colours::templateBlue : colours::drawRed;
    bool penSet = false;
    bool penDraws = false; // F's pen, not C's
    const bool checked = m_kind == PageKind::Models;
    const int width = static_cast<int>(m_links.lower.width());
    const int height = static_cast<int>(m_links.lower.height());
    std::size_t lines = m_lines;

    // The lines: written straight into the board's pixels, or else handed to it a batch
    // at a time.
    std::optional<Pixels> pixels = m_links.lower.pixels();
    const std::uint32_t drawWord = m_links.lower.pixelOf(drawColour);
    const std::uint32_t greyWord = m_links.lower.pixelOf(colours::gridGrey);
    int writtenLeft = INT_MAX;
    int writtenTop = INT_MAX;
    int writtenRight = INT_MIN;
    int writtenBottom = INT_MIN;
    std::array<Stroke, 512> strokes;
    std::size_t pending = 0;
    const auto flush = [&] {
        if (pending > 0)
            m_links.lower.lines(std::span<const Stroke>(strokes.data(), pending));
        pending = 0;
        if (writtenLeft <= writtenRight)
            m_links.lower.written(writtenLeft, writtenTop, writtenRight, writtenBottom);
        writtenLeft = writtenTop = INT_MAX;
        writtenRight = writtenBottom = INT_MIN;
    };
    // The sign the run has shown last, as the selector will show it at the run's end.
    bool plus = m_sign;
    bool signShown = false;
    const auto settle = [&] {
        flush();
        m_moves.settle(static_cast<std::int16_t>(point[0]), static_cast<std::int16_t>(point[1]), moved,
            static_cast<Heading>(heading), turned);
        m_lines = lines;
    };

    // The history: the commands it will keep, and where it takes its pictures.
    const bool kept = m_history.active() && count > 0;
    const std::size_t skipped = kept ? m_history.beginRun(static_cast<std::size_t>(count)) : 0;
    // The first command the history keeps, and the next that comes with a picture.
    const std::size_t keptFrom = kept ? skipped : SIZE_MAX;
    std::size_t nextPicture = !kept ? SIZE_MAX : skipped > 0 ? skipped : m_history.pictureDueIn();
    // The selector's text as each step names it, from the one the run found.
    std::uint16_t selector = kept ? selectorNow() : History::unknownText;
    const bool anti = m_anticlockwise;
    // What the history keeps of one command, before it acts.
    const auto record = [&](char16_t letter, std::size_t i) {
        const Command command = letter == u'+' ? Command::TurnAnticlockwise
            : letter == u'-'                   ? Command::TurnClockwise
            : letter == u'F'                   ? Command::Draw
            : letter == u'f'                   ? Command::Move
                                               : Command::Erase;
        const std::uint16_t after = letter == u'+' ? History::plusText
            : letter == u'-'                       ? History::minusText
                                                   : selector;
        const History::Step step {
            command, blue && command == Command::Draw, false, false, anti, anti, false, selector, after};
        if (i != nextPicture) {
            m_history.pushInRun(step);
            return;
        }
        // The picture is of the board before this command.
        settle();
        if (i == skipped && skipped > 0)
            m_history.restart(step, m_links.lower.picture(), snapshot());
        else
            m_history.push(step, m_links.lower.picture(), snapshot());
        pixels = m_links.lower.pixels();
        nextPicture = i + History::pictureEvery;
    };

    // One loop, one command a turn, as runCommand() does each.
    program::Cursor cursor(text);
    std::size_t i = 0;
    for (; cursor.next(); ++i) {
        const char16_t letter = cursor.letter();
        if (i >= keptFrom) [[unlikely]]
            record(letter, i);
        if (letter == u'+' || letter == u'-') {
            plus = letter == u'+';
            signShown = true;
            selector = plus ? History::plusText : History::minusText;
            const unsigned to = ((plus ? anticlockwise : clockwise) >> (4 * heading)) & 15u;
            if (to < 4) {
                heading = static_cast<int>(to);
                turned = true;
            }
            continue;
        }
        // One cell forward, with the page's edge rule (Moves::move).
        const bool draws = letter != u'f';
        if (draws) {
            penSet = true;
            penDraws = letter == u'F';
        }
        const Way &way = ways[static_cast<std::size_t>(heading)];
        int along = point[way.axis];
        const bool reached = way.step > 0 ? along >= way.limit : along <= way.limit;
        bool drawsLine = draws;
        if (free) {
            // Held inside the board: on the edge it heads for, it steps back one cell first.
            if (reached) {
                if (along - way.step < INT16_MIN || along - way.step > INT16_MAX)
                    continue;
                along -= way.step;
            }
        } else {
            drawsLine = draws && !reached;
        }
        const int next = along + way.step;
        // The new point, and the markers at it + 2, within 16 bits.
        if (next < INT16_MIN || next > INT16_MAX - 2)
            continue;
        if (drawsLine && pixels && lato > 0) {
            // The span from the lower end to the upper, both included, as the board's
            // line() covers it, clipped to the board.
            const int across = point[1 - way.axis];
            const bool horizontal = way.axis == 0;
            const int low = std::min(along, next);
            const int acrossIn = horizontal ? pixels->height : pixels->width;
            const int alongIn = horizontal ? pixels->width : pixels->height;
            const int from = std::max(low, 0);
            const int to = std::min(low + lato, alongIn - 1);
            const Pen pen = letter == u'F' ? drawPen : Pen::Erase;
            if (across >= 0 && across < acrossIn && from <= to) {
                const std::uint32_t word = letter == u'F' ? drawWord : greyWord;
                if (horizontal) {
                    std::uint32_t *p = pixels->bits + across * pixels->stride + from;
                    for (int k = from; k <= to; ++k)
                        *p++ = word;
                    writtenLeft = std::min(writtenLeft, from);
                    writtenRight = std::max(writtenRight, to);
                    writtenTop = std::min(writtenTop, across);
                    writtenBottom = std::max(writtenBottom, across);
                } else {
                    std::uint32_t *p = pixels->bits + from * pixels->stride + across;
                    for (int k = from; k <= to; ++k, p += pixels->stride)
                        *p = word;
                    writtenLeft = std::min(writtenLeft, across);
                    writtenRight = std::max(writtenRight, across);
                    writtenTop = std::min(writtenTop, from);
                    writtenBottom = std::max(writtenBottom, to);
                }
                // The side, when both its ends lie on the board.
                if (checked && from == low && to == low + lato)
                    m_match.noteSide(
                        horizontal ? low : across, horizontal ? across : low, horizontal, pen, width, height);
            }
            if (pen != Pen::Erase)
                ++lines;
        } else if (drawsLine) {
            const int across = point[1 - way.axis];
            const bool horizontal = way.axis == 0;
            const Rgb colour = letter == u'F' ? drawColour : colours::gridGrey;
            // Field by field: a whole Stroke built aside and copied in is read back across
            // its stores, and the processor stalls on that.
            Stroke &stroke = strokes[pending++];
            stroke.x1 = static_cast<std::int16_t>(horizontal ? along : across);
            stroke.y1 = static_cast<std::int16_t>(horizontal ? across : along);
            stroke.x2 = static_cast<std::int16_t>(horizontal ? next : across);
            stroke.y2 = static_cast<std::int16_t>(horizontal ? across : next);
            stroke.colour.r = colour.r;
            stroke.colour.g = colour.g;
            stroke.colour.b = colour.b;
            if (pending == strokes.size())
                flush();
            const Pen pen = letter == u'F' ? drawPen : Pen::Erase;
            if (pen != Pen::Erase)
                ++lines;
            if (checked) {
                // The side, when both its ends lie on the board.
                const int low = std::min(along, next);
                if (lato == 0) {
                    m_match.note(Segment {stroke.x1, stroke.y1, stroke.x2, stroke.y2}, pen, width, height);
                } else if (across >= 0 && across < (horizontal ? height : width) && low >= 0
                    && low + lato < (horizontal ? width : height)) {
                    m_match.noteSide(
                        horizontal ? low : across, horizontal ? across : low, horizontal, pen, width, height);
                }
            }
        }
        point[way.axis] = next;
        moved = true;
    }
    Q_ASSERT(!kept || i == count);
    settle();
    if (penSet) {
        m_links.lower.setPenColor(penDraws ? drawColour : colours::gridGrey);
        m_links.lower.setPenWidth(1);
    }
    if (signShown)
        showSign(plus);
}

void Engine::cancellaCodice()
{
    m_links.code.setText(QString());
}

void Engine::runUnrecorded(Command command)
{
    const Run run(*this);
    const Modo kept = m_modo;
    m_modo = Modo::Running;
    runCommand(command);
    m_modo = kept;
}

// From here F draws in blue on the models page, until endTemplate.
void Engine::beginTemplate()
{
    m_guida = true;
    m_modo = Modo::Manual;
}

void Engine::endTemplate()
{
    resetSequences();
    // Home again: the hidden markers at (lato, lato), the shown one at the turtle + 2.
    const std::int16_t lato = m_moves.lato();
    m_moves.placeMarkers(lato, lato, Heading::Right);
    setIndicator(true);
    showSign(true);
    m_guida = false;
    m_moves.setPoint(lato, lato);
    if (const auto corner = add16(lato, 2))
        m_moves.placeMarker(2, *corner, *corner);
    if (m_history.active())
        startHistory();
}

void Engine::replayStep(Command command)
{
    const Run run(*this);
    m_modo = Modo::Manual;
    const StepStart start {m_anticlockwise, std::nullopt, false};
    const Turn turn = rowOf(command).turn;
    if (turn != Turn::None)
        setIndicator(turn == Turn::Anticlockwise);
    runCommand(command, start);
}

History::Snapshot Engine::snapshot() const
{
    return History::Snapshot {m_moves.turtle(), m_anticlockwise, m_match.strokes(), m_lines};
}

void Engine::startHistory()
{
    m_history.start(m_links.lower.picture(), snapshot());
}

void Engine::pushStep(Command command, bool blue, const StepStart &start)
{
    // Nothing is kept before the board's first reset, nor of a model drawn on the upper
    // board.
    if (!m_history.active() || m_modo == Modo::Model)
        return;
    const bool before = start.anticlockwise.value_or(m_anticlockwise);
    const std::uint16_t after = selectorNow();
    const History::Step step {command, blue, m_modo == Modo::Manual && rowOf(command).recorded, false, before,
        m_anticlockwise, start.withPrevious, start.selector.value_or(after), after};
    if (m_history.wantsPicture())
        m_history.push(step, m_links.lower.picture(), snapshot());
    else
        m_history.push(step);
}

void Engine::rebuild(std::size_t steps)
{
    Q_ASSERT(m_modo != Modo::Model);
    const History::Keep &keep = m_history.keepBefore(steps);
    m_links.lower.setPicture(*keep.picture);
    m_moves.setTurtle(keep.snapshot.turtle);
    setIndicator(keep.snapshot.anticlockwise);
    m_match.setStrokes(keep.snapshot.strokes);
    // A picture kept before a model request in between was counted against another model.
    m_match.recount();
    m_lines = keep.snapshot.lines;
    for (std::size_t i = keep.at; i < steps; ++i) {
        const History::Step &step = m_history.step(i);
        perform(step.command, step.blue);
    }
}

bool Engine::undo()
{
    if (!canUndo())
        return false;
    const Run run(*this);
    // The steps of one press go back together, the last first.
    while (m_history.lastDone().withPrevious && m_history.done() > 1)
        undoStep();
    undoStep();
    return true;
}

void Engine::undoStep()
{
    History::Step &step = m_history.lastDone();
    rebuild(m_history.done() - 1);
    m_history.stepBack();
    setIndicator(step.anticlockwiseBefore);
    if (const QString *text = m_history.textOf(step.selectorBefore))
        showText(*text);
    step.letterTaken = false;
    if (step.recorded) {
        const QChar letter = letterOf(step.command);
        const QString text = m_links.code.text();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (!isCommandLetter(text.at(i)))
                continue;
            if (text.at(i) == letter) {
                m_links.code.setText(QString(text).remove(i, 1));
                step.letterTaken = true;
            }
            break;
        }
    }
}

bool Engine::redo()
{
    if (!canRedo())
        return false;
    const Run run(*this);
    redoStep();
    while (canRedo() && m_history.nextUndone().withPrevious)
        redoStep();
    return true;
}

void Engine::redoStep()
{
    History::Step &step = m_history.nextUndone();
    perform(step.command, step.blue);
    setIndicator(step.anticlockwiseAfter);
    if (const QString *text = m_history.textOf(step.selectorAfter))
        showText(*text);
    if (step.letterTaken) {
        m_links.code.append(letterOf(step.command));
        step.letterTaken = false;
    }
    m_history.stepForward();
}

ArrowCommands Engine::arrowCommands(Heading facing, Heading direction, bool draws)
{
    // Quarter turns anticlockwise from each heading to each, in the order Up, Down,
    // Right, Left: up, left, down, right go round anticlockwise.
    static constexpr int around[4] = {0, 2, 3, 1};
    const int turns = (around[static_cast<int>(direction)] - around[static_cast<int>(facing)] + 4) % 4;
    ArrowCommands given;
    const auto add = [&given](Command command) { given.commands[given.size++] = command; };
    if (turns == 1)
        add(Command::TurnAnticlockwise);
    else if (turns == 2) {
        add(Command::TurnClockwise);
        add(Command::TurnClockwise);
    } else if (turns == 3)
        add(Command::TurnClockwise);
    add(draws ? Command::Draw : Command::Move);
    return given;
}

ArrowCommands Engine::arrow(Heading direction, bool draws)
{
    const auto facing = heading();
    if (!facing)
        return {};
    const ArrowCommands given = arrowCommands(*facing, direction, draws);
    bool first = true;
    for (const Command c : given) {
        command(c, !first);
        first = false;
    }
    return given;
}

std::optional<Command> Engine::lastDone() const
{
    if (!m_history.canUndo())
        return std::nullopt;
    return m_history.step(m_history.done() - 1).command;
}

std::optional<Command> Engine::nextUndone() const
{
    if (!m_history.canRedo())
        return std::nullopt;
    return m_history.step(m_history.done()).command;
}

Engine::Before Engine::keep()
{
    Before before;
    before.picture = m_links.lower.picture();
    before.snapshot = snapshot();
    before.history = m_history;
    before.lato = m_moves.lato();
    before.extent = Extent {m_moves.maxx(), m_moves.maxy()};
    before.orario = m_orario;
    before.antiorario = m_antiorario;
    before.code = m_links.code.text();
    before.selector = m_links.selector.text();
    return before;
}

void Engine::giveBack(Before &&before)
{
    m_links.lower.setPicture(*before.picture);
    m_modo = Modo::Manual;
    m_guida = false;
    m_orario = before.orario;
    m_antiorario = before.antiorario;
    m_moves.setGrid(before.lato, before.extent);
    m_moves.setTurtle(before.snapshot.turtle);
    setIndicator(before.snapshot.anticlockwise);
    m_match.setStrokes(before.snapshot.strokes);
    // The drawing given back is checked against the model shown now, which a model
    // request in between has changed.
    m_match.recount();
    m_lines = before.snapshot.lines;
    m_history = std::move(before.history);
    m_links.code.setText(before.code);
    m_links.selector.setText(before.selector);
}

} // namespace guscino
