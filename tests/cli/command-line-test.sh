#!/usr/bin/env bash
# --help, --version, a wrong argument and a run without a terminal, on the real binary.
set -u
program=$1 name=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$("$program" --help) || fail "--help exited $?"
grep -q "^Usage: $name" <<<"$out" || fail "--help prints no usage"
grep -q "A, B, C and D" <<<"$out" || fail "--help does not tell the drive folders"

out=$("$program" --version) || fail "--version exited $?"
[[ "$(head -n 1 <<<"$out")" =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"
grep -q "^Copyright (c) 2026 the project's authors. MIT License.$" <<<"$out" ||
  fail "--version has no licence line: '$out'"

err=$("$program" --bogus 2>&1 >/dev/null); status=$?
[ $status -eq 2 ] || fail "a wrong argument exited $status"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "a wrong argument printed more than one line"
grep -q -- "--help" <<<"$err" || fail "no hint to --help"

err=$("$program" </dev/null 2>&1 >/dev/null); status=$?
[ $status -ne 0 ] || fail "a run without a terminal exited 0"
grep -q "terminal" <<<"$err" || fail "a run without a terminal does not say so: '$err'"
echo "ok"
