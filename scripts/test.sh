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
# Both trees compile each target's files as one batch (unity build): the Qt, JSON and GoogleTest
# headers are parsed once a target instead of once a file (the ordinary tree builds in 100 s on
# two cores, in 150 s with batches of eight files).
bash "$root/scripts/setup.sh" "$root/build-test" -DTARNELO_BENCH=OFF -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
# Each tree's tests keep their temporary folders in the tree: two trees tested at once (or another
# checkout's tests) never meet in one folder of /tmp.
mkdir -p "$root/build-test/tmp"
TMPDIR="$root/build-test/tmp" ctest --test-dir "$root/build-test" --output-on-failure -j"$jobs"

bash "$root/scripts/sanitize.sh"
# Under the sanitizers, without four tests whose work the others already cover there: the two
# concurrent-runs tests (they check file locking, which the ordinary tree tests), the full disk at
# twenty points (the ordinary tree checks the files; a run failing on a full disk runs here in the
# reproducer table) and the full variant grid through tarnelo-cli (the same step functions the
# calculation's tests run).
mkdir -p "$root/build-sanitize/tmp"
TMPDIR="$root/build-sanitize/tmp" ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" -L sanitize \
  -E "TwoRunsIntoOneFolder|ConcurrentRuns|FullDiskAtAnyPoint|VariantsCommand"
