#pragma once

#include "files/safefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTimer>

#include <set>

namespace guscino::models {

// A child's stars: the models whose copy was finished with "Bravo!" without HELP, each
// known by its program, so that a renamed or moved model file keeps its star.
//
// Kept per user in a small text file, `guscino/stelle.txt` below $XDG_DATA_HOME:
//
//     guscino-stelle 1
//     FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF
//     FF-F+FF-F+FF+F-FF+F-
//
// one program a line. Blank lines, CRLF line ends and a last line without its newline
// (a file a teacher opened in an editor) are taken. Two copies of the program may run
// for one user at once (a shared account, a lab whose homes live on a server): each
// writing reads the file again, joins its own stars to it and replaces it whole, under
// a lock held only for that, so that neither copy loses the other's new star. A file
// that cannot be read whole is never a failure and never replaced: it gives the stars of
// the lines that can be read, and the next star written first puts it beside as
// `stelle.txt.rovinato`, then writes a fresh file.
enum class StarsMode {
    Kept, // read from and written to the user's file
    Session, // in memory only: each start of the program begins with none
    Off, // no stars at all
};

class Stars {
public:
    enum class Saved {
        Done, // the file holds every star of this object
        NotKept, // the mode keeps no file: nothing to write
        Busy, // another copy is writing just now: the stars wait for the next save()
        Failed, // the folder or the file could not be written (see writeError())
    };

    // The stars of `file` (normally defaultFile()); in Kept mode they are read at once.
    explicit Stars(StarsMode mode, QString file = defaultFile());
    // A star still waiting for another copy to finish its write is written now, waiting
    // for it at most lastWaitMs: at the program's end no window is left to hold up.
    ~Stars();
    Stars(const Stars &) = delete;
    Stars &operator=(const Stars &) = delete;

    static QString defaultFile(); // guscino/stelle.txt below $XDG_DATA_HOME
    // The largest file read; a larger one counts as damaged, and a star that would make
    // the file larger is kept in memory only.
    static constexpr qint64 fileLimit = 4 * 1024 * 1024;
    // How long the end waits for another copy's write, trying again every lastTryMs.
    static constexpr int lastWaitMs = 1000;
    static constexpr int lastTryMs = 20;

    StarsMode mode() const { return m_mode; }
    const QString &file() const { return m_file; }
    bool has(const QString &program) const;
    const std::set<QString> &all() const { return m_stars; }

    // A star for the model with this program, written at once in Kept mode. Nothing in
    // Off mode. Never waits: when another copy holds the lock it returns Busy and the
    // star waits, in memory, for the next save() or add().
    [[nodiscard]] Saved add(const QString &program);
    // A star a finished copy has earned, as add() gives it; while another copy holds the
    // lock it is tried again every retryMs from the event loop until it is written, so
    // that no window has to look after it.
    void give(const QString &program);
    static constexpr int retryMs = 250;
    // Writes the stars not yet in the file, joined with what the file holds now. A write
    // that fails is one line on standard error, and is tried again by the next add() or
    // save() and at the end.
    [[nodiscard]] Saved save();
    bool unsaved() const { return m_unsaved; }
    [[nodiscard]] files::WriteError writeError() const { return m_writeError; }

    // Reads the file again, keeping the stars of this object too (another copy may have
    // added some since): for a chooser that opens.
    void reload();

private:
    QString lockFile() const;
    void retry();

    StarsMode m_mode;
    QString m_file;
    std::set<QString> m_stars;
    bool m_unsaved = false;
    files::WriteError m_writeError = files::WriteError::None;
    QTimer m_retry;
};

// What a stars file's bytes hold: the stars of the lines that can be read, and whether
// every line could. A line with a NUL byte, bytes that are not UTF-8 or a character that
// is not printable is left out; with a first line other than "guscino-stelle 1" (another
// file, or one cut at its start) nothing is taken. No bytes at all is no star, whole.
struct DecodedStars {
    std::set<QString> stars;
    bool whole = true;
};
DecodedStars decodeStars(QByteArrayView bytes);
QByteArray encodeStars(const std::set<QString> &stars);

} // namespace guscino::models
