#include "ui/accessibility.h"

#include "ui/texts.h"

#include "ui/boardwidget.h"
#include "ui/pagewindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace guscino::ui {

namespace {

// A combo box read by its name (the widget's accessible name) and its value (the text it
// shows), where Qt on Linux gives its text as its name.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    { }
    QString text(QAccessible::Text t) const override
    {
        auto *combo = static_cast<QComboBox *>(widget());
        if (t == QAccessible::Name && !combo->accessibleName().isEmpty())
            return combo->accessibleName();
        if (t == QAccessible::Name)
            return combo->currentText();
        if (t == QAccessible::Value)
            return combo->currentText();
        return QAccessibleWidget::text(t);
    }
};

// The information link: a link, named by its address, that can be opened.
class Link final : public QAccessibleWidget {
public:
    explicit Link(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }
    QString text(QAccessible::Text t) const override
    {
        auto *label = static_cast<QLabel *>(widget());
        if (t == QAccessible::Name || t == QAccessible::Value)
            return label->text();
        if (t == QAccessible::Description)
            return translated(QT_TRANSLATE_NOOP("Guscino", "apre la pagina delle informazioni"));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QDesktopServices::openUrl(QUrl(static_cast<QLabel *>(widget())->text()));
    }
};

// A board's drawing area, which says where the turtle stands and how much is drawn.
class Board final : public QAccessibleWidget {
public:
    explicit Board(QWidget *canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<BoardWidget *>(widget()->parentWidget())->description();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (qobject_cast<PageWindow *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Asked as each widget is made, before its name is set: chosen by class alone.
    if (className == QLatin1String("QComboBox"))
        return new NamedComboBox(static_cast<QComboBox *>(widget));
    if (qobject_cast<BoardWidget *>(widget->parentWidget())
        && widget->objectName().endsWith(QLatin1String("-area")))
        return new Board(widget);
    // "Bravo!" is an alert: its appearance is read out as it shows.
    if (className == QLatin1String("guscino::ui::BravoWidget"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == QLatin1String("guscino::ui::LinkLabel"))
        return new Link(static_cast<QLabel *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
}

} // namespace guscino::ui
