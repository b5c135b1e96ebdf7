/*
 * Picks the interface language and switches the running program to it. At the start the saved
 * setting and the locale variables are weighed into one code, which is then checked against the
 * built-in list and its catalogue resource, with Italian as the fallback throughout. Showing a
 * language replaces the default locale and both translators, which live in one function-local
 * record that later calls compare against and update.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace guscino::ui {
namespace {

constexpr Language all[] = {{"it", "Italiano"}, {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"},
    {"es", "Español"}, {"uk", "Українська"}};

QString catalogueOf(QStringView code)
{
    return QStringLiteral(":/i18n/guscino_%1.qm").arg(code);
}

// The language of a locale name such as "fr_CH.UTF-8@euro": "fr".
QString languageOf(QStringView name)
{
    // Stops at the first separator, so "pt-BR" gives "pt" and "it" stays whole; an empty name
    // gives an empty code, which chooseLanguage() passes over.
    qsizetype end = 0;
    while (end < name.size() && name.at(end) != u'_' && name.at(end) != u'.' && name.at(end) != u'@'
        && name.at(end) != u'-')
        ++end;
    return name.left(end).toString();
}

bool isPlainLocale(const QString &name)
{
    return name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C.")
        || name.startsWith(u"POSIX.");
}

QLocale localeOf(QStringView code)
{
    if (code == u"it")
        return QLocale(QLocale::Italian, QLocale::Italy);
    if (code == u"uk")
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    // A bare "en" would give QLocale the United States and their date order.
    if (code == u"en")
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(code.toString());
}

struct Shown {
    // Tells "nothing shown yet" from the Italian default in `code`; without it a first call for
    // Italian would return early and leave the locale and Qt's texts unset.
    bool set = false;
    QString code = QStringLiteral("it");
    QTranslator *program = nullptr;
    QTranslator *qt = nullptr;
};

Shown &shown()
{
    static Shown s;
    return s;
}

// Takes the pointer by reference to null it after the delete, and accepts null, since Italian has
// no program translator.
void drop(QTranslator *&translator)
{
    if (translator == nullptr)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

std::span<const Language> languages()
{
    return all;
}

LanguageEnvironment languageEnvironment()
{
    auto get = [](const char *name) { return qEnvironmentVariable(name); };
    return {get("LC_ALL"), get("LC_MESSAGES"), get("LANG"), get("LANGUAGE")};
}

QString chooseLanguage(const QString &setting, const LanguageEnvironment &environment,
    const std::function<bool(QStringView)> &complete)
{
    if (!setting.isEmpty() && complete(setting))
        return setting;
    QString locale = environment.lcAll;
    if (locale.isEmpty())
        locale = environment.lcMessages;
    if (locale.isEmpty())
        locale = environment.lang;
    if (isPlainLocale(locale))
        return QStringLiteral("it");
    // With LANGUAGE "pt:de_AT" and LANG "fr_FR.UTF-8" the candidates are pt, de, fr; pt has no
    // catalogue, so de wins if `complete` accepts it.
    QStringList candidates;
    for (const QString &name : environment.language.split(u':', Qt::SkipEmptyParts))
        candidates.append(languageOf(name));
    candidates.append(languageOf(locale));
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && complete(candidate))
            return candidate;
    }
    return QStringLiteral("it");
}

bool hasCatalogue(QStringView code)
{
    if (code == u"it")
        return true;
    bool known = false;
    for (const Language &language : all)
        known = known || code == QLatin1StringView(language.code);
    // A code outside the table is refused even if a resource of that name exists.
    return known && QFile::exists(catalogueOf(code));
}

void showLanguage(const QString &code)
{
    Shown &s = shown();
    const QString chosen = hasCatalogue(code) ? code : QStringLiteral("it");
    // The usual start, Italian set up before the settings are read and chosen again
    // after: the catalogues are not loaded twice, and no window is told of a change.
    if (s.set && chosen == s.code)
        return;
    s.set = true;
    drop(s.program);
    drop(s.qt);
    s.code = chosen;
    const QLocale locale = localeOf(s.code);
    // Set before the new translators go in, because installing one announces the language change
    // and texts rebuilt then may format dates.
    QLocale::setDefault(locale);
    if (s.code != u"it") {
        s.program = new QTranslator(QCoreApplication::instance());
        if (s.program->load(catalogueOf(s.code)))
            QCoreApplication::installTranslator(s.program);
        else
            drop(s.program);
    }
    // Qt's own texts (the code box's menu, dialog buttons) in the same language. Without
    // the catalogue they stay English, and the program still works.
    s.qt = new QTranslator(QCoreApplication::instance());
    if (s.qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(s.qt);
    else
        drop(s.qt);
}

void showStartLanguage(const QString &setting)
{
    showLanguage(chooseLanguage(setting, languageEnvironment(), hasCatalogue));
}

QString languageShown()
{
    // The code really in use, so Italian after a refused request.
    return shown().code;
}

} // namespace guscino::ui
