#!/bin/sh
# Writes the two answer sounds, synthesised with sox:
#   OUTDIR/goed.wav  a right answer: three quick rising bell notes (C6 E6 G6)
#   OUTDIR/fout.wav  a wrong answer: two soft falling notes (G4 E4)
# Both are 16-bit PCM mono at 44100 Hz, about half a second long, and equally
# loud (the same RMS level), so a wrong answer never sounds like a telling-off:
# goed.wav peaks at -3 dBFS and fout.wav is brought to its RMS level. "sox -R"
# makes the dither repeatable, so two runs give the same bytes.
set -eu

[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
OUTDIR=$1
mkdir -p "$OUTDIR"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kwekelo-sounds.XXXXXX")
trap 'rm -rf "$TMP"' EXIT INT TERM

SOX="sox -R -q"
RAW="-r 44100 -c 1 -b 16 -e signed-integer"

# tone FILE FREQ LENGTH OVERTONE_GAIN_DB START ATTACK OVERTONE_RATIO FADE
# One note: a sine with a quieter overtone, soft attack and a decay to
# silence at its end (FADE: a sox fade shape, t dies away evenly like a bell,
# q more slowly), preceded by START seconds of silence.
tone() {
    file=$1 freq=$2 len=$3 og=$4 start=$5 attack=$6 ratio=$7 shape=$8
    $SOX -n $RAW "$TMP/f.wav" synth "$len" sine "$freq"
    $SOX -n $RAW "$TMP/o.wav" synth "$len" sine "$(awk "BEGIN { print $freq * $ratio }")" gain "$og"
    $SOX -m "$TMP/f.wav" "$TMP/o.wav" $RAW "$TMP/n.wav" \
        fade "$shape" "$attack" "$len" "$(awk "BEGIN { print $len - $attack }")"
    $SOX "$TMP/n.wav" $RAW "$file" pad "$start" 0
}

# goed.wav: bell-like notes (overtone at 2.76 x, as a small bell has),
# 90 ms apart, each ringing on for 0.3 s.
tone "$TMP/g1.wav" 1046.50 0.30 -14 0.00 0.006 2.76 t
tone "$TMP/g2.wav" 1318.51 0.30 -14 0.09 0.006 2.76 t
tone "$TMP/g3.wav" 1567.98 0.34 -14 0.18 0.006 2.76 t
$SOX -m "$TMP/g1.wav" "$TMP/g2.wav" "$TMP/g3.wav" $RAW "$TMP/g.wav"
$SOX "$TMP/g.wav" $RAW "$OUTDIR/goed.wav" norm -3

# fout.wav: two mellow notes a minor third down, a quiet octave overtone,
# slow attack and long fade so nothing sounds harsh.
tone "$TMP/f1.wav" 392.00 0.26 -18 0.00 0.03 2 q
tone "$TMP/f2.wav" 329.63 0.30 -18 0.22 0.03 2 q
$SOX -m "$TMP/f1.wav" "$TMP/f2.wav" $RAW "$TMP/fm.wav"
# rms FILE: its RMS level in dBFS.
rms() {
    sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'
}
$SOX "$TMP/fm.wav" $RAW "$TMP/fn.wav" norm -3
$SOX "$TMP/fn.wav" $RAW "$OUTDIR/fout.wav" \
    gain "$(awk "BEGIN { print $(rms "$OUTDIR/goed.wav") - $(rms "$TMP/fn.wav") }")"
