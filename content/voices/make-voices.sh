#!/bin/sh
# Writes the voice of every word given: OUTDIR/<word>.wav, spoken by
# eSpeak NG's Dutch voice at a calm, slightly slow speed.
#   usage: make-voices.sh OUTDIR LUIDHEID UITSPRAAK.TSV WORD...
# A word in UITSPRAAK.TSV is said from its phonemes there, the others by
# eSpeak NG's own rules. A broken line of that table stops the build.
# Each voice is trimmed of the silence around it, evened out a little (so a
# short "ui" and a long "sperziebonen" sound equally loud), given 25 ms of
# silence before it (so no device cuts off its first sound) and brought to
# the loudness of the answer sounds as the ear hears it, measured by
# LUIDHEID (kwekelo-luidheid), so a word after an answer sound is neither
# drowned nor startling. The files are 16-bit PCM mono at 22050 Hz. eSpeak
# NG and "sox -R" are repeatable, so two runs give the same bytes.
set -eu

[ $# -ge 3 ] || { echo "usage: $0 OUTDIR LUIDHEID UITSPRAAK.TSV WORD..." >&2; exit 2; }
OUTDIR=$1 LUIDHEID=$2 UITSPRAAK=$3
shift 3
mkdir -p "$OUTDIR"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kwekelo-voices.XXXXXX")
trap 'rm -rf "$TMP"' EXIT INT TERM

SOX="sox -R -q"
SPEED=125 # words per minute; eSpeak's own default is 175

# Every line but a comment or an empty one: word, phonemes, their IPA, split by
# tabs, none empty, no word twice, no bracket that would end the phonemes.
awk -F '\t' -v file="$UITSPRAAK" '
    /^#/ || /^$/ { next }
    { why = "" }
    $2 ~ /[][]/ { why = "has a bracket in its phonemes" }
    $1 ~ /^ | $/ || $2 ~ /^ | $/ { why = "has a space at the start or end of a column" }
    $1 == "" || $2 == "" || $3 == "" { why = "has an empty column" }
    NF != 3 { why = "has " NF " columns, not 3 (word, phonemes, IPA) split by tabs" }
    why == "" && ($1 in seen) { why = "repeats \"" $1 "\" of line " seen[$1] }
    why != "" { printf "%s:%d: %s\n", file, NR, why > "/dev/stderr"; bad = 1; next }
    { seen[$1] = NR }
    END { exit bad }
' "$UITSPRAAK"

# phonemes WORD: its phonemes from the table, empty when it has none.
phonemes() {
    awk -F '\t' -v w="$1" '!/^#/ && $1 == w { print $2; exit }' "$UITSPRAAK"
}

TARGET=$("$LUIDHEID" --doel)

for word in "$@"; do
    said=$(phonemes "$word")
    [ -z "$said" ] || said="[[$said]]"
    # eSpeak NG opens PulseAudio even when it only writes a file; without a
    # session's runtime folder PulseAudio would make one in /tmp and link it
    # from ~/.config/pulse: it gets one in the scratch folder.
    PULSE_RUNTIME_PATH="$TMP/pulse" espeak-ng -v nl -s "$SPEED" -w "$TMP/e.wav" -- "${said:-$word}"
    # Trim both ends, soften the peaks of speech (a crest far above the
    # answer sounds'), fade the cut edges so they do not click.
    $SOX "$TMP/e.wav" -r 22050 -c 1 -b 16 "$TMP/t.wav" \
        silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse \
        compand 0.003,0.08 6:-70,-70,-40,-26,-20,-15,0,-9 -3
    $SOX "$TMP/t.wav" "$TMP/n.wav" fade t 0.005 -0 0.02 pad 0.025 0
    # The limiter of "gain -l" takes off a little of each step, less at each:
    # a few steps land within 0.05 LU of the target.
    for step in 1 2 3 4 5 6 7 8; do
        gain=$(awk -v t="$TARGET" -v l="$("$LUIDHEID" "$TMP/n.wav")" 'BEGIN { d = t - l; print (d < 0.05 && d > -0.05) ? "" : d }')
        [ -n "$gain" ] || break
        $SOX "$TMP/n.wav" "$TMP/m.wav" gain -l "$gain"
        mv "$TMP/m.wav" "$TMP/n.wav"
    done
    mv "$TMP/n.wav" "$OUTDIR/$word.wav"
done
