/*
 * Turns the XDG environment variables into cleaned absolute paths, a single folder for each
 * per-user place and an ordered list for the system ones.
 */
#include "files/xdg.h"

#include <QDir>

namespace guscino::files {

namespace {

QString home(const char *variable, const char *fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // The fallback is relative to the home folder: with home /home/u, ".config" gives
    // /home/u/.config.
    return QDir::cleanPath(QDir::homePath() + u'/' + QString::fromLatin1(fallbackBelowHome));
}

QStringList dirs(const char *variable, const char *fallback)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = QString::fromLatin1(fallback);
    QStringList result;
    for (const QString &part : value.split(u':', Qt::SkipEmptyParts)) {
        // Cleaned before the comparison, so that /etc/xdg/ and /etc/xdg count as one; the first
        // keeps its place, and so its rank.
        const QString clean = QDir::cleanPath(part);
        if (QDir::isAbsolutePath(clean) && !result.contains(clean))
            result.append(clean);
    }
    return result;
}

} // namespace

QString configHome()
{
    return home("XDG_CONFIG_HOME", ".config");
}
QString dataHome()
{
    return home("XDG_DATA_HOME", ".local/share");
}
QString stateHome()
{
    return home("XDG_STATE_HOME", ".local/state");
}
QStringList configDirs()
{
    return dirs("XDG_CONFIG_DIRS", "/etc/xdg");
}
QStringList dataDirs()
{
    return dirs("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

QString programFolder(const QString &base)
{
    // Only joins text: the folder may not exist yet.
    return base + QStringLiteral("/guscino");
}

} // namespace guscino::files
