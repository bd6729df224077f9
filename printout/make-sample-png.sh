#!/usr/bin/env bash
# Draws the top of the first page of a printer file as a PNG at 100 dots per inch: the
# page's printed lines and the margin above them, for the README's sample.
# Usage: printout/make-sample-png.sh PRINTERFILE [PNG]   (PNG defaults to page1.png here;
#        give docs/page1.png to replace the README's sample)
# Uses lptpdf from $LPTPDF, else from a build folder of this tree, else from the PATH.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PRINTERFILE [PNG]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
input=$1
png=${2:-page1.png}
dpi=100
lptpdf=${LPTPDF:-}
if [ -z "$lptpdf" ]; then
  for candidate in "$root"/build/printout/lptpdf "$root"/build-*/printout/lptpdf; do
    if [ -x "$candidate" ]; then lptpdf=$candidate; break; fi
  done
fi
lptpdf=${lptpdf:-lptpdf}
# The lines of the first page: the first stretch of the file between form feeds that holds
# anything. Six lines to the inch below a half-inch margin, and a quarter inch more.
lines=$(awk 'BEGIN { RS = "\f" } length($0) > 0 { print gsub(/\n/, ""); exit }' "$input")
height=$(((lines * dpi + 5) / 6 + dpi * 3 / 4))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$lptpdf" -q "$input" "$work/pages.pdf"
pdftoppm -png -r "$dpi" -f 1 -l 1 -y 0 -H "$height" -W 100000 -singlefile "$work/pages.pdf" "$work/page"
mkdir -p "$(dirname "$png")"
mv "$work/page.png" "$png"
echo "wrote $png"
