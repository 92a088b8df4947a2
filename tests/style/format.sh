#!/usr/bin/env bash
# Every C++ file of the project is laid out as .clang-format says: the
# formatter would change nothing. Mend a failure with scripts/format.sh.
set -euo pipefail
root="$1"
cd "$root"
mapfile -t files < <(find src tests bench fuzz resources -name '*.h' -o -name '*.cpp' | sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "no C++ files found under $root" >&2
  exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format lays them out"
