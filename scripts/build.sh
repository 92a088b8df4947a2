#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [cmake options...]
# Prints nothing when all goes well; the compiler's output when it does not.
#
# Where ccache is installed, every compile goes through it, with one cache on
# the machine for every clone and build tree (scripts/ccache.sh): a tree
# configured before ccache came is switched over too.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
source scripts/ccache.sh
launcher=()
if [ -n "$VANTREL_CCACHE" ]; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$VANTREL_CCACHE")
  # This build's own count of cache hits and misses (ccache --show-log-stats).
  mkdir -p "$dir"
  export CCACHE_STATSLOG=$(cd "$dir" && pwd)/ccache-stats.log
  rm -f "$CCACHE_STATSLOG"
fi
configure() {
  if ! cmake -S . -B "$dir" "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log"
    rm -f "$dir/build.ninja"
    exit 1
  fi
}
if [ ! -f "$dir/build.ninja" ]; then
  mkdir -p "$dir"
  configure -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
elif [ ${#launcher[@]} -gt 0 ] && ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=.' "$dir/CMakeCache.txt"; then
  configure "${launcher[@]}"
fi
if ! cmake --build "$dir" -- -j"$(nproc)" >"$dir/build.log" 2>&1; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$dir/build.log"
  exit 1
fi
