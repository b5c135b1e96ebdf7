#pragma once

#include <QObject>

#include <memory>

namespace guscino::ui {

class ModelWindow;

// The program's two pages and the way between them. The model page exists from the start;
// the free drawing page will be made at its first showing. FINE on either page, or closing
// either by its frame, ends the program at once, also in the middle of a guided replay.
class Shell final : public QObject {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    // Load, then the first display, centred: the first Resize prepares both boards.
    void start();
    // Ends the program: nothing more runs, not even a replay waiting between two steps.
    void end();

    ModelWindow *modelWindow() const { return m_model.get(); }

Q_SIGNALS:
    void ended();

private:
    std::unique_ptr<ModelWindow> m_model;
    bool m_ending = false;
};

} // namespace guscino::ui
