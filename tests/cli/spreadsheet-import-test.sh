#!/usr/bin/env bash
# A real spreadsheet reads sliceup's --csv output: Gnumeric's ssconvert imports a layout of
# text fields side by side, an empty text field, negatives, exponents, zero values and a
# quote, and every cell is checked: numbers as numbers, text as text, each in its column.
set -u
sliceup=$1
fail() { echo "FAIL: $*"; exit 1; }
command -v ssconvert >/dev/null || { echo "skipped: ssconvert (Debian package gnumeric) is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'column,start,length,type\nname,0,6,text\ncode,6,4,text\nempty,10,0,text\n' >layout.csv
printf 'amount,10,8,number\nexp,18,6,number\nzero,24,4,number\nnote,28,10,text\n' >>layout.csv
printf '%s\r\n' 'ALPHA AB12   -12.5 1E3  0.00say "hi"  ' \
  'BETA  CD34  -0.25 2.5E-2   0plain     ' \
  "GAMMA EF56       7-1E+02    it's      " >records.txt
"$sliceup" --layout layout.csv --csv --numbered records.txt out.csv 2>/dev/null || fail "sliceup exited $?"
ssconvert -T Gnumeric_XmlIO:sax:0 out.csv out.xml >/dev/null 2>&1 || fail "ssconvert exited $?"

# Row, column, type (40 a number, 60 a text) and value of every cell Gnumeric made; the
# empty text field (column 2) leaves its cell empty, and nothing moves the cells after it.
sed -n 's|.*<gnm:Cell Row="\([0-9]*\)" Col="\([0-9]*\)" ValueType="\([0-9]*\)"[^>]*>\(.*\)</gnm:Cell>|\1\t\2\t\3\t\4|p' \
  out.xml >cells.tsv
cat >expected.tsv <<'CELLS'
0	0	60	ALPHA 
0	1	60	AB12
0	3	40	-12.5
0	4	40	1000
0	5	40	0
0	6	60	say 'hi'  
0	7	40	1
1	0	60	BETA  
1	1	60	CD34
1	3	40	-0.25
1	4	40	0.025
1	5	40	0
1	6	60	plain     
1	7	40	2
2	0	60	GAMMA 
2	1	60	EF56
2	3	40	7
2	4	40	-100
2	5	40	0
2	6	60	it's      
2	7	40	3
CELLS
paste expected.tsv cells.tsv | awk -F'\t' '
  { if (NF != 8) { print "FAIL: cell " NR ": " $0; bad = 1; next }
    same = $1 == $5 && $2 == $6 && $3 == $7
    if ($3 == 40) same = same && ($4 - $8) ^ 2 < 1e-20
    else same = same && $4 == $8
    if (!same) { print "FAIL: expected " $1 "," $2 " type " $3 " \"" $4 "\", Gnumeric has " $5 "," $6 " type " $7 " \"" $8 "\""; bad = 1 } }
  END { exit bad }' || exit 1
[ "$(wc -l <cells.tsv)" -eq "$(wc -l <expected.tsv)" ] || fail "Gnumeric made $(wc -l <cells.tsv) cells"
echo "ok"
