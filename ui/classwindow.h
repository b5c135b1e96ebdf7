#pragma once

#include "models/modelcatalogue.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

class QTableWidget;

namespace guscino::ui {

// "La classe": for the teacher, the class's stars at a glance, one row per child of the
// class list and one column per model of the catalogue, in its order, a star where the
// child finished the model without HELP. Read from the class's stars files when shown
// and every refreshMs while open: a school's file server may tell no one of a change.
class ClassWindow final : public QWidget {
    Q_OBJECT

public:
    ClassWindow(QWidget *parent, const QStringList &names, const QString &classFolder,
        const models::ModelCatalogue &catalogue);

    static constexpr int refreshMs = 3000;
    QTableWidget *table() const { return m_table; }
    // Reads the stars files again and shows what they hold.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showHeaders();

    QStringList m_names;
    QString m_folder;
    QStringList m_programs;
    QStringList m_modelNames;
    QTableWidget *m_table = nullptr;
    QTimer m_refresh;
};

} // namespace guscino::ui
