#include "voice/spoken.h"

#include <QCoreApplication>

#include <array>

namespace guscino::voice {

namespace {

QString translated(const char *source)
{
    return QCoreApplication::translate("Guscino", source);
}

// In the order of Control.
constexpr std::array<const char *, controlCount> controlTexts {
    //: Said aloud when the child points at the button F.
    QT_TRANSLATE_NOOP("Guscino", "Avanza e disegna"),
    //: Said aloud when the child points at the button f (forward without drawing).
    QT_TRANSLATE_NOOP("Guscino", "Avanza senza disegnare"),
    //: Said aloud when the child points at the button C.
    QT_TRANSLATE_NOOP("Guscino", "Cancella la linea"),
    //: Said aloud when the child points at RUOTA (turn).
    QT_TRANSLATE_NOOP("Guscino", "Gira"),
    //: Said aloud when the child points at the list that holds + and -.
    QT_TRANSLATE_NOOP("Guscino", "Scegli da che parte girare: più a sinistra, meno a destra"),
    //: Said aloud when the child points at VAI (go).
    QT_TRANSLATE_NOOP("Guscino", "Vai: la tartaruga esegue il codice"),
    //: Said aloud when the child points at CANCELLA IL CODICE.
    QT_TRANSLATE_NOOP("Guscino", "Cancella il codice, il disegno resta"),
    //: Said aloud when the child points at the code box.
    QT_TRANSLATE_NOOP("Guscino", "Qui c'è il codice"),
    //: Said aloud when the child points at FINE (end).
    QT_TRANSLATE_NOOP("Guscino", "Fine: chiudi il programma"),
    //: Said aloud when the child points at DISEGNO DA SOLO.
    QT_TRANSLATE_NOOP("Guscino", "Disegna da solo"),
    //: Said aloud when the child points at INDIETRO (back to the models).
    QT_TRANSLATE_NOOP("Guscino", "Torna ai modelli"),
    //: Said aloud when the child points at CLICCA QUI.
    QT_TRANSLATE_NOOP("Guscino", "Per avere un modello, clicca qui"),
    //: Said aloud when the child points at HELP.
    QT_TRANSLATE_NOOP("Guscino", "Aiuto: la tartaruga disegna il modello un passo alla volta"),
    //: Said aloud when the child points at the speed button +.
    QT_TRANSLATE_NOOP("Guscino", "Più veloce"),
    //: Said aloud when the child points at the speed button -.
    QT_TRANSLATE_NOOP("Guscino", "Più lento"),
    //: Said aloud when the child points at STOP.
    QT_TRANSLATE_NOOP("Guscino", "Ferma il disegno"),
    //: Said aloud when the child points at AGGIORNA.
    QT_TRANSLATE_NOOP("Guscino", "Aggiorna: la lavagna torna pulita"),
    //: Said aloud when the child points at GRIGLIA.
    QT_TRANSLATE_NOOP("Guscino", "Griglia: disegna i quadretti"),
    //: Said aloud when the child points at the list of the squares' sizes.
    QT_TRANSLATE_NOOP("Guscino", "Scegli quanto sono grandi i quadretti"),
};

} // namespace

QString spokenText(Control control)
{
    return translated(controlTexts[static_cast<std::size_t>(control)]);
}

QString fattoText()
{
    //: Said aloud when VAI or CLICCA QUI has run all its commands (done).
    return translated(QT_TRANSLATE_NOOP("Guscino", "Fatto"));
}

QString bravoText()
{
    //: Said aloud when the child's drawing matches the model.
    return translated(QT_TRANSLATE_NOOP("Guscino", "Bravo!"));
}

QString undoWord()
{
    //: The word a voice says when a command is taken back (undo).
    return translated(QT_TRANSLATE_NOOP("Guscino", "annulla"));
}

QString redoWord()
{
    //: The word a voice says when a command taken back is done again (redo).
    return translated(QT_TRANSLATE_NOOP("Guscino", "rifai"));
}

QString modelText(int number, const QString &name)
{
    if (number <= 0)
        return name;
    //: Said aloud when a model is shown: its number and its name.
    return translated(QT_TRANSLATE_NOOP("Guscino", "Modello %1: %2")).arg(number).arg(name);
}

QString greetingText(bool modelPage)
{
    if (modelPage) {
        //: Said aloud at start on the model page; CLICCA QUI is the button's caption.
        return translated(QT_TRANSLATE_NOOP("Guscino", "Ciao! Premi CLICCA QUI per avere un modello."));
    }
    //: Said aloud at start on the free drawing page.
    return translated(QT_TRANSLATE_NOOP("Guscino", "Ciao! Scegli la griglia e disegna."));
}

QString noVoiceText()
{
    //: Tool tip of the greyed menu entry "Voce": no speech engine on this computer.
    return translated(QT_TRANSLATE_NOOP("Guscino", "Nessuna voce installata"));
}

QString noVoiceInLanguageText()
{
    //: Tool tip of the greyed menu entry "Voce": the speech engine has no voice for the language shown.
    return translated(QT_TRANSLATE_NOOP("Guscino", "Nessuna voce in questa lingua"));
}

} // namespace guscino::voice
