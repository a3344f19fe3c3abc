#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing.
#   tools/deps.sh [build|fuzz|desktop]
set -euo pipefail
want=(cmake ninja-build g++ pkg-config qt6-base-dev libcurl4-openssl-dev libssl-dev
      libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev)
case "${1:-build}" in
    fuzz) want+=(clang-14 libclang-rt-14-dev) ;;
esac
missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
