#!/usr/bin/env bash
# Lays out every C++ file of the project as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz resources \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format -i
