#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Vantrel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/src/vantrel "$@"
