#!/usr/bin/env bash
# The real binaries without the screens: sliceup --layout and gridlog with its answers as
# options; outputs, messages and exit statuses.
set -u
sliceup=$1 gridlog=$2 lptpdf=$3 source=$4
demo=$source/demo
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
cd "$work" || exit 1

# The README's demo layout; the interactive run with the same marking wrote IRMA.PRN.
printf 'column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\nd,32,38,text\n' >irma.csv
err=$("$sliceup" --layout irma.csv "$demo/A/IRMA.TXT" out.prn 2>&1) || fail "--layout exited $?: $err"
cmp -s out.prn "$source/tests/e2e/data/sliceup/IRMA.PRN" || fail "--layout wrote other bytes than the screens"
[ "$err" = "sliceup: wrote out.prn (20 lines, 8 quotation marks replaced by apostrophes, 5 fields filled with zeros)" ] ||
  fail "the counts read '$err'"
ls -A | grep -q '^\.' && fail "a new file was left beside the output"

# Standard input and output, CSV.
"$sliceup" --layout irma.csv --csv - - <"$demo/A/IRMA.TXT" >out.csv 2>/dev/null || fail "CSV through a pipe"
head -n 2 out.csv | cmp -s - <(printf 'a,b,c,d\r\nACCOUNTS.WK1,14336,03-12-84,"Chart of accounts for ""Main St."" store"\r\n') ||
  fail "the first CSV lines are '$(head -n 2 out.csv)'"
[ "$(wc -l <out.csv)" -eq 21 ] || fail "CSV lines: $(wc -l <out.csv)"
grep -q $'\x1a' out.csv && fail "a CSV output holds a Ctrl-Z"

# A workbook to standard output, through a pipe: the finished workbook, nothing left behind
# in the temporary folder.
mkdir scratch
TMPDIR=$PWD/scratch "$sliceup" --layout irma.csv --xlsx - - <"$demo/A/IRMA.TXT" 2>/dev/null | cat >out.xlsx ||
  fail "a workbook through a pipe"
[ "$(head -c 4 out.xlsx | od -An -tx1 | tr -d ' ')" = 504b0304 ] || fail "the piped workbook is no zip file"
[ -z "$(ls -A scratch)" ] || fail "a workbook left $(ls -A scratch) in the temporary folder"

# A Unix input converts as its DOS twin does.
tr -d '\r' <"$demo/A/IRMA.TXT" >unix.txt
"$sliceup" --layout irma.csv unix.txt unix.prn 2>/dev/null || fail "a Unix input"
cmp -s unix.prn out.prn || fail "a Unix input converts to other bytes"

# A UTF-8 input read as UTF-8: the letter of two bytes takes one column, and the number after
# it stands where it stands.
printf 'column,start,length\nname,0,8\nnum,8,8\nnote,16,10\n' >letters.csv
printf 'ABCDEFG\303\21145      x\r\n' >letters.txt
"$sliceup" --layout letters.csv --encoding utf-8 letters.txt letters.prn 2>/dev/null || fail "--encoding utf-8 exited $?"
cmp -s letters.prn <(printf '"ABCDEFG\303\211" 45       "x"\r\n\032') ||
  fail "--encoding utf-8 wrote '$(cat -v letters.prn)'"
# Read as code page 437 with no --encoding, the same input is converted as ever, after one
# line that suggests UTF-8.
err=$("$sliceup" --layout letters.csv letters.txt pc.prn 2>&1) || fail "no --encoding exited $?"
[ "$err" = "sliceup: letters.txt: looks like UTF-8, read as cp437 bytes; try --encoding utf-8
sliceup: wrote pc.prn (1 line)" ] ||
  fail "a UTF-8 input read as cp437 said '$err'"

# Failures: one line naming the file, status 1, the older output left as it was.
expect_failure() {  # status, message, command...
  local want=$1 says=$2
  shift 2
  echo "older" >keep.prn
  local err status
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  [ $status -eq "$want" ] || fail "$* exited $status, not $want: $err"
  local lines=1 first=$err
  # Wrong arguments: the reason, then the hint to --help.
  if [ "$want" -eq 2 ]; then
    lines=2 first=$(head -n 1 <<<"$err")
    [ "$(tail -n 1 <<<"$err")" = "Try '$(basename "$1") --help'." ] || fail "$* gave no hint: $err"
  fi
  [ "$(wc -l <<<"$err")" -eq $lines ] || fail "$* printed other than $lines lines: $err"
  grep -qF -- "$says" <<<"$first" || fail "$* said '$err', not '$says'"
  [ "$(cat keep.prn)" = "older" ] || fail "$* changed the older output"
}
printf 'column,start,length\nname,0,12\nsize,10,8\n' >overlap.csv
printf 'column,start,length,type\nbig,0,5,number\n' >number.csv
printf '1\n1E39\n' >huge.txt
expect_failure 1 "sliceup: missing.txt: no such file" "$sliceup" --layout irma.csv missing.txt keep.prn
expect_failure 1 "sliceup: overlap.csv:3: the field starts at 10, inside the field before it" \
  "$sliceup" --layout overlap.csv unix.txt keep.prn
expect_failure 1 "sliceup: nolayout.csv: no such file" "$sliceup" --layout nolayout.csv unix.txt keep.prn
expect_failure 1 "sliceup: huge.txt: record 2: a number beyond the number range" \
  "$sliceup" --layout number.csv huge.txt keep.prn
expect_failure 1 "sliceup: huge.txt: record 2: a number beyond the number range" \
  "$sliceup" --layout number.csv --xlsx huge.txt keep.prn
expect_failure 1 "sliceup: keep.prn: the file is open as the input" "$sliceup" --layout irma.csv keep.prn keep.prn
expect_failure 1 "sliceup: nowhere/out.prn: no such folder" "$sliceup" --layout irma.csv unix.txt nowhere/out.prn
printf 'ABCDEFG\31145      x\r\n' >latin1.txt
expect_failure 1 "sliceup: latin1.txt: record 1, column 8: bytes that are no character of the encoding utf-8 (try --encoding latin1)" \
  "$sliceup" --layout letters.csv --encoding utf-8 latin1.txt keep.prn
expect_failure 2 "encoding 'utf-16' is not ASCII-compatible" "$sliceup" --layout letters.csv --encoding utf-16 latin1.txt keep.prn
expect_failure 2 "unknown encoding 'klingon'" "$sliceup" --encoding klingon
expect_failure 2 "--layout needs INPUT and OUTPUT" "$sliceup" --layout irma.csv unix.txt
expect_failure 2 "--numbered goes with --layout" "$sliceup" --numbered
expect_failure 2 "--save-layout goes with the screens" "$sliceup" --layout irma.csv --save-layout x.csv a b
expect_failure 2 "cannot both be '-'" "$sliceup" --layout - - keep.prn
expect_failure 2 "--layout needs a value" "$sliceup" --layout
expect_failure 2 "--csv takes no value" "$sliceup" --csv=yes
expect_failure 2 "--xlsx goes with --layout: mark the layout on the screens with --save-layout" "$sliceup" --xlsx
expect_failure 2 "--csv and --xlsx ask for two outputs" "$sliceup" --layout irma.csv --csv --xlsx a b
expect_failure 2 "--keep-blanks goes with --csv or --xlsx" "$sliceup" --layout irma.csv --keep-blanks a b
expect_failure 2 "--no-header goes with --csv or --xlsx" "$sliceup" --no-header
expect_failure 1 "sliceup: nowhere/x.csv: cannot save the layout: no such folder" "$sliceup" --save-layout nowhere/x.csv
if [ -w /dev/full ]; then
  err=$("$sliceup" --layout irma.csv unix.txt - 2>&1 >/dev/full); status=$?
  [ $status -eq 1 ] && [ "$err" = "sliceup: standard output: no room left on the disk" ] ||
    fail "a full standard output exited $status: '$err'"
fi

# A run ended by a signal leaves no new file beside its output, a workbook's neither.
mkfifo feed
for form in "" --xlsx; do
  "$sliceup" --layout irma.csv $form - stopped.out <feed 2>/dev/null &
  pid=$!
  exec 3>feed
  printf 'ACCOUNTS.WK1    14336\n' >&3
  for _ in $(seq 100); do ls -A | grep -q '^\.stopped' && break; sleep 0.05; done
  ls -A | grep -q '^\.stopped' || fail "no new file was seen beside the output ($form)"
  kill -TERM $pid
  wait $pid
  status=$?
  exec 3>&-
  [ $status -eq 143 ] || fail "SIGTERM ended sliceup $form with $status"
  ls -A | grep -q 'stopped' && fail "SIGTERM left $(ls -A | grep stopped) ($form)"
done

# The whole loop from a script: a layout guessed, its notes on standard error, replayed with
# --skip and --where.
printf 'CODE NAME        QTY\nH    BATCH 7\nD    WIDGET       3\nD    GADGET      12\nT    TOTAL       15\nD    GIZMO      100\n' >types.txt
err=$("$sliceup" --guess-layout types.txt 2>&1 >guess.csv) || fail "--guess-layout exited $?: $err"
[ "$err" = $'sliceup: line 1 names the columns: leave it out of the conversion with --skip 1\nsliceup: wrote to standard output (the layout of 3 fields)' ] ||
  fail "the guess said '$err'"
err=$("$sliceup" -q --guess-layout types.txt 2>&1 >/dev/null) || fail "--guess-layout -q exited $?"
[ -z "$err" ] || fail "the quiet guess said '$err'"
[ "$(cat guess.csv)" = $'column,start,length,type\nCODE,0,5,text\nNAME,5,11,text\nQTY,16,3,number' ] ||
  fail "the guess wrote $(cat guess.csv)"
err=$("$sliceup" --guess-layout --save-layout saved.csv --skip 1 types.txt 2>&1 >stdout.txt) ||
  fail "--guess-layout --save-layout exited $?: $err"
[ -s stdout.txt ] && fail "--save-layout also wrote to standard output"
[ "$err" = "sliceup: wrote saved.csv (the layout of 3 fields)" ] || fail "the saved guess said '$err'"
[ "$(tail -n +2 saved.csv)" = $'a,0,5,text\nb,5,11,text\nc,16,3,number' ] ||
  fail "--skip 1 guessed $(cat saved.csv)"
err=$("$sliceup" --layout guess.csv --skip 1 --where code=D types.txt types.prn 2>&1) ||
  fail "--where exited $?: $err"
[ "$(wc -l <types.prn)" -eq 3 ] && [ "$(grep -c '^"D    "' types.prn)" -eq 3 ] ||
  fail "--where wrote $(cat types.prn)"
[ "$err" = "sliceup: wrote types.prn (3 lines, 2 records left out)" ] || fail "--where said '$err'"
printf '\n  \n' >blank.txt
echo "older" >kept.csv
expect_failure 1 "sliceup: blank.txt: no record holds a character but blanks" \
  "$sliceup" --guess-layout --save-layout kept.csv blank.txt
[ "$(cat kept.csv)" = "older" ] || fail "a failed guess changed the layout file"
cp types.txt types.kept
err=$("$sliceup" --guess-layout --save-layout types.txt types.txt 2>&1); status=$?
[ $status -eq 1 ] && [ "$err" = "sliceup: types.txt: the file is open as the input" ] ||
  fail "a guess into its own input exited $status: '$err'"
cmp -s types.txt types.kept || fail "a guess into its own input changed it"
expect_failure 2 "--guess-layout needs INPUT" "$sliceup" --guess-layout
expect_failure 2 "--csv does not go with --guess-layout" "$sliceup" --guess-layout --csv types.txt
expect_failure 2 "--skip takes a whole number of lines, not 'x'" "$sliceup" --layout guess.csv --skip x a b
expect_failure 2 "--where needs --layout FILE" "$sliceup" --where code=D
expect_failure 1 "sliceup: guess.csv: --where size=1: the layout has no column named size" \
  "$sliceup" --layout guess.csv --where size=1 types.txt keep.prn
expect_failure 1 "sliceup: guess.csv: --where size=1: the layout has no column named size" \
  "$sliceup" --layout guess.csv --where size=1

# gridlog: the pages of the demo listing as the interactive run printed them (its golden
# copy has the date 03-14-1985 and the name b:DEMO.prn, given here as the listing's path).
ln -s "$demo/B/DEMO.PRN" b:DEMO.prn
"$gridlog" b:DEMO.prn || fail "gridlog LISTING exited $?"
demo_pages="$source/tests/lister/data/cases/demo-with-the-defaults/expected/lpt1.out"
sed -E 's/Date: [0-9]{2}-[0-9]{2}-[0-9]{4}/Date: 03-14-1985/' lpt1.out |
  cmp -s - "$demo_pages" || fail "gridlog printed other pages than the screens"
"$gridlog" --cell-width 15 --page-width 132 --rows 40 - - <b:DEMO.prn >again.out || fail "gridlog - -"
sed 's/Documentation for standard input/Documentation for b:DEMO.prn/' again.out | cmp -s - lpt1.out ||
  fail "standard input and output give other pages"
cat lpt1.out lpt1.out >twice.out
"$gridlog" b:DEMO.prn || fail "a second gridlog run"
cmp -s lpt1.out twice.out || fail "a second run did not append its pages"
"$lptpdf" >/dev/null 2>&1 && [ -s lpt1.pdf ] || fail "lptpdf after gridlog"
expect_failure 1 "gridlog: nothere.prn: no such file" "$gridlog" nothere.prn keep.prn
expect_failure 2 "gridlog: --rows takes a number from -32768 to 32767, not '12x'" "$gridlog" --rows 12x b:DEMO.prn
expect_failure 2 "gridlog: --page-width takes a number from -32768 to 32767, not '99999'" \
  "$gridlog" --page-width 99999 --rows abc b:DEMO.prn
expect_failure 2 "a LISTING is needed" "$gridlog" --rows 3
expect_failure 2 "unexpected argument 'c'" "$gridlog" a b c
mkdir folder.prn
expect_failure 1 "gridlog: folder.prn: is a folder" "$gridlog" folder.prn keep.prn
# A printer file that fills up part of the way through is cut back to what it held; the
# file-size limit is a full disk, whatever its signal would do.
for row in $(seq 200); do printf 'A%d: a cell text long enough to fill the pages\r\n' "$row"; done >long.prn
printf 'older pages\r\n' >pages.out
err=$(ulimit -f 16; "$gridlog" long.prn pages.out 2>&1); status=$?
[ $status -eq 1 ] && [ "$err" = "gridlog: pages.out: no room left on the disk" ] ||
  fail "a printer file that fills up exited $status: '$err'"
[ "$(cat pages.out)" = $'older pages\r' ] || fail "a failed run left $(wc -c <pages.out) bytes in the printer file"
err=$(ulimit -f 16; "$gridlog" long.prn new.out 2>&1)
[ -e new.out ] && fail "a failed run left the printer file it made"
if [ -w /dev/full ]; then
  err=$("$gridlog" b:DEMO.prn - 2>&1 >/dev/full); status=$?
  [ $status -eq 1 ] && [ "$err" = "gridlog: standard output: no room left on the disk" ] ||
    fail "a full standard output exited $status: '$err'"
fi
echo "ok"
