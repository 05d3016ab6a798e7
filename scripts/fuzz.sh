#!/usr/bin/env bash
# A short fuzzing run of the drawing command interpreter, the template reader and the whole
# drawing path (libFuzzer, clang, in the sanitizer tree): 5 s for each of the first two, 12 s for
# the whole path, on two cores. New inputs stay in the build tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/sanitize.sh" fuzz_interpreter fuzz_dxf_reader fuzz_whole_path
ctest --test-dir "$root/build-sanitize" -L fuzz -j2 --output-on-failure
