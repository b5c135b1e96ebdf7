#pragma once

#include "engine/controls.h"
#include "models/page.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QWidget;

namespace guscino::ui {

// The engine's view of a page's widgets. Each adapter is owned by the page window.

class ComboSelector final : public Selector {
public:
    explicit ComboSelector(QComboBox *combo)
        : m_combo(combo)
    { }
    QString text() const override;
    // Sets the text without raising the selector's Click (Qt's `activated`).
    void setText(const QString &text) override;

private:
    QComboBox *m_combo;
};

class PlainTextCodeBox final : public CodeBox {
public:
    explicit PlainTextCodeBox(QPlainTextEdit *edit)
        : m_edit(edit)
    { }
    QString text() const override;
    void setText(const QString &text) override;
    // Inserts at the end of the document and puts the caret after the new letter, so the
    // child sees the program grow.
    void append(QChar letter) override;
    // True while the program itself writes the box: any other change is the child's typing.
    bool writing() const { return m_writing; }

private:
    QPlainTextEdit *m_edit;
    bool m_writing = false;
};

class PictureIndicators final : public Indicators {
public:
    PictureIndicators(QLabel *anti, QLabel *orario)
        : m_anti(anti)
        , m_orario(orario)
    { }
    void setAntiVisible(bool visible) override;
    void setOrarioVisible(bool visible) override;

private:
    QLabel *m_anti;
    QLabel *m_orario;
};

// The message with its OK button, modal to its page and opened with open(), so that no
// event loop runs inside the handler that shows it; its caption is the application's
// title. A message still open when its page goes is closed without telling anyone.
class DialogMessageBox final : public MessageBox {
public:
    explicit DialogMessageBox(QWidget *owner)
        : m_owner(owner)
    { }
    ~DialogMessageBox() override;
    DialogMessageBox(const DialogMessageBox &) = delete;
    DialogMessageBox &operator=(const DialogMessageBox &) = delete;
    void show(const QString &text, std::function<void()> closed) override;
    // Who hears of each message as it opens and as it closes (a voice reads it aloud).
    void setListener(std::function<void(const QString &)> opened, std::function<void()> closed)
    {
        m_opened = std::move(opened);
        m_closed = std::move(closed);
    }

private:
    QWidget *m_owner;
    std::function<void(const QString &)> m_opened;
    std::function<void()> m_closed;
    QPointer<QMessageBox> m_box;
};

} // namespace guscino::ui
