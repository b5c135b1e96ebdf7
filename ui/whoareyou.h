#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QScrollArea;
class QToolButton;

namespace guscino::ui {

// "Chi sei?": the class list as large buttons, each child's name under a picture of
// their own (the same on every machine while the list stays the same), for a child who
// cannot read yet too. A click, a touch, or the arrows or Tab and then Enter or Space
// choose; each button is heard by the child's name.
class WhoAreYou final : public QWidget {
    Q_OBJECT

public:
    // `scale` is the pages' factor (`scala`, or the whiteboard's): the buttons, pictures
    // and letters grow with it as the pages do, as far as the screen has room.
    explicit WhoAreYou(const QStringList &names, qreal scale = 1.0);

    // The buttons in the list's order, and the picture each shows.
    const std::vector<QToolButton *> &buttons() const { return m_buttons; }
    const std::vector<int> &pictures() const { return m_pictures; }
    int columns() const { return m_columns; }
    int buttonSide() const { return m_side; }
    // Full screen at the whiteboard, where the frame does not close it either.
    void setWholeScreen(bool wholeScreen) { m_wholeScreen = wholeScreen; }
    void present();

Q_SIGNALS:
    void chosen(const QString &name);
    void closed(); // by its frame: the program ends, as a page closed by its frame

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::vector<QToolButton *> m_buttons;
    std::vector<int> m_pictures;
    int m_columns = 1;
    int m_side = 0;
    QScrollArea *m_scroll = nullptr;
    bool m_wholeScreen = false;
};

} // namespace guscino::ui
