#!/usr/bin/env bash
# The README's commands pasted as a newcomer pastes them: every line of its ```sh blocks,
# in order, in a fresh copy of the repository's folder (the demo drives, and the build this
# test belongs to as build/). The table says, for every line, the folder it is pasted in,
# how it runs (by bash, or by bash where a tool it names is installed; on the screens, in
# a real terminal, with the keys the README's steps give; or not, and why) and what must be there after it. A line the table does not
# know fails the test: a new command in the README needs its row here.
set -u
build=$1 source=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
work=$(mktemp -d)
socket=readme-$$
tmux_() { env -u TMUX tmux -u -f /dev/null -L "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$source/demo" "$work/demo"
ln -s "$build" "$work/build"
sliceup_prn=$source/tests/e2e/data/sliceup/IRMA.PRN

# command | folder | how | what must be there after it (FILE, or FILE=ITS-BYTES: SLICEUP_PRN,
# the demo's import file as the screens write it, or a file of tests/cli/data, such as the
# member lists converted with each name and number in its columns; - for nothing)
table=$(cat <<'EOF'
bash .ci/setup && cmake -S . -B build -G Ninja && cmake --build build && (cd demo && ../build/converter/sliceup) | . | built | -
bash .ci/setup && cmake -S . -B build -G Ninja && cmake --build build && ctest --test-dir build --output-on-failure | . | built | -
(cd demo && ../build/converter/sliceup) | . | screens sliceup irma.prn | demo/B/IRMA.PRN=SLICEUP_PRN
(cd demo && ../build/converter/sliceup --save-layout layout.csv && ../build/converter/sliceup --layout layout.csv --xlsx A/IRMA.TXT B/IRMA.XLSX) | . | screens sliceup irma.prn | demo/layout.csv demo/B/IRMA.XLSX
(cd demo && ../build/lister/gridlog) | . | screens gridlog | demo/lpt1.out
(cd demo && ../build/converter/sliceup --save-layout layout.csv) | . | screens sliceup irma.prn | demo/layout.csv
(cd demo && ../build/converter/sliceup --layout layout.csv A/IRMA.TXT B/IRMA.PRN) | . | run | demo/B/IRMA.PRN=SLICEUP_PRN
(cd demo && ../build/converter/sliceup --layout layout.csv --csv - - <A/IRMA.TXT >B/IRMA.CSV) | . | run | demo/B/IRMA.CSV
(cd demo && ../build/converter/sliceup --layout layout.csv --xlsx A/IRMA.TXT irma.xlsx) | . | run | demo/irma.xlsx
(cd demo && ../build/converter/sliceup --layout names.csv --encoding utf-8 C/NAMES.TXT B/NAMES.PRN) | . | run | demo/B/NAMES.PRN=NAMES.PRN
(cd demo && ../build/converter/sliceup --layout names.csv --encoding latin1 C/NAMES1.TXT B/NAMES1.PRN) | . | run | demo/B/NAMES1.PRN=NAMES1.PRN
(cd demo && ../build/converter/sliceup --guess-layout A/IRMA.TXT >guess.csv) | . | run | demo/guess.csv
(cd demo && ../build/converter/sliceup --layout guess.csv --save-layout irma.csv) | . | screens guessed irma.prn | demo/irma.csv demo/B/IRMA.PRN
(cd demo && ../build/converter/sliceup --layout irma.csv A/IRMA.TXT B/IRMA.PRN) | . | run | demo/B/IRMA.PRN
printf 'H 20240105 BATCH 7\nD 0001 WIDGET      12\nD 0002 GADGET     340\nD 0003 GIZMO        7\nT 0003 TOTAL      359\n' >batch.txt | . | run | batch.txt
build/converter/sliceup --guess-layout batch.txt >batch.csv | . | run | batch.csv
build/converter/sliceup --layout batch.csv --where a=D batch.txt detail.prn | . | run | detail.prn
(cd demo && ../build/lister/gridlog --cell-width 15 --page-width 132 --rows 40 B/DEMO.PRN && ../build/printout/lptpdf) | . | run | demo/lpt1.pdf
(cd demo/B && soffice --headless --infilter='CSV:44,34,76' --convert-to ods --outdir from-csv IRMA.CSV) | . | run where soffice is | demo/B/from-csv/IRMA.ods
(cd demo/B && soffice --headless --infilter='Text - txt - csv (StarCalc):32/MRG,34,3,1,,1033,true,false,false,false,false,-1,false' --convert-to ods --outdir from-prn IRMA.PRN) | . | run where soffice is | demo/B/from-prn/IRMA.ods
(cd demo && ../build/printout/lptpdf) | . | run | demo/lpt1.pdf
build/printout/lptpdf demo/lpt1.out listing.pdf | . | run | listing.pdf
build/printout/lptpdf --paper a4 - listing.pdf < demo/lpt1.out | . | run | listing.pdf
build/printout/lptpdf demo/lpt1.out - > listing.pdf | . | run | listing.pdf
cmake --install build --prefix ~/.local --strip | . | not run: cli.install installs into a folder of its own | -
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF && cmake --build build | . | not run: cli.without-tests builds so | -
bench/run-benchmarks.sh | . | not run: the benchmarks take minutes | -
CPUS=0,1 bench/run-benchmarks.sh | . | not run: the benchmarks take minutes | -
PARTS="conversion labels" REPEAT=7 bench/run-benchmarks.sh | . | not run: the benchmarks take minutes | -
cmake -S . -B build-fuzz -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ | . | not run: a build of its own, with clang | -
cmake --build build-fuzz --target fuzzers | . | not run: a build of its own, with clang | -
tests/fuzz/run-fuzzers.sh build-fuzz 600 | . | not run: the fuzzers run for minutes | -
EOF
)

# The command lines of the README's sh blocks, without their trailing comments.
commands() {
  awk '/^[ ]*```sh[ ]*$/ { inside = 1; next } /^[ ]*```/ { inside = 0 } inside' "$source/README.md" |
    sed -E 's/^[[:space:]]+//; s/[[:space:]]+#[^'"'"']*$//; s/[[:space:]]+$//' | grep -v '^$'
}

field() { awk -F ' [|] ' -v n="$2" '{ print $n }' <<<"$1" | sed -E 's/[[:space:]]+$//'; }

# A terminal of 80 x 25 with bash in the copy, for the commands that start the screens.
tmux_ new-session -d -s main -x 80 -y 25 -c "$work" -e LANG=C.UTF-8 -e LC_ALL= bash --norc ||
  fail "tmux did not start"
screen_text() { tmux_ capture-pane -p -t main; }
wait_for() {
  for _ in $(seq 500); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.02
  done
  fail "waiting for '$1' on the screen:"$'\n'"$(screen_text)"
}
keys() { tmux_ send-keys -t main "$@"; }
typed() { tmux_ send-keys -t main -l -- "$1"; }
times() { for _ in $(seq "$2"); do keys "$1"; done; }

# The keys of the README's SLICEUP steps 1 and 2, the output named $1 as typed (plain letter
# keys: they type capitals), up to the template.
sliceup_files() {
  wait_for "Which disk (A-D) has your INPUT file?"
  typed a
  wait_for "Which TEXT file do you want to convert?"
  keys Enter
  wait_for "Which disk (A-D) gets your OUTPUT file?"
  typed b
  wait_for "What file name do you want for your output?"
  typed "$1"
  keys Enter
  wait_for "Record number 1 is serving as your template:"
}
# From the field list: Enter, no numbering, and the end.
sliceup_end() {
  keys Enter
  wait_for "Do you want OUTPUT LINES NUMBERED? (Y/N)"
  typed n
  wait_for "Do you want to EXIT the program? (Y/N)"
  typed y
}
# The keys of the README's SLICEUP steps 1 to 6.
sliceup_steps() {
  sliceup_files "$1"
  times Right 12; typed +; times Right 7; typed +; times Right 11; typed +
  keys Enter
  wait_for "Here is the record layout so far."
  typed c  # the c key, not Shift
  sliceup_end
}
# The keys of the README's loop, step 2: the files as in the steps above, the guessed layout
# taken as it is marked on the template.
guessed_steps() {
  sliceup_files "$1"
  wait_for "aaaaaaaaaaaaaaabbbbbbbccccccccccdddd"
  keys Enter
  wait_for "Here is the record layout so far."
  sliceup_end
}
# The keys of the README's GRIDLOG steps 1 and 2.
gridlog_steps() {
  wait_for "Cell width for print-out 5-100 (15)"
  keys Enter
  wait_for "Page width for print-out (132)"
  keys Enter
  wait_for "Rows per page for printout (40)"
  keys Enter
  wait_for "Name of lotus file"
  typed DEMO
  keys Enter
}

# The line as bash runs it pasted in its folder.
pasted() {
  (cd "$work/$folder" && bash -c "$line") >"$work/.out" 2>&1 ||
    fail "README command $number exited $?: $line"$'\n'"$(cat "$work/.out")"
}

number=0
while IFS= read -r line; do
  number=$((number + 1))
  # By the environment, not -v, which would read the backslashes of a printf.
  row=$(line=$line awk -F ' [|] ' '$1 == ENVIRON["line"] { print; exit }' <<<"$table")
  [ -n "$row" ] || fail "README command $number is not in the table of $0: $line"
  folder=$(field "$row" 2) how=$(field "$row" 3) after=$(field "$row" 4)
  case $how in
    built | "not run: "*) continue ;;
    "run where "*" is")
      tool=${how#run where }
      tool=${tool% is}
      if ! command -v "$tool" >/dev/null; then
        echo "README command $number not run: $tool is not installed"
        continue
      fi
      pasted
      ;;
    run) pasted ;;
    "screens "*)
      # A clean terminal, so that no earlier screen answers a wait (the quotes keep the
      # line typed from reading as the word it prints).
      typed "clear; echo readme-$number-\"ready\""
      keys Enter
      wait_for "readme-$number-ready"
      tmux_ clear-history -t main
      typed "cd '$work/$folder' && $line; echo \"readme-$number-ended=\$?\""
      keys Enter
      read -r _ program output <<<"$how"
      "${program}_steps" "$output"
      wait_for "readme-$number-ended=0"
      # What the run wrote is said below its screens, as the README says.
      case $program in
        sliceup | guessed) wait_for "sliceup: wrote B/${output^^} (20 lines" ;;
        gridlog) wait_for "gridlog: 2 pages appended to lpt1.out" ;;
      esac
      ;;
    *) fail "the table's row for README command $number says '$how'" ;;
  esac
  [ "$after" = - ] && after=
  for expected in $after; do
    file=${expected%%=*}
    [ -e "$work/$file" ] || fail "README command $number left no $file: $line"
    if [ "$file" != "$expected" ]; then
      bytes=$source/tests/cli/data/${expected#*=}
      [ "${expected#*=}" = SLICEUP_PRN ] && bytes=$sliceup_prn
      cmp -s "$work/$file" "$bytes" || fail "README command $number wrote other bytes to $file"
    fi
  done
done < <(commands)
while IFS= read -r row; do
  known=$(field "$row" 1)
  commands | grep -qxF -- "$known" || fail "the table names a command the README lacks: $known"
done <<<"$table"
echo "ok: $number commands"
