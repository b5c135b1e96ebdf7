#pragma once

#include <QString>
#include <QStringList>

namespace guscino::ui {

// The child at the machine, when the class list names one: whose stars, last works and
// drawings these are. Empty while no name is chosen, and always without a class list:
// then everything is the account's, as it has always been.
struct Classroom {
    QStringList names; // the class list, in its order; empty: no list
    QString folder; // the class folder (`cartella`), empty when not set
    QString child; // the name chosen, empty: none yet
};

const Classroom &classroom();
void setClassList(const QStringList &names, const QString &folder);
void setChosenChild(const QString &name); // a name of the list, or empty for none

} // namespace guscino::ui
