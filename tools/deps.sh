#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing.
#   tools/deps.sh [build|fuzz|shots]
#     build  the core, the desktop program and its tests (also what running it needs)
#     fuzz   build + clang for the libFuzzer targets
#     shots  build + a virtual screen, a tray host and tools for screenshots and timing
set -euo pipefail
# Qt Multimedia's player aborts without the two GStreamer plugin sets; never dbus-x11 (its
# autolaunched bus outlives every test run on a display without a session bus).
want=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
      libxcb1-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-dejavu-core
      libcurl4-openssl-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev)
case "${1:-build}" in
    fuzz) want+=(clang-14 libclang-rt-14-dev) ;;
    shots) want+=(xvfb xauth x11-utils x11-apps imagemagick xdotool trayer xcompmgr faketime
                  sox lame strace) ;;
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
