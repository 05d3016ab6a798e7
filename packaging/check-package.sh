#!/usr/bin/env bash
# Makes the Debian package from the built tree (cpack installs and strips; nothing is compiled
# again) and checks it: lintian reports no error and no warning, the control file depends on the
# fonts the drawing and the note use, and the package holds both manual pages and the Debian
# documentation. Exits 77 (skipped) without lintian.
# Usage: check-package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1
packages=$2
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: the package is not checked"
  exit 77
fi
rm -rf "$packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$packages.log" 2>&1 ||
  { cat "$packages.log"; exit 1; }
deb=$(find "$packages" -maxdepth 1 -name 'tarnelo_*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack wrote no package"; exit 1; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Errors and warnings only; the informational tags (such as the manual's HTML in
# /usr/share/tarnelo, where the program opens it) are not a fault.
report=$(lintian --no-tag-display-limit "$deb" 2>/dev/null || true)
grep -E '^[EW]: ' <<<"$report" && fail "lintian reports the lines above"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-dejavu-core fonts-dejavu-extra qt6-qpa-plugins; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends without $package: $depends"
done
contents=$(dpkg-deb -c "$deb")
for file in usr/share/man/man1/tarnelo.1.gz usr/share/man/man1/tarnelo-cli.1.gz \
  usr/share/doc/tarnelo/changelog.gz usr/share/doc/tarnelo/copyright; do
  grep -q " \./$file$" <<<"$contents" || fail "the package lacks /$file"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in $(basename "$deb")"
  exit 1
fi
echo "$(basename "$deb"): lintian without errors or warnings"
