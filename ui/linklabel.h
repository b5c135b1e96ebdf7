#pragma once

#include <QLabel>

#include <optional>

namespace guscino::ui {

// The information link's label. It shows itself red and bold while the pointer is on it
// and blue again once the pointer is on the bare page, and a left click on it opens the
// address it shows. A class of its own so that a screen reader can be told it is a link
// from the moment it exists.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    // `parent` is the page: its bare background is where the look goes back to blue.
    LinkLabel(const QString &text, QWidget *parent);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLook(bool pointedAt);

    std::optional<bool> m_pointedAt; // none until the pointer first moves over the page
};

} // namespace guscino::ui
