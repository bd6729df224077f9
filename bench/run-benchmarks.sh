#!/usr/bin/env bash
# Speed and memory of the real programs, measured against their peer and against the floor.
# Every part runs, in rounds, the program from a script and on its screens (a real terminal,
# tmux 80 x 25, its keys typed ahead), mawk doing the same work on the same files, and the
# floors: cat and small C loops (bench/floor.c, built here) that read the same input and
# write as many bytes. They take turns in every round, and every ratio is taken within a
# round and printed as the median of the rounds and their spread, beside its target.
#   bench/run-benchmarks.sh [build-dir]
# PARTS, RECORDS, CELL_ROWS, BIG, XLSX_BIG, LABEL_CELLS, REPEAT and CPUS choose what runs, how large,
# how often and on which processors (see the README's "Speed and memory").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The whole run, tmux server, mawk and the floors included, on the processors named: six
# unless CPUS says otherwise (CPUS=0,1 for two).
if [ -z "${BENCH_PINNED:-}" ]; then
    six=$(($(nproc) < 6 ? $(nproc) : 6))
    export CPUS=${CPUS:-0-$((six - 1))} BENCH_PINNED=1
    exec taskset -c "$CPUS" "$0" "$@"
fi
build=$(cd "${1:-$root/build}" && pwd)
sliceup=$build/converter/sliceup
gridlog=$build/lister/gridlog
records=${RECORDS:-1000000}
cells_rows=${CELL_ROWS:-20000}  # rows of 50 cells
big=${BIG:-16}                  # the big parts have BIG times the records and cells
label_cells=${LABEL_CELLS:-1000000}
label_length=240
xlsx_big=${XLSX_BIG:-4}         # the workbook's memory is measured at XLSX_BIG times too
parts=${PARTS:-conversion conversion-big encoding csv xlsx guess listing listing-big labels memory}
repeat=${REPEAT:-5}  # rounds in each part
cores=$(nproc)       # the processors this run may use
work=$(mktemp -d "${TMPDIR:-/tmp}/slgl-bench.XXXXXX")
times=$work/times  # one file per contender, its time of each round on a line (ns)
sock=$work/tmux    # the tmux server's, which goes with the folder
trap 'tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT PIPE TERM  # the files go too when the run is stopped

# A C program of bench/ built into the temporary folder: build_c NAME [FLAGS...].
build_c() {
    local name=$1
    shift
    mkdir -p "$work/bin"
    "${CC:-cc}" -O2 -o "$work/bin/$name" "$root/bench/$name.c" "$@"
}
build_c floor -pthread
floor=$work/bin/floor
# The workbook floor, with the library sliceup writes workbooks with.
# shellcheck disable=SC2046  # the flags as pkg-config gives them
build_c xlsx-floor $(pkg-config --cflags --libs xlsxwriter)
xlsx_floor=$work/bin/xlsx-floor

missed=()     # the targets missed, for the summary at the end
faults=0      # outputs that are not what they must be
part_title=""

# ---------------------------------------------------------------- the programs' screens

# Runs a program in a fresh tmux session (80 x 25) in folder $1 with the keys $3 typed
# ahead, as a quick user types them: they wait in the terminal, already raw as the program
# keeps it, when the program starts, so that the program's whole run is timed and nothing
# of the harness's, which would otherwise have to watch for each question. It writes its
# elapsed nanoseconds to $1/elapsed when it ends, and with measure_rss=1 its peak resident
# size (KiB) to $1/rss. bash reads the clock itself, and the harness sleeps on a FIFO
# meanwhile, so that neither starting processes nor polling is timed or takes a processor
# from the program.
measure_rss=0
run_in_tmux() {
    local dir=$1 program=$2 typed=$3 wrapper="" line ready_fd done_fd
    rm -f "$dir/elapsed" "$dir/rss" "$dir/ready" "$dir/go" "$dir/ended"
    mkfifo "$dir/ready" "$dir/go" "$dir/ended"
    # Opened for reading and writing, a FIFO opens at once and stays open: the session
    # can tell its news before the harness reads it, and the read can have a time limit.
    exec {ready_fd}<>"$dir/ready" {done_fd}<>"$dir/ended"
    [ "$measure_rss" = 1 ] && wrapper="/usr/bin/time -f %M -o rss"
    tmux -S "$sock" kill-server 2>/dev/null || true
    tmux -S "$sock" -f /dev/null new-session -d -s bench -x 80 -y 25 -c "$dir" \
        "bash -c 'stty raw -echo; echo > ready; read -r < go; until read -r -t 0; do :; done; s=\${EPOCHREALTIME/./}; $wrapper $program; e=\${EPOCHREALTIME/./}; echo \$(( (e - s) * 1000 )) > elapsed; echo > ended'"
    read -r -t 30 -u "$ready_fd" line || { echo "the terminal did not get ready" >&2; exit 1; }
    # shellcheck disable=SC2046  # one argument per byte
    tmux -S "$sock" send-keys -t bench -H $(printf '%s' "$typed" | od -An -v -tx1)
    # The program starts once the keys are in the terminal (tmux may pass them on a moment
    # after send-keys returns: the session waits for them, before its clock starts).
    echo > "$dir/go"
    if ! read -r -t 600 -u "$done_fd" line || [ ! -s "$dir/elapsed" ]; then
        echo "the program did not end" >&2
        exit 1
    fi
    exec {ready_fd}<&- {done_fd}<&-
    rm -f "$dir/ready" "$dir/go" "$dir/ended"
    elapsed=$(<"$dir/elapsed")
}
repeat_text() { local n=$1 text=$2; for _ in $(seq 1 "$n"); do printf '%s' "$text"; done; }

# SLICEUP: five fields marked on the template, types as classified, numbered lines. Caps
# Lock is on in SLICEUP: plain (lower-case) letter keys arrive as capitals. The marking
# gives fields 1-20, 21-30, 31-50, 51-60 and 61-80; Right is ESC [ C, Enter is CR.
sliceup_on_screens() {
    local right=$'\e[C'
    run_in_tmux "$1" "$sliceup" \
        "abig.txt"$'\r'"bbig.prn"$'\r'"$(repeat_text 20 "$right")+$(repeat_text 9 "$right")+$(repeat_text 19 "$right")+$(repeat_text 9 "$right")+"$'\r\r'"yy"
}
# The same layout for the runs from a script.
write_layout() {
    printf '%s\n' column,start,length,type a,0,20,text b,20,10,number c,30,20,text \
        d,50,10,number e,60,20,text record,80,0,record-number > "$1"
}

# Eight fields of ten columns over the same records, for the CSV and workbook parts:
# bench/convert-csv.awk and bench/xlsx-floor.c cut them the same way.
write_layout8() {
    printf '%s\n' column,start,length,type a,0,10,text b,10,10,text c,20,10,number \
        d,30,10,text e,40,10,text f,50,10,number g,60,10,text h,70,10,text \
        record,80,0,record-number > "$1"
}
xlsx_fields=(0:10:t 10:10:t 20:10:n 30:10:t 40:10:t 50:10:n 60:10:t 70:10:t)

# GRIDLOG: the default answers and the listing's name.
gridlog_on_screens() {
    run_in_tmux "$1" "$gridlog" $'\r\r\r'"big"$'\r'
}

# ---------------------------------------------------------------- the contenders

# Each contender runs once in the part's folder $dir, reading $input, and leaves its elapsed
# nanoseconds in $elapsed. Its output is removed and the disk's work let finish before the
# clock starts, so that no run pays for the one before it. The clock of the runs from a
# script is read by this shell around the whole run, start-up included, as the terminal's
# shell reads it around the screens' runs. The redirections of a timed command are opened
# before its clock starts.
fresh() { rm -f "$@"; sync; }
timed() {
    local start=${EPOCHREALTIME/./} status=0
    "$@" || status=$?
    elapsed=$(((${EPOCHREALTIME/./} - start) * 1000))
    return "$status"
}
failed() { echo "benchmark: $1 failed${2:+: $(cat "$2")}" >&2; exit 1; }
# With measure_rss=1, a run from a script writes its peak resident size (KiB) to $dir/rss.
peak() { if [ "$measure_rss" = 1 ]; then /usr/bin/time -f %M -o "$dir/rss" "$@"; else "$@"; fi; }

declare -A label=(
    [sliceup_screens]="sliceup on its screens"
    [sliceup_script]="sliceup --layout"
    [sliceup_csv]="sliceup --layout --csv"
    [sliceup_cp437]="sliceup, UTF-8 read as cp437"
    [sliceup_utf8]="sliceup --encoding utf-8"
    [sliceup_latin1]="sliceup --encoding latin1"
    [mawk_convert]="mawk convert.awk"
    [sliceup_import8]="sliceup, 8 fields"
    [sliceup_csv8]="sliceup --csv, 8 fields"
    [sliceup_xlsx]="sliceup --xlsx, 8 fields"
    [mawk_csv]="mawk convert-csv.awk"
    [xlsx_floor]="libxlsxwriter C loop"
    [gridlog_screens]="gridlog on its screens"
    [gridlog_script]="gridlog from a script"
    [mawk_split]="mawk split.awk"
    [cat]="cat IN > OUT"
    [c_loop]="C loop, 1 thread"
    [c_loop2]="C loop, 2 threads"
    [c_loop2_fsync]="C loop, 2 threads, fsync"
    [sliceup_guess]="sliceup --guess-layout"
    [pandas_fwf]="pandas read_fwf, its widths inferred"
)

run_sliceup_screens() { fresh "$dir/B/BIG.PRN"; sliceup_on_screens "$dir"; }
# A conversion from a script into $dir/OUTPUT with $dir/LAYOUT, its options and input last:
# sliceup_into OUTPUT LAYOUT [OPTION...] INPUT
sliceup_into() {
    local output=$1 layout=$2
    shift 2
    fresh "$dir/$output"
    timed peak "$sliceup" --layout "$dir/$layout" "$@" "$dir/$output" 2> "$dir/report" ||
        failed "sliceup --layout $*" "$dir/report"
}
run_sliceup_script() { sliceup_into script.prn layout.csv "$input"; }
run_sliceup_csv() { sliceup_into script.csv layout.csv --csv "$input"; }
# The records with letters beyond ASCII: $input in UTF-8, read as code page 437 (the
# default) and as UTF-8, and $dir/latin1.txt, the same records in Latin-1.
run_sliceup_cp437() { sliceup_into cp437.prn layout.csv "$input"; }
run_sliceup_utf8() { sliceup_into utf8.prn layout.csv --encoding utf-8 "$input"; }
run_sliceup_latin1() { sliceup_into latin1.prn layout.csv --encoding latin1 "$dir/latin1.txt"; }
run_sliceup_import8() { sliceup_into import8.prn layout8.csv "$input"; }
run_sliceup_csv8() { sliceup_into csv8.csv layout8.csv --csv "$input"; }
run_sliceup_xlsx() { sliceup_into out.xlsx layout8.csv --xlsx "$input"; }
run_mawk_csv() {
    fresh "$dir/mawk.csv"
    timed mawk -f "$root/bench/convert-csv.awk" "$input" > "$dir/mawk.csv" || failed mawk
}
run_xlsx_floor() {
    fresh "$dir/floor.xlsx"
    timed peak "$xlsx_floor" "$input" "$dir/floor.xlsx" "${xlsx_fields[@]}" || failed xlsx-floor
}
run_sliceup_guess() {
    fresh "$dir/guess.csv"
    timed peak "$sliceup" -q --guess-layout --save-layout "$dir/guess.csv" "$input" \
        2> "$dir/report" || failed "sliceup --guess-layout" "$dir/report"
}
# pandas reading the records as a user does, the widths inferred from its first 100 rows.
run_pandas_fwf() {
    timed "$pandas_python" -c 'import sys, pandas; pandas.read_fwf(sys.argv[1], header=None)' \
        "$input" || failed "pandas read_fwf"
}
run_mawk_convert() {
    fresh "$dir/mawk.prn"
    timed mawk -f "$root/bench/convert.awk" "$input" > "$dir/mawk.prn" || failed mawk
}
run_gridlog_screens() { fresh "$dir/lpt1.out"; gridlog_on_screens "$dir"; }
run_gridlog_script() {
    fresh "$dir/script.out"
    # The listing named as it is typed on the screens, which the pages name (a link in the
    # folder), so that both runs print the same bytes.
    cd "$dir"
    ln -sf B/BIG.PRN b:big.prn
    timed peak "$gridlog" b:big.prn script.out || failed gridlog
    cd "$root"
}
run_mawk_split() { fresh; timed mawk -f "$root/bench/split.awk" "$input" > /dev/null || failed mawk; }

# The floors read $input and write $dir/floor.out: a copy, or with $floor_size set, a file
# of that size.
run_floor() {
    fresh "$dir/floor.out"
    timed "$floor" "$@" ${floor_size:+-s "$floor_size"} "$input" "$dir/floor.out" || failed floor
}
run_cat() { fresh "$dir/floor.out"; timed cat "$input" > "$dir/floor.out" || failed cat; }
run_c_loop() { run_floor; }
run_c_loop2() { run_floor -t; }
run_c_loop2_fsync() { run_floor -t -d; }

# ---------------------------------------------------------------- rounds and statistics

# Runs the contenders named (run_NAME) in $repeat rounds, each round starting one further
# along the list, so that no contender always follows the same one and a machine whose
# speed drifts slows all alike. Line r of $times/NAME is NAME's time in round r.
rounds() {
    local -a names=("$@")
    local round i name
    rm -rf "$times"
    mkdir -p "$times"
    for ((round = 0; round < repeat; round++)); do
        for ((i = 0; i < $#; i++)); do
            name=${names[(round + i) % $#]}
            "run_$name"
            echo "$elapsed" >> "$times/$name"
        done
    done
}

# The numbers on standard input summed up as "median low high min max": low to high is the
# middle half, the values left when a quarter of them (rounded down) is dropped at each end.
spread() {
    sort -g | awk '{ v[NR] = $1 }
        END { q = int(NR / 4); m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              print m, v[1 + q], v[NR - q], v[1], v[NR] }'
}
# The ratio of A's time over B's in each round, a line per round.
per_round() { paste "$times/$1" "$times/$2" | awk '{ print $1 / $2 }'; }

# A table of each contender's times, in seconds.
print_times() {
    local name
    printf '  %-50s %7s  %-13s  %s\n' "time (s)" median "middle half" "all rounds"
    for name in "$@"; do
        awk '{ print $1 / 1e9 }' "$times/$name" | spread | {
            read -r median low high min max
            printf '  %-50s %7.3f  %5.3f-%-7.3f  %5.3f-%.3f\n' "${label[$name]}" \
                "$median" "$low" "$high" "$min" "$max"
        }
    done
}
print_ratios_heading() {
    printf '  %-50s %7s  %-13s  %-13s  %s\n' "ratio, per round" median "middle half" \
        "all rounds" target
}
# One ratio, A's time over B's taken in each round, beside its target (- for none): a
# median above its target is noted for the summary.
ratio() {
    local a=$1 b=$2 target=${3:--} median low high min max verdict=""
    read -r median low high min max < <(per_round "$a" "$b" | spread)
    if [ "$target" != - ]; then
        if awk -v m="$median" -v t="$target" 'BEGIN { exit !(m <= t) }'; then
            verdict="at most $target: ok"
        else
            verdict="at most $target: MISSED"
            missed+=("$part_title: ${label[$a]} / ${label[$b]} $(printf %.3f "$median") > $target")
        fi
    fi
    printf '  %-50s %7.3f  %5.3f-%-7.3f  %5.3f-%-7.3f  %s\n' "${label[$a]} / ${label[$b]}" \
        "$median" "$low" "$high" "$min" "$max" "$verdict"
}
check() {
    if [ "$2" = ok ]; then echo "  check: $1"; else echo "  check FAILED: $1"; faults=$((faults + 1)); fi
}
# The part's files deleted, and the disk's work on that (write-back, discards) let finish
# before the next part is timed.
clean_part() { rm -rf "$dir"; sync; }

# ---------------------------------------------------------------- the parts

# A part prepares its files in $dir and sets $input, runs its contenders (run_NAME, each
# with its label) in rounds, prints their times, its ratios and its checks, and cleans up;
# it is run by its name in PARTS (the case at the end).

prepare_records() {
    local folder=$1 n=$2
    mkdir -p "$folder/A" "$folder/B"
    printf 'placeholder\r\n\032' > "$folder/B/KEEP.TXT"  # an empty drive cannot be chosen
    mawk -v n="$n" -f "$root/bench/gen-records.awk" > "$folder/A/BIG.TXT"
    write_layout "$folder/layout.csv"
    write_layout8 "$folder/layout8.csv"
}
# A listing of $2 rows of 50 cells; with $3, every cell a label of that many characters.
prepare_listing() {
    local folder=$1 rows=$2 text=${3:-0}
    mkdir -p "$folder/B"
    mawk -v rows="$rows" -v cols=50 -v label="$text" -f "$root/bench/gen-listing.awk" \
        > "$folder/B/BIG.PRN"
}
same_bytes() { if cmp -s "$1" "$2"; then echo ok; else echo different; fi; }

# The conversion of $1 records, with the targets for sliceup --layout over mawk, over cat
# and over the fsync floor, and for --csv over the import format and over cat (- for none).
conversion_part() {
    local n=$1 to_mawk=$2 to_cat=$3 to_fsync=$4 csv_to_script=$5 csv_to_cat=$6 lines
    dir=$work/conv input=$work/conv/A/BIG.TXT floor_size=""
    part_title="conversion, $n records"
    prepare_records "$dir" "$n"
    echo "== conversion: $n records of 80 columns, $(stat -c %s "$input") bytes"
    local -a who=(sliceup_script sliceup_csv sliceup_screens mawk_convert cat c_loop c_loop2
        c_loop2_fsync)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio sliceup_script mawk_convert "$to_mawk"
    ratio sliceup_script cat "$to_cat"
    ratio sliceup_script c_loop
    ratio sliceup_script c_loop2
    ratio sliceup_script c_loop2_fsync "$to_fsync"
    ratio sliceup_csv sliceup_script "$csv_to_script"
    ratio sliceup_csv cat "$csv_to_cat"
    ratio sliceup_screens sliceup_script 1.10
    ratio sliceup_screens mawk_convert
    check "sliceup --layout's output the same bytes as mawk's" \
        "$(same_bytes "$dir/script.prn" "$dir/mawk.prn")"
    check "sliceup's output on its screens the same bytes as mawk's" \
        "$(same_bytes "$dir/B/BIG.PRN" "$dir/mawk.prn")"
    # A line for each record (and perhaps a header line).
    lines=$(wc -l < "$dir/script.csv")
    check "sliceup --csv wrote $lines lines" \
        "$( [ "$lines" -ge "$n" ] && [ "$lines" -le $((n + 1)) ] && echo ok)"
    clean_part
}

# The conversion of $1 records of 80 characters with a letter of two bytes in UTF-8 in each,
# read as UTF-8 and, the same records in Latin-1, as Latin-1, against the UTF-8 file read
# as code page 437 (a column a byte), with the target for both over that run. In Latin-1 a
# column is a byte again: mawk's conversion of that file is what the Latin-1 run must write,
# and the UTF-8 run writes the same text in UTF-8.
encoding_part() {
    local n=$1 target=$2
    dir=$work/enc input=$work/enc/letters.txt floor_size=""
    part_title="encodings, $n records"
    mkdir -p "$dir"
    mawk -v n="$n" -v letters=1 -f "$root/bench/gen-records.awk" > "$input"
    iconv -f UTF-8 -t LATIN1 "$input" > "$dir/latin1.txt"
    write_layout "$dir/layout.csv"
    echo "== encodings: $n records of 80 characters, $(stat -c %s "$input") bytes in UTF-8"
    local -a who=(sliceup_cp437 sliceup_utf8 sliceup_latin1)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio sliceup_utf8 sliceup_cp437 "$target"
    ratio sliceup_latin1 sliceup_cp437 "$target"
    mawk -f "$root/bench/convert.awk" "$dir/latin1.txt" > "$dir/mawk.prn"
    check "sliceup --encoding latin1's output the same bytes as mawk's" \
        "$(same_bytes "$dir/latin1.prn" "$dir/mawk.prn")"
    iconv -f LATIN1 -t UTF-8 "$dir/latin1.prn" > "$dir/latin1-in-utf8.prn"
    check "sliceup --encoding utf-8's output the Latin-1 run's text" \
        "$(same_bytes "$dir/utf8.prn" "$dir/latin1-in-utf8.prn")"
    clean_part
}

# One run of each contender named, its peak resident size printed (KiB).
print_peaks() {
    local name
    measure_rss=1
    for name in "$@"; do
        "run_$name"
        printf '  %-50s %9s KiB\n' "peak size, ${label[$name]}" "$(<"$dir/rss")"
    done
    measure_rss=0
}

# The peak resident size of run_$1 on the part's records (prepared, $2 of them) and on $3
# records: at most $4 KiB at both, within 10% of each other. The part's files go after.
flat_peak() {
    local name=$1 n=$2 large=$3 limit=$4 small_rss large_rss verdict=ok
    measure_rss=1
    "run_$name"
    small_rss=$(<"$dir/rss")
    clean_part
    prepare_records "$dir" "$large"
    "run_$name"
    large_rss=$(<"$dir/rss")
    measure_rss=0
    clean_part
    if ! awk -v a="$small_rss" -v b="$large_rss" -v l="$limit" \
        'BEGIN { exit !(a <= l && b <= l && (b - a) <= a / 10 && (a - b) <= a / 10) }'; then
        verdict=MISSED
        missed+=("$part_title: memory $small_rss and $large_rss KiB")
    fi
    printf '  %-50s %9s %9s  %s\n' "peak size (KiB), ${label[$name]} at $n and $large" \
        "$small_rss" "$large_rss" "at most $limit, within 10%: $verdict"
}

# CSV beside the import format, $1 records cut into eight fields: at most 1.2 x the import
# format, and the same bytes as mawk's convert-csv.awk.
csv_part() {
    local n=$1
    dir=$work/conv input=$work/conv/A/BIG.TXT floor_size=""
    part_title="csv, $n records"
    prepare_records "$dir" "$n"
    echo "== csv: $n records of 80 columns in 8 fields, $(stat -c %s "$input") bytes"
    local -a who=(sliceup_csv8 sliceup_import8 mawk_csv cat)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio sliceup_csv8 sliceup_import8 1.2
    ratio sliceup_csv8 mawk_csv
    ratio sliceup_csv8 cat
    print_peaks sliceup_csv8 sliceup_import8
    check "sliceup --csv's output the same bytes as mawk's convert-csv.awk" \
        "$(same_bytes "$dir/csv8.csv" "$dir/mawk.csv")"
    clean_part
}

# The workbook of $1 records cut into eight fields, against the same cells written by a
# plain C loop with the library: at most 1.2 x that loop, and memory flat, at most 32 MiB at
# $1 and at $2 records.
xlsx_part() {
    local n=$1 large=$2
    dir=$work/conv input=$work/conv/A/BIG.TXT floor_size=""
    part_title="xlsx, $n records"
    prepare_records "$dir" "$n"
    echo "== xlsx: $n records of 80 columns in 8 fields, $(stat -c %s "$input") bytes"
    local -a who=(sliceup_xlsx xlsx_floor sliceup_import8 mawk_csv)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio sliceup_xlsx xlsx_floor 1.2
    ratio sliceup_xlsx sliceup_import8
    ratio sliceup_xlsx mawk_csv
    printf '  %-50s %9s %9s\n' "workbook bytes, sliceup's and the C loop's" \
        "$(stat -c %s "$dir/out.xlsx")" "$(stat -c %s "$dir/floor.xlsx")"
    check "sliceup --xlsx wrote a workbook" \
        "$(head -c 4 "$dir/out.xlsx" | od -An -tx1 | tr -d ' ' | grep -qx 504b0304 && echo ok)"
    print_peaks xlsx_floor
    flat_peak sliceup_xlsx "$n" "$large" 32768
}

# A python with pandas, for its read_fwf beside the guess; none: pandas is left out.
pandas_python=""
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import pandas' 2>/dev/null; then pandas_python=$candidate; break; fi
done

# The starts of the fields of a layout file (counted from 0), and those pandas infers from
# the first 100 rows of a file.
layout_starts() { tail -n +2 "$1" | cut -d, -f2 | grep -v '^$' | tr '\n' ' '; }
pandas_starts() {
    "$pandas_python" -c '
import sys
from pandas.io.parsers.python_parser import FixedWidthReader
with open(sys.argv[1], newline="") as f:
    print(" ".join(str(s) for s, e in FixedWidthReader(f, "infer", None, None, set(), 100).colspecs))
' "$1"
}

# The guess of the layout of $1 records (the conversion's records of 80 columns), against
# the conversion of the same file with its true layout: one pass, at most 2 x the conversion
# and memory flat (at most 16 MiB, at $1 and at $2 records); its boundaries against the true
# ones (fields at 1, 21, 31, 51 and 61), beside pandas' read_fwf where pandas is installed.
guess_part() {
    local n=$1 large=$2 truth="0 20 30 50 60"
    dir=$work/conv input=$work/conv/A/BIG.TXT floor_size=""
    part_title="guess, $n records"
    prepare_records "$dir" "$n"
    echo "== guess: $n records of 80 columns, $(stat -c %s "$input") bytes"
    local -a who=(sliceup_guess sliceup_script)
    [ -n "$pandas_python" ] && who+=(pandas_fwf)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio sliceup_guess sliceup_script 2
    [ -n "$pandas_python" ] && ratio pandas_fwf sliceup_guess
    local ours theirs
    ours=$(layout_starts "$dir/guess.csv")
    printf '  %-50s %s (%s)\n' "field starts, sliceup --guess-layout" "$ours" \
        "$(mawk -v truth="$truth" -v guess="$ours" -f "$root/bench/boundaries.awk" "$input")"
    if [ -n "$pandas_python" ]; then
        theirs=$(pandas_starts "$input")
        printf '  %-50s %s (%s)\n' "field starts, pandas read_fwf" "$theirs" \
            "$(mawk -v truth="$truth" -v guess="$theirs" -f "$root/bench/boundaries.awk" "$input")"
    else
        echo "  pandas is not installed: no read_fwf beside the guess"
    fi
    check "the guess found every true boundary" \
        "$(mawk -v truth="$truth" -v guess="$ours" -f "$root/bench/boundaries.awk" "$input" |
            grep -q '^found 5 of 5' && echo ok)"
    flat_peak sliceup_guess "$n" "$large" 16384
}

# The listing of $1 rows of 50 cells (labels of $2 characters), with the targets for gridlog
# without screens over the mawk split, over the one-thread loop and over the two-thread one.
listing_part() {
    local rows=$1 text=$2 to_split=$3 to_loop=$4 to_loop2=$5 shape
    dir=$work/list input=$work/list/B/BIG.PRN
    shape="$((rows * 50)) cells"
    [ "$text" -gt 0 ] && shape="$shape of $text characters"
    part_title="listing, $shape"
    prepare_listing "$dir" "$rows" "$text"
    # A first run, not timed, tells the size of the printer file the floors write.
    run_gridlog_script
    floor_size=$(stat -c %s "$dir/script.out")
    [ "$floor_size" -gt 0 ] || failed "gridlog, which printed nothing,"
    echo "== listing: $shape ($rows rows x 50 columns), $(stat -c %s "$input") bytes," \
        "$floor_size bytes printed"
    local -a who=(gridlog_script gridlog_screens mawk_split c_loop c_loop2)
    rounds "${who[@]}"
    print_times "${who[@]}"
    print_ratios_heading
    ratio gridlog_script mawk_split "$to_split"
    ratio gridlog_script c_loop "$to_loop"
    ratio gridlog_script c_loop2 "$to_loop2"
    ratio gridlog_screens gridlog_script 1.10
    ratio gridlog_screens mawk_split
    check "gridlog's pages on its screens the same bytes as without them" \
        "$(same_bytes "$dir/lpt1.out" "$dir/script.out")"
    clean_part
}

# The peak resident size of each program, on its screens and from a script, at the small
# and the big size: at most 16 MiB, and within 10% from one size to the other.
declare -A rss
measure_peak() {  # size-key contender...
    local key=$1 name
    shift
    measure_rss=1
    for name in "$@"; do
        "run_$name"
        rss[$name,$key]=$(<"$dir/rss")
    done
    measure_rss=0
}
memory_line() {
    local name=$1 small=${rss[$1,small]} large=${rss[$1,big]} growth verdict=ok
    growth=$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%+.1f%%", (b - a) * 100 / a }')
    if ! awk -v a="$small" -v b="$large" \
        'BEGIN { exit !(a <= 16384 && b <= 16384 && (b - a) <= a / 10 && (a - b) <= a / 10) }'; then
        verdict=MISSED
        missed+=("memory: ${label[$name]} $small and $large KiB, $growth")
    fi
    printf '  %-50s %9s %9s  %7s  %s\n' "${label[$name]}" "$small" "$large" "$growth" \
        "at most 16384, within 10%: $verdict"
}
memory_part() {
    part_title=memory
    echo "== memory: peak resident size (KiB) at the small and the big size"
    dir=$work/conv input=$work/conv/A/BIG.TXT
    prepare_records "$dir" "$records"
    measure_peak small sliceup_screens sliceup_script sliceup_csv
    clean_part
    prepare_records "$dir" $((records * big))
    measure_peak big sliceup_screens sliceup_script sliceup_csv
    clean_part
    dir=$work/list input=$work/list/B/BIG.PRN
    prepare_listing "$dir" "$cells_rows"
    measure_peak small gridlog_screens gridlog_script
    clean_part
    prepare_listing "$dir" $((cells_rows * big))
    measure_peak big gridlog_screens gridlog_script
    clean_part
    echo "  sliceup at $records and $((records * big)) records," \
        "gridlog at $((cells_rows * 50)) and $((cells_rows * 50 * big)) cells"
    printf '  %-50s %9s %9s  %7s  %s\n' "" small big growth target
    local name
    for name in sliceup_screens sliceup_script sliceup_csv gridlog_screens gridlog_script; do
        memory_line "$name"
    done
}

# ---------------------------------------------------------------- the run

echo "machine: $(nproc --all) processors, this run on $cores (CPUS=$CPUS), $(uname -m);" \
    "files in $(findmnt -no FSTYPE -T "$work" 2>/dev/null || echo "?"); $repeat rounds a part"
echo "ratios are taken in each round; the middle half of the rounds drops a quarter of them" \
    "at each end"
for part in $parts; do
    case $part in
        conversion) conversion_part "$records" 0.15 - - 1.2 - ;;
        conversion-big) conversion_part $((records * big)) 0.15 2.5 1.6 1.2 3.0 ;;
        encoding) encoding_part "$records" 1.5 ;;
        csv) csv_part "$records" ;;
        xlsx) xlsx_part "$records" $((records * xlsx_big)) ;;
        guess) guess_part "$records" $((records * xlsx_big)) ;;
        listing) listing_part "$cells_rows" 0 - - - ;;
        listing-big) listing_part $((cells_rows * big)) 0 0.55 2.5 - ;;
        labels) listing_part $((label_cells / 50)) "$label_length" 0.85 - 1.3 ;;
        memory) memory_part ;;
        *) echo "benchmark: no part named $part" >&2; exit 2 ;;
    esac
done

echo "== targets: ${#missed[@]} missed"
for line in "${missed[@]}"; do echo "  $line"; done
[ "$faults" -eq 0 ] || { echo "== $faults checks FAILED"; exit 1; }
