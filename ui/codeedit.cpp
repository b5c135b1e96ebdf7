#include "ui/codeedit.h"

#include "ui/texts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace guscino::ui {

namespace {

// No data at all, or data without a single format: what the clipboard gives when nothing
// has been copied. Qt 6.4's text control reads the first format of what it pastes
// without looking whether there is one.
bool isEmpty(const QMimeData *data)
{
    return data == nullptr || data->formats().isEmpty();
}

} // namespace

CodeEdit::CodeEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setWordWrapMode(QTextOption::WrapAnywhere);
    // A program of command letters needs no kerning or ligatures, and shaping a long line
    // again at every key was a third of its cost. Scripts that need shaping still get it.
    QFont letters = font();
    letters.setStyleStrategy(QFont::PreferNoShaping);
    setFont(letters);
    connect(document(), &QTextDocument::contentsChange, this,
        [this](int from, int /*removed*/, int added) { keepLayouts(from, added); });
}

// Qt drops a paragraph's shaped text as soon as it has broken it into lines, and then
// shapes the whole paragraph again to place the cursor and again to draw it: three passes
// over a long one-line program at every key instead of one. Keeping them costs memory
// in proportion to the text, which the document holds anyway.
void CodeEdit::keepLayouts(int from, int added)
{
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + added;
        block = block.next())
        block.layout()->setCacheEnabled(true);
}

void CodeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard entries, in Italian, and the step-by-step run of the program.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction *steps = menu->addAction(
        translated(QT_TRANSLATE_NOOP("Guscino", "Esegui passo passo")), this, &CodeEdit::stepByStepRequested);
    steps->setObjectName(QStringLiteral("passoPasso"));
    steps->setEnabled(!m_stepsAllowed || m_stepsAllowed());
    menu->popup(event->globalPos());
}

bool CodeEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !isEmpty(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// Every way of pasting comes here: Ctrl+V, Shift+Insert, a middle click, the context
// menu and a drop.
void CodeEdit::insertFromMimeData(const QMimeData *source)
{
    if (!isEmpty(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace guscino::ui
