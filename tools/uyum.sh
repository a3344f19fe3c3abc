#!/usr/bin/env bash
# Prints how well the computed times agree with published tables: for every table, the share
# of exact times per column and the largest difference in minutes.
#   tools/uyum.sh [TABLE.json...]     (default: the published tables in ../shared/offline-times)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINARESAAT_TESTS=OFF >/dev/null
cmake --build build/bench --target uyum >/dev/null
if [ $# -eq 0 ]; then
    set -- ../shared/offline-times/reference/*.json
fi
build/bench/bench/uyum "$@"
