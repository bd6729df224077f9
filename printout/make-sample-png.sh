#!/usr/bin/env bash
# Draws the first page of a printer file as a PNG at 60 dots per inch, for the README.
# Usage: printout/make-sample-png.sh PRINTERFILE [PNG]   (PNG defaults to docs/page1.png)
# Uses lptpdf from $LPTPDF, else from a build folder of this tree, else from the PATH.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PRINTERFILE [PNG]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
input=$1
png=${2:-$root/docs/page1.png}
lptpdf=${LPTPDF:-}
if [ -z "$lptpdf" ]; then
  for candidate in "$root"/build/printout/lptpdf "$root"/build-*/printout/lptpdf; do
    if [ -x "$candidate" ]; then lptpdf=$candidate; break; fi
  done
fi
lptpdf=${lptpdf:-lptpdf}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$lptpdf" "$input" "$work/pages.pdf" >/dev/null
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/pages.pdf" "$work/page"
mkdir -p "$(dirname "$png")"
mv "$work/page.png" "$png"
echo "wrote $png"
