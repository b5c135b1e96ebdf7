#pragma once

#include <QString>
#include <QStringList>

namespace guscino::files {

// The per-user and system folders of the XDG base directories, read from the environment
// at each call. A relative or empty value counts as unset, as the base-directory rules
// say, and the default under $HOME is used instead.
QString configHome(); // $XDG_CONFIG_HOME, default ~/.config
QString dataHome(); // $XDG_DATA_HOME, default ~/.local/share
QString stateHome(); // $XDG_STATE_HOME, default ~/.local/state
QStringList configDirs(); // $XDG_CONFIG_DIRS, default /etc/xdg; most important first
QStringList dataDirs(); // $XDG_DATA_DIRS, default /usr/local/share:/usr/share; most important first

// The program's own folder below one of the above: `base` + "/guscino".
QString programFolder(const QString &base);

} // namespace guscino::files
