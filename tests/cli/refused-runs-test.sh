#!/usr/bin/env bash
# Runs from scripts that must not go through: sliceup and lptpdf refuse them with one line and
# status 1, and every file in the folder is byte for byte as it was (checksums, modes and
# owners before and after), with nothing left beside it. Then what they must do instead:
# a layout that is no layout stops at once, lptpdf's '-' is standard output.
set -u
sliceup=$1 lptpdf=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'APPLE  12\r\nPEAR   3\r\n' >in.txt
printf 'column,start,length,type\na,0,7,text\nb,7,2,number\n' >l.csv
printf 'older output\r\n' >out.prn
printf 'HELLO\r\n\f' >page.out
mkdir folder
ln -s folder folder-link
ln -s l.csv l-link.csv
ln l.csv l-hard.csv
ln -s in.txt in-link.txt

# Every file's bytes, mode, owner and group, and every name in the folder.
snapshot() {
  find . -mindepth 1 | sort | while read -r name; do
    if [ -f "$name" ] && [ ! -L "$name" ]; then
      printf '%s %s %s\n' "$name" "$(stat -c '%a %U %G' "$name")" "$(md5sum <"$name")"
    else
      printf '%s %s\n' "$name" "$(stat -c '%F' "$name")"
    fi
  done
}

# refused STATUS MESSAGE COMMAND: the command (run by the shell, in the folder) exits with
# STATUS, says MESSAGE (one line, exactly) and changes nothing.
refused() {
  local want=$1 says=$2 command=$3
  local before after err status
  before=$(snapshot)
  err=$(eval "$command" 2>&1 >/dev/null)
  status=$?
  after=$(snapshot)
  [ "$status" -eq "$want" ] || fail "'$command' exited $status, not $want: $err"
  [ "$err" = "$says" ] || fail "'$command' said '$err', not '$says'"
  [ "$after" = "$before" ] || fail "'$command' changed the folder:
$(diff <(echo "$before") <(echo "$after"))"
}

# The refusals, and what each is: standard output that is the input, in place and appended
# to; an output that is the layout, by its name, a link or a hard link, or read from
# standard input; folders as input, layout and output; the layout limit.
refused 1 "sliceup: standard output: the file is open as the input" \
  "'$sliceup' --layout l.csv in.txt - 1<>in.txt"
refused 1 "sliceup: standard output: the file is open as the input" \
  "'$sliceup' --layout l.csv in.txt - >>in.txt"
refused 1 "sliceup: standard output: the file is open as the input" \
  "'$sliceup' --layout l.csv in-link.txt - >>in.txt"
refused 1 "sliceup: l.csv: the file is open as the input" "'$sliceup' --layout l.csv in.txt l.csv"
refused 1 "sliceup: l-link.csv: the file is open as the input" \
  "'$sliceup' --layout l.csv in.txt l-link.csv"
refused 1 "sliceup: l-hard.csv: the file is open as the input" \
  "'$sliceup' --layout l.csv in.txt l-hard.csv"
refused 1 "sliceup: l.csv: the file is open as the input" \
  "'$sliceup' --layout - in.txt l.csv <l.csv"
refused 1 "sliceup: folder: is a folder" "'$sliceup' --layout l.csv folder out.prn"
refused 1 "sliceup: folder-link: is a folder" "'$sliceup' --layout folder-link in.txt out.prn"
refused 1 "sliceup: folder: is a folder" "'$sliceup' --layout l.csv in.txt folder"
refused 1 "sliceup: folder-link: is a folder" "'$sliceup' --layout l.csv in.txt folder-link"
refused 1 "sliceup: standard input:1: the header names an unknown column \"y\" (it has column, start, length and, optionally, type)" \
  "yes | timeout 10 '$sliceup' --layout - in.txt out.prn"
refused 1 "sliceup: standard input:65537: the file goes on past 64 KiB, more than a layout holds" \
  "yes '' | timeout 10 '$sliceup' --layout - in.txt out.prn"
refused 1 "lptpdf: folder: is a folder" "'$lptpdf' folder out.pdf"
refused 1 "lptpdf: folder: is a folder" "'$lptpdf' page.out folder"
refused 1 "lptpdf: standard output: is the input file itself" "'$lptpdf' page.out - 1<>page.out"

# A read-only output is refused as the screens refuse it, for a user who may not write it;
# root may, as it may on the screens, and then keeps the file's owner and group.
chmod 444 out.prn
if [ "$(id -u)" -ne 0 ]; then
  refused 1 "sliceup: out.prn: permission denied, or a read-only file or disk" \
    "'$sliceup' --layout l.csv in.txt out.prn"
  refused 1 "sliceup: out.prn: cannot save the layout: permission denied" \
    "'$sliceup' --save-layout out.prn"
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  chmod 777 .
  as_nobody="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
  refused 1 "sliceup: out.prn: permission denied, or a read-only file or disk" \
    "$as_nobody '$sliceup' --layout l.csv in.txt out.prn"
  # Before the screens start, so that no marking is lost to it.
  refused 1 "sliceup: out.prn: cannot save the layout: permission denied" \
    "$as_nobody '$sliceup' --save-layout out.prn"
  chmod 755 .
  chown nobody:"$(id -gn nobody)" out.prn
  "$sliceup" --layout l.csv in.txt out.prn 2>/dev/null || fail "root replacing another user's file"
  [ "$(stat -c '%U:%G %a' out.prn)" = "nobody:$(id -gn nobody) 444" ] ||
    fail "root's run left out.prn $(stat -c '%U:%G %a' out.prn)"
else
  echo "skipped: the read-only output needs a user other than root (setpriv and nobody)"
fi

# lptpdf '-' is standard output, and no file of that name.
"$lptpdf" page.out - >piped.pdf 2>said.txt || fail "lptpdf page.out - exited $?"
[ "$(head -c 5 piped.pdf)" = "%PDF-" ] || fail "lptpdf - wrote no PDF to standard output"
[ "$(cat said.txt)" = "lptpdf: wrote standard output (1 page)" ] || fail "lptpdf said '$(cat said.txt)'"
[ -e ./- ] && fail "lptpdf page.out - made a file named '-'"
echo "ok"
