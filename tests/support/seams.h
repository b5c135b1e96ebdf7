#pragma once

#include "engine/engine.h"

namespace guscino {

// What the tests reach in an engine beyond what a page uses: a place to start a move
// from, and the state behind what the window shows.
struct EngineSeam {
    static bool placeTurtle(Engine &engine, std::int16_t x, std::int16_t y, Heading heading)
    {
        return engine.m_moves.place(x, y, heading);
    }
    static Modo modo(const Engine &engine) { return engine.m_modo; }
    static bool guida(const Engine &engine) { return engine.m_guida; }
    static const QString &orario(const Engine &engine) { return engine.m_orario; }
    static const QString &antiorario(const Engine &engine) { return engine.m_antiorario; }
    static std::size_t undoDepth(const Engine &engine) { return engine.m_history.done(); }
    static const ModelMatch::Strokes &strokes(const Engine &engine) { return engine.m_match.strokes(); }
};

} // namespace guscino
