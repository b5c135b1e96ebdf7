#pragma once

#include "files/safefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <variant>

namespace guscino::models {

// A model file, `.modello`: the figure a teacher gives the class to copy, in the same
// format as the 25 built-in ones. UTF-8 text of at most `modelFileLimit` bytes:
//
//     guscino-modello 1
//     nome: La casetta
//     codice: FFFF-FFFF-FFFF-FFFF+ff
//
// The first line names the format and its version; then `chiave: valore` lines. Blank
// lines and lines starting with "#" are skipped; keys this version does not know are
// kept, in order, and otherwise ignored, so that a later version can add some. The format
// words ("guscino-modello", "nome", "codice") are never translated.

inline constexpr qsizetype modelFileLimit = 64 * 1024;
inline constexpr qsizetype modelNameLimit = 60; // characters (code points) of `nome`
inline constexpr qsizetype modelProgramLimit = 4096; // commands `codice` stands for
// The newest version this program reads. Version 2 lets `codice` repeat groups, as in
// 4(FFFFFFFFF-); a file is written as version 1 whenever its program does not, so that
// a model without repetition still opens in a program that reads version 1 only.
inline constexpr int modelFileVersion = 2;
// The version a file with this program is written as.
int versionForProgram(QStringView program);

// Room for a model: the model page's upper board is 517 × 229 drawable pixels, which the
// reset with lato 12 turns into maxx 516 and maxy 228, so the turtle, starting at (12, 12)
// heading right, has 42 cells to its right and 18 below before the edge rules would cut
// a line. Every line of a model (its F) must lie within those cells, never left of or
// above the start point. Moving without drawing (f) it may walk off the board and back,
// as on the board itself, up to `modelWander` cells from its start, which keeps its
// place far inside the 16 bits of the board's coordinates.
inline constexpr int modelColumns = 42;
inline constexpr int modelRows = 18;
inline constexpr int modelWander = 2000;

// Why a model file, or a program meant for one, is refused. Each has its Italian text for
// the list of skipped files (reasonText).
enum class ModelProblem {
    None,
    Missing, // the file went away, or cannot be read
    NotRegular, // a folder, a FIFO, a device …
    TooLarge, // more than modelFileLimit bytes
    NulByte,
    NotUtf8,
    NotModelFile, // the first line is not "guscino-modello N"
    NewerVersion, // "guscino-modello N" with N above modelFileVersion
    BadLine, // a line that is neither blank, nor "#…", nor "chiave: valore"
    RepeatedKey, // "nome" or "codice" twice
    NameTooLong, // more than modelNameLimit characters
    NameNotPrintable, // a control character in the name
    NoProgram, // no "codice", or an empty one
    UsesC, // C in the program: it would draw like F on the upper board
    BadLetter, // a character other than F, f, + and - (and, from version 2, the counts,
               // blanks and brackets of a repeated group)
    ProgramTooLong, // standing for more than modelProgramLimit commands
    EmptyDrawing, // nothing drawn: no F
    LeavesBoard, // a line outside the room of the upper board, or the turtle too far off
    TooMany, // the catalogue is full (catalogueLimit models)
};

// A refusal with what it is about: the line (1-based, 0 when it is about no line), the
// character found, the version named.
struct ModelRefusal {
    ModelProblem problem = ModelProblem::None;
    int line = 0;
    QString detail;
    // BadLetter: the version of the file whose rules the letter breaks (1 when unknown).
    int version = 1;
    // LeavesBoard: a line above or left of the start, which no smaller drawing mends.
    bool beforeStart = false;
    friend bool operator==(const ModelRefusal &, const ModelRefusal &) = default;
};

// The Italian text a teacher reads in the list of skipped files, without the file name:
// "la prima riga non è «guscino-modello 1»" and so on.
QString reasonText(const ModelRefusal &refusal);

// What a model file holds.
struct ModelFile {
    // As read; written as at least the version its program needs (versionForProgram).
    int version = 1;
    QString name; // `nome`; empty when the file has none
    QString program; // `codice`
    QList<std::pair<QString, QString>> otherKeys; // kept for later versions, in order
    friend bool operator==(const ModelFile &, const ModelFile &) = default;
};

// The file read, or why it is refused (never with problem None).
using ModelReading = files::Result<ModelFile, ModelRefusal>;

// Whether `name` may be a model's name: at most modelNameLimit characters, no control
// character. The reading, the writing and a drawing's kept model all ask here.
[[nodiscard]] ModelRefusal checkModelName(QStringView name);
// Whether `program` can be a model of a file of `version`: the letters that version
// allows, standing for at most modelProgramLimit commands, at least one line drawn, and
// every line within the upper board's room (modelColumns × modelRows from its start,
// heading right). The commands are counted in one pass over the text, then walked.
[[nodiscard]] ModelRefusal checkModelProgram(QStringView program, int version = modelFileVersion);

// The bytes of a model file, and the file read from them. A name longer than
// modelNameLimit, or with a control character, is refused; no name at all is good.
[[nodiscard]] ModelReading decodeModelFile(QByteArrayView bytes);
[[nodiscard]] QByteArray encodeModelFile(const ModelFile &file);

// A model file read from the disk: bounded, regular files only, never blocking on a FIFO.
[[nodiscard]] ModelReading readModelFile(const QString &path);
// Why a model file was not written: what it would hold is refused, before anything is
// written, or the write itself failed (never WriteError::None), the earlier file kept.
using ModelWriteFailure = std::variant<ModelRefusal, files::WriteError>;
// The file as written, which is how it reads back, or why it was not written.
using ModelWriting = files::Result<ModelFile, ModelWriteFailure>;
// The file written whole or not at all. The name and the values are written without
// the blanks around them, as they read back; a file that would not read back as the same
// (a name too long, a control character, a key with a blank or a colon) is refused. The
// folder must exist.
[[nodiscard]] ModelWriting writeModelFile(const QString &path, const ModelFile &file);

// The name a model takes from its file when it has no `nome`: the file name without
// ".modello", cut to modelNameLimit characters.
QString nameFromFileName(const QString &fileName);
// A file name for a model called `name`: "La casetta" gives "La casetta.modello", with
// "/" and control characters replaced by "-" and a leading "." dropped.
QString fileNameForModel(const QString &name);
// The commands of a child's code box as a model's program: the command letters F, f, +,
// - and C in order, and the repeated groups with their counts, everything else (which
// VAI passes over too) left out: "2 3( F F )x" gives "3(FF)". A group left open is
// closed at the end; a ")" that closes nothing goes. C stays, so that checkModelProgram
// can say why such a program is no model.
QString commandsOf(QStringView code);

} // namespace guscino::models
