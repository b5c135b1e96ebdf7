#pragma once

#include "engine/controls.h"

#include <QObject>

class QComboBox;
class QLabel;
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

private:
    QPlainTextEdit *m_edit;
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

// The modal message with its OK button; its caption is the application's title.
class DialogMessageBox final : public MessageBox {
public:
    explicit DialogMessageBox(QWidget *owner)
        : m_owner(owner)
    { }
    void show(const QString &text) override;

private:
    QWidget *m_owner;
};

} // namespace guscino::ui
