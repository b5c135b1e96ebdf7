// Writes the commented system settings file and the manual page of the settings file,
// both from the one table of keys, so that neither can forget a key or tell another default.
//   make_settings_docs <manual page template> <output folder>

#include "files/safefile.h"
#include "settings/settings.h"

#include <QDir>
#include <QString>

#include <cstdio>

using namespace guscino;

namespace {

// Text as roff reads it: no backslash or leading dot may act as a request.
QString roff(const QString &text)
{
    QString result = text;
    result.replace(u'\\', QStringLiteral("\\e"));
    // Punctuation beyond Latin-1 as troff's own escapes, so that the page reads the same
    // in a locale that is not UTF-8 (man then renders for a plain terminal).
    result.replace(u'\u2026', QStringLiteral("..."));
    result.replace(u'\u00AB', QStringLiteral("\\(Fo"));
    result.replace(u'\u00BB', QStringLiteral("\\(Fc"));
    result.replace(u'\u2013', QStringLiteral("\\(en"));
    result.replace(u'\u2014', QStringLiteral("\\(em"));
    result.replace(u'\u00D7', QStringLiteral("\\(mu"));
    if (result.startsWith(u'.') || result.startsWith(u'\''))
        result.prepend(QStringLiteral("\\&"));
    return result;
}

QString roffName(const char *name)
{
    return QString::fromLatin1(name).replace(u'-', QStringLiteral("\\-"));
}

QString keySection()
{
    const settings::Settings defaults;
    QString text;
    for (const settings::Key &key : settings::keys()) {
        const QString value = key.format(defaults);
        text += QStringLiteral(".TP\n.B %1\n").arg(roffName(key.name));
        text
            += roff(QStringLiteral("Valori: %1. Predefinito: %2.")
                       .arg(QString::fromUtf8(key.values), value.isEmpty() ? QStringLiteral("vuoto") : value))
            + u'\n';
        text += QStringLiteral(".br\n") + roff(QString::fromUtf8(key.explanation)) + u'\n';
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_settings_docs TEMPLATE FOLDER\n");
        return 2;
    }
    const files::ReadResult page = files::readWhole(QString::fromLocal8Bit(argv[1]), 1024 * 1024);
    if (!page) {
        std::fprintf(stderr, "make_settings_docs: cannot read %s\n", argv[1]);
        return 1;
    }
    QString manual = QString::fromUtf8(*page);
    const QString mark = QStringLiteral(".\\\" KEYS GO HERE\n");
    if (!manual.contains(mark)) {
        std::fprintf(stderr, "make_settings_docs: %s has no KEYS GO HERE line\n", argv[1]);
        return 1;
    }
    manual.replace(mark, keySection());
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (files::writeWhole(out.filePath(QStringLiteral("guscino.conf")), settings::commentedFile())
            != files::WriteError::None
        || files::writeWhole(out.filePath(QStringLiteral("guscino.conf.5")), manual.toUtf8())
            != files::WriteError::None) {
        std::fprintf(stderr, "make_settings_docs: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
