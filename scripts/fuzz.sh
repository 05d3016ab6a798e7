#!/usr/bin/env bash
# A short fuzzing run of the drawing command interpreter and the template reader (libFuzzer,
# clang, in the sanitizer tree): 20 s per target, both at once. New inputs stay in the build tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/sanitize.sh" fuzz_interpreter fuzz_dxf_reader
ctest --test-dir "$root/build-sanitize" -L fuzz -j2 --output-on-failure
