#include "ui/signcombo.h"

#include <QKeyEvent>

namespace guscino::ui {

namespace {

// The keys with which a closed combo box steps through its list.
bool choosesFromList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// Sets a flag for the time of one call of the base class's handler.
class Typing {
public:
    explicit Typing(bool &flag)
        : m_flag(flag)
        , m_was(flag)
    {
        m_flag = true;
    }
    ~Typing() { m_flag = m_was; }
    Typing(const Typing &) = delete;
    Typing &operator=(const Typing &) = delete;

private:
    bool &m_flag;
    bool m_was;
};

} // namespace

SignCombo::SignCombo(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_typing)
            Q_EMIT chosenFromList();
    });
}

void SignCombo::keyPressEvent(QKeyEvent *event)
{
    if (choosesFromList(event->key())) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const Typing typing(m_typing);
    QComboBox::keyPressEvent(event);
}

void SignCombo::focusOutEvent(QFocusEvent *event)
{
    const Typing typing(m_typing);
    QComboBox::focusOutEvent(event);
}

} // namespace guscino::ui
