#include "ui/shell.h"

#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include <QCoreApplication>

namespace guscino::ui {

Shell::Shell(models::Clock *clock, models::Timer *timer)
    : m_model(std::make_unique<ModelWindow>(clock, timer))
{
    connect(m_model.get(), &PageWindow::endRequested, this, &Shell::end);
    connect(m_model.get(), &PageWindow::switchRequested, this, &Shell::showFreePage);
}

Shell::~Shell() = default;

void Shell::start()
{
    m_model->load();
    m_model->centreOnScreen();
    m_model->show();
}

void Shell::showFreePage()
{
    if (m_ending)
        return;
    m_model->hide();
    if (!m_free) {
        m_free = std::make_unique<FreeWindow>();
        connect(m_free.get(), &PageWindow::endRequested, this, &Shell::end);
        connect(m_free.get(), &PageWindow::switchRequested, this, &Shell::showModelPage);
        m_free->load();
        m_free->centreOnScreen();
    }
    m_free->show();
}

void Shell::showModelPage()
{
    if (m_ending)
        return;
    m_free->hide();
    m_model->show();
}

void Shell::end()
{
    if (m_ending)
        return;
    m_ending = true;
    m_model->page().end();
    m_model->hide();
    if (m_free)
        m_free->hide();
    // The replay's timer is stopped above, so nothing of the program runs any more.
    QCoreApplication::exit(0);
}

} // namespace guscino::ui
