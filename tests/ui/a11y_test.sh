#!/bin/sh
# Runs the program on a private accessibility bus and reads it with the AT-SPI client
# in $2. Started by CTest inside xvfb-run.
set -u
# A home and settings folders of the test's own, none of the machine's or the
# developer's, also when it is run by hand outside isolated-run.
settings=$(mktemp -d)
mkdir -p "$settings/home"
export HOME="$settings/home" XDG_CONFIG_HOME="$settings/config" XDG_CONFIG_DIRS="$settings/etc" \
    XDG_CACHE_HOME="$settings/cache" XDG_DATA_HOME="$settings/data" XDG_STATE_HOME="$settings/state"
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
program=$!
/usr/bin/python3 "$2"
result=$?
kill "$program" "$bus" "$DBUS_SESSION_BUS_PID" 2>/dev/null
rm -rf "$settings"
exit "$result"
