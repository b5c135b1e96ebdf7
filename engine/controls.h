#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace guscino {

// The controls of a page that the engine acts on, reduced to what it needs of them. The
// engine keeps the state of the markers itself (the heading is the visible one) and only
// tells the page what to show; the texts of the selector and the code box belong to the
// page, because the child can type into them at any time.

// The four turtle markers img(0) … img(3), small pictures laid over the board. Index i is
// the heading it shows: 0 up, 1 down, 2 right, 3 left.
class Markers {
public:
    virtual ~Markers() = default;
    // Places marker `index` with its top-left corner at (left, top), in board pixels.
    virtual void move(int index, std::int16_t left, std::int16_t top) = 0;
    virtual void setVisible(int index, bool visible) = 0;
};

// The two pictures beside the rotation selector that show which way RUOTA will turn.
class Indicators {
public:
    virtual ~Indicators() = default;
    virtual void setAntiVisible(bool visible) = 0; // imgAnti, "+"
    virtual void setOrarioVisible(bool visible) = 0; // imgOrario, "-"
};

// The editable rotation selector cmbRuota. Setting its text from the program must not
// run its Click handler.
class Selector {
public:
    virtual ~Selector() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

// The code box txtVai, where every command given by button is written as its letter.
class CodeBox {
public:
    virtual ~CodeBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    // Appends one letter at the end of the text, wherever the caret stands. Called once
    // per recorded command, so it must not rebuild the whole text.
    virtual void append(QChar letter) = 0;
};

} // namespace guscino
