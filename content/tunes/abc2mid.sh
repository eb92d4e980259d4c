#!/bin/sh
# abc2mid.sh IN.abc OUT.mid — abc2midi reports problems on stdout and still
# exits 0, so any "Error" or "Warning" in its output fails the build here.
set -eu

[ $# -eq 2 ] || { echo "usage: $0 IN.abc OUT.mid" >&2; exit 2; }
IN=$1
OUT=$2

rm -f "$OUT"
LOG=$(abc2midi "$IN" -o "$OUT" 2>&1) || { echo "$LOG" >&2; rm -f "$OUT"; exit 1; }
if echo "$LOG" | grep -E "Error|Warning" >/dev/null; then
    echo "$IN:" >&2
    echo "$LOG" | grep -E "Error|Warning" >&2
    rm -f "$OUT"
    exit 1
fi
if [ ! -s "$OUT" ]; then
    echo "$IN: abc2midi wrote no MIDI file" >&2
    exit 1
fi
chmod 0644 "$OUT"
