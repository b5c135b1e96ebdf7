#include "shell.h"

#include "modelwindow.h"

#include <QCoreApplication>

namespace guscino::ui {

Shell::Shell()
    : m_model(std::make_unique<ModelWindow>())
{
    connect(m_model.get(), &PageWindow::endRequested, this, &Shell::end);
}

Shell::~Shell() = default;

void Shell::start()
{
    m_model->load();
    m_model->centreOnScreen();
    m_model->show();
}

void Shell::end()
{
    if (m_ending)
        return;
    m_ending = true;
    m_model->page().end();
    m_model->hide();
    Q_EMIT ended();
    // Leaves every event loop, the nested one of a replay's wait included.
    QCoreApplication::exit(0);
}

} // namespace guscino::ui
