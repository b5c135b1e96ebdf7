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
    connect(&m_resting, &QTimer::timeout, this, [this] { say(m_pointed); });
}

void SpokenControls::add(QWidget *control, voice::Control spoken)
{
    if (control == nullptr)
        return;
    m_controls.emplace_back(control, spoken);
    control->installEventFilter(this);
}

void SpokenControls::add(QWidget *control, const QString &spoken)
{
    if (control == nullptr)
        return;
    m_controls.emplace_back(control, spoken);
    control->installEventFilter(this);
}

void SpokenControls::say(const Spoken &spoken)
{
    std::visit([this](const auto &what) { m_speaker.pointedAt(what); }, spoken);
}

const SpokenControls::Spoken *SpokenControls::spokenOf(QObject *widget) const
{
    for (const auto &[control, spoken] : m_controls) {
        if (control == widget)
            return &spoken;
    }
    return nullptr;
}

bool SpokenControls::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (const Spoken *spoken = spokenOf(watched)) {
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
        if (const Spoken *spoken = spokenOf(watched)) {
            m_resting.stop();
            say(*spoken);
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace guscino::ui
