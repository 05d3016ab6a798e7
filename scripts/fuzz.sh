#!/usr/bin/env bash
# A short fuzzing run of the drawing command interpreter and the template reader (libFuzzer,
# clang): 20 s per target. New inputs stay in the build tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNELO_GUI=OFF -DTARNELO_BENCH=OFF -DTARNELO_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_interpreter fuzz_dxf_reader
ctest --test-dir "$root/build-fuzz" -R '^fuzz_' --output-on-failure
