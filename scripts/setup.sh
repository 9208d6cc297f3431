#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

packages=(
    # build
    g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libjpeg-dev libgtest-dev googletest
    # the fuzz targets: clang and its runtimes (libFuzzer, the sanitizers)
    clang libclang-rt-14-dev
    # the font substitutes for the families the windows name
    fontconfig fonts-dancingscript fonts-liberation2 fonts-wine fonts-lobster
    # the real-desktop tests: X server, window manager and the tools that drive and read them
    xvfb openbox xdotool x11-utils wmctrl imagemagick python3
    # the leak check of whole games
    valgrind
    # the benchmarks: Google Benchmark, and Xlib for the start-up probe
    libbenchmark-dev libx11-dev libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A second user for the tests that need a file of another owner (a shared
# list in a sticky folder, a list that root saves for its owner). Other tests
# may want the same user: made only if it is missing.
id -u pentolo-test >/dev/null 2>&1 || $sudo useradd --system --no-create-home pentolo-test ||
    id -u pentolo-test >/dev/null # made by another run meanwhile
