#!/usr/bin/env bash
# The build's check of the levels refuses each kind of include that crosses them, and lets
# the right ones pass: a table of includes, each checked as a file of the screen level (no
# OS, no threads, links nothing), of the files level (links the screen level), of the file
# rules (no threads, in the files level's folder, which they share) or of lptpdf's model
# (links the screen level and the file rules, and so only the rules' part of that folder).
#   include-levels-test.sh CHECK_SCRIPT
set -u
check=$1
fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/console/screen" "$root/console/files" "$root/printout" "$root/tests/support"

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
  'rules|#include <sys/stat.h>|ok'
  'rules|#include "console/files/FileIdentity.h"|ok'
  'rules|#include <thread>|console_file_rules is a level without threads'
  'rules|#include <mutex>|console_file_rules is a level without threads'
  'rules|#include "console/files/TextFile.h"|does not link the part of console/files that has it'
  'printout|#include "console/files/FileIdentity.h"|ok'
  'printout|#include "console/screen/Cell.h"|ok'
  'printout|#include <thread>|ok'
  'printout|#include "console/files/TextFile.h"|printout_model does not link the part of console/files that has it'
  'printout|#include "console/values/ErrorCode.h"|printout_model does not link console/values'
)
for row in "${cases[@]}"; do
  IFS='|' read -r level line expected <<<"$row"
  rules="console/files/FileIdentity.h;console/files/Replacement.h"
  pure=FALSE noThreads=FALSE
  case $level in
    screen) target=console_screen folder=console/screen allowed="console/screen" pure=TRUE ;;
    files) target=console_files folder=console/files allowed="console/files;console/screen" ;;
    rules) target=console_file_rules folder=console/files allowed="$rules" noThreads=TRUE ;;
    printout) target=printout_model folder=printout allowed="printout;console/screen;$rules" ;;
  esac
  file="$root/$folder/Probe.cpp"
  printf '// probe\n%s\nint probe();\n' "$line" > "$file"
  cat > "$root/config.cmake" <<CONFIG
set(ROOT "$root")
set(TARGET "$target")
set(FOLDER "$folder")
set(ALLOWED "$allowed")
set(PURE "$pure")
set(NO_THREADS "$noThreads")
set(FILES "$file")
CONFIG
  report=$(cmake -DCONFIG="$root/config.cmake" -P "$check" 2>&1)
  status=$?
  if [ "$expected" = ok ]; then
    [ $status -eq 0 ] || fail "$level: '$line' was refused: $report"
  else
    [ $status -ne 0 ] || fail "$level: '$line' passed"
    grep -qF -- "$expected" <<<"$report" || fail "$level: '$line': no '$expected' in: $report"
    grep -qF -- "$folder/Probe.cpp" <<<"$report" || fail "$level: the report names no file: $report"
  fi
  rm -f "$file"
done
echo "ok"
