#!/bin/sh
# Writes the voice of every word given: OUTDIR/<word>.wav, spoken by
# eSpeak NG's Dutch voice at a calm, slightly slow speed.
#   usage: make-voices.sh OUTDIR GOED.WAV FOUT.WAV UITSPRAAK.TSV WORD...
# A word in UITSPRAAK.TSV is said from its phonemes there, the others by
# eSpeak NG's own rules. A broken line of that table stops the build.
# Each voice is trimmed of the silence around it, evened out a little (so a
# short "ui" and a long "sperziebonen" sound equally loud), and brought to one
# loudness: the RMS level of the two answer sounds (the mean of the two in
# dB), so a word after an answer sound is neither drowned nor startling. The
# files are 16-bit PCM mono at 22050 Hz. eSpeak NG and "sox -R" are
# repeatable, so two runs give the same bytes.
set -eu

[ $# -ge 4 ] || { echo "usage: $0 OUTDIR GOED.WAV FOUT.WAV UITSPRAAK.TSV WORD..." >&2; exit 2; }
OUTDIR=$1 GOED=$2 FOUT=$3 UITSPRAAK=$4
shift 4
mkdir -p "$OUTDIR"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kwekelo-voices.XXXXXX")
trap 'rm -rf "$TMP"' EXIT INT TERM

SOX="sox -R -q"
SPEED=125 # words per minute; eSpeak's own default is 175

rms_db() {
    sox "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print 20 * log($3) / log(10) }'
}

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

TARGET=$(awk -v g="$(rms_db "$GOED")" -v f="$(rms_db "$FOUT")" 'BEGIN { print (g + f) / 2 }')

for word in "$@"; do
    said=$(phonemes "$word")
    [ -z "$said" ] || said="[[$said]]"
    espeak-ng -v nl -s "$SPEED" -w "$TMP/e.wav" -- "${said:-$word}"
    # Trim both ends, soften the peaks of speech (a crest far above the
    # answer sounds'), fade the cut edges so they do not click.
    $SOX "$TMP/e.wav" -r 22050 -c 1 -b 16 "$TMP/t.wav" \
        silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse \
        compand 0.003,0.08 6:-70,-70,-40,-26,-20,-15,0,-9 -3
    $SOX "$TMP/t.wav" "$TMP/n.wav" fade t 0.005 -0 0.02
    # The limiter of "gain -l" takes off a little of each step: three steps
    # land within a few tenths of a dB of the target.
    for step in 1 2 3; do
        gain=$(awk -v t="$TARGET" -v r="$(rms_db "$TMP/n.wav")" 'BEGIN { print t - r }')
        $SOX "$TMP/n.wav" "$TMP/m.wav" gain -l "$gain"
        mv "$TMP/m.wav" "$TMP/n.wav"
    done
    mv "$TMP/n.wav" "$OUTDIR/$word.wav"
done
