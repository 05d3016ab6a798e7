#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build, then the core again under ASan + UBSan,
# then a short fuzzing run of the drawing command interpreter.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

bash "$root/scripts/setup.sh" "$root/build-test"
(cd "$root/build-test" && ctest --output-on-failure -j"$(nproc)")

# The calculation core and the batch command under the sanitizers.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTARNELO_SANITIZE=ON \
  -DTARNELO_GUI=OFF -DTARNELO_BENCH=OFF -DTARNELO_LIBS="" >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)")

if [ -x "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh"
fi
