#pragma once

#include "models/modelcatalogue.h"
#include "models/stars.h"

#include <QDialog>
#include <QImage>
#include <QSize>

#include <functional>

class QListWidget;
class QPlainTextEdit;

namespace guscino::ui {

// The picture of a model as the upper board shows it, `board` pixels large: drawn by the
// page's own engine on a board of its own, grid, start dot and model green.
QImage modelPicture(const QString &program, QSize board);
// A thumbnail is a part of the board's size on the screen: on a screen of twice the
// density every pixel of the board stays.
inline constexpr int thumbnailDivisor = 2;
// The size, in the screen's logical pixels, of a thumbnail of a board of `board` pixels.
QSize thumbnailSize(QSize board);
// The thumbnail of a board's picture for a screen of `ratio` device pixels to the logical
// one, shrunk by nearest neighbour: every pixel of it is one pixel of the board.
QImage modelThumbnail(const QImage &picture, qreal ratio);

// The model chooser: a thumbnail of every model of the catalogue with its number, its
// name and its star, the one on the upper board marked, and the files that were skipped
// with their reasons. A click, or the arrow keys and Return, choose a model; Escape
// closes it with nothing chosen. Shown with open(); it deletes itself when closed.
class ModelChooser final : public QDialog {
    Q_OBJECT

public:
    // `shown` is the number of the model on the upper board, 0 when none; `stars` may be
    // null (no stars at all). The thumbnails are drawn when they come into view. Only the
    // models `offered` takes are listed, each with its number in the catalogue.
    ModelChooser(QWidget *parent, const models::ModelCatalogue &catalogue, int shown,
        const models::Stars *stars, QSize board, const std::function<bool(int number)> &offered = {});

    QListWidget *list() const { return m_list; }
    QPlainTextEdit *skipped() const { return m_skipped; }

    // What a screen reader says of model `number`: "modello 3 di 27, La casetta, fatto".
    static QString spokenEntry(int number, int count, const QString &name, bool star);

Q_SIGNALS:
    void chosen(int number);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int row);

    QListWidget *m_list = nullptr;
    QPlainTextEdit *m_skipped = nullptr;
    bool m_done = false;
};

} // namespace guscino::ui
