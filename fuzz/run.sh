#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one.
#   fuzz/run.sh [--changed] SECONDS [RUNS]
#                                each target for SECONDS or RUNS executions,
#                                whichever comes first (RUNS default: no limit)
# With --changed (the test command's short pass), a target whose sources are
# the same as at its last clean run on this machine only replays its corpus;
# the seconds go to the targets whose code changed. A target's sources are
# the engine's core, the command line (whose copy and print an opened puzzle
# goes through), the fuzz folder and the fixtures, and for a file reader the
# three tools whose files it reads; the same means committed and unchanged
# in git. The record of clean runs is kept beside the compiler cache
# (${XDG_CACHE_HOME:-~/.cache}/vantrel-fuzz, or VANTREL_FUZZ_STATE).
# The targets run side by side, as many at once as the machine has cores
# (FUZZ_JOBS to choose), each on one core: the pass takes about
# SECONDS x targets / cores.
# The working corpus of a target lives in build-fuzz/corpus/NAME and starts
# from the project's fixtures (tests/data) and the seeds in fuzz/seeds; each
# reader target also writes in, at start, the fixtures of its three file types
# and puzzles the tools make, behind the byte that picks the type.
# The long runs: fuzz/run.sh 600 1000000 (each target for ten minutes or a
# million executions).
# Exits non-zero when a target crashes, hangs (over 1 s on one input) or
# leaks, leaving the failing input in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
changed_only=0
if [ "${1:-}" = --changed ]; then
  changed_only=1
  shift
fi
seconds=${1:-5}
runs=${2:--1}
state=${VANTREL_FUZZ_STATE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel-fuzz}
jobs=${FUZZ_JOBS:-$(nproc)}

CXX=clang++ bash scripts/build.sh build-fuzz -DVANTREL_FUZZ=ON -DVANTREL_ENGINE_ONLY=ON -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF

mkdir -p build-fuzz/findings

# The folders a target is made from and fed with.
sources_of() {
  case $1 in
    fuzz_wordsearch_reader | fuzz_crossword_reader | fuzz_wordscrambler_reader)
      echo src/wordsearch src/crossword src/wordscrambler ;;
    fuzz_textmaze_reader | fuzz_codebreaker_reader | fuzz_textscrambler_reader)
      echo src/textmaze src/codebreaker src/textscrambler ;;
  esac
  echo src/core src/cli fuzz tests/data CMakeLists.txt src/CMakeLists.txt
}

# Names a target's sources: git's hashes of their committed trees, or
# nothing where git cannot tell or a file among them differs from the commit
# (so that the target counts as changed).
fingerprint() {
  local paths
  paths=$(sources_of "$1")
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  # shellcheck disable=SC2086
  [ -z "$(git status --porcelain -- $paths 2>/dev/null)" ] || return 0
  # shellcheck disable=SC2086
  (cd "$(git rev-parse --show-toplevel)" && for p in $paths; do git rev-parse "HEAD:$p"; done) 2>/dev/null |
    sha256sum | cut -d' ' -f1
}

# Runs one target; its verdict goes to findings/NAME.result, one line.
fuzz_one() {
  local target=$1 name corpus log execs print seen
  name=$(basename "$target")
  print=$(fingerprint "$name")
  seen=$(cat "$state/$name.passed" 2>/dev/null || true)
  corpus=build-fuzz/corpus/$name
  if [ ! -d "$corpus" ]; then
    mkdir -p "$corpus"
    find tests/data fuzz/seeds -type f -size -64k -exec cp -t "$corpus" {} + 2>/dev/null || true
  fi
  log=build-fuzz/findings/$name.log
  if [ "$changed_only" = 1 ] && [ -n "$print" ] && [ "$print" = "$seen" ]; then
    # Unchanged since its last clean run: its corpus once through, no new
    # inputs.
    if "$target" "$corpus" -runs=0 -timeout=1 -rss_limit_mb=2048 \
         -artifact_prefix=build-fuzz/findings/"$name"- >"$log" 2>&1; then
      echo "ok $name: unchanged, corpus of $(ls "$corpus" | wc -l) files replayed, no crash"
    else
      echo "FAILED $name: FAILED on its corpus (see $log)"
    fi > build-fuzz/findings/"$name".result
    return
  fi
  if "$target" "$corpus" -max_total_time="$seconds" -runs="$runs" -timeout=1 -rss_limit_mb=2048 \
       -artifact_prefix=build-fuzz/findings/"$name"- -print_final_stats=1 >"$log" 2>&1; then
    # -a: the log holds the fuzzer's dictionary in raw bytes. Never fails,
    # so that a log without the figure still gives its verdict.
    execs=$(grep -a -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') || true
    echo "ok $name: ${execs:-?} executions, corpus $(ls "$corpus" | wc -l) files, no crash"
    if [ -n "$print" ]; then
      mkdir -p "$state" && echo "$print" >"$state/$name.passed"
    fi
  else
    echo "FAILED $name: FAILED (see $log)"
  fi > build-fuzz/findings/"$name".result
}

targets=()
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] && targets+=("$target")
done
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  rm -f build-fuzz/findings/"$(basename "$target")".result
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  result=$(cat build-fuzz/findings/"$name".result 2>/dev/null || true)
  [ -n "$result" ] || result="FAILED $name: FAILED (no verdict)"
  echo "${result#* }"
  if [ "${result%% *}" != ok ]; then
    tail -n 30 build-fuzz/findings/"$name".log 2>/dev/null || true
    status=1
  fi
done
exit $status
