#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the whole program in
# one build, then the whole program again, windows and CLI included, under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== build and test =="
bash scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")

echo "== the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer =="
bash scripts/build.sh build-sanitize -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=OFF
# Leaks inside the desktop's own libraries (fonts, the display connection)
# are not ours: tests/lsan.supp names them. A script that preloads a helper
# library puts it before the sanitizer's runtime, which is harmless there.
# A report ends the program with status 86, which no test expects, so that a
# CLI script waiting for a usage error's 1 still sees it.
supp="$PWD/tests/lsan.supp"
(cd build-sanitize &&
  ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0:exitcode=86 \
  LSAN_OPTIONS="suppressions=$supp:print_suppressions=0:exitcode=86" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86 \
  ctest --output-on-failure -j"$jobs")

echo "== short fuzz pass over the file readers and input parsers =="
bash fuzz/run.sh 5
