#!/bin/sh
# The real-audio harness heard working, inside tests/support/audio-run: silence measures
# as silence, each of the program's sounds played with paplay is heard on the null sink's
# monitor, and so is speech-dispatcher's espeak-ng, in Italian and in English.
#   heard_test.sh SOUND_FOLDER
set -u
folder=$1
# Well above the null sink's silence (exact zeros) and well below the quietest sound
# spread over its window (the hop, about 0.05).
threshold=0.002
failures=0

check() { # what, rms, above|below
    if [ "$(echo "$2 $threshold" | awk -v way="$3" '{ print (way == "above" ? $1 > $2 : $1 < $2) }')" -eq 1 ]; then
        echo "ok    $1: RMS $2 ($3 $threshold)"
    else
        echo "FAIL  $1: RMS $2, not $3 $threshold"
        failures=$((failures + 1))
    fi
}
# Runs the command and measures from just before it to `length` seconds after.
heard() { # what, length, command…
    what=$1 length=$2
    shift 2
    start=$(audio-level now)
    "$@" || { echo "FAIL  $what: $* failed"; failures=$((failures + 1)); return; }
    level=$(audio-level rms "$start" "$length") || { failures=$((failures + 1)); return; }
    check "$what" "$level" above
}

check "silence before" "$(audio-level rms "$(audio-level now)" 0.5)" below
for name in passo salto sinistra destra cancella urto fanfara; do
    [ -f "$folder/$name.wav" ] || { echo "FAIL  $folder/$name.wav is missing"; failures=$((failures + 1)); continue; }
    # A command's sound lasts at most 0.15 s, the fanfare 1.5 s; a little more for the
    # server's latency.
    window=0.6
    [ "$name" = fanfara ] && window=1.8
    heard "$name.wav" "$window" paplay "$folder/$name.wav"
done
# spd-say -w waits for the end of speech, which never comes when the voice has no way out.
heard "spd-say in Italian" 2 timeout 10 spd-say -w -l it "Avanti"
heard "spd-say in English" 2 timeout 10 spd-say -w -l en "Forward"
sleep 0.3
check "silence after" "$(audio-level rms "$(audio-level now)" 0.5)" below
[ "$failures" -eq 0 ]
