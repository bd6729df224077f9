#!/usr/bin/env bash
# The build's check of the levels refuses each kind of include that crosses them, and lets
# the right ones pass: a table of includes, each checked as a file of the screen level (no
# OS, no threads, links nothing) or of the files level (links the screen level).
#   include-levels-test.sh CHECK_SCRIPT
set -u
check=$1
fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/console/screen" "$root/console/files" "$root/tests/support"

# level | include line | expected: ok, or a piece of the report
cases=(
  'screen|#include "console/screen/Cell.h"|ok'
  'screen|#include <cstdint>|ok'
  'screen|#include "Cell.h"|ok'
  'files|#include "console/screen/Cell.h"|ok'
  'files|#include <thread>|ok'
  'files|#include <sys/stat.h>|ok'
  'screen|#include "console/files/TextFile.h"|console_screen does not link console/files'
  'screen|  #  include "console/files/TextFile.h"|console_screen does not link console/files'
  'screen|#include <console/files/TextFile.h>|console_screen does not link console/files'
  'screen|#include "../files/TextFile.h"|leaves its folder'
  'files|#include "tests/support/TestConsole.h"|console_files does not link tests/support'
  'screen|#include <thread>|no OS, no threads'
  'screen|#include <sys/stat.h>|no OS, no threads'
  'screen|#include <unistd.h>|no OS, no threads'
)
for row in "${cases[@]}"; do
  IFS='|' read -r level line expected <<<"$row"
  file="$root/console/$level/Probe.cpp"
  printf '// probe\n%s\nint probe();\n' "$line" > "$file"
  if [ "$level" = screen ]; then
    allowed="console/screen" pure=TRUE
  else
    allowed="console/files;console/screen" pure=FALSE
  fi
  cat > "$root/config.cmake" <<CONFIG
set(ROOT "$root")
set(TARGET "console_$level")
set(FOLDER "console/$level")
set(ALLOWED "$allowed")
set(PURE "$pure")
set(FILES "$file")
CONFIG
  report=$(cmake -DCONFIG="$root/config.cmake" -P "$check" 2>&1)
  status=$?
  if [ "$expected" = ok ]; then
    [ $status -eq 0 ] || fail "$level: '$line' was refused: $report"
  else
    [ $status -ne 0 ] || fail "$level: '$line' passed"
    grep -qF -- "$expected" <<<"$report" || fail "$level: '$line': no '$expected' in: $report"
    grep -qF -- "console/$level/Probe.cpp" <<<"$report" || fail "$level: the report names no file: $report"
  fi
  rm -f "$file"
done
echo "ok"
