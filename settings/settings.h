#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include <span>

namespace guscino::settings {

// The window size: the largest step that fits the screen's free area (`adatta`), or a
// factor in steps of a quarter.
struct Scale {
    bool fit = false;
    qint16 quarters = 4; // the factor times 4: 4 is 1×, 5 is 1.25×, up to 32 (8×)
    friend bool operator==(const Scale &, const Scale &) = default;
};

enum class StartPage : quint8 { Models, Free }; // modelli, libera
enum class Stars : quint8 { Kept, Session, Off }; // si, sessione, no

// What the settings files say, each member as its key's default until a file says
// otherwise. With no file at all, the program is as it has always been.
struct Settings {
    Scale scala;
    bool schermoIntero = false;
    StartPage paginaIniziale = StartPage::Models;
    bool stampa = true;
    QString cartella; // an absolute folder; empty: the Pictures folder
    QString modelli; // an absolute folder; empty: none beyond the usual ones
    Stars stelle = Stars::Kept;
    QString lingua; // a language code; empty: the usual choice
    bool voce = false; // the voice that says what each control does, each command, each message
    bool suoni = false; // a short sound for each command, a bump, a fanfare
    QStringList bloccate; // keys the user's file cannot change, as the system files list them
    friend bool operator==(const Settings &, const Settings &) = default;
};

// One key of the settings file. Every key is one row of keys(): a new key is a row, a
// member of Settings and its use.
struct Key {
    const char *name;
    const char *values; // what the key takes, as the commented file and the manual show it
    const char *explanation; // Italian, for the commented file and the manual
    bool systemOnly; // read from the administrator's files only
    // Sets the key's member from `value`; false, and `into` unchanged, for a bad value.
    bool (*parse)(QStringView value, Settings &into);
    QString (*format)(const Settings &from);
};

std::span<const Key> keys();
// Null when no key has this name.
const Key *findKey(QStringView name);

// One settings file, and whether it is the administrator's.
struct File {
    QString path;
    bool system = false;
};

// The settings files read at start, least important first: `guscino/guscino.conf` under
// each folder of $XDG_CONFIG_DIRS from the last to the first, then under $XDG_CONFIG_HOME.
QList<File> filesToRead();
QString userFile();

// Larger files are not read: a settings file holds a few lines and their comments.
inline constexpr qint64 sizeLimit = 64 * 1024;

// Where a line about a file that is ignored in part or as a whole goes.
using Report = std::function<void(const QString &line)>;

// A line of a settings file that was ignored, or a whole file, and why.
struct Ignored {
    QString file;
    qsizetype line = 0; // from 1; 0 for the whole file
    const char *what = ""; // the reason, Italian, with %1, %2 … for `arguments`
    QStringList arguments;
    // A user's line for a key the administrator locked: what locking is for, no mistake.
    bool locked = false;
    // The reason in the language shown (Italian before any catalogue is loaded).
    QString reason() const;
    // "guscino: FILE:LINE: REASON", the line standard error gets.
    QString text() const;
};

// Where a value in effect was set: a file and its line, or nowhere (the default).
struct Origin {
    QString file; // empty: the key's default
    qsizetype line = 0;
    friend bool operator==(const Origin &, const Origin &) = default;
};

// The files as read, with where each value comes from and what was ignored.
struct Reading {
    Settings settings;
    QList<Origin> origins; // one per row of keys(), in its order
    QList<Origin> locks; // where each key of settings.bloccate was locked, in its order
    QList<Ignored> ignored; // in the order of the files and their lines
};

// Reads `files` in turn, each over the ones before it. A missing file is skipped; an
// unreadable or oversized file is ignored whole. Each line stands on its own: one that
// is not UTF-8, an unknown key, a bad value, a line without "=" or a locked key in the
// user's file is ignored, and the others count. Words of values are taken in any case
// (and sì, si or no wherever true or false is); a key given twice in one file takes its
// last good line. A key that a system file lists in `bloccate` keeps the value it has
// at the end of that file: no later file changes it; each name there locks on its own.
Reading readAll(const QList<File> &files);
// readAll(), each ignored line's text() to `report`.
Settings read(const QList<File> &files, const Report &report);
// read(filesToRead()), its lines to standard error.
Settings readAtStart();

enum class [[nodiscard]] SaveResult {
    Saved,
    Locked, // the administrator locked the key: the user's file is left as it was
    BadValue, // no key of that name, or not a value it takes, or a key of the system's files
    Unreadable, // the user's file is too large to read or not a regular file: left alone
    TooLarge, // the change would make the file larger than sizeLimit: left as it was
    Failed, // the write failed; the file stands as before
    Busy, // another copy of the program is writing the file just now: nothing changed, try again
};

// The user's settings file `text` with `key` set to `value`: the last line of that key
// changed, or a line appended. Every other byte stays as it was; a line that is not UTF-8
// is never taken for the key's line.
QByteArray withValue(const QByteArray &text, QByteArrayView key, QByteArrayView value);

// One key and the value to give it.
struct Change {
    QString key;
    QString value;
    friend bool operator==(const Change &, const Change &) = default;
};

// Why `change` cannot be saved (BadValue, Locked), or Saved when nothing stops it.
[[nodiscard]] SaveResult refusal(const QStringList &locked, const Change &change);

// Sets `key` to `value` in the settings file at `path`, written whole, unless `locked`
// holds the key. Two programs saving at once both keep their change: the reading and
// writing of the file is held by a lock file beside it. The lock is only tried, never
// waited for: while another copy holds it the answer is Busy and nothing changes (a lock
// left by a copy that died is taken over at once).
[[nodiscard]] SaveResult save(
    const QString &path, const QStringList &locked, const QString &key, const QString &value);
// Several keys in one read and one write, under one lock. A change that is not a key's
// value, or that `locked` holds, stops them all with its answer before anything is
// written. With `waitMs`, a busy lock is waited for that long (for the program's end,
// when no window is left to hold up).
[[nodiscard]] SaveResult save(
    const QString &path, const QStringList &locked, const QList<Change> &changes, int waitMs = 0);

// The commented system file: every key commented out, with its values, its default and
// its explanation.
QByteArray commentedFile();

} // namespace guscino::settings
