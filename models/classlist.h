#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

namespace guscino::models {

// A class of children sharing the machines, often on one account: the teacher's list of
// names, `classe.txt`, one name a line (UTF-8, `#` comment lines, blank lines skipped).
// With a list, each child says who they are at the start, and their stars and last
// works are kept under their own name.
inline constexpr int maxClassNames = 60;
// A list of 60 names and its comments: anything larger is no list.
inline constexpr qint64 classListLimit = 64 * 1024;

// The names of a list's bytes, in the file's order, each once (names equal but for case
// count as one: a school's file server may not tell them apart), blanks around a name
// taken off, the name in its composed Unicode form. At most maxClassNames names: a
// longer list keeps its first ones. Empty when the bytes are no list: not UTF-8, a NUL
// or another control character, or no name at all.
QStringList decodeClassList(QByteArrayView bytes);

// The files looked for, in order: `classe.txt` in `classFolder` (the `cartella` of the
// settings, when set), then `guscino/classe.txt` under each folder of $XDG_CONFIG_DIRS,
// then under $XDG_CONFIG_HOME, so that a child on a shared account cannot put a list of
// their own before the teacher's.
QStringList classListFiles(const QString &classFolder);

// The first of classListFiles() that holds a list; none gives an empty list. A damaged or
// empty file is passed over, with a line on standard error.
QStringList readClassList(const QString &classFolder);

// A hash of the name's UTF-8 bytes (32-bit FNV-1a) that is the same in every run and on
// every machine, unlike Qt's seeded one.
quint32 nameHash(QStringView name);

// Each name's picture, one of `pictures`: the one its hash gives, or, when an earlier
// name of the list has it, the next free one after it, so that no two names of a list
// share a picture while there are enough (and the same picture on every machine while the
// list stays the same). Beyond `pictures` names, the pictures go round again.
std::vector<int> pictureNumbers(const QStringList &names, int pictures);

// The name as the stem of a file name: the name itself when it holds only letters,
// digits, blanks, '-' and '\'' (not first a '.' or '-', at most 40 characters); else the
// name with each other character as '_', cut at 40, and "-" and eight hex digits of its
// hash after it, so that two names never meet in one file. A kept name that looks like
// such a changed one also gets the hash.
QString childFileName(const QString &name);

// Where a child's stars and last works are kept: under the class folder when it is set
// and there, else under the user's data and state folders. A symbolic link planted in
// the class folder in the place of `stelle`, `ultimo`, the child's folder or a page's
// folder there is never written through: the user's folders are used instead.
QString childStarsFile(const QString &classFolder, const QString &name); // …/stelle/<nome>.txt
QString childWorksFolder(const QString &classFolder, const QString &name); // …/ultimo/<nome>

// The class's stars as the class folder holds them: for each name of `names`, the
// programs of the models it finished (read with the stars' own bounded reader; a missing
// or damaged file gives what can be read, or none).
std::vector<std::set<QString>> classStars(const QString &classFolder, const QStringList &names);

} // namespace guscino::models
