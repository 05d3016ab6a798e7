#!/usr/bin/env bash
# The layering, checked on every #include of the libraries' sources:
#   calc <- drawing <- cad <- app, cli;   report over calc;   note over report, under app, cli;
#   no Qt in calc, drawing and report; only Qt Core and Gui (no widgets) in cad, note and cli.
# A quoted include is resolved as the compiler does (beside the including file, then from the
# source root); the folder it lands in must be one the including library may use. A Qt header
# counts for the module whose folder holds it.
# Usage: scripts/check-layers.sh [ROOT]; prints one line per offending include and exits 1.
set -euo pipefail
export LC_ALL=C
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
qt_headers="${TARNELO_QT_HEADERS:-$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null ||
  echo /usr/include/x86_64-linux-gnu/qt6)}"

# Library -> the folders its sources may include from (itself first).
declare -A may_include=(
  [calc]="calc"
  [drawing]="drawing calc"
  [cad]="cad drawing calc"
  [report]="report calc"
  [note]="note report calc"
  [app]="app cad drawing note report calc"
  [cli]="cli cad drawing note report calc"
)
# Library -> the Qt modules it may use ("" none, "*" any).
declare -A may_use_qt=(
  [calc]=""
  [drawing]=""
  [report]=""
  [cad]="QtCore QtGui"
  [note]="QtCore QtGui"
  [cli]="QtCore QtGui"
  [app]="*"
)

# The Qt module of a header as written in <...>: QtGui/QPainter names it; QPainter is looked up
# in the module folders. Sets `module`; remembers what it found.
declare -A module_of=()
qt_module() {
  local header=$1 found
  if [[ $header == */* ]]; then
    module=${header%%/*}
    return
  fi
  if [ -z "${module_of[$header]+set}" ]; then
    module_of[$header]="an unknown Qt module"
    for found in "$qt_headers"/Qt*/"$header"; do
      if [ -e "$found" ]; then
        found=${found%/*}
        module_of[$header]=${found##*/}
        break
      fi
    done
  fi
  module=${module_of[$header]}
}

# The path of a quoted include as the compiler finds it: beside the including file, else from
# the source root; a missing one is judged by the folder it names. Sets `target`.
resolve() {
  local dir=$1 header=$2
  if [ -e "$dir/$header" ] || [[ $header == ./* || $header == ../* ]]; then
    target="$dir/$header"
  else
    target="$root/$header"
  fi
  if [[ $target == */./* || $target == */../* ]]; then target=$(realpath -m "$target"); fi
}

violations=0
report() {
  echo "$1"
  violations=$((violations + 1))
}

for lib in calc drawing cad report note app cli; do
  [ -d "$root/$lib" ] || continue
  allowed=" ${may_include[$lib]} "
  qt=${may_use_qt[$lib]}
  while IFS=: read -r file line text; do
    rel=${file#"$root"/}
    dir=${file%/*}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      resolve "$dir" "$header"
      if [[ $target != "$root"/* ]]; then
        report "$rel:$line: includes \"$header\" from outside the source tree"
        continue
      fi
      layer=${target#"$root"/}
      layer=${layer%%/*}
      if [ -z "${may_include[$layer]+set}" ]; then
        report "$rel:$line: includes \"$header\" from $layer/, which no library may use"
      elif [[ $allowed != *" $layer "* ]]; then
        report "$rel:$line: includes \"$header\" from $layer/; $lib may use only ${may_include[$lib]}"
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<((Q|Qt)[^\>]*)\> ]]; then
      header=${BASH_REMATCH[1]}
      [ "$qt" = "*" ] && continue
      qt_module "$header"
      if [ -z "$qt" ]; then
        report "$rel:$line: includes <$header> ($module); $lib uses no Qt"
      elif [[ " $qt " != *" $module "* ]]; then
        report "$rel:$line: includes <$header> ($module); $lib may use only $qt"
      fi
    fi
  done < <(grep -rnH --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
             '^[[:space:]]*#[[:space:]]*include' "$root/$lib" | sort -t: -k1,1 -k2,2n || true)
done

if [ "$violations" -gt 0 ]; then
  echo "$violations include(s) break the layering (see scripts/check-layers.sh)"
  exit 1
fi
echo "layering kept: every include of calc, drawing, cad, report, note, app and cli"
