#!/bin/sh
# The program heard, inside tests/support/audio-run and xvfb-run: started with its
# settings, a key pressed on its window, the sink's monitor measured after the press.
#   heardscreen_test.sh PROGRAM
# With voce=true the greeting is heard, then F and + each; the same on an English page;
# with suoni=true alone a short sound and no word; with both off nothing at all, and
# nothing of the voice's plugin loaded.
set -u
program=$1
if ! command -v xdotool >/dev/null 2>&1; then
    [ "${CI-}" = true ] && { echo "xdotool is not installed (CI=true: a failure, not a skip)"; exit 1; }
    echo "xdotool is not installed (scripts/install-deps --test installs it): the test is skipped"
    exit 77
fi
# As in heard_test: far above the null sink's exact silence, far below any word or sound.
threshold=0.002
failures=0
root=$(mktemp -d -t guscino-heard.XXXXXX) || exit 1
pid=""
finish() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    pid=""
}
trap 'finish; rm -rf "$root"; exit 130' INT TERM HUP

failed() {
    echo "FAIL  $1"
    failures=$((failures + 1))
}
louder() { echo "$1 $threshold" | awk '{ exit !($1 > $2) }'; }
level() { # from, length
    audio-level rms "$1" "$2" || echo 1
}
later() { echo "$1 $2" | awk '{ printf "%.3f\n", $1 + $2 }'; }
expect() { # what, heard|silent, from, length
    measured=$(level "$3" "$4")
    if { [ "$2" = heard ] && louder "$measured"; } || { [ "$2" = silent ] && ! louder "$measured"; }; then
        echo "ok    $1: $2 (RMS $measured from $3 s for $4 s)"
    else
        failed "$1: not $2 (RMS $measured from $3 s for $4 s)"
    fi
}
# Waits until half a second passes in silence (a greeting ended), up to 15 s.
quiet() {
    tries=0
    while :; do
        from=$(audio-level now)
        louder "$(level "$from" 0.5)" || return 0
        tries=$((tries + 1))
        [ "$tries" -lt 30 ] || { failed "$1: the program never fell silent"; return 1; }
    done
}
plugin_loaded() { grep -q libguscino_voice_plugin "/proc/$pid/maps" 2>/dev/null; }

# Starts the program with the given settings and waits for its window, focused.
start() { # case, settings
    mkdir -p "$root/$1/config/guscino" "$root/$1/etc" "$root/$1/home"
    printf '%b' "$2" >"$root/$1/config/guscino/guscino.conf"
    HOME="$root/$1/home" XDG_CONFIG_HOME="$root/$1/config" XDG_CONFIG_DIRS="$root/$1/etc" \
        XDG_DATA_HOME="$root/$1/data" XDG_STATE_HOME="$root/$1/state" XDG_CACHE_HOME="$root/$1/cache" \
        QT_QPA_PLATFORM=xcb "$program" >"$root/$1/log" 2>&1 &
    pid=$!
    started=$(audio-level now)
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name . | head -n 1)
    [ -n "$window" ] || { failed "$1: no window"; cat "$root/$1/log"; return 1; }
    xdotool windowfocus --sync "$window"
}
press() { # key; prints when
    at=$(audio-level now)
    xdotool key --clearmodifiers "$1"
    echo "$at"
}

# The voice, in Italian: greeted, then a word for F and one for +.
if start voce 'voce=true\npagina-iniziale=libera\n'; then
    expect "voce: the greeting" heard "$started" 5
    if quiet "voce"; then
        expect "voce: F" heard "$(press F)" 1.2
        quiet "voce" && expect "voce: +" heard "$(press plus)" 1.2
    fi
    plugin_loaded || failed "voce: the voice's plugin is not loaded"
fi
finish

# An English page speaks too.
if start english 'voce=true\nlingua=en\npagina-iniziale=libera\n'; then
    expect "english: the greeting" heard "$started" 5
    quiet "english" && expect "english: F" heard "$(press F)" 1.2
fi
finish

# The sounds alone: no greeting, and for F a short sound with no word after it.
if start suoni 'suoni=true\npagina-iniziale=libera\n'; then
    expect "suoni: no greeting" silent "$started" 2
    # The very first press is heard whole too, the sounds ready before it: its level over
    # 0.6 s is the whole step's, about 0.07, where one cut short measures 0.003 or less.
    first=$(press F)
    whole=$(level "$first" 0.6)
    echo "$whole 0.035" | awk '{ exit !($1 > $2) }' || failed "suoni: the first F cut short (RMS $whole)"
    quiet "suoni"
    at=$(press F)
    expect "suoni: F" heard "$at" 0.6
    expect "suoni: F, no word after its sound" silent "$(later "$at" 0.8)" 0.8
fi
finish

# Both off: nothing heard, nothing of the voice loaded.
if start muto 'pagina-iniziale=libera\n'; then
    expect "muto: no greeting" silent "$started" 2
    expect "muto: F" silent "$(press F)" 1.2
    expect "muto: +" silent "$(press plus)" 1.2
    ! plugin_loaded || failed "muto: the voice's plugin is loaded with the voice and the sounds off"
fi
finish

rm -rf "$root"
[ "$failures" -eq 0 ]
