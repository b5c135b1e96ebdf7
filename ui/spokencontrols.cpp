/*
 * Turns pointer and focus events of registered controls into calls to the speaker. Entering a
 * control notes its spoken value and starts one shared timer; when that runs out, the noted value
 * goes to the speaker. Focus by Tab or Backtab skips the wait. The events still go on to the
 * controls.
 */
#include "ui/spokencontrols.h"

#include "voice/speaker.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace guscino::ui {

SpokenControls::SpokenControls(QObject *parent, voice::Speaker &speaker)
    : QObject(parent)
    , m_speaker(speaker)
{
    m_resting.setSingleShot(true);
    m_resting.setInterval(pointMs);
    connect(&m_resting, &QTimer::timeout, this, [this] { m_speaker.pointedAt(m_pointed); });
}

void SpokenControls::add(QWidget *control, voice::Control spoken)
{
    if (control == nullptr)
        return;
    m_controls.emplace_back(control, spoken);
    control->installEventFilter(this);
}

// The pointer leads into m_controls, so a later add() may invalidate it; a deleted control's
// QPointer is null and matches nothing.
voice::Control *SpokenControls::spokenOf(QObject *widget)
{
    for (auto &[control, spoken] : m_controls) {
        if (control == widget)
            return &spoken;
    }
    return nullptr;
}

bool SpokenControls::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (const voice::Control *spoken = spokenOf(watched)) {
            m_pointed = *spoken;
            m_resting.start();
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide: m_resting.stop(); break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            break;
        if (const voice::Control *spoken = spokenOf(watched)) {
            // Otherwise a rest already begun would speak afterwards too.
            m_resting.stop();
            m_speaker.pointedAt(*spoken);
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace guscino::ui
