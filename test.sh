#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display, GPU or sound device.
# Usage: ./test.sh [--sanitize] [CTEST OPTIONS], for example ./test.sh -R Physics
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
