#!/usr/bin/env bash
# Speed and memory of the real programs, each run in a real terminal (tmux, 80 x 25) with
# its keys typed ahead, against mawk doing the same work on the same files in the same run.
#   bench/run-benchmarks.sh [build-dir]
# PARTS, RECORDS, CELL_ROWS, BIG, LABEL_CELLS, REPEAT and CPUS choose what runs, how large,
# how often and on which processors (see the README's "Speed and memory").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${CPUS:-}" ] && [ -z "${BENCH_PINNED:-}" ]; then
    # The whole run, tmux server and mawk included, on the processors named.
    BENCH_PINNED=1 exec taskset -c "$CPUS" "$0" "$@"
fi
build=$(cd "${1:-$root/build}" && pwd)
records=${RECORDS:-1000000}
cells_rows=${CELL_ROWS:-20000}  # rows of 50 cells
big=${BIG:-16}                  # the big runs have BIG times the records and cells
label_cells=${LABEL_CELLS:-100000}
label_length=240
parts=${PARTS:-conversion conversion-big listing listing-big labels memory}
repeat=${REPEAT:-5}  # each timing is the median of this many runs
cores=$(nproc)       # the processors this run may use
sock="bench$$"
work=$(mktemp -d "${TMPDIR:-/tmp}/slgl-bench.XXXXXX")
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
growth() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f%%", (b - a) * 100 / a }'; }

# Runs a program in a fresh tmux session (80 x 25) in folder $1 with the keys $3 typed
# ahead, as a quick user types them: they wait in the terminal, already raw as the program
# keeps it, when the program starts, so that the program's whole run is timed and nothing
# of the harness's, which would otherwise have to watch for each question. It writes its
# elapsed nanoseconds to $1/elapsed when it ends, and with MEASURE_RSS=1 its peak resident
# size (KiB) to $1/rss. bash reads the clock itself, and the harness sleeps on a FIFO
# meanwhile, so that neither starting processes nor polling is timed or takes a processor
# from the program.
run_in_tmux() {
    local dir=$1 program=$2 typed=$3 wrapper="" line ready_fd done_fd
    rm -f "$dir/elapsed" "$dir/rss" "$dir/ready" "$dir/go" "$dir/ended"
    mkfifo "$dir/ready" "$dir/go" "$dir/ended"
    # Opened for reading and writing, a FIFO opens at once and stays open: the session
    # can tell its news before the harness reads it, and the read can have a time limit.
    exec {ready_fd}<>"$dir/ready" {done_fd}<>"$dir/ended"
    [ "${MEASURE_RSS:-0}" = 1 ] && wrapper="/usr/bin/time -f %M -o rss"
    tmux -L "$sock" kill-server 2>/dev/null || true
    tmux -L "$sock" new-session -d -s bench -x 80 -y 25 -c "$dir" \
        "bash -c 'stty raw -echo; echo > ready; read -r < go; until read -r -t 0; do :; done; s=\${EPOCHREALTIME/./}; $wrapper $program; e=\${EPOCHREALTIME/./}; echo \$(( (e - s) * 1000 )) > elapsed; echo > ended'"
    read -r -t 30 -u "$ready_fd" line || { echo "the terminal did not get ready" >&2; exit 1; }
    tmux -L "$sock" send-keys -t bench -H $(printf '%s' "$typed" | od -An -v -tx1)
    # The program starts once the keys are in the terminal (tmux may pass them on a moment
    # after send-keys returns: the session waits for them, before its clock starts).
    echo > "$dir/go"
    if ! read -r -t 600 -u "$done_fd" line || [ ! -s "$dir/elapsed" ]; then
        echo "the program did not end" >&2
        exit 1
    fi
    exec {ready_fd}<&- {done_fd}<&-
    rm -f "$dir/ready" "$dir/go" "$dir/ended"
}
repeat_text() { local n=$1 text=$2; for _ in $(seq 1 "$n"); do printf '%s' "$text"; done; }

# SLICEUP: five fields marked on the template, types as classified, numbered lines. Caps
# Lock is on in SLICEUP: plain (lower-case) letter keys arrive as capitals. The marking
# gives fields 1-20, 21-30, 31-50, 51-60 and 61-80; Right is ESC [ C, Enter is CR.
run_sliceup() {
    local right=$'\e[C'
    run_in_tmux "$1" "$build/converter/sliceup" \
        "abig.txt"$'\r'"bbig.prn"$'\r'"$(repeat_text 20 "$right")+$(repeat_text 9 "$right")+$(repeat_text 19 "$right")+$(repeat_text 9 "$right")+"$'\r\r'"yy"
}

# GRIDLOG: the default answers and the listing's name.
run_gridlog() {
    run_in_tmux "$1" "$build/lister/gridlog" $'\r\r\r'"big"$'\r'
}

prepare_records() {
    local dir=$1 n=$2
    mkdir -p "$dir/A" "$dir/B"
    printf 'placeholder\r\n\032' > "$dir/B/KEEP.TXT"  # an empty drive cannot be chosen
    mawk -v n="$n" -f "$root/bench/gen-records.awk" > "$dir/A/BIG.TXT"
}
# A listing of $2 rows of 50 cells; with $3, every cell a label of that many characters.
prepare_listing() {
    local dir=$1 rows=$2 label=${3:-0}
    mkdir -p "$dir/B"
    mawk -v rows="$rows" -v cols=50 -v label="$label" -f "$root/bench/gen-listing.awk" \
        > "$dir/B/BIG.PRN"
}

conv="$work/conv"
list="$work/list"
echo "machine: $(nproc --all) cores, this run on $cores, $(uname -m); each time is the median of $repeat runs"

want() { [[ " $parts " == *" $1 "* ]]; }

# SLICEUP and mawk's convert.awk take turns on $1 records; the outputs must be identical.
time_conversion() {
    local n=$1
    echo "== conversion: $n records of 80 columns"
    prepare_records "$conv" "$n"
    # The two take turns, so that a machine whose speed drifts slows both alike.
    : > "$work/sliceup.ns"; : > "$work/mawk.ns"
    for _ in $(seq 1 "$repeat"); do
        run_sliceup "$conv"; cat "$conv/elapsed" >> "$work/sliceup.ns"
        s=${EPOCHREALTIME/./}; mawk -f "$root/bench/convert.awk" "$conv/A/BIG.TXT" > "$conv/mawk.prn"
        echo $(( (${EPOCHREALTIME/./} - s) * 1000 )) >> "$work/mawk.ns"
    done
    local sliceup_ns mawk_ns same
    sliceup_ns=$(median < "$work/sliceup.ns")
    mawk_ns=$(median < "$work/mawk.ns")
    if cmp -s "$conv/B/BIG.PRN" "$conv/mawk.prn"; then same=identical; else same=DIFFERENT; fi
    echo "sliceup $(seconds "$sliceup_ns") s, mawk $(seconds "$mawk_ns") s, outputs $same"
    echo "ratio sliceup/mawk, $n records, $cores cores: $(ratio "$sliceup_ns" "$mawk_ns")  (target at most 0.15)"
    rm -rf "$conv"
    # The conversion's files are synced, then deleted: the disk's work on that (write-back,
    # discards) is let finish before the next part is timed.
    sync
}

# GRIDLOG and mawk's split.awk take turns on a listing of $1 rows (labels of $2 characters).
time_listing() {
    local rows=$1 label=${2:-0} target=${3:-0.7} shape
    shape="$((rows * 50)) cells"
    [ "$label" -gt 0 ] && shape="$shape of $label characters"
    echo "== listing: $shape ($rows rows x 50 columns)"
    prepare_listing "$list" "$rows" "$label"
    : > "$work/gridlog.ns"; : > "$work/split.ns"
    for _ in $(seq 1 "$repeat"); do
        rm -f "$list/lpt1.out"; run_gridlog "$list"; cat "$list/elapsed" >> "$work/gridlog.ns"
        s=${EPOCHREALTIME/./}; mawk -f "$root/bench/split.awk" "$list/B/BIG.PRN" > /dev/null
        echo $(( (${EPOCHREALTIME/./} - s) * 1000 )) >> "$work/split.ns"
    done
    [ -s "$list/lpt1.out" ] || { echo "gridlog printed nothing" >&2; exit 1; }
    local gridlog_ns split_ns
    gridlog_ns=$(median < "$work/gridlog.ns")
    split_ns=$(median < "$work/split.ns")
    echo "gridlog $(seconds "$gridlog_ns") s, mawk split $(seconds "$split_ns") s, printer file $(wc -c < "$list/lpt1.out") bytes"
    echo "ratio gridlog/mawk-split, $shape, $cores cores: $(ratio "$gridlog_ns" "$split_ns")  (target at most $target)"
    rm -rf "$list"
    sync
}

want conversion && time_conversion "$records"
want conversion-big && time_conversion $((records * big))
want listing && time_listing "$cells_rows"
want listing-big && time_listing $((cells_rows * big))
want labels && time_listing $((label_cells / 50)) "$label_length" 1.0

# The peak resident size (KiB) of a run: $1 prepares the files in folder $3 for size $4,
# $2 runs the program there.
peak_size() {
    local prepare=$1 run=$2 dir=$3 size=$4
    "$prepare" "$dir" "$size"
    MEASURE_RSS=1 "$run" "$dir"
    cat "$dir/rss"
    rm -rf "$dir"
    sync
}

if want memory; then
    echo "== memory: peak resident size"
    sliceup_rss_1=$(peak_size prepare_records run_sliceup "$conv" "$records")
    sliceup_rss_big=$(peak_size prepare_records run_sliceup "$conv" $((records * big)))
    gridlog_rss_1=$(peak_size prepare_listing run_gridlog "$list" "$cells_rows")
    gridlog_rss_big=$(peak_size prepare_listing run_gridlog "$list" $((cells_rows * big)))
    echo "sliceup: $sliceup_rss_1 KiB for $records records, $sliceup_rss_big KiB for $((records * big)), $cores cores"
    echo "gridlog: $gridlog_rss_1 KiB for $((cells_rows * 50)) cells, $gridlog_rss_big KiB for $((cells_rows * 50 * big)), $cores cores"
    echo "growth from the small to the big size: sliceup $(growth "$sliceup_rss_1" "$sliceup_rss_big"), gridlog $(growth "$gridlog_rss_1" "$gridlog_rss_big")"
    echo "target: at most 16384 KiB, and within 10% between the two sizes"
fi
