#include "settings/settings.h"

#include "files/safefile.h"
#include "files/xdg.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdio>

namespace guscino::settings {

namespace {

bool parseBool(QStringView value, bool &into)
{
    if (value == u"true")
        into = true;
    else if (value == u"false")
        into = false;
    else
        return false;
    return true;
}

QString formatBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// "1", "1.25", "2,5" (the Italian comma too) …: whole quarters from 1 to 8.
bool parseScale(QStringView value, Scale &into)
{
    if (value == u"adatta") {
        into = Scale {.fit = true};
        return true;
    }
    const qsizetype point = std::max(value.indexOf(u'.'), value.indexOf(u','));
    const QStringView whole = point < 0 ? value : value.first(point);
    QStringView fraction = point < 0 ? QStringView() : value.sliced(point + 1);
    const auto digitsOnly = [](QStringView digits) {
        return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (whole.isEmpty() || whole.size() > 2 || !digitsOnly(whole) || !digitsOnly(fraction)
        || (point >= 0 && fraction.isEmpty()))
        return false;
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
    const auto quarters = static_cast<qint16>(whole.toShort() * 4 + quarter);
    if (quarters < 4 || quarters > 32)
        return false;
    into = Scale {.fit = false, .quarters = quarters};
    return true;
}

QString formatScale(const Scale &scale)
{
    if (scale.fit)
        return QStringLiteral("adatta");
    static const char *const fractions[] = {"", ".25", ".5", ".75"};
    return QString::number(scale.quarters / 4) + QString::fromLatin1(fractions[scale.quarters % 4]);
}

// An absolute folder, or one below the user's home written as "~/…"; empty is the default.
bool parseFolder(QStringView value, QString &into)
{
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return false;
    QString path = value.toString();
    if (path.startsWith(u"~/"))
        path = QDir::homePath() + path.sliced(1);
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        return false;
    into = path.isEmpty() ? path : QDir::cleanPath(path);
    return true;
}

template <typename Enum, std::size_t N>
bool parseWord(QStringView value, const std::array<std::pair<const char16_t *, Enum>, N> &words, Enum &into)
{
    for (const auto &[word, meaning] : words) {
        if (value == QStringView(word)) {
            into = meaning;
            return true;
        }
    }
    return false;
}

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
constexpr std::array<std::pair<const char16_t *, Stars>, 4> starModes {
    {{u"si", Stars::Kept}, {u"sessione", Stars::Session}, {u"no", Stars::Off}, {u"sì", Stars::Kept}}};

bool parseLanguage(QStringView value, QString &into)
{
    static const QStringList known {QString(), QStringLiteral("it"), QStringLiteral("en"),
        QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("uk")};
    if (!known.contains(value))
        return false;
    into = value.toString();
    return true;
}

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
     false, true,
     [](QStringView v, Settings &s) { return parseScale(v, s.scala); },
     [](const Settings &s) { return formatScale(s.scala); }},
    {"schermo-intero", "true o false",
     "Per la lavagna interattiva: con true ogni pagina riempie lo schermo, al centro e ingrandita del passo "
     "più grande che ci sta, con intorno il colore della pagina; Ctrl++ e Ctrl+- scelgono tra i passi che ci "
     "stanno. FINE e il collegamento alle informazioni non ci sono, e la finestra non si chiude: il programma "
     "finisce solo tenendo premuti insieme Ctrl, Alt e Q per un secondo, o alla fine della sessione.",
     false, true,
     [](QStringView v, Settings &s) { return parseBool(v, s.schermoIntero); },
     [](const Settings &s) { return formatBool(s.schermoIntero); }},
    {"pagina-iniziale", "modelli o libera",
     "La pagina che si apre all'avvio: modelli, la pagina dei modelli da copiare, o libera, la pagina del "
     "disegno libero.",
     false, true,
     [](QStringView v, Settings &s) { return parseWord(v, startPages, s.paginaIniziale); },
     [](const Settings &s) { return formatWord(s.paginaIniziale, startPages); }},
    {"stampa", "true o false",
     "Con false i bambini non possono stampare: la voce «Stampa…» del menu della lavagna e Ctrl+P non ci "
     "sono.",
     false, true,
     [](QStringView v, Settings &s) { return parseBool(v, s.stampa); },
     [](const Settings &s) { return formatBool(s.stampa); }},
    {"cartella", "il percorso di una cartella, assoluto o che inizia con ~/",
     "La cartella proposta per salvare e aprire i disegni, per esempio la cartella condivisa della classe. "
     "Il nome proposto per un disegno non è mai quello di un file che c'è già (disegno-2027-01-04-1130-2.png "
     "dopo disegno-2027-01-04-1130.png), così un bambino che risponde «Sì» non sostituisce il disegno di un "
     "compagno. Vuota, o una cartella che non c'è: la cartella Immagini dell'utente.",
     false, true,
     [](QStringView v, Settings &s) { return parseFolder(v, s.cartella); },
     [](const Settings &s) { return s.cartella; }},
    {"modelli", "il percorso di una cartella, assoluto o che inizia con ~/",
     "Un'altra cartella di modelli preparati dagli insegnanti, letta dopo le altre. Vuota: nessuna.",
     false, true,
     [](QStringView v, Settings &s) { return parseFolder(v, s.modelli); },
     [](const Settings &s) { return s.modelli; }},
    {"stelle", "si (o sì), sessione o no",
     "Le stelle dei modelli copiati bene: si le conserva per ogni utente, sessione le tiene solo finché il "
     "programma resta aperto, no le toglie.",
     false, true,
     [](QStringView v, Settings &s) { return parseWord(v, starModes, s.stelle); },
     [](const Settings &s) { return formatWord(s.stelle, starModes); }},
    {"lingua", "it, en, fr, de, es, uk, o vuota",
     "La lingua dei testi del programma. Vuota: quella del desktop, se il programma la conosce, altrimenti "
     "l'italiano.",
     false, true,
     [](QStringView v, Settings &s) { return parseLanguage(v, s.lingua); },
     [](const Settings &s) { return s.lingua; }},
    {"bloccate", "nomi di chiavi separati da virgole",
     "Solo nei file di sistema: le chiavi che il file di ogni utente non può cambiare, per esempio "
     "bloccate=stampa, cartella. Una chiave bloccata tiene il valore che ha alla fine del file che la blocca.",
     true, true,
     parseLocks,
     [](const Settings &s) { return s.bloccate.join(QStringLiteral(", ")); }},
};
// clang-format on

bool parseLocks(QStringView value, Settings &into)
{
    QStringList names;
    for (const QStringView part : value.split(u',')) {
        const QStringView name = part.trimmed();
        if (name.isEmpty())
            continue;
        const Key *key = findKey(name);
        if (key == nullptr || key->systemOnly)
            return false;
        if (!names.contains(name))
            names.append(name.toString());
    }
    into.bloccate = names;
    return true;
}

QString fileProblem(files::ReadError error, const QString &path)
{
    switch (error) {
    case files::ReadError::None: return {};
    case files::ReadError::Missing:
        // A file that is not there is no problem; one that is there but closed to this user is.
        return QFileInfo::exists(path) ? QStringLiteral("non si può leggere") : QString();
    case files::ReadError::NotRegular: return QStringLiteral("non è un file normale");
    case files::ReadError::TooLarge: return QStringLiteral("è più grande di %1 KiB").arg(sizeLimit / 1024);
    case files::ReadError::Other: return QStringLiteral("non si può leggere");
    }
    return QStringLiteral("non si può leggere");
}

void readFile(const File &file, Settings &into, QStringList &locked, const Report &report)
{
    const files::ReadResult read = files::readWhole(file.path, sizeLimit);
    if (read.error != files::ReadError::None) {
        const QString problem = fileProblem(read.error, file.path);
        if (!problem.isEmpty())
            report(QStringLiteral("guscino: %1: %2: ignorato").arg(file.path, problem));
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(read.bytes);
    if (utf8.hasError()) {
        report(QStringLiteral("guscino: %1: non è testo UTF-8: ignorato").arg(file.path));
        return;
    }
    QStringList locksHere;
    const auto lines = QStringView(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto say = [&](const QString &what) {
            report(QStringLiteral("guscino: %1:%2: %3").arg(file.path).arg(n + 1).arg(what));
        };
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            say(QStringLiteral("riga senza «=»: ignorata"));
            continue;
        }
        const QStringView name = line.first(equals).trimmed();
        const QStringView value = line.sliced(equals + 1).trimmed();
        const Key *key = findKey(name);
        if (key == nullptr) {
            say(QStringLiteral("chiave sconosciuta «%1»: ignorata").arg(name));
            continue;
        }
        if (key->systemOnly && !file.system) {
            say(QStringLiteral("«%1» vale solo nei file di sistema: ignorata").arg(name));
            continue;
        }
        if (locked.contains(name)) {
            say(QStringLiteral("«%1» è bloccata dall'amministratore: ignorata").arg(name));
            continue;
        }
        if (key->systemOnly) {
            Settings locks;
            if (parseLocks(value, locks))
                locksHere += locks.bloccate;
            else
                say(QStringLiteral("valore non valido per «%1»: «%2»: ignorato").arg(name, value));
            continue;
        }
        if (!key->parse(value, into))
            say(QStringLiteral("valore non valido per «%1»: «%2»: ignorato").arg(name, value));
    }
    for (const QString &name : std::as_const(locksHere)) {
        if (!locked.contains(name))
            locked.append(name);
    }
}

// A line's key, when the line sets one: what stands before "=", outside comments.
QByteArrayView keyOf(QByteArrayView line)
{
    line = line.trimmed();
    if (line.startsWith('#'))
        return {};
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArrayView() : line.first(equals).trimmed();
}

} // namespace

std::span<const Key> keys()
{
    return table;
}

const Key *findKey(QStringView name)
{
    for (const Key &key : table) {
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
    for (auto dir = dirs.crbegin(); dir != dirs.crend(); ++dir) {
        const QString path = files::programFolder(*dir) + QStringLiteral("/guscino.conf");
        if (path != user)
            result.append(File {path, true});
    }
    result.append(File {user, false});
    return result;
}

Settings read(const QList<File> &files, const Report &report)
{
    Settings result;
    QStringList locked;
    for (const File &file : files)
        readFile(file, result, locked, report);
    result.bloccate = locked;
    return result;
}

Settings readAtStart()
{
    return read(filesToRead(), [](const QString &line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    });
}

QByteArray withValue(const QByteArray &text, QByteArrayView key, QByteArrayView value)
{
    QList<QByteArray> lines = text.split('\n');
    static constexpr QByteArrayView bom("\xEF\xBB\xBF");
    qsizetype last = -1;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArrayView line = lines[n];
        if (n == 0 && line.startsWith(bom))
            line = line.sliced(bom.size());
        if (keyOf(line) == key)
            last = n;
    }
    const QByteArray setting = key.toByteArray() + '=' + value.toByteArray();
    if (last >= 0) {
        QByteArray &line = lines[last];
        line = (last == 0 && line.startsWith(bom) ? bom.toByteArray() : QByteArray()) + setting
            + (line.endsWith('\r') ? "\r" : "");
        return lines.join('\n');
    }
    QByteArray result = text;
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    return result + setting + '\n';
}

std::optional<SaveResult> refusal(const QStringList &locked, const Change &change)
{
    const Key *row = findKey(change.key);
    Settings check;
    if (row == nullptr || row->systemOnly || change.value.contains(u'\n') || change.value.contains(u'\r')
        || !row->parse(change.value, check))
        return SaveResult::BadValue;
    if (locked.contains(change.key))
        return SaveResult::Locked;
    return std::nullopt;
}

SaveResult save(const QString &path, const QStringList &locked, const QString &key, const QString &value)
{
    return save(path, locked, QList<Change> {{key, value}});
}

SaveResult save(const QString &path, const QStringList &locked, const QList<Change> &changes, int waitMs)
{
    for (const Change &change : changes) {
        if (const auto refused = refusal(locked, change))
            return *refused;
    }
    if (changes.isEmpty())
        return SaveResult::Saved;
    const QString folder = QFileInfo(path).path();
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
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(waitMs) && lock.error() == QLockFile::LockFailedError)
        return SaveResult::Busy;
    // Any other failure of the lock (a folder that takes no new file) leaves the write
    // below to say whether the folder can be written at all.
    const files::ReadResult read = files::readWhole(path, sizeLimit);
    if (read.error != files::ReadError::None && read.error != files::ReadError::Missing)
        return SaveResult::Unreadable;
    QByteArray text = read.bytes;
    for (const Change &change : changes)
        text = withValue(text, change.key.toUtf8(), change.value.toUtf8());
    const files::WriteError written = files::writeWhole(path, text);
    return written == files::WriteError::None ? SaveResult::Saved : SaveResult::Failed;
}

namespace {

// Words of `text` in lines of at most `width` characters, each line after `prefix`.
QString wrapped(const QString &text, const QString &prefix, qsizetype width)
{
    QString result;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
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
    const Settings defaults;
    QString text = wrapped(
        QStringLiteral("Impostazioni di Guscino per tutti gli utenti di questo computer. Il programma "
                       "legge questo file all'avvio, poi quello di ogni utente "
                       "(~/.config/guscino/guscino.conf), che vale sopra questo, tranne per le "
                       "chiavi bloccate qui."),
        QStringLiteral("# "), 78);
    text += QStringLiteral("#\n");
    text += wrapped(QStringLiteral("Ogni riga è chiave=valore; le righe che iniziano con # sono commenti. "
                                   "Per usare una chiave, togli il # davanti. Un valore sbagliato non vale e "
                                   "il programma lo dice con una riga sul terminale. Vedi guscino.conf(5)."),
        QStringLiteral("# "), 78);
    for (const Key &key : table) {
        const QString value = key.format(defaults);
        text += QStringLiteral("\n# %1: %2. Predefinito: %3.\n")
                    .arg(QString::fromLatin1(key.name), QString::fromUtf8(key.values),
                        value.isEmpty() ? QStringLiteral("vuoto") : value);
        text += wrapped(QString::fromUtf8(key.explanation), QStringLiteral("# "), 78);
        if (!key.used)
            text += QStringLiteral("# Questa versione del programma non la usa ancora.\n");
        text += QStringLiteral("#%1=%2\n").arg(QString::fromLatin1(key.name), value);
    }
    return text.toUtf8();
}

} // namespace guscino::settings
