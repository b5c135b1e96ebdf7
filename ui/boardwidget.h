#pragma once

#include "board/imageboard.h"
#include "engine/controls.h"
#include "ui/layout.h"
#include "ui/texts.h"

#include <QFrame>
#include <QImage>
#include <QTimer>

#include <array>
#include <functional>

class QKeyEvent;

class QLabel;

namespace guscino::ui {

// A board as a window shows it: a 2-pixel sunken frame around a drawing area that copies
// the board's QImage to the screen. The image is the only record of the strokes, so they
// survive the window being covered, minimised or hidden. At a larger scale the image stays
// at 1× (what is saved, printed and taken back does not change) and each of its pixels is
// shown as a block, the frame too. A finger or the left button held still on the
// drawing area for `longPressMs` opens its menu as the right button does: many
// interactive whiteboards have no right button.
class BoardWidget final : public QFrame, public Scaled {
    Q_OBJECT

public:
    static constexpr int longPressMs = 800;

    // `outer` is the whole control with its frame; the drawing area is 4 pixels smaller.
    BoardWidget(QWidget *parent, const char *name, QRect outer, Text accessibleName);

    ImageBoard &board() { return m_board; }
    // The drawing area, which takes the keyboard focus and holds the markers.
    QWidget *canvas() const { return m_canvas; }
    // Keys pressed while the drawing area has the focus; the handler says whether it
    // used the key.
    void setKeyHandler(std::function<bool(QKeyEvent *)> handler) { m_keys = std::move(handler); }
    // What a screen reader is told the board shows, asked afresh each time.
    void setDescriber(std::function<QString()> describe) { m_describe = std::move(describe); }
    QString description() const { return m_describe ? m_describe() : QString(); }
    // What the board shows may have changed: once it has stood still for a moment, a
    // screen reader is told of a new description, once, however many commands led there.
    void noteChange();

    void setScale(Scale scale, QRect place) override;
    Scale scale() const { return m_scale; }
    // The 1× place of the drawing area in the page's grid.
    QPoint canvasOrigin() const { return m_canvasOrigin; }
    // The drawing area's pixels that show `boardRect`, a rectangle of the board's image.
    QRect onCanvas(QRect boardRect) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Canvas;
    ImageBoard m_board;
    QWidget *m_canvas;
    Scale m_scale;
    QPoint m_canvasOrigin;
    QPoint m_origin; // the whole control's 1× place
    QFrame *m_frameAtOne = nullptr; // draws the 1× frame that a larger scale enlarges
    std::function<bool(QKeyEvent *)> m_keys;
    std::function<QString()> m_describe;
    QTimer m_settle;
    QString m_told; // the description a screen reader was last told of
};

// The four turtle markers, pictures laid over a board's drawing area. A long VAI moves
// them tens of thousands of times without letting the window repaint in between, so the
// widgets follow the engine once per pass of the event loop rather than at every move.
class MarkerLayer final : public QObject, public Markers {
    Q_OBJECT

public:
    explicit MarkerLayer(BoardWidget *board);

    void move(int index, std::int16_t left, std::int16_t top) override;
    void setVisible(int index, bool visible) override;

    QLabel *picture(int index) const { return m_pictures.at(static_cast<std::size_t>(index)); }
    // Brings the widgets up to date now.
    void apply();
    // The markers at `scale` on a drawing area whose 1× place begins at `canvasOrigin`.
    void setScale(Scale scale, QPoint canvasOrigin);
    // Called each time the widgets have been brought up to date.
    void setAppliedListener(std::function<void()> listener) { m_applied = std::move(listener); }

private:
    void schedule();

    Scale m_scale;
    QPoint m_canvasOrigin;
    QSize m_size; // a marker's, at 1×
    struct Wanted {
        QPoint place;
        bool visible = false;
    };
    std::array<QLabel *, 4> m_pictures {};
    std::array<Wanted, 4> m_wanted {};
    bool m_scheduled = false;
    std::function<void()> m_applied;
};

} // namespace guscino::ui
