#!/usr/bin/env bash
# Sets up, builds and runs every test: the program and all its tests (gcc), then the calculation,
# the batch command and the golden outputs again under ASan + UBSan with a short fuzzing run of
# the drawing command interpreter, the template reader and the whole drawing path (clang, one
# tree for both).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
jobs="$(nproc)"

# No benchmarks and no debug information (a third of the compile time): the program as it runs.
bash "$root/scripts/setup.sh" "$root/build-test" -DTARNELO_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

bash "$root/scripts/sanitize.sh"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" -L sanitize
