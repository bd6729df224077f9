#!/usr/bin/env bash
# The one voice of the three programs on standard error, on the real binaries run from a
# script: the line that says what a run wrote (or nothing, or nothing with -q), the same
# fault said alike by all three, and the bytes of a hostile name never sent to the
# terminal raw.
set -u
sliceup=$1 gridlog=$2 lptpdf=$3 source=$4
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\nd,32,38,text\n' >irma.csv
cp "$source/demo/A/IRMA.TXT" irma.txt
cp "$source/demo/B/DEMO.PRN" demo.prn
printf 'column,start,length,type\nname,0,4,text\nsize,4,3,number\n' >one.csv
printf 'A"B 0\r\n' >one.txt
printf 'A1: one cell\r\n' >cell.prn

# Every run, then what it said on standard error (the run's status after a tab).
said() {
  local err status
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  printf '%s\t%s' "$status" "$err"
}
expect() {  # status, standard error, command...
  local want="$1"$'\t'"$2"
  shift 2
  local got
  got=$(said "$@")
  [ "$got" = "$want" ] || fail "$*: said '$got', not '$want'"
}

# What each run wrote, once; nothing with -q.
expect 0 "sliceup: wrote irma.prn (20 lines, 8 quotation marks replaced by apostrophes, 5 fields filled with zeros)" \
  "$sliceup" --layout irma.csv irma.txt irma.prn
expect 0 "sliceup: wrote one.prn (1 line, 1 quotation mark replaced by an apostrophe, 1 field filled with zeros)" \
  "$sliceup" --layout one.csv one.txt one.prn
expect 0 "sliceup: wrote to standard output (20 lines, 8 quotation marks replaced by apostrophes, 5 fields filled with zeros)" \
  "$sliceup" --layout irma.csv irma.txt -
expect 0 "" "$sliceup" -q --layout irma.csv irma.txt quiet.prn
expect 0 "gridlog: 2 pages appended to pages.out (lptpdf pages.out draws them as PDF)" \
  "$gridlog" demo.prn pages.out
expect 0 "gridlog: 1 page appended to one.out (lptpdf one.out draws it as PDF)" "$gridlog" cell.prn one.out
expect 0 "gridlog: 2 pages written to standard output" "$gridlog" demo.prn -
expect 0 "" "$gridlog" --quiet demo.prn quiet.out
expect 0 "lptpdf: wrote pages.pdf (2 pages)" "$lptpdf" pages.out
expect 0 "lptpdf: wrote one.pdf (1 page)" "$lptpdf" one.out
expect 0 "" "$lptpdf" -q pages.out quiet.pdf
for file in quiet.prn quiet.out quiet.pdf; do [ -s $file ] || fail "a quiet run did not write $file"; done

# A page narrower than one cell prints nothing, and says so and why.
expect 1 "gridlog: nothing could be printed: a page 4 characters wide has no room for a cell 15 characters wide" \
  "$gridlog" --page-width 4 --cell-width 15 demo.prn narrow.out
[ -e narrow.out ] && fail "a run that printed nothing left its printer file"

# The same fault in the same words.
mkdir folder
for fault in "missing file" "folder" "value missing" "unknown option"; do
  for program in sliceup gridlog lptpdf; do
    case $fault:$program in
      "missing file:sliceup") command=("$sliceup" --layout irma.csv nosuch.txt out.prn) ;;
      "missing file:gridlog") command=("$gridlog" nosuch.txt out.out) ;;
      "missing file:lptpdf") command=("$lptpdf" nosuch.txt out.pdf) ;;
      "folder:sliceup") command=("$sliceup" --layout irma.csv folder out.prn) ;;
      "folder:gridlog") command=("$gridlog" folder out.out) ;;
      "folder:lptpdf") command=("$lptpdf" folder out.pdf) ;;
      "value missing:sliceup") command=("$sliceup" --layout) ;;
      "value missing:gridlog") command=("$gridlog" --rows) ;;
      "value missing:lptpdf") command=("$lptpdf" --paper) ;;
      "unknown option:"*) command=("${!program}" --bogus) ;;
    esac
    case $fault in
      "missing file") expect 1 "$program: nosuch.txt: no such file" "${command[@]}" ;;
      "value missing") expect 2 "$program: ${command[1]} needs a value"$'\n'"Try '$program --help'." "${command[@]}" ;;
      "unknown option") expect 2 "$program: unknown option '--bogus'"$'\n'"Try '$program --help'." "${command[@]}" ;;
      folder)
        # The words are each program's; the form is the same: one line, the file, lower
        # case, no closing period.
        got=$(said "${command[@]}")
        [[ $got =~ ^1$'\t'"$program: folder: "[a-z][^$'\n']*[^.]$ ]] || fail "$fault: $program said '$got'"
        ;;
    esac
  done
done
expect 2 "gridlog: --rows takes a number from -32768 to 32767, not 'abc'"$'\n'"Try 'gridlog --help'." \
  "$gridlog" --rows abc demo.prn
expect 2 "lptpdf: --paper takes letter or a4, not 'b5'"$'\n'"Try 'lptpdf --help'." "$lptpdf" --paper b5

# Bytes of a name or a layout line never reach the terminal raw: ESC, BEL, a lone line
# feed and bytes above 126 are shown escaped, and every message stays on its one line.
hostile=$'a\e]0;title\a\nb\xe9'
shown='a\x1b]0;title\x07\x0ab\xe9'
expect 1 "sliceup: $shown: no such file" "$sliceup" --layout irma.csv "$hostile" out.prn
expect 1 "gridlog: $shown: no such file" "$gridlog" "$hostile" out.out
expect 1 "lptpdf: $shown: no such file" "$lptpdf" "$hostile" out.pdf
printf 'column,start,length,type\nname,0,4,\e[31mred\n' >hostile.csv
got=$(said "$sliceup" --layout hostile.csv irma.txt out.prn)
case $got in
  *$'\e'*) fail "a layout line reached the terminal raw: $got" ;;
  *'\x1b[31mred'*) ;;
  *) fail "the hostile layout said '$got'" ;;
esac
echo "ok"
