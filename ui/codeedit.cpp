#include "ui/codeedit.h"

#include "ui/drawingfile.h"
#include "ui/texts.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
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
    if (isEmpty(source))
        return;
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // As the box would paste it, less its NULs; counted before anything is inserted, so
    // that a paste too long leaves the box as it was.
    QString text = source->text();
    text.remove(QChar(u'\0'));
    // A line ended by CR LF becomes one paragraph, one unit of the box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.isEmpty() || !roomFor(text.size()))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool CodeEdit::roomFor(qsizetype added)
{
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1;
    if (length - (cursor.selectionEnd() - cursor.selectionStart()) + added <= maxCodeLength)
        return true;
    Q_EMIT tooLong();
    return false;
}

void CodeEdit::keyPressEvent(QKeyEvent *event)
{
    // What the text control inserts for a key: a paragraph for Return and Enter, printable
    // text (or a tab) typed with no Control, Alt or Meta.
    qsizetype added = 0;
    const QString text = event->text();
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & chords))
        added = 1;
    else if (!text.isEmpty() && (text.front().isPrint() || text.front() == u'\t')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        added = text.size();
    if (added > 0 && !isReadOnly() && !roomFor(added)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QString commit = event->commitString();
    commit.remove(QChar(u'\0'));
    if (!commit.isEmpty() && !roomFor(commit.size()))
        commit.clear();
    if (commit.size() == event->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The text being composed goes on as it was; only what is committed changes.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}

} // namespace guscino::ui
