#pragma once

#include <QString>

#include <cstdint>

namespace guscino::voice {

// The controls a voice describes when the child points at one for half a second or
// reaches it with Tab. The windows say which of their controls is which; what is said is
// one table, spokenText(), beside the captions.
enum class Control : std::uint8_t {
    Draw, // F
    Move, // f
    Erase, // C
    Ruota,
    Selector, // the sign of RUOTA
    Vai,
    CancellaCodice,
    CodeBox,
    Fine,
    DisegnoDaSolo, // the model page's way to the free page
    Indietro, // the free page's way back
    CliccaQui,
    Help,
    Faster, // the replay's "+"
    Slower, // the replay's "-"
    Stop,
    Aggiorna,
    Griglia,
    GridSide, // the free page's list of grid sides
};

inline constexpr int controlCount = static_cast<int>(Control::GridSide) + 1;

// What a voice says of `control`, in the language of the moment.
QString spokenText(Control control);

// The other texts a voice says, in the language of the moment.
QString fattoText(); // VAI or the model request has run all its commands
QString bravoText();
QString undoWord();
QString redoWord();
// A model shown: "Modello 3: Il rettangolo"; `number` 0 for one outside the catalogue,
// whose name alone is said. `name` is already in the language of the moment.
QString modelText(int number, const QString &name);
// At start, on the page the program starts on.
QString greetingText(bool modelPage);
// The greyed "Voce" entry's tool tip.
QString noVoiceText();
QString noVoiceInLanguageText();

} // namespace guscino::voice
