#!/bin/bash
# The language check finds each fault planted in a file of one fault per line: Russian words and
# letters, misspellings, "б" for σ, stand-in bars and a hyphen-minus for the minus sign.
# Usage: planted.sh CHECKER PLANTED_FILE
checker=$1
planted=$2
found=$(/usr/bin/python3 "$checker" "$planted")
status=0
lines=$(wc -l < "$planted")
for ((n = 1; n <= lines; n++)); do
  if ! grep -q "^$planted:$n:" <<<"$found"; then
    echo "not found: line $n: $(sed -n "${n}p" "$planted")"
    status=1
  fi
done
# The product-name rule, proven without writing a product's name into a fixture: every name the
# rule knows, spelled out from its own pattern (a "?" taken both ways), is found in a sentence.
if ! /usr/bin/python3 - "$checker" <<'PY'
import re, runpy, sys
check = runpy.run_path(sys.argv[1], run_name="language_check")  # its names, without running main
body = re.search(r"\(\?:(.*)\)\(\?!", check["CAD_NAMES"].pattern).group(1)
names = []
for alternative in body.split("|"):
    names += [alternative.replace(" ?", " "), alternative.replace(" ?", "")]
missed = [n for n in names if not check["findings"](f"Креслення для {n.upper()} готове.")]
assert len(names) >= 10 and not missed, missed
PY
then
  echo "the product-name rule missed a name it knows"
  status=1
fi
# And a correct Ukrainian text passes.
clean=$(mktemp)
trap 'rm -f "$clean"' EXIT
printf '%s\n' "Число зубців черв'ячного колеса" "Допустиме контактне напруження [σ]H, МПа" \
  "Накреслити" "Закрити креслення" "x = −0,5 у межах від −1 до 1" "ГОСТ 19036-94, 8-В, 1:2,5" \
  "1. Дунаев П. Ф., Леликов О. П. Конструирование узлов и деталей машин" >"$clean"
if ! /usr/bin/python3 "$checker" "$clean" >/dev/null; then
  echo "a correct text was refused:"
  /usr/bin/python3 "$checker" "$clean"
  status=1
fi
exit $status
