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
    m_combo->setEditText(text);
}

QString PlainTextCodeBox::text() const
{
    return m_edit->toPlainText();
}

void PlainTextCodeBox::setText(const QString &text)
{
    const QScopedValueRollback writing(m_writing, true);
    m_edit->setPlainText(text);
}

void PlainTextCodeBox::append(QChar letter)
{
    const QScopedValueRollback writing(m_writing, true);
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
    // Only the page's own call goes: the box's other connections are Qt's, among them
    // the one through which the cache of accessible interfaces hears of the box's end.
    // Without it, the box's interface would stay in the cache under the box's address,
    // and Qt would hand it, with no widget behind it, to the next object made there.
    if (m_box) {
        QObject::disconnect(m_closed);
        delete m_box;
    }
}

void DialogMessageBox::show(const QString &text, std::function<void()> closed)
{
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, m_owner);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_closed = QObject::connect(box, &QMessageBox::finished, box, [this, closed = std::move(closed)] {
        if (m_heardClosed)
            m_heardClosed();
        if (closed)
            closed();
    });
    m_box = box;
    box->open();
    if (m_opened)
        m_opened(text);
}

} // namespace guscino::ui
