#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINARESAAT_TESTS=OFF \
    -DMINARESAAT_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target minaresaat
exec build/release/desktop/minaresaat "$@"
