/*
 * Shows translated texts on objects and can show them again after a change of language. showText()
 * stores the untranslated source, note and argument in a property of the target, then show() looks
 * the text up and writes it where it is seen. retranslate() walks an object tree and repeats
 * show() from what was stored, so no list of targets is held here.
 */
#include "ui/texts.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace guscino::ui {
namespace {

// What showText() keeps on its target, one property per role: the source, the note and
// the argument, so that a change of language can show the text again.
const char *keptIn(TextRole role)
{
    switch (role) {
    case TextRole::Text: return "guscinoText";
    case TextRole::ToolTip: return "guscinoToolTip";
    case TextRole::AccessibleName: return "guscinoAccessibleName";
    case TextRole::WindowTitle: return "guscinoWindowTitle";
    case TextRole::ButtonName: return "guscinoButtonName";
    }
    return "guscinoText";
}

const char *shownIn(TextRole role)
{
    switch (role) {
    case TextRole::Text: return "text";
    case TextRole::ToolTip: return "toolTip";
    case TextRole::AccessibleName: return "accessibleName";
    case TextRole::WindowTitle: return "windowTitle";
    case TextRole::ButtonName: return "accessibleName";
    }
    return "text";
}

// AccessibleName and ButtonName write the same property; on an object that keeps both,
// retranslate() leaves the ButtonName text, which comes later here.
constexpr TextRole roles[] = {
    TextRole::Text, TextRole::ToolTip, TextRole::AccessibleName, TextRole::WindowTitle, TextRole::ButtonName};

void show(QObject *target, TextRole role, const QStringList &kept)
{
    const QByteArray source = kept.value(0).toUtf8();
    const QByteArray note = kept.value(1).toUtf8();
    QString text = QCoreApplication::translate(
        textContext, source.constData(), kept.value(1).isEmpty() ? nullptr : note.constData());
    // A third entry exists only when an argument was given: with "Pagina %1", an empty note and
    // "3", the first is looked up, then %1 becomes 3.
    if (kept.size() > 2)
        text = text.arg(kept.at(2));
    if (role == TextRole::ButtonName)
        text = text.trimmed();
    target->setProperty(shownIn(role), text);
}

} // namespace

QString modelName(const QString &name)
{
    const QByteArray source = name.toUtf8();
    return QCoreApplication::translate("Modelli", source.constData());
}

QString translated(Text text)
{
    if (text.source == nullptr)
        return {};
    return QCoreApplication::translate(textContext, text.source, text.note);
}

void showText(QObject *target, TextRole role, Text text, const QString &argument)
{
    QStringList kept {QString::fromUtf8(text.source), QString::fromUtf8(text.note)};
    // An empty argument that is not null is kept too, and replaces %1 with nothing.
    if (!argument.isNull())
        kept.append(argument);
    target->setProperty(keptIn(role), kept);
    show(target, role, kept);
}

void retranslate(QObject *root)
{
    QList<QObject *> objects = root->findChildren<QObject *>();
    // findChildren() descends through all levels but leaves out root itself.
    objects.prepend(root);
    for (QObject *object : objects) {
        for (const TextRole role : roles) {
            const QVariant kept = object->property(keptIn(role));
            if (kept.isValid())
                show(object, role, kept.toStringList());
        }
    }
}

} // namespace guscino::ui
