#pragma once

#include "engine/commands.h"
#include "engine/match.h"
#include "engine/moves.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace guscino {

// The history of the commands that acted on a board since its last reset, whoever gave
// them, for undo and redo. It keeps what it needs to give a command again, nothing of the
// code box (which the child may have changed since), and a picture of the board every
// `pictureEvery` commands, so that taking one back replays at most that many from the
// last picture instead of everything from the reset. Older commands than the oldest of
// `pictures` kept pictures can no longer be taken back.
class History {
public:
    static constexpr std::size_t pictureEvery = 8192;
    static constexpr std::size_t pictures = 8;

    // One command as it acted.
    struct Step {
        Command command;
        bool blue = false; // an F of the template pass
        bool recorded = false; // its letter went into the code box
        bool letterTaken = false; // undo took its letter out of the code box
        bool anticlockwiseBefore = true; // the indicator before and after it
        bool anticlockwiseAfter = true;
        bool withPrevious = false; // given by the same press as the step before it
        // The selector's text before and after it, as textOf() gives them back.
        std::uint16_t selectorBefore = plusText;
        std::uint16_t selectorAfter = plusText;
    };
    // The selector's texts that steps name, each kept once: nearly always "+" or "-", so
    // a step holds a small number rather than a text of its own.
    static constexpr std::uint16_t plusText = 0;
    static constexpr std::uint16_t minusText = 1;
    // Past maxTexts a new text is not kept, and its steps leave the selector as it stands.
    static constexpr std::size_t maxTexts = 256;
    static constexpr std::uint16_t unknownText = UINT16_MAX;
    std::uint16_t textIndex(const QString &text);
    // Null for unknownText: then the selector is left as it stands.
    const QString *textOf(std::uint16_t index) const
    {
        return index < m_texts.size() ? &m_texts[index] : nullptr;
    }
    // The board and the turtle after some commands.
    struct Snapshot {
        TurtlePlace turtle;
        bool anticlockwise = true;
        ModelMatch::Strokes strokes;
        std::size_t lines = 0;
    };
    // A snapshot with the board's picture, after the first `at` commands.
    struct Keep {
        std::size_t at = 0;
        std::shared_ptr<const BoardPicture> picture;
        Snapshot snapshot;
    };

    // True from the first reset of the board on: before it, nothing is kept.
    bool active() const { return !m_keeps.empty(); }
    // Afresh from the board as it stands, or nothing at all.
    void start(std::unique_ptr<BoardPicture> picture, Snapshot snapshot);
    void clear();

    // True when the next command must come with a new picture of the board. Inline, with
    // push(), because every command of a long VAI comes here.
    bool wantsPicture() const
    {
        if (m_keeps.empty())
            return false;
        // The keeps beyond the commands done go with the commands undone.
        auto last = m_keeps.rbegin();
        while (last->at > m_done)
            ++last;
        return m_done - last->at >= pictureEvery;
    }
    // A new command: what was taken back can no longer be given back. When wantsPicture()
    // asks for it, the command comes with the board before it, `picture` and `snapshot`.
    void push(Step step)
    {
        forgetUndone();
        m_steps.push_back(step);
        ++m_done;
    }
    void push(Step step, std::unique_ptr<BoardPicture> picture, Snapshot snapshot);

    // A run of `count` commands about to be pushed one after the other. The history keeps
    // only what survives the run's end; what the run would push and then drop again before
    // it ends (a VAI of a million commands keeps its last 65536 or fewer) is never kept.
    // Answers how many of the run's first commands to push nothing for. When that is
    // more than 0, the first command after them is pushed with restart(); every other
    // command as usual, with a picture when wantsPicture() asks for one.
    std::size_t beginRun(std::size_t count);
    // The commands before this one were left out: the history starts again from the
    // board as it stands, with this command, keeping the selector's texts it knows.
    void restart(Step step, std::unique_ptr<BoardPicture> picture, Snapshot snapshot);
    // A command of a run begun with beginRun(), which has already forgotten what was
    // undone: push() without asking again.
    void pushInRun(Step step)
    {
        Q_ASSERT(m_steps.size() == m_done);
        m_steps.push_back(step);
        ++m_done;
    }
    // How many commands can be pushed before wantsPicture() asks for a picture.
    std::size_t pictureDueIn() const
    {
        Q_ASSERT(active());
        auto last = m_keeps.rbegin();
        while (last->at > m_done)
            ++last;
        return m_done - last->at >= pictureEvery ? 0 : pictureEvery - (m_done - last->at);
    }

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // How many commands are done: as many as can be taken back now.
    std::size_t done() const { return m_done; }

    // The command undo takes back, and the one redo gives back.
    Step &lastDone() { return m_steps[m_done - 1]; }
    Step &nextUndone() { return m_steps[m_done]; }
    void stepBack() { --m_done; }
    void stepForward() { ++m_done; }

    // The kept picture from which the board after the first `steps` commands is rebuilt,
    // and the commands to run on it.
    const Keep &keepBefore(std::size_t steps) const;
    const Step &step(std::size_t index) const { return m_steps[index]; }

private:
    // The oldest commands go, with the picture they were drawn on, up to the `keep`-th kept
    // picture, which becomes the first.
    void dropBefore(std::size_t keep);

    // What was taken back can no longer be given back.
    void forgetUndone()
    {
        Q_ASSERT(active());
        if (m_steps.size() == m_done && m_keeps.back().at <= m_done)
            return; // nothing undone: the common case
        m_steps.resize(m_done);
        while (m_keeps.back().at > m_done)
            m_keeps.pop_back();
    }

    std::vector<Step> m_steps; // done, then undone
    std::size_t m_done = 0;
    std::vector<Keep> m_keeps; // the first at 0; none while the board has had no reset
    std::vector<QString> m_texts {QStringLiteral("+"), QStringLiteral("-")};
    std::uint16_t m_lastText = plusText; // where the next text is looked for first
};

} // namespace guscino
