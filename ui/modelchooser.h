#pragma once

#include "models/modelcatalogue.h"
#include "models/stars.h"

#include <QDialog>
#include <QImage>
#include <QSize>

class QListWidget;
class QPlainTextEdit;

namespace guscino::ui {

// The picture of a model as the upper board shows it, `board` pixels large: drawn by the
// page's own engine on a board of its own, grid, start dot and model green.
QImage modelPicture(const QString &program, QSize board);

// The model chooser: a thumbnail of every model of the catalogue with its number, its
// name and its star, the one on the upper board marked, and the files that were skipped
// with their reasons. A click, or the arrow keys and Return, choose a model; Escape
// closes it with nothing chosen. Shown with open(); it deletes itself when closed.
class ModelChooser final : public QDialog {
    Q_OBJECT

public:
    // `shown` is the number of the model on the upper board, 0 when none; `stars` may be
    // null (no stars at all). The thumbnails are drawn when they come into view.
    ModelChooser(QWidget *parent, const models::ModelCatalogue &catalogue, int shown,
        const models::Stars *stars, QSize board);

    QListWidget *list() const { return m_list; }
    QPlainTextEdit *skipped() const { return m_skipped; }

    // What a screen reader says of model `number`: "modello 3 di 27, La casetta, fatto".
    static QString spokenEntry(int number, int count, const QString &name, bool star);

Q_SIGNALS:
    void chosen(int number);

private:
    void choose(int row);

    QListWidget *m_list = nullptr;
    QPlainTextEdit *m_skipped = nullptr;
    bool m_done = false;
};

} // namespace guscino::ui
