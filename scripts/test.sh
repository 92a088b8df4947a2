#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the whole program in
# one build, then the whole program again, windows and CLI included, under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzz pass
# over what changed since the last one on this machine.
# Each phase's time is printed as it ends, and all of them at the close.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

phase_times=()
phase_name=
phase_start=0
phase() {
  phase_end
  phase_name=$1
  phase_start=$(date +%s)
  echo "== $1 =="
}
phase_end() {
  if [ -n "$phase_name" ]; then
    local took=$(($(date +%s) - phase_start))
    phase_times+=("$(printf '%-16s %5d s' "$phase_name" "$took")")
    echo "   ($phase_name: $took s)"
    phase_name=
  fi
}
summary() {
  local status=$?
  phase_end
  echo "== time by phase =="
  printf '   %s\n' "${phase_times[@]}"
  echo "   total            $((SECONDS)) s"
  return $status
}
trap summary EXIT

# How many of a tree's compiles the last build took from the compiler cache.
cache_hits() {
  local log=$1/ccache-stats.log
  if [ -f "$log" ] && command -v ccache >/dev/null 2>&1; then
    CCACHE_STATSLOG=$log ccache --show-log-stats 2>/dev/null |
      awk '/^ *Hits:/ {print "   compiler cache: " $2 " of " $4 " compiles"; exit}'
  fi
}

phase "set-up"
bash scripts/setup.sh

phase "build"
bash scripts/build.sh build
cache_hits build

phase "tests"
(cd build && ctest --output-on-failure -j"$jobs")

phase "sanitizer build"
bash scripts/build.sh build-sanitize -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=OFF
cache_hits build-sanitize

phase "sanitizer tests"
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

phase "fuzz"
echo "short fuzz pass over the file readers and input parsers whose code changed"
bash fuzz/run.sh --changed 5
cache_hits build-fuzz
