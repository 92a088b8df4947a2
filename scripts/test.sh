#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the whole program in
# one build, then the engine again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

echo "== build and test =="
bash scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")

echo "== engine under AddressSanitizer and UndefinedBehaviorSanitizer =="
bash scripts/build.sh build-asan -DVANTREL_ENGINE_ONLY=ON -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

echo "== short fuzz pass over the file readers and input parsers =="
bash fuzz/run.sh 5
