#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace guscino::test {

// The message a page has open, or null. It stays open, with timers firing, until the test
// answers it: no handler waits for it.
inline QMessageBox *openMessage()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// OK on the open message, as the child would press it; gives its text, empty when none
// was open.
inline QString answerMessage()
{
    QMessageBox *box = openMessage();
    if (!box)
        return QString();
    const QString text = box->text();
    box->button(QMessageBox::Ok)->click();
    return text;
}

} // namespace guscino::test
