#pragma once

#include "engine/engine.h"

#include <QString>

#include <cstdint>

namespace guscino::models {

// A page's state as a saved drawing keeps it, beside the board's picture: enough to put
// the page back as it was, nothing of its history.
struct Drawing {
    PageKind page = PageKind::Models;
    QString code; // the code box's text
    std::int16_t lato = 0; // 0: the free page before its first GRIGLIA
    std::int16_t x = 0; // the turtle's place and heading
    std::int16_t y = 0;
    Heading heading = Heading::Right;
    bool anticlockwise = true; // the rotation picture shown
    QString selector; // the rotation selector's text
    std::int16_t modello = 0; // the model page's model shown, 1 to 25; 0 for none
    friend bool operator==(const Drawing &, const Drawing &) = default;
};

} // namespace guscino::models
