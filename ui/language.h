#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <span>

namespace guscino::ui {

// A language the program speaks, by its code and in its own name.
struct Language {
    const char *code;
    const char *ownName;
};

// Italian first: the language of the source, whole without a catalogue.
std::span<const Language> languages();

// What the environment says about the language, as gettext reads it.
struct LanguageEnvironment {
    QString lcAll, lcMessages, lang, language;
};
LanguageEnvironment languageEnvironment();

// The language to show: `setting` when it names one that `complete` accepts; else
// Italian when the locale (the first set of LC_ALL, LC_MESSAGES, LANG) is C, POSIX or
// unset, whatever LANGUAGE says; else the first of LANGUAGE's languages, then the
// locale's, that `complete` accepts; else Italian.
QString chooseLanguage(const QString &setting, const LanguageEnvironment &environment,
    const std::function<bool(QStringView)> &complete);

// Whether the program carries a catalogue for `code`: Italian always.
bool hasCatalogue(QStringView code);

// Shows the program in `code` from now on: its catalogue, Qt's own texts and the
// locale of dates. Every window is told, and shows its texts again.
void showLanguage(const QString &code);
QString languageShown();

// Shows the language that chooseLanguage() gives for the `lingua` setting `setting` and
// this process's environment.
void showStartLanguage(const QString &setting);

} // namespace guscino::ui
