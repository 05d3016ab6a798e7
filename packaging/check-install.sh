#!/usr/bin/env bash
# Installs the build tree into a staging folder (DESTDIR, prefix /usr) and checks the layout: every
# file in its standard place, the file type of .tarnelo known to the MIME database built from the
# staged entry, the manual pages without warnings and naming every option of their program's
# --help, and the installed batch command running an installed example with the installed template.
# Usage: check-install.sh BUILD_DIR STAGING_DIR VERSION
set -euo pipefail
build=$1
stage=$2
version=$3
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for file in \
  bin/tarnelo bin/tarnelo-cli \
  share/tarnelo/tarnelo.dxf \
  share/tarnelo/examples/start-design.tarnelo \
  share/applications/org.example.Tarnelo.desktop \
  share/metainfo/org.example.Tarnelo.metainfo.xml \
  share/mime/packages/org.example.Tarnelo.xml \
  share/icons/hicolor/scalable/apps/org.example.Tarnelo.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-tarnelo-design.svg \
  share/man/man1/tarnelo-cli.1.gz \
  share/man/man1/tarnelo.1.gz \
  share/doc/tarnelo/changelog.gz \
  share/doc/tarnelo/copyright \
  share/tarnelo/manual/index.html; do
  [ -f "$usr/$file" ] || fail "missing /usr/$file"
done
for exe in tarnelo tarnelo-cli; do
  [ -x "$usr/bin/$exe" ] || fail "/usr/bin/$exe is not executable"
done
# Nothing of the build tree's own: no template beside the installed executables.
[ ! -e "$usr/bin/tarnelo.dxf" ] || fail "the template lies in /usr/bin"

# The desktop entry names the icon and the file type that are installed.
grep -qx 'Icon=org.example.Tarnelo' "$usr/share/applications/org.example.Tarnelo.desktop" ||
  fail "the desktop entry's icon"
grep -qx 'MimeType=application/x-tarnelo-design;' "$usr/share/applications/org.example.Tarnelo.desktop" ||
  fail "the desktop entry's file type"

# The MIME database built from the staged entry knows the type by its extension.
if command -v update-mime-database >/dev/null; then
  XDG_DATA_DIRS="$usr/share" update-mime-database "$usr/share/mime" 2>&1 | grep . && fail "update-mime-database complained"
  grep -q 'application/x-tarnelo-design:\*\.tarnelo' "$usr/share/mime/globs" ||
    fail "*.tarnelo is not in the staged MIME database"
fi

# The manual pages format without a warning; the batch command's names the exit status and
# every option of its --help.
for page in tarnelo tarnelo-cli; do
  warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1 || true)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
grep -q '^\.SH EXIT STATUS' <(zcat "$usr/share/man/man1/tarnelo-cli.1.gz") || fail "manual page without EXIT STATUS"
# PAGE OPTION: the roff text names the option itself, not only a longer one (\-\-help for -h).
names_option() {
  local roff=${2//-/\\-}
  grep -qP -- "(?<!\\\\-)\\Q$roff\\E(?![a-z\\\\])" <<<"$1"
}
# Each program's page names every option its --help lists, and --help and --version print and
# end (the window's before it looks for a display).
for exe in tarnelo tarnelo-cli; do
  page=$(zcat "$usr/share/man/man1/$exe.1.gz")
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$usr/bin/$exe" --help) || fail "$exe --help"
  for option in $(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    names_option "$page" "$option" || fail "manual page $exe without $option"
  done
  [ "$("$usr/bin/$exe" --version)" = "$exe $version" ] || fail "$exe --version"
done
help=$("$usr/bin/tarnelo-cli" --help)

# The installed batch command: its help, and a full run on an installed example.
grep -q 'Exit status' <<<"$help" || fail "tarnelo-cli --help"
out="$stage/run"
if "$usr/bin/tarnelo-cli" "$usr/share/tarnelo/examples/start-design.tarnelo" --out "$out" 2>"$stage/stderr"; then
  for file in results.json report.xlsx drawing.pdf drawing.dxf drawing.svg; do
    [ -s "$out/$file" ] || fail "the installed tarnelo-cli wrote no $file"
  done
else
  fail "the installed tarnelo-cli failed: $(cat "$stage/stderr")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in the staged install"
  exit 1
fi
echo "staged install complete: $(find "$stage/usr" -type f | wc -l) files"
