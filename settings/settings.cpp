/*
 * Turns layers of key=value text files into one Settings value, and writes changed keys back into
 * a single file. One table of keys drives it: each row brings the functions that parse and format
 * its member, and the generated documentation walks the same rows. On reading, readAll() hands the
 * files in order to readFile(), which overwrites earlier values in a shared Reading and carries
 * the list of locked names from file to file, so the order of the files decides both precedence
 * and what a lock covers. On writing, save() first asks refusal() about each change, then takes a
 * lock file, reads the text, edits it line by line with withValue() and writes it whole. The
 * reader and withValue() must agree on which line sets a key, or a saved value would have no
 * effect.
 */
#include "settings/settings.h"

#include "files/safefile.h"
#include "files/xdg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <vector>

namespace guscino::settings {

namespace {

// The words of values are a teacher's, typed as they come: "Libera", "SÌ", "False".
bool sameWord(QStringView value, QStringView word)
{
    return value.compare(word, Qt::CaseInsensitive) == 0;
}

// An Italian teacher's sì, si and no, beside true and false.
bool parseBool(QStringView value, bool &into)
{
    // A word in neither list leaves `into` as it was, so a bad line cannot disturb a value set by
    // an earlier one.
    for (const QStringView yes : {u"true", u"sì", u"si"}) {
        if (sameWord(value, yes)) {
            into = true;
            return true;
        }
    }
    for (const QStringView no : {u"false", u"no"}) {
        if (sameWord(value, no)) {
            into = false;
            return true;
        }
    }
    return false;
}

QString formatBool(bool value)
{
    // These are words that parseBool() takes back, so a formatted value can be written into a file
    // as it is.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "1", "1.25", "2,5" (the Italian comma too) …: whole quarters from 1 to 8.
bool parseScale(QStringView value, Scale &into)
{
    // Assigning a fresh Scale puts `quarters` back to 4, so two "adatta" values compare equal
    // whatever factor was set before.
    if (sameWord(value, u"adatta")) {
        into = Scale {.fit = true};
        return true;
    }
    // An absent sign gives -1, so the maximum is the rightmost separator, or -1 for a whole
    // number. With both signs, as in "1.2,5", the whole part becomes "1.2" and the digit test
    // below refuses it.
    const qsizetype point = std::max(value.indexOf(u'.'), value.indexOf(u','));
    const QStringView whole = point < 0 ? value : value.first(point);
    QStringView fraction = point < 0 ? QStringView() : value.sliced(point + 1);
    const auto digitsOnly = [](QStringView digits) {
        return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Both sides of a separator need digits: ".5" and "1." are refused. Two digits at most keep
    // the arithmetic below within qint16: 99 * 4 + 3 is 399.
    if (whole.isEmpty() || whole.size() > 2 || !digitsOnly(whole) || !digitsOnly(fraction)
        || (point >= 0 && fraction.isEmpty()))
        return false;
    // Trailing zeros do not count: "1.50" becomes "5" and "2.00" becomes empty, a whole number.
    // The test for a missing fraction has to come before this, or "2.00" would be refused like
    // "2.".
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    qint16 quarter = 0;
    if (fraction == u"25")
        quarter = 1;
    else if (fraction == u"5")
        quarter = 2;
    else if (fraction == u"75")
        quarter = 3;
    else if (!fraction.isEmpty())
        return false;
    // "1.25" gives 1 * 4 + 1 = 5. The range is tested on the sum, so "0.75" (3) and "8.25" (33)
    // are refused while "1" (4) and "8" (32) pass.
    const auto quarters = static_cast<qint16>(whole.toShort() * 4 + quarter);
    if (quarters < 4 || quarters > 32)
        return false;
    into = Scale {.fit = false, .quarters = quarters};
    return true;
}

QString formatScale(const Scale &scale)
{
    // `fit` wins over whatever `quarters` holds. Otherwise 6 quarters give 6 / 4 = 1 and the
    // remainder 2 picks ".5", so "1.5", which parseScale() reads back as 6.
    if (scale.fit)
        return QStringLiteral("adatta");
    static const char *const fractions[] = {"", ".25", ".5", ".75"};
    return QString::number(scale.quarters / 4) + QString::fromLatin1(fractions[scale.quarters % 4]);
}

// An absolute folder, or one below the user's home written as "~/…"; empty is the default.
bool parseFolder(QStringView value, QString &into)
{
    // A control character inside the path, such as a tab, refuses the whole value.
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return false;
    QString path = value.toString();
    // Dropping just the "~" keeps the slash: with the home /home/anna, "~/Disegni" becomes
    // "/home/anna/Disegni". A bare "~" or "~altro/x" is not expanded and then fails the test for
    // an absolute path.
    if (path.startsWith(u"~/"))
        path = QDir::homePath() + path.sliced(1);
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        return false;
    // Whether the folder exists is not checked here, so a value naming a folder that is not there
    // is still accepted.
    into = path.isEmpty() ? path : QDir::cleanPath(path);
    return true;
}

// Looks a word up in a table of spellings, in any case. Several spellings may share one meaning;
// without a match `into` is unchanged.
template <typename Enum, std::size_t N>
bool parseWord(QStringView value, const std::array<std::pair<const char16_t *, Enum>, N> &words, Enum &into)
{
    for (const auto &[word, meaning] : words) {
        if (sameWord(value, QStringView(word))) {
            into = meaning;
            return true;
        }
    }
    return false;
}

// The reverse of parseWord(): the first row with this meaning gives the spelling, so the preferred
// word of each meaning must stand first in its table. A value with no row gives a null string.
template <typename Enum, std::size_t N>
QString formatWord(Enum value, const std::array<std::pair<const char16_t *, Enum>, N> &words)
{
    for (const auto &[word, meaning] : words) {
        if (meaning == value)
            return QString::fromUtf16(word);
    }
    return {};
}

constexpr std::array<std::pair<const char16_t *, StartPage>, 2> startPages {
    {{u"modelli", StartPage::Models}, {u"libera", StartPage::Free}}};
// "si" stands before "sì" so that formatWord() writes Stars::Kept as "si"; the accented form
// further down is accepted when reading.
constexpr std::array<std::pair<const char16_t *, Stars>, 4> starModes {
    {{u"si", Stars::Kept}, {u"sessione", Stars::Session}, {u"no", Stars::Off}, {u"sì", Stars::Kept}}};

bool parseLanguage(QStringView value, QString &into)
{
    // The empty string is a member of the list, which is what makes an empty value valid for this
    // key.
    static const QStringList known {QString(), QStringLiteral("it"), QStringLiteral("en"),
        QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("uk")};
    const auto code = std::find_if(
        known.begin(), known.end(), [value](const QString &word) { return sameWord(value, word); });
    if (code == known.end())
        return false;
    // Stores the list's own spelling instead of the typed one, so "IT" becomes "it" and later
    // comparisons need not care about case.
    into = *code;
    return true;
}

// Declared ahead because the table below takes its address before the function is defined.
bool parseLocks(QStringView value, Settings &into);

// clang-format off
const Key table[] = {
    {"scala", "1, 1.25, 1.5, … fino a 8, oppure adatta",
     "La grandezza delle finestre, a passi di un quarto da 1, la grandezza normale. Un valore che non sta "
     "nello schermo dà il passo più grande che ci sta; adatta sceglie il passo più grande che sta nella parte "
     "dello schermo lasciata libera dai pannelli. Ctrl++ e Ctrl+- (o «Finestra più grande» e «Finestra più "
     "piccola» nel menu della lavagna) cambiano la grandezza di un passo e Ctrl+0 torna a 1; la grandezza "
     "scelta si scrive nel file dell'utente e vale anche all'avvio dopo. Se la chiave è bloccata, Ctrl++ e "
     "Ctrl+- non cambiano la grandezza e il programma non scrive niente.",
     false,
     [](QStringView v, Settings &s) { return parseScale(v, s.scala); },
     [](const Settings &s) { return formatScale(s.scala); }},
    {"schermo-intero", "true o false (anche sì o no)",
     "Per la lavagna interattiva: con true ogni pagina riempie lo schermo, al centro e ingrandita del passo "
     "più grande che ci sta, con intorno il colore della pagina; Ctrl++ e Ctrl+- scelgono tra i passi che ci "
     "stanno. FINE e il collegamento alle informazioni non ci sono, e la finestra non si chiude: il programma "
     "finisce solo tenendo premuti insieme Ctrl, Alt e Q per un secondo, o alla fine della sessione.",
     false,
     [](QStringView v, Settings &s) { return parseBool(v, s.schermoIntero); },
     [](const Settings &s) { return formatBool(s.schermoIntero); }},
    {"pagina-iniziale", "modelli o libera",
     "La pagina che si apre all'avvio: modelli, la pagina dei modelli da copiare, o libera, la pagina del "
     "disegno libero.",
     false,
     [](QStringView v, Settings &s) { return parseWord(v, startPages, s.paginaIniziale); },
     [](const Settings &s) { return formatWord(s.paginaIniziale, startPages); }},
    {"stampa", "true o false (anche sì o no)",
     "Con false i bambini non possono stampare: la voce «Stampa…» del menu della lavagna e Ctrl+P non ci "
     "sono.",
     false,
     [](QStringView v, Settings &s) { return parseBool(v, s.stampa); },
     [](const Settings &s) { return formatBool(s.stampa); }},
    {"cartella", "il percorso di una cartella, assoluto o che inizia con ~/",
     "La cartella proposta per salvare e aprire i disegni, per esempio la cartella condivisa della classe. "
     "Il nome proposto per un disegno non è mai quello di un file che c'è già (disegno-2027-01-04-1130-2.png "
     "dopo disegno-2027-01-04-1130.png), così un bambino che risponde «Sì» non sostituisce il disegno di un "
     "compagno. Vuota, o una cartella che non c'è: la cartella Immagini dell'utente.",
     false,
     [](QStringView v, Settings &s) { return parseFolder(v, s.cartella); },
     [](const Settings &s) { return s.cartella; }},
    {"modelli", "il percorso di una cartella, assoluto o che inizia con ~/",
     "Un'altra cartella di modelli preparati dagli insegnanti, letta dopo le altre. Vuota: nessuna.",
     false,
     [](QStringView v, Settings &s) { return parseFolder(v, s.modelli); },
     [](const Settings &s) { return s.modelli; }},
    {"stelle", "si (o sì), sessione o no",
     "Le stelle dei modelli copiati bene: si le conserva per ogni utente, sessione le tiene solo finché il "
     "programma resta aperto, no le toglie.",
     false,
     [](QStringView v, Settings &s) { return parseWord(v, starModes, s.stelle); },
     [](const Settings &s) { return formatWord(s.stelle, starModes); }},
    {"lingua", "it, en, fr, de, es, uk, o vuota",
     "La lingua dei testi del programma. Vuota: quella del desktop, se il programma la conosce, altrimenti "
     "l'italiano.",
     false,
     [](QStringView v, Settings &s) { return parseLanguage(v, s.lingua); },
     [](const Settings &s) { return s.lingua; }},
    {"voce", "true o false (anche sì o no)",
     "Con true una voce dice, nella lingua della pagina, che cosa fa il pulsante su cui si ferma il mouse "
     "per mezzo secondo (o che si raggiunge con Tab), una parola per ogni comando, ogni messaggio, «Bravo!» "
     "e il nome del modello. Serve il pacchetto speech-dispatcher-espeak-ng; senza, il programma resta muto. "
     "La voce «Voce» del menu della lavagna la accende e la spegne, e la scelta si scrive nel file "
     "dell'utente.",
     false,
     [](QStringView v, Settings &s) { return parseBool(v, s.voce); },
     [](const Settings &s) { return formatBool(s.voce); }},
    {"suoni", "true o false (anche sì o no)",
     "Con true ogni comando ha un suono breve, la tartaruga che urta il bordo un colpo e «Bravo!» una "
     "fanfara. La voce «Suoni» del menu della lavagna li accende e li spegne, e la scelta si scrive nel file "
     "dell'utente. Con voce e suoni a false (come all'inizio) il programma non carica niente per l'audio.",
     false,
     [](QStringView v, Settings &s) { return parseBool(v, s.suoni); },
     [](const Settings &s) { return formatBool(s.suoni); }},
    {"bloccate", "nomi di chiavi separati da virgole",
     "Solo nei file di sistema: le chiavi che il file di ogni utente non può cambiare, per esempio "
     "bloccate=stampa, cartella. Una chiave bloccata tiene il valore che ha alla fine del file che la blocca. "
     "Ogni nome vale da solo: uno che non è una chiave è segnalato, e le altre restano bloccate.",
     true,
     parseLocks,
     [](const Settings &s) { return s.bloccate.join(QStringLiteral(", ")); }},
};
// clang-format on

// The names of `value` that can be locked, each once; the others into `unknown`.
QStringList lockNames(QStringView value, QStringList *unknown)
{
    // Keeps the order in which names are first given: "voce, stampa,, voce" gives voce and stampa.
    // Unknown names are handed back so that the caller decides whether they spoil the line; a
    // caller that passes null drops them.
    QStringList names;
    for (const QStringView part : value.split(u',')) {
        const QStringView name = part.trimmed();
        // An empty part, from a doubled or trailing comma, is no mistake. An empty value therefore
        // gives an empty list and no unknown names.
        if (name.isEmpty())
            continue;
        const Key *key = findKey(name);
        // A key of the system files, such as bloccate itself, counts as unknown here: the user's
        // file cannot set it anyway, so there is nothing to lock.
        if (key == nullptr || key->systemOnly) {
            if (unknown != nullptr)
                unknown->append(name.toString());
        } else if (!names.contains(name)) {
            names.append(name.toString());
        }
    }
    return names;
}

bool parseLocks(QStringView value, Settings &into)
{
    // One unknown name refuses the whole value, as the contract of Key::parse asks. readFile()
    // does not go through here: it calls lockNames() itself, to keep the good names of a line that
    // also holds a wrong one.
    QStringList unknown;
    const QStringList names = lockNames(value, &unknown);
    if (!unknown.isEmpty())
        return false;
    into.bloccate = names;
    return true;
}

// Null means there is nothing to report. The texts are merely marked for translation here;
// Ignored::reason() translates them when they are shown. The one with "%1" needs the size limit as
// its argument, which readFile() supplies.
const char *fileProblem(files::ReadError error, const QString &path)
{
    switch (error) {
    case files::ReadError::Missing:
        // A file that is not there is no problem; one that is there but closed to this user is.
        return QFileInfo::exists(path) ? QT_TRANSLATE_NOOP("Guscino", "non si può leggere: ignorato")
                                       : nullptr;
    case files::ReadError::NotRegular: return QT_TRANSLATE_NOOP("Guscino", "non è un file normale: ignorato");
    case files::ReadError::TooLarge: return QT_TRANSLATE_NOOP("Guscino", "è più grande di %1 KiB: ignorato");
    case files::ReadError::Other: return QT_TRANSLATE_NOOP("Guscino", "non si può leggere: ignorato");
    }
    return QT_TRANSLATE_NOOP("Guscino", "non si può leggere: ignorato");
}

qsizetype rowOf(const Key *key)
{
    // Pointer arithmetic, so `key` must point into the table itself, as findKey() returns it; the
    // address of a copied Key would give a meaningless row.
    return key - keys().data();
}

// Reads one file over what `into` already holds. `locked` carries the names locked by earlier
// files and gains this file's own at the end.
void readFile(const File &file, Reading &into, QStringList &locked)
{
    const files::ReadResult read = files::readWhole(file.path, sizeLimit);
    if (!read) {
        if (const char *problem = fileProblem(read.reason(), file.path))
            into.ignored.append(Ignored {file.path, 0, problem,
                read.reason() == files::ReadError::TooLarge ? QStringList {QString::number(sizeLimit / 1024)}
                                                            : QStringList()});
        return;
    }
    // Marks where this file's entries start in the shared list, so that the sorting at the end
    // leaves those of earlier files alone.
    const qsizetype firstIgnored = into.ignored.size();
    static constexpr QByteArrayView bom("\xEF\xBB\xBF");
    // A view into the bytes that `read` owns, so `read` has to stay alive until the loop is done.
    QByteArrayView bytes = *read;
    if (bytes.startsWith(bom))
        bytes = bytes.sliced(bom.size());
    // This file's locks are gathered apart and join `locked` after the last line. A system file
    // can thus say bloccate=stampa first and stampa=false below it, and the second line still
    // counts. The two lists run in parallel: the same index is the same lock.
    QStringList locksHere;
    QList<Origin> lockOriginsHere;
    QList<qsizetype> setHere(qsizetype(keys().size()), 0); // the line of each key's last good value
    qsizetype n = 0;
    // Running while `start` equals the size lets a last line without a newline be read. After a
    // final newline this gives one more, empty line, which is skipped. `n` grows in the loop
    // header so that each `continue` still counts its line.
    for (qsizetype start = 0; start <= bytes.size(); ++n) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView raw = bytes.sliced(start, end - start);
        // Moves on before any `continue` below; otherwise an ignored line would be read again for
        // ever.
        start = end + 1;
        const qsizetype number = n + 1;
        const auto ignore = [&](const char *what, const QStringList &arguments = {}, bool isLocked = false) {
            into.ignored.append(Ignored {file.path, number, what, arguments, isLocked});
        };
        // One line an old editor wrote in Latin-1 costs that line only, not the locks around it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // With the Stateless flag a sequence cut off at the end of the line is an error at once,
        // instead of being kept for a next call.
        const QString text = utf8.decode(raw);
        if (utf8.hasError() || text.contains(QChar(0))) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "non è testo UTF-8: ignorata"));
            continue;
        }
        // Trimming also removes the "\r" of a file with Windows line ends. "#" starts a comment
        // just at the beginning of a line: in "stampa=no # prova" it belongs to the value, which
        // is then refused.
        const QStringView line = QStringView(text).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first "=" divides the line, so a folder may have one in its name: "cartella=/a=b"
        // gives "/a=b".
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "riga senza «=»: ignorata"));
            continue;
        }
        const QStringView name = line.first(equals).trimmed();
        const QStringView value = line.sliced(equals + 1).trimmed();
        const Key *key = findKey(name);
        if (key == nullptr) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "chiave sconosciuta «%1»: ignorata"), {name.toString()});
            continue;
        }
        if (key->systemOnly && !file.system) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "«%1» vale solo nei file di sistema: ignorata"),
                {name.toString()});
            continue;
        }
        // Tested before the value is parsed, so a locked line is reported as locked even if its
        // value is bad too. The flag is set for the user's file alone; a later system file that
        // meets the lock gets a plain entry.
        if (locked.contains(name)) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "«%1» è bloccata dall'amministratore: ignorata"),
                {name.toString()}, !file.system);
            continue;
        }
        if (key->systemOnly) {
            // Each name on its own: a typo in one must not unlock the others. Several
            // lines add up, so that no lock is ever lost to a later line.
            QStringList unknown;
            for (const QString &lock : lockNames(value, &unknown)) {
                // A name locked twice in one file keeps the place of its first line.
                if (!locksHere.contains(lock)) {
                    locksHere.append(lock);
                    lockOriginsHere.append(Origin {file.path, number});
                }
            }
            for (const QString &wrong : std::as_const(unknown))
                ignore(QT_TRANSLATE_NOOP("Guscino", "in «bloccate», «%1» non è una chiave: non bloccata"),
                    {wrong});
            continue;
        }
        // Parses straight into the shared settings, relying on parse() to leave them alone on
        // failure: after stampa=false, a line stampa=forse is reported and the value stays false.
        if (!key->parse(value, into.settings)) {
            ignore(QT_TRANSLATE_NOOP("Guscino", "valore non valido per «%1»: «%2»: ignorato"),
                {name.toString(), value.toString()});
            continue;
        }
        const qsizetype row = rowOf(key);
        if (setHere[row] > 0) {
            into.ignored.append(Ignored {file.path, setHere[row],
                QT_TRANSLATE_NOOP("Guscino", "«%1» c'è di nuovo alla riga %2: ignorata"),
                {name.toString(), QString::number(number)}});
        }
        setHere[row] = number;
        // Overwrites the origin left by an earlier file, in step with the value parse() has just
        // replaced.
        into.origins[row] = Origin {file.path, number};
    }
    // A line given again is told at its own place, among the others of its file: by line,
    // and in the order found within one line. (Kept stable by the index: the library's
    // stable sort leans on a buffer that C++20 deprecates.)
    {
        // A repeated key is reported while its later line is read, so its entry lands behind those
        // of the lines between. The entries are copied out first because their old places are
        // overwritten below.
        QList<Ignored> here(into.ignored.begin() + firstIgnored, into.ignored.end());
        std::vector<qsizetype> order(static_cast<std::size_t>(here.size()));
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::sort(order.begin(), order.end(), [&here](qsizetype a, qsizetype b) {
            const qsizetype lineA = here.at(a).line, lineB = here.at(b).line;
            return lineA != lineB ? lineA < lineB : a < b;
        });
        // `order` holds each index once, so no entry is moved from twice.
        for (std::size_t i = 0; i < order.size(); ++i)
            into.ignored[firstIgnored + qsizetype(i)] = std::move(here[order[i]]);
    }
    // `locked` and into.locks grow together, which keeps each origin at the index of its name. A
    // key that an earlier file already locked keeps that file as its origin.
    for (qsizetype i = 0; i < locksHere.size(); ++i) {
        if (!locked.contains(locksHere[i])) {
            locked.append(locksHere[i]);
            into.locks.append(lockOriginsHere[i]);
        }
    }
}

// A line's key, when the line sets one: what stands before "=", outside comments.
QByteArrayView keyOf(QByteArrayView line)
{
    // Follows readFile() in its rules: trim, skip comments, split at the first "=". The result is
    // a view into the caller's bytes, empty when the line sets nothing.
    line = line.trimmed();
    if (line.startsWith('#'))
        return {};
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArrayView() : line.first(equals).trimmed();
}

// Whether the reader takes `line` as text at all: one it ignores stays as it was.
bool isText(QByteArrayView line)
{
    // Must use the same decoder flags and the same test for a null character as readFile(). If
    // they differed, withValue() could change a line that the reader skips.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(line);
    return !utf8.hasError() && !text.contains(QChar(0));
}

} // namespace

std::span<const Key> keys()
{
    // The table is static, so the span and pointers into it stay valid while the program runs. A
    // row's position is also its index in Reading::origins.
    return table;
}

const Key *findKey(QStringView name)
{
    for (const Key &key : table) {
        // Names must match exactly, unlike the words of values: "stampa=NO" is taken, "Stampa=no"
        // is an unknown key.
        if (name == QLatin1StringView(key.name))
            return &key;
    }
    return nullptr;
}

QString userFile()
{
    return files::programFolder(files::configHome()) + QStringLiteral("/guscino.conf");
}

QList<File> filesToRead()
{
    const QString user = userFile();
    QList<File> result;
    const QStringList dirs = files::configDirs();
    // The folders come with the most important first, so they are walked backwards: a later file
    // overrides an earlier one.
    for (auto dir = dirs.crbegin(); dir != dirs.crend(); ++dir) {
        const QString path = files::programFolder(*dir) + QStringLiteral("/guscino.conf");
        // If the user's configuration folder is also listed among the system ones, its file would
        // be read twice, the first time with the right to lock keys. It is left out here and read
        // once, as the user's.
        if (path != user)
            result.append(File {path, true});
    }
    // Last, so that it overrides the system files and all their locks are known before its first
    // line is read.
    result.append(File {user, false});
    return result;
}

QString Ignored::reason() const
{
    // Translated at each call, so the language is the one loaded when the text is asked for, not
    // when the file was read.
    QString result = QCoreApplication::translate("Guscino", what);
    // In one step, so that a "%2" in a teacher's value stays as it was written.
    switch (arguments.size()) {
    case 0: return result;
    case 1: return result.arg(arguments[0]);
    default: return result.arg(arguments[0], arguments[1]);
    }
}

QString Ignored::text() const
{
    // The path, the number and the reason also go in with one call, so a "%2" inside a path is not
    // taken for a placeholder.
    return line > 0 ? QStringLiteral("guscino: %1:%2: %3").arg(file, QString::number(line), reason())
                    : QStringLiteral("guscino: %1: %2").arg(file, reason());
}

Reading readAll(const QList<File> &files)
{
    Reading result;
    // Sized before any file is read because readFile() assigns by row. A row that no file sets
    // keeps its empty Origin, which stands for the default.
    result.origins.resize(qsizetype(keys().size()));
    QStringList locked;
    for (const File &file : files)
        readFile(file, result, locked);
    // readFile() does not write this member: it gathers names in `locked`, which by now holds the
    // locks of all files in the order of result.locks.
    result.settings.bloccate = locked;
    return result;
}

Settings read(const QList<File> &files, const Report &report)
{
    // All the files are read before the first report, so `report` gets the lines in their final
    // order, sorted within each file.
    const Reading reading = readAll(files);
    for (const Ignored &ignored : reading.ignored)
        report(ignored.text());
    return reading.settings;
}

Settings readAtStart()
{
    return read(filesToRead(), [](const QString &line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    });
}

// Splitting at "\n" and joining again gives back the same bytes, a final newline included, so
// lines not touched here survive as they were.
QByteArray withValue(const QByteArray &text, QByteArrayView key, QByteArrayView value)
{
    QList<QByteArray> lines = text.split('\n');
    static constexpr QByteArrayView bom("\xEF\xBB\xBF");
    qsizetype last = -1;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArrayView line = lines[n];
        // Without this the mark would count as part of the first line's key; the key would not be
        // found there and a second line for it would be appended.
        if (n == 0 && line.startsWith(bom))
            line = line.sliced(bom.size());
        // Keeps the last match because the reader takes a key's last good line: changing an
        // earlier one would be undone by the later. A commented "#stampa=true" gives no key, so it
        // stays and a new line is appended.
        if (keyOf(line) == key && isText(line))
            last = n;
    }
    const QByteArray setting = key.toByteArray() + '=' + value.toByteArray();
    if (last >= 0) {
        // The byte order mark and the "\r" are taken over from the old line. Spaces around its key
        // or "=" are not: "stampa = no" becomes "stampa=true".
        QByteArray &line = lines[last];
        line = (last == 0 && line.startsWith(bom) ? bom.toByteArray() : QByteArray()) + setting
            + (line.endsWith('\r') ? "\r" : "");
        return lines.join('\n');
    }
    QByteArray result = text;
    // Without a final newline the new setting would run into the last line: "voce=true" has to
    // become "voce=true", a newline, then the setting.
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    return result + setting + '\n';
}

SaveResult refusal(const QStringList &locked, const Change &change)
{
    // The value is parsed into a scratch Settings just to learn whether it is valid. Line breaks
    // are refused on their own account, since the text after one would be read as another line of
    // the file. A bad value for a locked key is answered with BadValue, as that test comes first.
    const Key *row = findKey(change.key);
    Settings check;
    if (row == nullptr || row->systemOnly || change.value.contains(u'\n') || change.value.contains(u'\r')
        || !row->parse(change.value, check))
        return SaveResult::BadValue;
    if (locked.contains(change.key))
        return SaveResult::Locked;
    return SaveResult::Saved;
}

SaveResult save(const QString &path, const QStringList &locked, const QString &key, const QString &value)
{
    // Leaves waitMs at 0, so the lock is tried once and a busy one is answered with Busy.
    return save(path, locked, QList<Change> {{key, value}});
}

SaveResult save(const QString &path, const QStringList &locked, const QList<Change> &changes, int waitMs)
{
    // All changes are checked before the folder, the lock or the file is touched, so one bad
    // change among several leaves nothing half saved.
    for (const Change &change : changes) {
        if (const SaveResult refused = refusal(locked, change); refused != SaveResult::Saved)
            return refused;
    }
    if (changes.isEmpty())
        return SaveResult::Saved;
    const QString folder = QFileInfo(path).path();
    // The lock file needs the folder too, so it is made before locking. One that already exists
    // counts as success.
    if (!QDir().mkpath(folder))
        return SaveResult::Failed;
    // Another copy of the program may change another key between this read and this
    // write; the lock keeps its change from being lost. It is held for a read and a
    // write of a few hundred bytes, and only tried unless the caller says it may wait: a
    // window must not, so a busy lock is the caller's to try again. One left by a copy
    // that died is taken over at once: on this machine as soon as its process is gone,
    // from another machine of the lab once it is half a minute old. (Only a dead copy's
    // lock gets that old; a shorter age would let a server's clock a few seconds ahead
    // of this machine's make a live lock look dead.)
    QLockFile lock(path + QStringLiteral(".lock"));
    // The lock is released when `lock` goes out of scope, so each return below gives it up, after
    // the write if there is one.
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(waitMs) && lock.error() == QLockFile::LockFailedError)
        return SaveResult::Busy;
    // Any other failure of the lock (a folder that takes no new file) leaves the write
    // below to say whether the folder can be written at all.
    const files::ReadResult read = files::readWhole(path, sizeLimit);
    // A missing file counts as empty text, so a first save creates it. Any other read error stops
    // here, because the write would replace content that was not read.
    if (!read && read.reason() != files::ReadError::Missing)
        return SaveResult::Unreadable;
    QByteArray text = read ? *read : QByteArray();
    // Each change works on the result of the one before, so if a key appears twice in `changes`
    // its later value stands. Values are stored as given, not in the form format() would write.
    for (const Change &change : changes)
        text = withValue(text, change.key.toUtf8(), change.value.toUtf8());
    // A file the reader would ignore whole would lose every setting in it, this one too.
    if (text.size() > sizeLimit)
        return SaveResult::TooLarge;
    const files::WriteError written = files::writeWhole(path, text);
    return written == files::WriteError::None ? SaveResult::Saved : SaveResult::Failed;
}

namespace {

// Words of `text` in lines of at most `width` characters, each line after `prefix`.
QString wrapped(const QString &text, const QString &prefix, qsizetype width)
{
    // The prefix counts towards `width`: with "# " and 78, the words of a line share 76
    // characters. A word longer than that is not cut but gets a line of its own.
    QString result;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. The test for an empty line keeps an overlong first
        // word from producing a line with nothing but the prefix.
        if (!line.isEmpty() && prefix.size() + line.size() + 1 + word.size() > width) {
            result += prefix + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        result += prefix + line + u'\n';
    return result;
}

} // namespace

QByteArray commentedFile()
{
    // The defaults shown come from a default-constructed Settings, the same start that readAll()
    // uses, so the text cannot differ from what the program does.
    const Settings defaults;
    QString text = wrapped(
        QStringLiteral("Impostazioni di Guscino per tutti gli utenti di questo computer. Il programma "
                       "legge questo file all'avvio, poi quello di ogni utente "
                       "(~/.config/guscino/guscino.conf), che vale sopra questo, tranne per le "
                       "chiavi bloccate qui."),
        QStringLiteral("# "), 78);
    text += QStringLiteral("#\n");
    text += wrapped(
        QStringLiteral("Ogni riga è chiave=valore; le righe che iniziano con # sono commenti. "
                       "Per usare una chiave, togli il # davanti. Un valore sbagliato non vale e "
                       "il programma lo dice con una riga sul terminale; guscino-impostazioni dice "
                       "che cosa vale e perché. Vedi guscino.conf(5)."),
        QStringLiteral("# "), 78);
    for (const Key &key : table) {
        const QString value = key.format(defaults);
        // An empty default is shown as "vuoto" in the comment alone; the sample line below keeps
        // it empty, since the word itself would be refused as a folder or a language.
        text += QStringLiteral("\n# %1: %2. Predefinito: %3.\n")
                    .arg(QString::fromLatin1(key.name), QString::fromUtf8(key.values),
                        value.isEmpty() ? QStringLiteral("vuoto") : value);
        text += wrapped(QString::fromUtf8(key.explanation), QStringLiteral("# "), 78);
        // No space after "#", unlike the explanation's lines: removing that one character leaves a
        // line the reader accepts, such as "stampa=true".
        text += QStringLiteral("#%1=%2\n").arg(QString::fromLatin1(key.name), value);
    }
    return text.toUtf8();
}

} // namespace guscino::settings
