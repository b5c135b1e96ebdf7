#pragma once

#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <cmath>
#include <iterator>
#include <memory>

namespace guscino::test {

enum class Font { None, Verdana, MsSansSerif };

// One control of a page as it must look: place and size in twips, caption, colours, font,
// visibility at start and tooltip.
struct ControlRow {
    const char *name;
    int left, top, width, height; // twips
    const char *caption; // nullptr: not a text control
    QColor back; // invalid: not checked (transparent or system)
    QColor fore; // invalid: the system's
    Font font;
    double points;
    bool bold;
    bool italic;
    bool shown;
    const char *toolTip;
};

inline const QColor none;
inline const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0), darkGreen(0, 64, 0);

inline QString captionOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

// Checks one control of a live window against its row.
inline void checkControl(QWidget *window, const ControlRow &r)
{
    auto *w = window->findChild<QWidget *>(QString::fromLatin1(r.name), Qt::FindDirectChildrenOnly);
    QVERIFY2(w, r.name);

    QCOMPARE(w->geometry(), QRect(r.left / 15, r.top / 15, r.width / 15, r.height / 15));
    if (r.caption)
        QCOMPARE(captionOf(w), QString::fromUtf8(r.caption));
    QCOMPARE(w->toolTip(), QString::fromUtf8(r.toolTip));
    QCOMPARE(w->isVisible(), r.shown);

    if (r.font != Font::None) {
        QVERIFY2(r.font == Font::Verdana ? isVerdana(w->font()) : isMsSansSerif(w->font()),
            qPrintable(QFontInfo(w->font()).family()));
        QCOMPARE(w->font().pixelSize(), int(std::lround(r.points * 96 / 72)));
        QCOMPARE(w->font().bold(), r.bold);
        QCOMPARE(w->font().italic(), r.italic);
    }
    if (!r.shown)
        w->show(); // to look at its colours
    if (r.back.isValid()) {
        // Inside the border, clear of captions; a board's middle, clear of the markers.
        const QPoint inside = qobject_cast<QLabel *>(w) ? QPoint(2, 2)
            : qobject_cast<QAbstractButton *>(w)        ? QPoint(4, 4)
                                                        : w->rect().center() + QPoint(5, 5);
        QCOMPARE(QColor(renderedPixel(w, inside)), r.back);
    }
    if (r.fore.isValid())
        QVERIFY2(rendersColour(w, r.fore), "text in its own colour");
    if (qobject_cast<QAbstractButton *>(w)) {
        // Inside the 2-pixel border, whose dark edge would pass for a caption.
        const QImage face = w->grab().toImage().copy(w->rect().adjusted(3, 3, -3, -3));
        bool black = false;
        for (int y = 0; y < face.height() && !black; ++y)
            for (int x = 0; x < face.width() && !black; ++x)
                black = colourDistance(face.pixel(x, y), Qt::black) <= 120;
        QVERIFY2(black, "black caption");
    }
}

// One row of a _data() table per control.
template <std::size_t N> void addControlRows(const ControlRow (&rows)[N])
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(rows[i].name) << int(i);
}

// A page window after its Load and first display, ready for a test.
template <typename Window> std::unique_ptr<Window> shownWindow()
{
    auto window = std::make_unique<Window>();
    window->load();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    settle();
    return window;
}

// The names of the window's own controls that `names` lists, topmost first as they stack.
inline QStringList stackingOf(QWidget *window, const QStringList &names)
{
    QStringList stacking;
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (names.contains((*it)->objectName()))
            stacking << (*it)->objectName();
    }
    return stacking;
}

// The name of the page control that has the focus: a board's drawing area and a combo
// box's line edit stand for their control.
inline QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QString();
    if (w->objectName().endsWith(QStringLiteral("-area")))
        return w->objectName().chopped(5);
    if (w->objectName().isEmpty() && w->parentWidget())
        return w->parentWidget()->objectName();
    return w->objectName();
}

// Walks the Tab order from the focused control and gives the controls it meets.
inline QStringList tabWalk(int steps)
{
    QStringList walked {focusedControl()};
    for (int i = 1; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedControl();
    }
    return walked;
}

} // namespace guscino::test
