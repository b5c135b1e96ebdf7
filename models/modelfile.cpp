/*
 * Turns a `.modello` text into a checked ModelFile and back, and words each refusal in Italian.
 * Reading runs from disk bytes to decodeModelFile, which takes the first line's version and then
 * hands each name and program to checkModelName and checkModelProgram. Writing goes through the
 * same reader: writeModelFile encodes, decodes its own bytes, compares, and only then touches the
 * disk. A ModelRefusal is the common currency: the checks fill in the problem, the decoder adds
 * the line, and reasonText makes the sentence. No state is kept between calls, so the functions
 * depend on their arguments, the files and the installed translation alone.
 */
#include "models/modelfile.h"

#include "engine/modelwalk.h"
#include "engine/program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>

namespace guscino::models {

namespace {

// The format's own words: never translated.
constexpr QStringView magic = u"guscino-modello";
constexpr QStringView nameKey = u"nome";
constexpr QStringView programKey = u"codice";
constexpr QStringView suffix = u".modello";

// Looks the sentence up in the "Guscino" context. Callers wrap their literals in QT_TRANSLATE_NOOP
// with that same context, because the extraction tool cannot see a literal through the variable
// passed here.
QString text(const char *source)
{
    return QCoreApplication::translate("Guscino", source);
}

// The version a first line names, 0 when it names none. Every check of a version goes
// through here and through allowedInProgram, so that a new version changes these two.
int versionOf(QStringView line)
{
    // Exactly one space, then at least one character: the bare word, or the word with a longer
    // ending, names no version.
    if (!line.startsWith(magic) || line.size() <= magic.size() + 1 || line.at(magic.size()) != u' ')
        return 0;
    const QStringView number = line.sliced(magic.size() + 1);
    // At most six digits keeps the sum below within an int (999999 at most). No leading zero means
    // each version has one spelling: "01" and "0" both give 0, no version.
    if (number.size() > 6 || number.front() == u'0')
        return 0;
    int version = 0;
    for (const QChar c : number) {
        if (c < u'0' || c > u'9')
            return 0;
        version = version * 10 + (c.unicode() - u'0');
    }
    return version;
}

// Not QChar::isDigit, which also accepts the digits of other scripts: the sums that subtract u'0'
// hold for these ten only.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What a repeated group is written with, beside its command letters.
bool isRepetition(QChar c)
{
    return isAsciiDigit(c) || c == u'(' || c == u')' || c == u' ' || c == u'\t';
}

bool allowedInProgram(int version, QChar c)
{
    // Every command but C, which the check refuses first with its own reason.
    if (const std::optional<Command> command = commandOf(c); command && command != Command::Erase)
        return true;
    // A blank is thus a bad letter in version 1 and allowed from version 2. versionForProgram asks
    // isRepetition too, so that what needs version 2 and what version 2 adds stay the same set.
    return version >= 2 && isRepetition(c);
}

bool readable(int version)
{
    return version >= 1 && version <= modelFileVersion;
}

// Characters, not UTF-16 units: "è" and an emoji count one each.
qsizetype codePoints(QStringView s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Only a low surrogate right after a high one is passed over, so a lone half still counts
        // as one.
        if (!(s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate()))
            ++n;
    }
    return n;
}

// The first `count` characters, never cutting a surrogate pair in two; a shorter text comes back
// whole. The result is a view into the caller's string, which must outlive it.
QStringView leftCodePoints(QStringView s, qsizetype count)
{
    qsizetype i = 0;
    for (qsizetype n = 0; i < s.size() && n < count; ++n)
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return s.first(i);
}

bool hasControl(QStringView s)
{
    for (const QChar c : s) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The character as a teacher can read it in a message.
QString shown(QChar c)
{
    // A space is printable to Qt, hence the second test: a tab becomes U+0009 and a no-break space
    // U+00A0. Half of a surrogate pair is not printable, so it too is shown as a number.
    if (c.isPrint() && !c.isSpace())
        return QString(c);
    // A number, not a character: Qt 6.9 takes no character types in the number overload.
    return QStringLiteral("U+%1").arg(uint {c.unicode()}, 4, 16, QChar(u'0')).toUpper();
}

} // namespace

// An empty name passes. The refusals leave the line at 0, since only decodeModelFile knows it.
ModelRefusal checkModelName(QStringView name)
{
    if (codePoints(name) > modelNameLimit)
        return {ModelProblem::NameTooLong, 0, QString::number(codePoints(name))};
    if (hasControl(name))
        return {ModelProblem::NameNotPrintable, 0, {}};
    return {};
}

// The order of the steps matters: the letters are checked before anything is counted, and the
// count is bounded before the walk, which takes time for every command the program stands for.
ModelRefusal checkModelProgram(QStringView program, int version)
{
    if (program.isEmpty())
        return {ModelProblem::NoProgram, 0, {}};
    for (const QChar c : program) {
        // A pass of its own, before the letters: "xC" is refused for its C, not for the x that
        // comes first.
        if (c == u'C')
            return {ModelProblem::UsesC, 0, {}};
    }
    for (const QChar c : program) {
        // A plain space goes through as itself, because reasonText has a separate sentence for it.
        // The version goes along so that the message can name the letters that version allows.
        if (!allowedInProgram(version, c))
            return {ModelProblem::BadLetter, 0, c == u' ' ? QStringLiteral(" ") : shown(c), version};
    }
    // Counted without expanding: a file of 64 KiB can stand for far more than memory.
    const std::uint64_t commands = program::commandCount(program);
    // The repeats count in full: 3(FF) stands for 6 commands. Exactly 4096 still passes.
    if (commands > static_cast<std::uint64_t>(modelProgramLimit))
        return {ModelProblem::ProgramTooLong, 0, QString::number(commands)};

    // The turtle walked by the engine's own moves, on a grid of one pixel a cell over the
    // upper board's room, with no board and no markers to show: its point less one is
    // the cell from the start. The model page's turtle walks off the board and back.
    const auto inRoom = [](int x, int y) { return x >= 0 && x <= modelColumns && y >= 0 && y <= modelRows; };
    bool draws = false;
    std::optional<ModelRefusal> refusal;
    // One more than the cells each way, since 42 steps in a row join 43 points: columns 0 to 42
    // and rows 0 to 18 are all in the room.
    walkModel(program.toString(), 1, Extent {modelColumns + 1, modelRows + 1}, [&](const ModelMove &move) {
        // The callback returns nothing to the walk, so later moves still arrive here; the first
        // offence is the one reported.
        if (refusal)
            return;
        const int x = move.fromX - 1, y = move.fromY - 1;
        const int nx = move.toX - 1, ny = move.toY - 1;
        // Both ends must be in the room. From the start, 42 F in a row end at column 42 and pass;
        // the 43rd reaches 43 and is refused with beforeStart false. A line reaching column -1
        // sets it true.
        if (move.row.trace != Trace::None && !(inRoom(x, y) && inRoom(nx, ny)))
            refusal = ModelRefusal {ModelProblem::LeavesBoard, 0, {}, 1, std::min({x, y, nx, ny}) < 0};
        else if (std::abs(nx) > modelWander || std::abs(ny) > modelWander)
            refusal = ModelRefusal {ModelProblem::LeavesBoard, 0, {}, 1, nx < 0 || ny < 0};
        // Only a Line counts as drawing, though a move with another trace had to fit the room as
        // well.
        draws = draws || move.row.trace == Trace::Line;
    });
    if (refusal)
        return *refusal;
    // Turns and f alone, as in "ff+", get this far and leave nothing to copy.
    if (!draws)
        return {ModelProblem::EmptyDrawing, 0, {}};
    return {};
}

ModelReading decodeModelFile(QByteArrayView bytes)
{
    const auto refuse = [](ModelProblem problem, int line, QString detail = {}) -> ModelReading {
        return files::Failure {ModelRefusal {problem, line, std::move(detail)}};
    };
    // Ahead of the decoding, so that oversized bytes are never turned into text. A file of exactly
    // the limit passes.
    if (bytes.size() > modelFileLimit)
        return refuse(ModelProblem::TooLarge, 0);
    // A zero byte is valid UTF-8, so the decoder would let it through. Latin text saved as UTF-16
    // is full of them and is caught here.
    if (bytes.contains('\0'))
        return refuse(ModelProblem::NulByte, 0);
    // Stateless makes a character cut off at the end of the bytes an error, instead of a beginning
    // kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Must be a QString, not auto: decode() converts only when its result becomes a string, and
    // hasError() knows nothing before that.
    QString content = decoder.decode(bytes);
    if (decoder.hasError())
        return refuse(ModelProblem::NotUtf8, 0);
    // An editor's byte order mark at the start is no part of the first line.
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);

    // The lines are views into `content`, which must not change from here on; the byte order mark
    // is therefore removed first. An empty file still gives one empty line, so front() has
    // something to return.
    const QList<QStringView> lines = QStringView(content).split(u'\n');
    // Trimming also takes the "\r" that Windows line ends leave behind.
    const QStringView first = lines.front().trimmed();
    const int version = versionOf(first);
    if (version == 0)
        return refuse(ModelProblem::NotModelFile, 1);
    // A well-formed "guscino-modello 3" arrives here and is called newer; "guscino-modello 1.0"
    // has already been refused as no model file.
    if (!readable(version))
        return refuse(ModelProblem::NewerVersion, 1, QString::number(version));
    ModelFile file;
    file.version = version;

    // Flags rather than a test for empty text: a bare "nome:" is accepted and still counts as the
    // one allowed.
    bool named = false, programmed = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Counted from the split itself, so blank and "#" lines keep their place and the number
        // matches what an editor shows.
        const int number = static_cast<int>(i + 1); // the file's lines are far fewer than INT_MAX
        const QStringView line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first colon divides the line, so a value may hold more: "nota: a: b" has the value
        // "a: b". With no colon the key stays empty and the line is refused before `colon + 1` is
        // used.
        const qsizetype colon = line.indexOf(u':');
        const QStringView key = colon < 0 ? QStringView() : line.first(colon).trimmed();
        bool goodKey = !key.isEmpty();
        for (const QChar c : key)
            goodKey = goodKey && !c.isSpace() && c.category() != QChar::Other_Control;
        if (!goodKey)
            return refuse(ModelProblem::BadLine, number);
        const QStringView value = line.sliced(colon + 1).trimmed();
        if (key == nameKey) {
            if (named)
                return refuse(ModelProblem::RepeatedKey, number, nameKey.toString());
            named = true;
            if (ModelRefusal bad = checkModelName(value); bad.problem != ModelProblem::None)
                return refuse(bad.problem, number, bad.detail);
            file.name = value.toString();
        } else if (key == programKey) {
            if (programmed)
                return refuse(ModelProblem::RepeatedKey, number, programKey.toString());
            programmed = true;
            // Not passed through refuse(), which would drop the version and beforeStart that the
            // check has filled in.
            if (ModelRefusal bad = checkModelProgram(value, version); bad.problem != ModelProblem::None) {
                bad.line = number;
                return files::Failure {std::move(bad)};
            }
            file.program = value.toString();
        } else {
            // Keys are compared exactly, so "Nome" lands here. Repeats are kept too: only the two
            // known keys must be single.
            file.otherKeys.append({key.toString(), value.toString()});
        }
    }
    // Reached when no such line exists; an empty "codice:" was refused above with its line number.
    if (!programmed)
        return refuse(ModelProblem::NoProgram, 0);
    return file;
}

// Writes without checking anything; writeModelFile does that by reading the bytes back. The order
// is fixed, and an empty name gets no line, which reads back as empty.
QByteArray encodeModelFile(const ModelFile &file)
{
    const QString separator = QStringLiteral(": ");
    // Raised when needed, never lowered: a file of version 1 whose program is 3(FF) goes out as
    // version 2.
    const int version = std::max(file.version, versionForProgram(file.program));
    QString out = magic.toString() + u' ' + QString::number(version) + u'\n';
    if (!file.name.isEmpty())
        out += nameKey.toString() + separator + file.name + u'\n';
    out += programKey.toString() + separator + file.program + u'\n';
    for (const auto &[key, value] : file.otherKeys)
        out += key + separator + value + u'\n';
    return out.toUtf8();
}

ModelReading readModelFile(const QString &path)
{
    const files::ReadResult read = files::readWhole(path, modelFileLimit);
    if (read)
        return decodeModelFile(*read);
    const auto refused
        = [](ModelProblem problem) -> ModelReading { return files::Failure {ModelRefusal {problem, 0, {}}}; };
    switch (read.reason()) {
    case files::ReadError::Missing: return refused(ModelProblem::Missing);
    case files::ReadError::NotRegular: return refused(ModelProblem::NotRegular);
    case files::ReadError::TooLarge: return refused(ModelProblem::TooLarge);
    // Any other failure ends as Missing, whose text says that the file cannot be read.
    case files::ReadError::Other: break;
    }
    return refused(ModelProblem::Missing);
}

ModelWriting writeModelFile(const QString &path, const ModelFile &given)
{
    ModelFile file = given;
    // The same rule as in encodeModelFile, applied here as well because the comparison below
    // includes the version: left at 1, a file with a repeated group would read back as 2 and be
    // refused.
    file.version = std::max(file.version, versionForProgram(file.program));
    file.name = file.name.trimmed();
    // The keys are left as they are, so one with blanks around it fails the read-back below.
    for (auto &[key, value] : file.otherKeys)
        value = value.trimmed();
    // Before encoding, because a line break in the name would split it into two lines and the
    // refusal would then be about the wrong thing.
    if (ModelRefusal bad = checkModelName(file.name); bad.problem != ModelProblem::None)
        return files::Failure {ModelWriteFailure {std::move(bad)}};
    // What is written must read back as the same file: the reader's rules decide.
    const QByteArray bytes = encodeModelFile(file);
    const ModelReading back = decodeModelFile(bytes);
    if (!back)
        return files::Failure {ModelWriteFailure {back.reason()}};
    // Catches what decodes well but differently: a value "x\n#y" loses its second line, and
    // another key called "nome" in a file without a name comes back as the name.
    if (!(*back == file))
        return files::Failure {ModelWriteFailure {ModelRefusal {ModelProblem::BadLine, 0, {}}}};
    if (const files::WriteError error = files::writeWhole(path, bytes); error != files::WriteError::None)
        return files::Failure {ModelWriteFailure {error}};
    return file;
}

// The result passes checkModelName: each control character becomes a blank and the cut counts
// characters as the check does. The suffix is matched in lower case only and removed once.
QString nameFromFileName(const QString &fileName)
{
    QString base = QFileInfo(fileName).fileName();
    if (base.endsWith(suffix))
        base.chop(suffix.size());
    for (QChar &c : base) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return leftCodePoints(base, modelNameLimit).toString();
}

QString fileNameForModel(const QString &name)
{
    QString base = name.trimmed();
    for (QChar &c : base) {
        if (c == u'/' || c.category() == QChar::Other_Control)
            c = u'-';
    }
    // All leading dots go, since they would make a hidden file, which the catalogue passes over. A
    // name of dots alone ends up empty and becomes "modello.modello".
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("modello");
    return base + suffix.toString();
}

// Digits are not copied as they are met; an opening bracket looks back for its own. Those before
// anything else vanish: "F12F" gives "FF".
QString commandsOf(QStringView code)
{
    QString commands;
    qsizetype open = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (isCommandLetter(c)) {
            commands.append(c);
        } else if (c == u'(') {
            // The count is the digits right before the bracket, blanks or tabs between.
            qsizetype end = i;
            while (end > 0 && (code.at(end - 1) == u' ' || code.at(end - 1) == u'\t'))
                --end;
            qsizetype start = end;
            while (start > 0 && isAsciiDigit(code.at(start - 1)))
                --start;
            if (start < end) {
                // Held to the largest count after every digit, so a long row of digits cannot
                // overflow. Writing the number afresh also drops leading zeros: "007(F)" gives
                // "7(F)".
                std::uint16_t count = 0;
                for (qsizetype d = start; d < end; ++d)
                    count = static_cast<std::uint16_t>(
                        std::min<int>(program::largestCount, count * 10 + (code.at(d).unicode() - u'0')));
                commands.append(QString::number(count));
            }
            commands.append(c);
            ++open;
        } else if (c == u')' && open > 0) {
            commands.append(c);
            --open;
        }
    }
    // One bracket for each group still open: "2(F3(f" becomes "2(F3(f))".
    commands.append(QString(open, u')'));
    return commands;
}

int versionForProgram(QStringView program)
{
    for (const QChar c : program) {
        // A single blank is enough, since version 1 refuses it. An empty program gives 1.
        if (isRepetition(c))
            return 2;
    }
    return 1;
}

QString reasonText(const ModelRefusal &refusal)
{
    QString reason;
    // Cases that return give the whole sentence, without a line in front; those that break get
    // "riga N: " below. The limits in the sentences (64 KiB, 60, 4096, 1000, 42 and 18) are
    // written out, so a changed constant needs its text and translations changed too.
    switch (refusal.problem) {
    case ModelProblem::None: return {};
    case ModelProblem::Missing: return text(QT_TRANSLATE_NOOP("Guscino", "il file non si può leggere"));
    case ModelProblem::NotRegular: return text(QT_TRANSLATE_NOOP("Guscino", "non è un file"));
    case ModelProblem::TooLarge:
        return text(QT_TRANSLATE_NOOP("Guscino", "il file è troppo grande (al massimo 64 KiB)"));
    case ModelProblem::NulByte:
        return text(QT_TRANSLATE_NOOP("Guscino", "il file contiene caratteri nulli: non è un testo"));
    case ModelProblem::NotUtf8: return text(QT_TRANSLATE_NOOP("Guscino", "il file non è un testo UTF-8"));
    case ModelProblem::NotModelFile:
        return text(QT_TRANSLATE_NOOP("Guscino", "la prima riga non è «guscino-modello 1»"));
    case ModelProblem::NewerVersion:
        return text(
            QT_TRANSLATE_NOOP("Guscino", "il file è per una versione più nuova di Guscino (formato %1)"))
            .arg(refusal.detail);
    case ModelProblem::BadLine:
        return refusal.line > 0
            ? text(QT_TRANSLATE_NOOP("Guscino", "la riga %1 non è della forma «chiave: valore»"))
                  .arg(refusal.line)
            : text(QT_TRANSLATE_NOOP("Guscino", "una riga non è della forma «chiave: valore»"));
    case ModelProblem::RepeatedKey:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "«%1» compare due volte")).arg(refusal.detail);
        break;
    case ModelProblem::NameTooLong:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "il nome è troppo lungo (%1 caratteri, al massimo 60)"))
                     .arg(refusal.detail);
        break;
    case ModelProblem::NameNotPrintable:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "il nome contiene caratteri di controllo"));
        break;
    case ModelProblem::NoProgram: return text(QT_TRANSLATE_NOOP("Guscino", "manca il codice («codice: …»)"));
    case ModelProblem::UsesC:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "il codice usa C: un modello non può usare C"));
        break;
    case ModelProblem::BadLetter: {
        // What the version read allows, since a file of version 2 may hold more.
        const QString allowed = refusal.version >= 2
            ? text(QT_TRANSLATE_NOOP(
                  "Guscino", "«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi."))
            : text(
                  QT_TRANSLATE_NOOP("Guscino", "«guscino-modello 1»: il codice può avere solo F, f, + e -."));
        if (refusal.detail == u" ") {
            //: %1 is what a model file of its version may hold, a whole sentence.
            reason = text(QT_TRANSLATE_NOOP("Guscino", "il codice contiene uno spazio. %1")).arg(allowed);
        } else {
            //: %1 is the character found, %2 what a model file of its version may hold.
            reason = text(QT_TRANSLATE_NOOP("Guscino", "il codice contiene «%1». %2"))
                         .arg(refusal.detail, allowed);
        }
        break;
    }
    case ModelProblem::ProgramTooLong:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "il codice è troppo lungo (%1 comandi, al massimo 4096)"))
                     .arg(refusal.detail);
        break;
    case ModelProblem::TooMany:
        return text(QT_TRANSLATE_NOOP("Guscino", "ci sono troppi modelli: ne valgono al massimo 1000"));
    case ModelProblem::EmptyDrawing:
        reason = text(QT_TRANSLATE_NOOP("Guscino", "il codice non disegna niente"));
        break;
    case ModelProblem::LeavesBoard:
        reason = text(QT_TRANSLATE_NOOP("Guscino",
            "il disegno esce dalla lavagna: le linee vanno al massimo 42 passi a destra e 18 "
            "in giù dalla partenza, mai a sinistra o più in su"));
        break;
    }
    if (refusal.line > 0)
        reason = text(QT_TRANSLATE_NOOP("Guscino", "riga %1: %2")).arg(refusal.line).arg(reason);
    return reason;
}

} // namespace guscino::models
