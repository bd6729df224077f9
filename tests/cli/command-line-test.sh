#!/usr/bin/env bash
# --help (its options, exit statuses and manual page, told again in the page), --version,
# a wrong argument and a run without a terminal, on the real binary.
set -u
program=$1 name=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$("$program" --help) || fail "--help exited $?"
grep -q "^Usage: $name" <<<"$out" || fail "--help prints no usage"
grep -q "A, B, C and D" <<<"$out" || fail "--help does not tell the drive folders"

[ "$("$program" -h)" = "$out" ] || fail "-h is not --help"
case $name in
  sliceup) options="--csv --xlsx --keep-blanks --no-header --encoding --save-layout --layout --numbered --guess-layout --skip --where -q --quiet" ;;
  gridlog) options="--cell-width --page-width --rows -q --quiet" ;;
esac
page=$(dirname "$0")/../../man/$name.1
for option in $options -h --help --version; do
  grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
  sed 's/\\-/-/g' "$page" | grep -q -- "$option" || fail "$name.1 does not tell $option"
done
grep -q "^Exit status: 0 " <<<"$out" || fail "--help gives no exit statuses"
grep -q "$name(1)" <<<"$out" || fail "--help does not name the manual page"
for section in OPTIONS ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -q "^\.SH $section" "$page" || fail "$name.1 has no $section"
done
for variable in TERM LANG LC_ALL NO_COLOR; do
  grep -q "$variable" "$page" || fail "$name.1 does not tell $variable"
done
for status in 0 1 2; do
  sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -q "^\.B $status\$" ||
    fail "$name.1 does not give exit status $status"
done
if [ "$name" = gridlog ]; then
  grep -q "lptpdf" <<<"$out" || fail "--help does not mention lptpdf"
  grep -q '^\.BR lptpdf (1)' "$page" || fail "gridlog.1 does not name lptpdf(1)"
  sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -q '^\.B 130$' ||
    fail "gridlog.1 does not give exit status 130"
fi

out=$("$program" --version) || fail "--version exited $?"
[[ "$(head -n 1 <<<"$out")" =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"
grep -q "^Copyright (c) 2026 the project's authors. MIT License.$" <<<"$out" ||
  fail "--version has no licence line: '$out'"

err=$("$program" --bogus 2>&1 >/dev/null); status=$?
[ $status -eq 2 ] || fail "a wrong argument exited $status"
[ "$err" = "$name: unknown option '--bogus'"$'\n'"Try '$name --help'." ] ||
  fail "a wrong argument said '$err'"

err=$("$program" </dev/null 2>&1 >/dev/null); status=$?
[ $status -ne 0 ] || fail "a run without a terminal exited 0"
grep -q "terminal" <<<"$err" || fail "a run without a terminal does not say so: '$err'"
echo "ok"
