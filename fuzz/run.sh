#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one.
#   fuzz/run.sh SECONDS [RUNS]   each target for SECONDS or RUNS executions,
#                                whichever comes first (RUNS default: no limit)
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
seconds=${1:-5}
runs=${2:--1}
jobs=${FUZZ_JOBS:-$(nproc)}

CXX=clang++ bash scripts/build.sh build-fuzz -DVANTREL_FUZZ=ON -DVANTREL_ENGINE_ONLY=ON -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF

mkdir -p build-fuzz/findings

# Runs one target; its verdict goes to findings/NAME.result, one line.
fuzz_one() {
  local target=$1 name corpus log execs
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  if [ ! -d "$corpus" ]; then
    mkdir -p "$corpus"
    find tests/data fuzz/seeds -type f -size -64k -exec cp -t "$corpus" {} + 2>/dev/null || true
  fi
  log=build-fuzz/findings/$name.log
  if "$target" "$corpus" -max_total_time="$seconds" -runs="$runs" -timeout=1 -rss_limit_mb=2048 \
       -artifact_prefix=build-fuzz/findings/"$name"- -print_final_stats=1 >"$log" 2>&1; then
    # -a: the log holds the fuzzer's dictionary in raw bytes. Never fails,
    # so that a log without the figure still gives its verdict.
    execs=$(grep -a -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') || true
    echo "ok $name: ${execs:-?} executions, corpus $(ls "$corpus" | wc -l) files, no crash"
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
