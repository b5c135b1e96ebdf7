#pragma once

#include "models/page.h"

namespace guscino::models {

// The free drawing page beyond the engine: GRIGLIA, which reads the grid size the child
// typed or chose and prepares the board with it.
class FreePage final : public Page {
    Q_OBJECT

public:
    explicit FreePage(PageLinks links);

    // The window's Load, at the page's first showing.
    void load() { m_engine.load(); }
    // GRIGLIA with the grid selector's text, read as its leading number rounded to the
    // nearest whole (ties to even). A size that gives no board (empty text, no number, 0
    // or less, too large for the board) leaves the board, lato and the turtle as they
    // were and tells the child which sizes work. True when the board was prepared.
    bool griglia(const QString &text);

    // The message for an unusable grid size.
    QString sizeMessage() const;

private:
    MessageBox &m_messages;
};

} // namespace guscino::models
