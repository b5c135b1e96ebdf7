/*
 * Adapters that let the engine read and write a page's widgets through plain interfaces, and a
 * message box that reports its closing through callbacks instead of blocking.
 */
#include "ui/pagecontrols.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>

namespace guscino::ui {

QString ComboSelector::text() const
{
    return m_combo->currentText();
}

void ComboSelector::setText(const QString &text)
{
    // Takes effect only on an editable combo box; Qt ignores the call on any other.
    m_combo->setEditText(text);
}

QString PlainTextCodeBox::text() const
{
    return m_edit->toPlainText();
}

void PlainTextCodeBox::setText(const QString &text)
{
    // textChanged fires inside setPlainText, so the flag must already be up for its slots; the
    // rollback restores it on return.
    const QScopedValueRollback writing(m_writing, true);
    m_edit->setPlainText(text);
}

void PlainTextCodeBox::append(QChar letter)
{
    const QScopedValueRollback writing(m_writing, true);
    // A separate cursor leaves the child's selection unreplaced: "FF" plus '+' gives "FF+"
    // wherever the caret was.
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(letter));
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

void PictureIndicators::setAntiVisible(bool visible)
{
    m_anti->setVisible(visible);
}

void PictureIndicators::setOrarioVisible(bool visible)
{
    m_orario->setVisible(visible);
}

DialogMessageBox::~DialogMessageBox()
{
    if (m_box) {
        // Disconnected first, so deletion cannot run the finished handler, which uses this object.
        m_box->disconnect();
        delete m_box;
    }
}

void DialogMessageBox::show(const QString &text, std::function<void()> closed)
{
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, m_owner);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [this, closed = std::move(closed)] {
        // The listener hears first, since the caller's callback may open another message.
        if (m_closed)
            m_closed();
        if (closed)
            closed();
    });
    m_box = box;
    box->open();
    if (m_opened)
        m_opened(text);
}

} // namespace guscino::ui
