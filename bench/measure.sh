#!/bin/sh
# Measures Kwekelo as a user meets it, on a virtual screen (Xvfb 800x600 with
# openbox), and prints one table with each figure beside its budget:
#   - start to the splash window on screen, against the minimal Qt program
#     started the same way (the floor);
#   - start to the menu on screen (the splash waits 3 s of that);
#   - processor time per second and resident memory while the menu, an
#     exercise screen with its eyes (pointer still and moving) and a help
#     window sit idle, with the music playing and switched off;
#   - the processor time of the first and the second opening of each
#     exercise, in sessions of their own;
#   - a teacher's lesson of 40 camera-size photos (4032 x 3024 JPEG, every
#     fourth with EXIF orientation 6, made here with ImageMagick) made by the
#     lesson maker's --maak on two cores: its wall time, its peak resident
#     memory and the lesson's bytes a word; then put ready: the start to its
#     splash against the floor, and the processor time of "Starten" to the
#     first question against the same with our content;
#   - the floor's memory: a maximised one-label window at the same size;
#   - the menu's memory after ten openings of each exercise (the plateau).
#
#   bench/measure.sh [BUILD_DIR]        (default: build)
#
# BUILD_DIR is configured with -DKWEKELO_BENCH=ON and holds kwekelo,
# kwekelo-lesmaker, the content and bench/{kwekelo-minimal,vensterklok}. Audio goes to SDL's dummy
# driver, which runs a real-time audio thread like a sound card would.
# MEASURE_SECONDS (default 20) is the length of each idle measurement,
# MEASURE_RUNS (default 7) the number of starts of each program,
# MEASURE_OPENINGS (default 5) the number of sessions the openings are
# measured in;
# MEASURE_DISPLAY=N takes the X display :N instead of the first free one;
# MEASURE_START_ONLY=1 measures the start times alone; MEASURE_MAAK_ONLY=1
# only the lesson made by --maak (no virtual screen needed), MEASURE_MAAK_RUNS
# (default 3) the number of times it is made, its figures the median (wall
# time) and the largest (memory); MEASURE_SHOTS=DIR
# keeps a screenshot of each state measured; MEASURE_SCREEN=1 checks the
# start times against Xvfb's own framebuffer (when its pixels first change)
# and prints those beside them. MEASURE_SIZE=WxH (default
# 800x600) takes another screen size; the clicks are placed for 800x600, so
# at another size the bench stops after the start and the menu's figures.
set -eu

BUILD=$(cd "${1:-build}" && pwd)
SECONDS_IDLE=${MEASURE_SECONDS:-20}
RUNS=${MEASURE_RUNS:-7}
OPENINGS=${MEASURE_OPENINGS:-5}
SIZE=${MEASURE_SIZE:-800x600}
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM || true

MAAK_ONLY=${MEASURE_MAAK_ONLY:-0}
MAAK_RUNS=${MEASURE_MAAK_RUNS:-3}
if [ "$MAAK_ONLY" = 1 ]; then
    TOOLS="convert taskset"
    PROGRAMS="$BUILD/kwekelo-lesmaker"
else
    TOOLS="Xvfb openbox xdotool xprop convert taskset"
    PROGRAMS="$BUILD/kwekelo $BUILD/kwekelo-lesmaker $BUILD/bench/kwekelo-minimal $BUILD/bench/vensterklok"
fi
for tool in $TOOLS; do
    command -v $tool >/dev/null || { echo "measure.sh: $tool is missing (scripts/install-deps --bench)"; exit 1; }
done
[ -x /usr/bin/time ] || { echo "measure.sh: /usr/bin/time is missing (scripts/install-deps --bench)"; exit 1; }
for f in $PROGRAMS; do
    [ -x "$f" ] || { echo "measure.sh: $f is missing; build with -DKWEKELO_BENCH=ON"; exit 1; }
done

WORK=$(mktemp -d)
FBDIR=""
if [ "${MEASURE_SCREEN:-0}" = 1 ]; then
    FBDIR="-fbdir $WORK"
fi
export XDG_RUNTIME_DIR="$WORK"
# The bench's own XDG folders: no voices, lesson or cache of the user's. A
# program started with $LES_CONF finds the lesson put ready.
export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/conf" XDG_CACHE_HOME="$WORK/cache"
LES="$WORK/les"
LES_CONF="$WORK/conf-les"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$LES_CONF/kwekelo" "$WORK/fotos"
echo "les=$LES" >"$LES_CONF/kwekelo/kwekelo.conf"
# Forty photos of a camera's size, noise over a gradient (so that they
# neither compress to nothing nor look alike), four at a time, named by
# letters ("fotoab") so that the lesson maker can give each word a voice.
# Every fourth is stored sideways as a phone held upright stores it: an
# APP1 segment with EXIF orientation 6 (little-endian TIFF, one IFD entry
# 0x0112 = 6) after the start marker.
EXIF6='\377\341\000\042\105\170\151\146\000\000\111\111\052\000\010\000\000\000\001\000\022\001\003\000\001\000\000\000\006\000\000\000\000\000\000\000'
for i in $(seq 40); do
    kleur=$(printf '#%02x%02x%02x' $((i * 6 % 256)) $((100 + i * 3)) $((200 - i * 4)))
    naam=foto$(awk -v i="$i" 'BEGIN {l = "abcdefghijklmnopqrstuvwxyz"; print substr(l, int((i - 1) / 26) + 1, 1) substr(l, (i - 1) % 26 + 1, 1)}')
    (
        foto="$WORK/fotos/$naam.jpg"
        convert -size 4032x3024 "gradient:$kleur-#ffdd44" -seed "$i" -attenuate 0.4 +noise Gaussian -quality 90 "$foto"
        if [ $((i % 4)) = 1 ]; then
            { printf '\377\330'; printf "$EXIF6"; tail -c +3 "$foto"; } >"$foto.zij" && mv "$foto.zij" "$foto"
        fi
    ) &
    [ $((i % 4)) = 0 ] && wait
done
wait
# The lesson made MAAK_RUNS times, each anew, on two cores (a school
# laptop); the last one is put ready for the starts.
for n in $(seq "$MAAK_RUNS"); do
    rm -rf "$LES"
    QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$WORK/maak-tijd" taskset -c 0,1 \
        "$BUILD/kwekelo-lesmaker" --maak "$LES" "$WORK/fotos" --naam Proef >"$WORK/maak" 2>&1 ||
        { cat "$WORK/maak"; echo "measure.sh: the lesson maker made no lesson in order"; exit 1; }
    awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; printf "%.2f\n", s}' \
        "$WORK/maak-tijd" >>"$WORK/maak-wand"
    awk -F': ' '/Maximum resident set size/ {printf "%.1f\n", $2 / 1024}' "$WORK/maak-tijd" >>"$WORK/maak-rss"
done
rm -rf "$WORK/fotos"
MAAK_WAND=$(sort -n "$WORK/maak-wand" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')
MAAK_RSS=$(sort -n "$WORK/maak-rss" | tail -n 1)
MAAK_WOORDEN=$(awk '/gemaakt in/ {for (i = 1; i <= NF; i++) if ($i == "met") print $(i + 1)}' "$WORK/maak")
# Every byte of the lesson folder, the fixed files copied from our content
# included, and of the words' own files (picture and voice) alone.
MAAK_BYTES=$(find "$LES" -type f -exec stat -c %s {} + | awk '{s += $1} END {print s}')
MAAK_EIGEN=$(find "$LES/Beeld" "$LES/Geluid/Woorden" -type f -name 'foto*' -exec stat -c %s {} + | awk '{s += $1} END {print s}')
maak_rijen() {
    awk -v wand="$MAAK_WAND" -v rss="$MAAK_RSS" -v woorden="$MAAK_WOORDEN" -v bytes="$MAAK_BYTES" -v eigen="$MAAK_EIGEN" \
        -v alle="$(tr '\n' ' ' <"$WORK/maak-wand")" '
function rij(naam, waarde, eenheid, budget, ok) {
    printf "%-48s %10s %-3s %-26s %s\n", naam, waarde, eenheid, budget, (budget == "" ? "" : (ok ? "ok" : "OVER"))
}
BEGIN {
    rij("--maak, 40 photos 4032 x 3024, 2 cores: wall", wand, "s", "<= 2.5", wand <= 2.5)
    rij("  peak resident memory", rss, "MiB", "<= 60", rss <= 60)
    rij("  the lesson, bytes a word (" woorden " words)", sprintf("%.1f", bytes / woorden / 1000), "KB", "<= 80", bytes / woorden <= 80000)
    rij("  of that the picture and voice of a word", sprintf("%.1f", eigen / woorden / 1000), "KB", "", 1)
    printf "  (the wall times of the %d runs: %s)\n", split(alle, x, " "), alle
}'
}
if [ "$MAAK_ONLY" = 1 ]; then
    echo "Kwekelo's lesson maker measured $(date '+%Y-%m-%d %H:%M'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
    maak_rijen
    rm -rf "$WORK"
    exit 0
fi
XPID=""
WMPID=""
APP=""
MOVER=""
opruimen() {
    for p in $MOVER $APP $WMPID $XPID; do
        kill "$p" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap opruimen EXIT INT TERM

# A virtual screen of our own; -br keeps an empty screen black, which is how
# the window clock tells a painted window.
if [ -n "${MEASURE_DISPLAY:-}" ]; then
    Xvfb ":$MEASURE_DISPLAY" -screen 0 ${SIZE}x24 $FBDIR -br -nolisten tcp >/dev/null 2>&1 &
    XPID=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$MEASURE_DISPLAY" ] && break
        sleep 0.05
    done
    echo "$MEASURE_DISPLAY" >"$WORK/display"
else
    exec 3>"$WORK/display"
    Xvfb -displayfd 3 -screen 0 ${SIZE}x24 $FBDIR -br -nolisten tcp >/dev/null 2>&1 &
    XPID=$!
    exec 3>&-
fi
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$WORK/display")"
openbox >/dev/null 2>&1 &
WMPID=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

median() { sort -n | awk '{v[NR]=$1} END {if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }

# Milliseconds from the fork to the first painted window, median of RUNS
# starts (after one start that is not counted). The programs take turns,
# so a change of load on the machine touches all alike. With MEASURE_SCREEN
# the time the screen's pixels changed goes to the file $2; $3 is the
# XDG_CONFIG_HOME of the program ($LES_CONF: with the lesson put ready).
eenstart() {
    "$BUILD/bench/vensterklok" -k ${FBDIR:+-s "$WORK/Xvfb_screen0"} -- \
        env XDG_CONFIG_HOME="${3:-$XDG_CONFIG_HOME}" "$1" 2>/dev/null >"$WORK/klok"
    awk '/^screen/ {print $2}' "$WORK/klok" >>"${2:-/dev/null}"
    awk '/^painted/ {print $2}' "$WORK/klok"
    sleep 0.5
}
cd "$BUILD"
eenstart "$BUILD/bench/kwekelo-minimal" >/dev/null
eenstart "$BUILD/kwekelo" >/dev/null
# The lesson's first start after it was made looks at it in full.
LES_EERSTE=$(eenstart "$BUILD/kwekelo" /dev/null "$LES_CONF")
for _ in $(seq "$RUNS"); do
    eenstart "$BUILD/bench/kwekelo-minimal" "$WORK/minimaal-scherm" >>"$WORK/minimaal"
    eenstart "$BUILD/kwekelo" "$WORK/splash-scherm" >>"$WORK/splash"
    eenstart "$BUILD/kwekelo" /dev/null "$LES_CONF" >>"$WORK/splash-les"
done
MINIMAAL=$(median <"$WORK/minimaal")
SPLASH=$(median <"$WORK/splash")
SPLASH_LES=$(median <"$WORK/splash-les")
if [ -n "$FBDIR" ]; then
    echo "checked against the screen (median of $RUNS): minimal Qt program's pixels changed at" \
        "$(median <"$WORK/minimaal-scherm") ms, kwekelo's at $(median <"$WORK/splash-scherm") ms"
fi
if [ "${MEASURE_START_ONLY:-0}" = 1 ]; then
    echo "start to painted window (median of $RUNS, load $(cut -d' ' -f1-3 /proc/loadavg)):"
    echo "  minimal Qt program $MINIMAAL ms, kwekelo splash $SPLASH ms = $(awk -v m="$MINIMAAL" -v s="$SPLASH" 'BEGIN {printf "%.2f x (budget 1.1 x: %s)", s / m, s <= 1.1 * m ? "ok" : "OVER"}')"
    echo "  with the lesson put ready $SPLASH_LES ms = $(awk -v m="$MINIMAAL" -v s="$SPLASH_LES" 'BEGIN {printf "%.2f x (budget 1.15 x: %s)", s / m, s <= 1.15 * m ? "ok" : "OVER"}'); its first start $LES_EERSTE ms"
    exit 0
fi

# CPU time of each thread of $APP in ns, a line "tid ns" each.
cpu_ns() {
    for t in /proc/"$APP"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
    done
}
# Context switches of each thread of $APP (each is the thread waking up).
wakeups() {
    for t in /proc/"$APP"/task/*; do
        echo "${t##*/} $(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$t/status" 2>/dev/null)"
    done
}
# What the threads of $APP added between the lists $1 and $2 (from cpu_ns or
# wakeups): a thread that ended meanwhile takes its count with it, a new one
# counts from zero.
added() {
    printf '%s\n' "$1" >"$WORK/before"
    printf '%s\n' "$2" | awk -v was="$WORK/before" '
        BEGIN {while ((getline line < was) > 0) {split(line, f, " "); v[f[1]] = f[2]}}
        NF == 2 {s += $2 - (($1 in v) ? v[$1] : 0)}
        END {printf "%.0f\n", s}'
}
rss_mb() {
    awk '/^VmRSS/ {printf "%.1f\n", $2 / 1024}' /proc/"$APP"/status
}
# Percent of one core over SECONDS_IDLE seconds; the wakeups per second
# meanwhile go to $WORK/wakeups-$1. $1 names the state.
cpu_pct() {
    if [ -n "${MEASURE_SHOTS:-}" ]; then
        mkdir -p "$MEASURE_SHOTS"
        import -window root "$MEASURE_SHOTS/$1.png" >/dev/null 2>&1 || true
    fi
    a=$(cpu_ns)
    wa=$(wakeups)
    t0=$(date +%s%N)
    sleep "$SECONDS_IDLE"
    b=$(cpu_ns)
    wb=$(wakeups)
    t1=$(date +%s%N)
    awk -v n="$(added "$wa" "$wb")" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.1f\n", 1e9 * n / (t1 - t0)}' >"$WORK/wakeups-$1"
    awk -v ns="$(added "$a" "$b")" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.2f\n", 100 * ns / (t1 - t0)}'
}
# The visible top-level window of the program that is at least 700 px wide.
hoofdvenster() {
    for w in $(xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
        breedte=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {split($2, g, "x"); print g[1]}')
        if [ "${breedte:-0}" -ge 700 ]; then
            echo "$w"
            return
        fi
    done
}
# Clicks at a design position in pixels (twips / 15) of the main window.
klik() {
    w=$(hoofdvenster)
    [ -n "$w" ] || { echo "measure.sh: no main window" >&2; return 1; }
    xdotool mousemove --window "$w" "$1" "$2" click 1
    sleep "${3:-1.5}"
}
rust() {
    xdotool mousemove 790 590
    sleep 1
}
# Processor time in ms of an opening: the click on a menu button at $1 $2
# and the 1.5 s after it; then the exercise's close icon leads back.
opening_ms() {
    a=$(cpu_ns)
    klik "$1" "$2" 1.5
    b=$(cpu_ns)
    klik 229 525 1.5
    rust
    awk -v ns="$(added "$a" "$b")" 'BEGIN {printf "%.0f\n", ns / 1e6}'
}
beweeg_start() {
    (
        i=0
        while :; do
            i=$((i + 1))
            xdotool mousemove $((300 + (i * 7) % 450)) $((250 + (i * 3) % 300))
            sleep 0.05
        done
    ) >/dev/null 2>&1 &
    MOVER=$!
}
beweeg_stop() {
    kill "$MOVER" 2>/dev/null || true
    wait "$MOVER" 2>/dev/null || true
    MOVER=""
    sleep 0.5
}

# Starts a session up to the menu with the name given, the pointer out of
# the way; APP is its process, the window clock's lines go to the file $1.
# $2 is its XDG_CONFIG_HOME ($LES_CONF: with the lesson put ready).
naar_menu() {
    "$BUILD/bench/vensterklok" -w 700 -- env XDG_CONFIG_HOME="${2:-$XDG_CONFIG_HOME}" "$BUILD/kwekelo" \
        >"$1" 2>/dev/null || true
    APP=$(awk '/^pid/ {print $2}' "$1")
    sleep 1
    xdotool type --delay 30 Pim
    xdotool key Return
    sleep 1
    rust
}

# The floor of the memory: a maximised one-label window, 6 s after its start.
vloer_rss() {
    "$BUILD/bench/kwekelo-minimal" --groot >/dev/null 2>&1 &
    vloer=$!
    sleep 6
    awk '/^VmRSS/ {printf "%.1f\n", $2 / 1024}' /proc/"$vloer"/status
    kill "$vloer" 2>/dev/null || true
    wait "$vloer" 2>/dev/null || true
}
VLOER_RSS=$(vloer_rss)

# The session: the menu waits for a name, then the measurements.
naar_menu "$WORK/menu"
MENU=$(awk '/^painted/ {print $2}' "$WORK/menu")

MENU_AAN=$(cpu_pct menu-music-on); MENU_AAN_RSS=$(rss_mb)
if [ "$SIZE" != 800x600 ]; then
    echo "Kwekelo measured $(date '+%Y-%m-%d %H:%M'), Xvfb $SIZE + openbox, load $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "  start: minimal Qt program $MINIMAAL ms, kwekelo splash $SPLASH ms," \
        "with the lesson put ready $SPLASH_LES ms (its first start $LES_EERSTE ms)"
    echo "  idle menu, music on: $MENU_AAN %, resident memory $MENU_AAN_RSS MiB;" \
        "floor (maximised one-label window) $VLOER_RSS MiB" \
        "$(awk -v r="$MENU_AAN_RSS" -v v="$VLOER_RSS" 'BEGIN {printf "(budget floor + 16 = %.1f: %s)", v + 16, r <= v + 16 ? "ok" : "OVER"}')"
    exit 0
fi
klik 93 525                      # music off
rust
MENU_UIT=$(cpu_pct menu-music-off); MENU_UIT_RSS=$(rss_mb)
klik 93 525 0.5                  # music on again
klik 92 156 2.5                  # "oefening 1"
klik 324 80                      # "Starten": a question with the eyes
rust
OEF_AAN=$(cpu_pct exercise-music-on); OEF_AAN_RSS=$(rss_mb)
beweeg_start
OEF_AAN_BEW=$(cpu_pct exercise-music-on-moving)
beweeg_stop
klik 37 525                      # music off
rust
OEF_UIT=$(cpu_pct exercise-music-off); OEF_UIT_RSS=$(rss_mb)
beweeg_start
OEF_UIT_BEW=$(cpu_pct exercise-music-off-moving)
beweeg_stop
klik 133 525 2                   # help: the roll over the exercise screen
rust
HELP_UIT=$(cpu_pct help-music-off); HELP_UIT_RSS=$(rss_mb)
klik 37 525                      # music on
rust
HELP_AAN=$(cpu_pct help-music-on); HELP_AAN_RSS=$(rss_mb)
kill "$APP" 2>/dev/null || true
APP=""

# Each exercise opened twice, music off, in OPENINGS sessions of their own:
# the first opening in the process against the second. One opening is a few
# milliseconds, as much as it varies from one session to the next, so each
# figure is the median over the sessions.
for _ in $(seq "$OPENINGS"); do
    sleep 0.5
    naar_menu "$WORK/openingen-menu"
    klik 93 525                  # music off
    rust
    e1=$(opening_ms 92 156); t1=$(opening_ms 92 156)
    e2=$(opening_ms 260 156); t2=$(opening_ms 260 156)
    echo "$e1 $t1 $e2 $t2" >>"$WORK/openingen"
    kill "$APP" 2>/dev/null || true
    APP=""
done
# The plateau: each exercise opened ten times in one session, music on,
# then the menu's memory.
sleep 0.5
naar_menu "$WORK/plateau-menu"
for _ in $(seq 10); do
    opening_ms 92 156 >/dev/null
    opening_ms 260 156 >/dev/null
done
sleep 2
PLATEAU_RSS=$(rss_mb)
kill "$APP" 2>/dev/null || true
APP=""

# "Starten" to the first question in a lesson against our content: the
# processor time of the click and the 1.5 s after it, in exercise 1 and 2,
# music off, in OPENINGS sessions of each, taken in turns.
starten_ms() {
    klik "$1" "$2" 2.5
    rust
    a=$(cpu_ns)
    klik 324 80 1.5
    b=$(cpu_ns)
    klik 229 525 1.5
    rust
    awk -v ns="$(added "$a" "$b")" 'BEGIN {printf "%.0f\n", ns / 1e6}'
}
for _ in $(seq "$OPENINGS"); do
    for conf in "$XDG_CONFIG_HOME" "$LES_CONF"; do
        sleep 0.5
        naar_menu "$WORK/starten-menu" "$conf"
        klik 93 525              # music off
        rust
        printf '%s %s ' "$(starten_ms 92 156)" "$(starten_ms 260 156)" >>"$WORK/starten"
        kill "$APP" 2>/dev/null || true
        APP=""
    done
    echo >>"$WORK/starten"
done
STARTEN=$(awk '{printf "%s%s/%s %s/%s", (NR > 1 ? ", " : ""), $3, $1, $4, $2}' "$WORK/starten")

kolom() { awk -v k="$1" '{print $k}' "$WORK/openingen" | median; }
EERSTE1=$(kolom 1); TWEEDE1=$(kolom 2); EERSTE2=$(kolom 3); TWEEDE2=$(kolom 4)
skolom() { awk -v k="$1" '{print $k}' "$WORK/starten" | median; }
START_EIGEN1=$(skolom 1); START_EIGEN2=$(skolom 2); START_LES1=$(skolom 3); START_LES2=$(skolom 4)
OPENINGEN=$(awk '{printf "%s%s/%s %s/%s", (NR > 1 ? ", " : ""), $1, $2, $3, $4}' "$WORK/openingen")

WAKE_MENU_UIT=$(cat "$WORK/wakeups-menu-music-off")
WAKE_MENU_AAN=$(cat "$WORK/wakeups-menu-music-on")
WAKE_OEF_UIT=$(cat "$WORK/wakeups-exercise-music-off")
WAKE_OEF_AAN=$(cat "$WORK/wakeups-exercise-music-on")
WAKE_OEF_AAN_BEW=$(cat "$WORK/wakeups-exercise-music-on-moving")

CPU=$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)
echo "Kwekelo measured $(date '+%Y-%m-%d %H:%M'), $(nproc) cores ($CPU), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Xvfb $SIZE + openbox, SDL_AUDIODRIVER=dummy, ${SECONDS_IDLE} s per idle figure, median of $RUNS starts, openings median of $OPENINGS sessions"
echo
awk -v min="$MINIMAAL" -v splash="$SPLASH" -v menu="$MENU" -v les="$SPLASH_LES" -v les1="$LES_EERSTE" \
    -v se1="$START_EIGEN1" -v se2="$START_EIGEN2" -v sl1="$START_LES1" -v sl2="$START_LES2" -v vloer="$VLOER_RSS" -v plateau="$PLATEAU_RSS" \
    -v woa="$WAKE_OEF_AAN" -v woab="$WAKE_OEF_AAN_BEW" \
    -v ma="$MENU_AAN" -v mu="$MENU_UIT" -v oa="$OEF_AAN" -v oab="$OEF_AAN_BEW" -v ou="$OEF_UIT" -v oub="$OEF_UIT_BEW" \
    -v ha="$HELP_AAN" -v hu="$HELP_UIT" -v wmu="$WAKE_MENU_UIT" -v wma="$WAKE_MENU_AAN" -v wou="$WAKE_OEF_UIT" \
    -v e1="$EERSTE1" -v t1="$TWEEDE1" -v e2="$EERSTE2" -v t2="$TWEEDE2" \
    -v r1="$MENU_AAN_RSS" -v r2="$MENU_UIT_RSS" -v r3="$OEF_AAN_RSS" -v r4="$OEF_UIT_RSS" -v r5="$HELP_AAN_RSS" -v r6="$HELP_UIT_RSS" '
function rij(naam, waarde, eenheid, budget, ok) {
    printf "%-48s %10s %-3s %-26s %s\n", naam, waarde, eenheid, budget, (budget == "" ? "" : (ok ? "ok" : "OVER"))
}
BEGIN {
    printf "%-48s %14s %-26s %s\n", "figure", "measured", "budget", ""
    rij("minimal Qt program: start to window painted", min, "ms", "", 1)
    rij("kwekelo: start to splash painted", splash, "ms", sprintf("<= %.1f (1.1 x minimal)", 1.1 * min), splash <= 1.1 * min)
    rij("  with a 40-word lesson put ready", les, "ms", sprintf("<= %.1f (1.15 x minimal)", 1.15 * min), les <= 1.15 * min)
    rij("  the first start after the lesson was made", les1, "ms", "", 1)
    rij("kwekelo: start to menu painted (3000 ms splash)", menu, "ms", "", 1)
    # The splash timer is coarse (3000 ms +- 5 %), so this is a rough
    # figure; the in-process benchmark BM_StartVolgorde holds the budget.
    rij("  less splash and 3000 ms (start sequence, rough)", sprintf("%.0f", menu - 3000 - splash), "ms", "", 1)
    rij("exercise 1: first / second opening (CPU, 1.5 s)", e1 " / " t1, "ms", "first < 1.3 x second", e1 < 1.3 * t1)
    rij("exercise 2: first / second opening (CPU, 1.5 s)", e2 " / " t2, "ms", "first < 1.3 x second", e2 < 1.3 * t2)
    rij("Starten, exercise 1: lesson / our content (CPU)", sl1 " / " se1, "ms", "lesson <= 1.2 x ours", sl1 <= 1.2 * se1)
    rij("Starten, exercise 2: lesson / our content (CPU)", sl2 " / " se2, "ms", "lesson <= 1.2 x ours", sl2 <= 1.2 * se2)
    rij("idle menu, music off", mu, "%", "< 0.5", mu < 0.5)
    rij("idle menu, music on", ma, "%", "< 3.5 (0.5 + 3)", ma < 3.5)
    rij("idle exercise + eyes, music off, pointer still", ou, "%", "< 1.5", ou < 1.5)
    rij("idle exercise + eyes, music off, pointer moving", oub, "%", "< 1.5", oub < 1.5)
    rij("idle exercise + eyes, music on, pointer still", oa, "%", "< 4.5 (1.5 + 3)", oa < 4.5)
    rij("idle exercise + eyes, music on, pointer moving", oab, "%", "< 4.5 (1.5 + 3)", oab < 4.5)
    rij("wakeups, idle menu, music off", wmu, "/s", "<= 25", wmu <= 25)
    rij("wakeups, idle menu, music on", wma, "/s", "<= 30", wma <= 30)
    rij("wakeups, idle exercise + eyes, music off", wou, "/s", "", 1)
    rij("wakeups, idle exercise + eyes, music on", woa, "/s", "<= 40", woa <= 40)
    # Each of the 20 moves a second reaches the program as an X event: two
    # wakeups (the event thread and the screen thread) before the eyes move.
    rij("  the same, pointer moving (20 moves /s)", woab, "/s", "", 1)
    rij("help window over the exercise, music off", hu, "%", "", 1)
    rij("help window over the exercise, music on", ha, "%", "", 1)
    rij("floor: maximised one-label window, resident", vloer, "MiB", "", 1)
    rij("resident memory, menu, music on", r1, "MiB", sprintf("<= %.1f (floor + 16)", vloer + 16), r1 <= vloer + 16)
    rij("resident memory, menu, music off", r2, "MiB", "< 90", r2 < 90)
    rij("  the menu after ten openings of each exercise", plateau, "MiB", sprintf("<= %.1f (floor + 24)", vloer + 24), plateau <= vloer + 24)
    rij("resident memory, exercise, music on", r3, "MiB", "< 90", r3 < 90)
    rij("resident memory, exercise, music off", r4, "MiB", "< 90", r4 < 90)
    rij("resident memory, help window, music off", r6, "MiB", "< 90", r6 < 90)
    rij("resident memory, help window, music on", r5, "MiB", "< 90", r5 < 90)
}'
maak_rijen
echo
echo "openings per session, first/second ms, exercise 1 then 2: $OPENINGEN"
echo "Starten per session, lesson/ours ms, exercise 1 then 2: $STARTEN"
