#!/usr/bin/env bash
# Sets up and builds the sanitizer tree build-sanitize: clang with ASan + UBSan and the libFuzzer
# targets, which link the same instrumented engine (TARNELO_FUZZ). Builds the given targets, by
# default what the sanitized tests need; run them with
#   ctest --test-dir build-sanitize -L sanitize
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets="${*:-sanitized_tests}"
# -O0 with line tables: the sanitizers see every access as written, and the tree compiles in two
# thirds of the -O1 time (CGAL's arrangements above all); full debug information would double it.
CC=clang CXX=clang++ TARNELO_TARGETS="$targets" bash "$root/scripts/setup.sh" \
  "$root/build-sanitize" -DTARNELO_FUZZ=ON -DTARNELO_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -gline-tables-only -DNDEBUG" >/dev/null
