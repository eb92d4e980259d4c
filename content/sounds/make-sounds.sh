#!/bin/sh
# Writes the two answer sounds, synthesised with sox:
#   OUTDIR/goed.wav  a right answer: three quick rising bell notes (C6 E6 G6)
#   OUTDIR/fout.wav  a wrong answer: two soft falling notes (G4 E4)
#   usage: make-sounds.sh OUTDIR LUIDHEID
# Both are 16-bit PCM mono at 44100 Hz, about half a second long, and equally
# loud as the ear hears it, so a wrong answer never sounds like a telling-off:
# both are brought to the loudness the voices have too, measured by LUIDHEID
# (kwekelo-luidheid). "sox -R" makes the dither repeatable, so two runs give
# the same bytes.
set -eu

[ $# -eq 2 ] || { echo "usage: $0 OUTDIR LUIDHEID" >&2; exit 2; }
OUTDIR=$1 LUIDHEID=$2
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
$SOX "$TMP/g.wav" $RAW "$TMP/goed.wav" norm -3

# fout.wav: two mellow notes a minor third down, a quiet octave overtone,
# slow attack and long fade so nothing sounds harsh.
tone "$TMP/f1.wav" 392.00 0.26 -18 0.00 0.03 2 q
tone "$TMP/f2.wav" 329.63 0.30 -18 0.22 0.03 2 q
$SOX -m "$TMP/f1.wav" "$TMP/f2.wav" $RAW "$TMP/fm.wav"
$SOX "$TMP/fm.wav" $RAW "$TMP/fout.wav" norm -3

# level NAME: TMP/NAME.wav at the target loudness as OUTDIR/NAME.wav. The
# limiter of "gain -l" takes off a little of each step, less at each: a few
# steps land within 0.05 LU of the target.
level() {
    for step in 1 2 3 4 5 6 7 8; do
        gain=$(awk -v t="$("$LUIDHEID" --doel)" -v l="$("$LUIDHEID" "$TMP/$1.wav")" \
            'BEGIN { d = t - l; print (d < 0.05 && d > -0.05) ? "" : d }')
        [ -n "$gain" ] || break
        $SOX "$TMP/$1.wav" $RAW "$TMP/l.wav" gain -l "$gain"
        mv "$TMP/l.wav" "$TMP/$1.wav"
    done
    mv "$TMP/$1.wav" "$OUTDIR/$1.wav"
}
level goed
level fout
