#!/usr/bin/env bash
# Installs the Debian packages Tarnelo needs (only those missing) and the uk_UA.UTF-8 locale,
# then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [cmake options...]; TARNELO_TARGETS limits what is built.
# TARNELO_PACKAGES names the package lists: "run" (packages-run.txt: to build and run the
# programs) or, by default, "run test" (with packages-test.txt: the tests' tool chain).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
shift || true

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for list in ${TARNELO_PACKAGES:-run test}; do
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$here/packages-$list.txt"
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Ukrainian locale: the program's users run under it (decimal comma), and a report test does.
if ! locale -a 2>/dev/null | grep -qix 'uk_UA\.utf-\?8'; then
  echo "Generating the uk_UA.UTF-8 locale"
  $sudo localedef -i uk_UA -f UTF-8 uk_UA.UTF-8
fi

# Ninja keeps both cores busy across targets (make waits for each library before its users).
generator=()
if [ ! -f "$build/CMakeCache.txt" ]; then generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
targets=()
for t in ${TARNELO_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
