#!/usr/bin/env bash
# The layering check finds what it must: on a tree of planted violations (beside includes that
# are allowed) it fails and names each of them, as listed in planted.expected, and nothing else.
# Usage: planted.sh CHECK_SCRIPT PLANTED_ROOT
set -uo pipefail
check=$1 planted=$2
output=$(bash "$check" "$planted")
status=$?
if [ "$status" -ne 1 ]; then
  echo "the check ended with status $status on the planted tree (1 expected):"
  echo "$output"
  exit 1
fi
if ! diff -u "$planted.expected" <(echo "$output"); then
  echo "the check's findings on $planted differ from $planted.expected (above)"
  exit 1
fi
echo "every planted violation found"
