#pragma once

#include <QString>

class QObject;

namespace guscino::ui {

// Every text the pages show is written in Italian in the source and looked up in the
// chosen language's catalogue under this one context. The words of the file formats and
// the command letters never go through it.
inline constexpr char textContext[] = "Guscino";

// A text of the program as the source writes it, found by lupdate through
// QT_TRANSLATE_NOOP("Guscino", …), or QT_TRANSLATE_NOOP3 with a note that tells two
// meanings of the same Italian words apart.
struct Text {
    constexpr Text() = default;
    constexpr Text(const char *italian, const char *disambiguation = nullptr)
        : source(italian)
        , note(disambiguation)
    { }
    const char *source = nullptr;
    const char *note = nullptr;
};

// The text in the language of the moment.
QString translated(Text text);

// The name of a model in the language of the moment: the built-in models' names are
// texts of the program under the context "Modelli"; a teacher's own name is shown as
// written. Files keep the name as written, so that they read the same in any language.
QString modelName(const QString &name);

// ButtonName is a button's accessible name: its caption without the blanks around it.
enum class TextRole : quint8 { Text, ToolTip, AccessibleName, WindowTitle, ButtonName };

// Shows `text` (with %1 replaced by `argument`, when given) as `role` of `target`, now
// and again each time retranslate() reaches it.
void showText(QObject *target, TextRole role, Text text, const QString &argument = QString());

// Shows every text that showText() gave `root` or an object under it in the language
// of the moment.
void retranslate(QObject *root);

} // namespace guscino::ui
