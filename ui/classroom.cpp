/*
 * Keeps one Classroom for the whole program, handed out read-only; setting a class list replaces
 * it whole and so clears the chosen child.
 */
#include "ui/classroom.h"

namespace guscino::ui {

namespace {

Classroom &shared()
{
    static Classroom one;
    return one;
}

} // namespace

const Classroom &classroom()
{
    return shared();
}

void setClassList(const QStringList &names, const QString &folder)
{
    shared() = Classroom {names, folder, QString()};
}

void setChosenChild(const QString &name)
{
    Q_ASSERT(name.isEmpty() || shared().names.contains(name));
    shared().child = name;
}

} // namespace guscino::ui
