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
    // The model page's model shown: its number in the catalogue then, 0 for none or for
    // one from outside the catalogue.
    std::int16_t modello = 0;
    // The model itself, so that it opens as it was when the catalogue has changed since.
    // Both empty in drawings saved before models were kept, and when no model is shown.
    QString modelName;
    QString modelProgram;
    // HELP since the model was shown, so that a copy taken up again earns a star exactly
    // when one drawn in one go would; `guided` when its replay is also on the board (then
    // no "Bravo!" before the next fresh board). False in drawings saved before they were
    // kept.
    bool helped = false;
    bool guided = false;
    friend bool operator==(const Drawing &, const Drawing &) = default;
};

// What came of opening a drawing: opened, or why not.
enum class OpenAnswer {
    Opened,
    NotADrawing, // not a whole drawing of this program, or values the page cannot take
    Newer, // a drawing of a format version newer than this program reads
    Busy, // the page it belongs to is running commands of its own, or shows a message
};

// What the child is told when a drawing is not opened, for every answer but Opened.
QString refusalText(OpenAnswer answer);

} // namespace guscino::models
