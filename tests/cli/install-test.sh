#!/usr/bin/env bash
# cmake --install --strip into a temporary prefix puts the executables (without their debug
# information), man pages, the README (naming the installed programs), the licence and the
# demo drives in place.
set -u
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null || { echo "FAIL: install"; exit 1; }
for f in bin/sliceup bin/gridlog bin/lptpdf share/man/man1/sliceup.1 share/man/man1/gridlog.1 share/man/man1/lptpdf.1 \
  share/doc/sliceup_gridlog/README.md share/doc/sliceup_gridlog/LICENSE \
  share/doc/sliceup_gridlog/demo/A/IRMA.TXT share/doc/sliceup_gridlog/demo/B/DEMO.PRN \
  share/doc/sliceup_gridlog/demo/C/NAMES.TXT share/doc/sliceup_gridlog/demo/C/NAMES1.TXT \
  share/doc/sliceup_gridlog/demo/names.csv; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
"$prefix/bin/sliceup" --version >/dev/null || { echo "FAIL: installed sliceup does not run"; exit 1; }
# --strip leaves the debug information of the default build type behind.
for program in sliceup gridlog lptpdf; do
  if readelf -S "$prefix/bin/$program" | grep -Eq '\.(symtab|debug_)'; then
    echo "FAIL: --strip installed $program with its symbols"; exit 1
  fi
done
# The installed README names the installed programs and pages, and where its demo is.
readme=$prefix/share/doc/sliceup_gridlog/README.md
if grep -En 'build/(converter|lister|printout)/|man \./man/' "$readme"; then
  echo "FAIL: the installed README names the build folder's programs"; exit 1
fi
grep -qF "cp -r $prefix/share/doc/sliceup_gridlog/demo ." "$readme" ||
  { echo "FAIL: the installed README does not say where its demo is"; exit 1; }
grep -qF '(cd demo && sliceup)' "$readme" || { echo "FAIL: the installed README's first run"; exit 1; }
for page in "$source"/man/*.1; do
  for section in NAME SYNOPSIS DESCRIPTION; do
    grep -q "^\.SH $section" "$page" || { echo "FAIL: $page has no $section"; exit 1; }
  done
done
if command -v groff >/dev/null; then
  for page in "$source"/man/*.1; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings"; exit 1; }
  done
fi
echo "ok"
