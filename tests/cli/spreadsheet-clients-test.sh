#!/usr/bin/env bash
# Real clients read sliceup's outputs of the same awkward records: Gnumeric's ssconvert reads
# the --xlsx workbook and the --csv text, and every cell is checked with its type (in the
# workbook every text stays text and every number a number; from the CSV, Gnumeric guesses as
# it does for any CSV); Python's csv module reads the CSV as UTF-8, every field checked.
set -u
sliceup=$1
fail() { echo "FAIL: $*"; exit 1; }
command -v ssconvert >/dev/null || { echo "skipped: ssconvert (Debian package gnumeric) is not installed"; exit 77; }
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'column,start,length,type\nname,0,10,text\nempty,10,0,text\ncode,10,9,text\n' >layout.csv
printf 'amount,19,9,number\nexp,28,6,number\nnote,34,12,text\n' >>layout.csv
# Code page 437: \202 is e acute, \204 a umlaut, \304 a box line, \341 sharp s, \201 u umlaut.
# Quotes, a comma, a signed number after a text, texts that look like numbers or dates,
# numbers in the common form and in the converter's own (&H1F, 1D3), a number followed by
# letters, blanks, an empty record and a short one.
record() { LC_ALL=C printf '%-10s%-9s%9s%-6s%-12s\r\n' "$@"; }
{
  record 'ALPHA "Q"' 00123 -12.5 1E3 'say, "hi"'
  record $'Caf\202 \204\304\304\341' 03-12-84 1,234 1D3 '  padded'
  record =A1 '' '&H1F' ' .5' $'\201ber'
  record BETA CD34 12AB 2.5E-2 "it's"
  record GAMMA EF56 +7 -1E+02 plain
  printf '\r\n'
  printf 'DELTA     X1            0.00\r\n'
} >records.txt

"$sliceup" --layout layout.csv --numbered --xlsx records.txt out.xlsx 2>xlsx.report ||
  fail "sliceup --xlsx exited $?: $(cat xlsx.report)"
"$sliceup" --layout layout.csv --numbered --csv records.txt out.csv 2>csv.report ||
  fail "sliceup --csv exited $?: $(cat csv.report)"
"$sliceup" --layout layout.csv --csv --keep-blanks --no-header records.txt blanks.csv 2>/dev/null ||
  fail "sliceup --keep-blanks --no-header exited $?"
"$sliceup" --layout layout.csv --xlsx --no-header records.txt bare.xlsx 2>/dev/null ||
  fail "sliceup --xlsx --no-header exited $?"
grep -q 'quotation marks kept as they are' csv.report || fail "the CSV report: $(cat csv.report)"
# A UTF-8 file, letters of two and three bytes at the edges of its fields.
printf 'column,start,length,type\nfirst,0,3,text\nsecond,3,3,text\nn,6,3,number\n' >letters.csv
printf '%b\r\n' '\xc3\x89\xc3\x80\xc3\x9c\xe2\x82\xac\xc3\x9f\xc3\xb8 12' 'a\xc3\xa9 \xe2\x82\xac b-3 ' >utf8.txt
for form in xlsx csv; do
  "$sliceup" --layout letters.csv --encoding utf-8 --$form utf8.txt utf8.$form 2>/dev/null ||
    fail "sliceup --encoding utf-8 --$form exited $?"
done
for f in out.xlsx out.csv utf8.xlsx bare.xlsx; do
  ssconvert -T Gnumeric_XmlIO:sax:0 "$f" "$f.gnumeric" >/dev/null 2>&1 || fail "ssconvert $f exited $?"
done

python3 - <<'PYTHON' || exit 1
import csv, sys, zipfile
import xml.etree.ElementTree as ET

G = '{http://www.gnumeric.org/v10.dtd}'
bad = []

def cells(path):
    """Row, column -> (type, text) of every cell Gnumeric made; a formula has type 'formula'."""
    sheet = ET.parse(path).getroot().find(f'{G}Sheets/{G}Sheet')
    found = {}
    for cell in sheet.iter(f'{G}Cell'):
        kind = cell.get('ValueType', 'formula')
        found[(int(cell.get('Row')), int(cell.get('Col')))] = (kind, cell.text or '')
    return sheet, found

def compare(what, expected, found):
    for place in sorted(set(expected) | set(found)):
        want, have = expected.get(place), found.get(place)
        if want is None or have is None or want[0] != have[0]:
            same = False
        elif want[0] == '40':
            same = abs(float(want[1]) - float(have[1])) < 1e-9
        else:
            same = want[1] == have[1]
        if not same:
            bad.append(f'{what}: cell {place}: expected {want}, Gnumeric has {have}')

T, N = '60', '40'
header = ['name', 'empty', 'code', 'amount', 'exp', 'note', 'record']
rows = [
    [(T, 'ALPHA "Q"'), None, (T, '00123'), (N, -12.5), (N, 1000), (T, 'say, "hi"'), (N, 1)],
    [(T, 'Caf\u00e9 \u00e4\u2500\u2500\u00df'), None, (T, '03-12-84'), (N, 1234), (N, 1000),
     (T, 'padded'), (N, 2)],
    [(T, '=A1'), None, None, (N, 31), (N, 0.5), (T, '\u00fcber'), (N, 3)],
    [(T, 'BETA'), None, (T, 'CD34'), (T, '12AB'), (N, 0.025), (T, "it's"), (N, 4)],
    [(T, 'GAMMA'), None, (T, 'EF56'), (N, 7), (N, -100), (T, 'plain'), (N, 5)],
    [None, None, None, (N, 0), (N, 0), None, (N, 6)],
    [(T, 'DELTA'), None, (T, 'X1'), (N, 0), (N, 0), None, (N, 7)],
]

def table(rows):
    return {(r, c): (v[0], str(v[1])) for r, row in enumerate(rows) for c, v in enumerate(row)
            if v is not None}

# The workbook: a zip file whose every member reads back whole, the header row bold and frozen, the columns as wide
# as their fields (the note's 12 characters wider than the name's 10).
if not open('out.xlsx', 'rb').read(4) == b'PK\x03\x04' or zipfile.ZipFile('out.xlsx').testzip():
    bad.append('xlsx: not a sound zip file')
sheet, found = cells('out.xlsx.gnumeric')
compare('xlsx', table([[(T, name) for name in header]] + rows), found)
freeze = sheet.find(f'{G}SheetLayout/{G}FreezePanes')
if freeze is None or freeze.get('UnfrozenTopLeft') != 'A2':
    bad.append('xlsx: the header row is not frozen')
widths = {int(c.get('No')): float(c.get('Unit')) for c in sheet.iter(f'{G}ColInfo')}
if not widths.get(5, 0) > widths.get(0, 0) > 0:
    bad.append(f'xlsx: the column widths {widths}')
bold = [s for s in sheet.iter(f'{G}StyleRegion')
        if s.get('startRow') == '0' and s.find(f'{G}Style/{G}Font') is not None
        and s.find(f'{G}Style/{G}Font').get('Bold') == '1']
if not bold:
    bad.append('xlsx: the header row is not bold')

# The CSV as Gnumeric guesses it: texts that read as numbers, dates or formulas become them.
guessed = [list(row) for row in rows]
guessed[0][2] = (N, 123)
guessed[1][2] = ('40', 30753)  # 03-12-84 as a date, month first
guessed[2][0] = ('formula', '=A1')
_, found = cells('out.csv.gnumeric')
compare('csv in Gnumeric', table([[(T, name) for name in header]] + guessed), found)

# The CSV as Python's csv module reads it, as UTF-8: every field as written.
written = [
    header,
    ['ALPHA "Q"', '', '00123', '-12.5', '1E3', 'say, "hi"', '1'],
    ['Caf\u00e9 \u00e4\u2500\u2500\u00df', '', '03-12-84', '1234', '1E3', 'padded', '2'],
    ['=A1', '', '', '31', '0.5', '\u00fcber', '3'],
    ['BETA', '', 'CD34', '12AB', '2.5E-2', "it's", '4'],
    ['GAMMA', '', 'EF56', '7', '-1E+02', 'plain', '5'],
    ['', '', '', '0', '0', '', '6'],
    ['DELTA', '', 'X1', '0', '0', '', '7'],
]
with open('out.csv', encoding='utf-8', newline='') as f:
    read = list(csv.reader(f))
if read != written:
    bad.append(f'csv in Python: expected\n  {written}\nread\n  {read}')
raw = open('out.csv', 'rb').read()
if raw.startswith(b'\xef\xbb\xbf') or not raw.endswith(b'\r\n') or b'\n' in raw.replace(b'\r\n', b''):
    bad.append('csv: a byte-order mark, or a line end other than CR LF')
if b'"12AB"' not in raw:
    bad.append('csv: a number followed by letters is not quoted')

# The UTF-8 file, as the workbook and as CSV.
letters = [['first', 'second', 'n'], ['\u00c9\u00c0\u00dc', '\u20ac\u00df\u00f8', '12'],
           ['a\u00e9', '\u20ac b', '-3']]
_, found = cells('utf8.xlsx.gnumeric')
compare('utf-8 xlsx', table([[(T, v) for v in letters[0]]] +
                            [[(T, r[0]), (T, r[1]), (N, r[2])] for r in letters[1:]]), found)
with open('utf8.csv', encoding='utf-8', newline='') as f:
    read = list(csv.reader(f))
if read != letters:
    bad.append(f'utf-8 csv in Python: {read}')

# A workbook without a header: the first record in the first row, nothing frozen.
sheet, found = cells('bare.xlsx.gnumeric')
compare('xlsx --no-header', table([row[:-1] for row in rows]), found)
if sheet.find(f'{G}SheetLayout/{G}FreezePanes') is not None:
    bad.append('xlsx --no-header: a row is frozen')

# Blanks kept, no header.
with open('blanks.csv', encoding='utf-8', newline='') as f:
    read = list(csv.reader(f))
if read[0][0] != 'ALPHA "Q" ' or read[1][5] != '  padded    ' or read[5][0] != '':
    bad.append(f'csv --keep-blanks --no-header: {read[:2]}')

for line in bad:
    print('FAIL:', line)
sys.exit(1 if bad else 0)
PYTHON
echo "ok"
