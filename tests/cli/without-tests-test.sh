#!/usr/bin/env bash
# A build of the three programs alone configures on a machine without GoogleTest: with
# -DBUILD_TESTING=OFF and GoogleTest made unfindable, a fresh build folder configures and
# holds the programs and no test.
set -u
source=$1 generator=$2 compiler=$3
fail() { echo "FAIL: $*"; exit 1; }
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
log=$(cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1) ||
  fail "configuring without GoogleTest failed: $log"
targets=$(cmake --build "$build" --target help 2>&1) || fail "no target list: $targets"
for program in sliceup gridlog lptpdf; do
  grep -q "^$program:" <<<"$targets" || fail "no target $program"
done
if grep -q "_tests:" <<<"$targets"; then fail "test targets in a build without tests"; fi
[ ! -e "$build/CTestTestfile.cmake" ] || fail "tests registered in a build without tests"
echo "ok"
