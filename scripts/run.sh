#!/usr/bin/env bash
# Sets up, builds and starts the Tarnelo desktop program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Only what the programs need to build and run: no tests, no benchmarks, no test tools. Without
# the tests everything the tree builds is what `cmake --install` and cpack put in place: the two
# programs, their manual pages and the changelog. Compiled in batches (unity build) as the test
# command compiles them.
TARNELO_PACKAGES=run bash "$root/scripts/setup.sh" "$root/build" \
  -DBUILD_TESTING=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0
if [ -x "$root/build/app/tarnelo" ]; then
  exec "$root/build/app/tarnelo" "$@"
fi
# Without the window, replay the example design with the batch command.
"$root/build/cli/tarnelo-cli" "$root/examples/start-design.json" --out "$root/out"
echo "Results written to $root/out"
