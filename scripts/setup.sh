#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
#
#   scripts/setup.sh game     build and play the game (play.sh)
#   scripts/setup.sh test     the game's, and what the tests, fuzzing and the
#                             benchmarks use (test.sh); the default
#   scripts/setup.sh assets   redraw the pictures (scripts/make-assets.py)
#   scripts/setup.sh windows  the game's, and what building it for Windows and
#                             testing it under wine use (windows.sh)
#   scripts/setup.sh web      the game's, and what building it for WebAssembly and
#                             testing it in a headless browser use (web.sh)
set -euo pipefail

# Building and playing the game.
game_packages=(
    # build
    g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libjpeg-dev libx11-dev libxcb1-dev libxcb-shape0-dev
    libfontconfig-dev
    # the translations: lupdate and lrelease with Qt's CMake functions for them, and gettext's
    # msgfmt, which merges the menu entry's and the metainfo's
    qt6-l10n-tools qt6-tools-dev gettext
    # objdump: the build reads libjpeg's SONAME, by which the decoder opens it
    binutils
    # the font substitutes for the families the windows name
    fontconfig fonts-dancingscript fonts-liberation2 fonts-wine fonts-lobster fonts-dejavu-core
    # xdpyinfo: play.sh checks that the display answers
    x11-utils
)

# The tests, fuzzing and the benchmarks, on top of the game's packages.
test_packages=(
    # the unit and window tests; Qt's private headers, through which a test switches its
    # accessibility on as a screen reader does
    libgtest-dev googletest qt6-base-private-dev
    # the designs' round trip through Qt Designer's own form editor (its CMake package
    # needs Qt's OpenGL widgets; the editor's library comes with qt6-tools-dev)
    libqt6opengl6-dev
    # the fuzz targets: clang and its runtimes (libFuzzer, the sanitizers)
    clang libclang-rt-14-dev
    # the format check (scripts/check-format.sh), against .clang-format
    clang-format
    # the real-desktop tests: X server, window manager and the tools that drive and read them
    xvfb openbox xdotool x11-utils wmctrl imagemagick python3
    # the end of an X session: a session manager of the test's own, on libSM
    libsm-dev
    # the same in GNOME's Wayland session: its compositor nested in Xvfb, with Xwayland, on a
    # session bus of its own; and Qt's Wayland platform, which a session would hand the game
    mutter xwayland dbus dbus-daemon qt6-wayland
    # the screen reader's view of the game: the accessibility bus and its Python client
    at-spi2-core python3-pyatspi
    # Debian's screen reader, speaking through speech-dispatcher and espeak-ng, its debug
    # output through a terminal (script, in bsdutils)
    orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng bsdutils
    # the install tests: the desktop's validators of the menu entry and the metainfo
    desktop-file-utils appstream
    # the leak check of whole games
    valgrind
    # the user pentolo-test, which plays another user in the list and guard tests (useradd)
    passwd
    # the benchmarks: Google Benchmark (the start-up probe uses the game's Xlib); gnome-mines,
    # a small game of the GNOME desktop, only as the benchmark's yardstick, on a session bus
    # of its own (dbus-daemon)
    libbenchmark-dev gnome-mines dbus
    # the Debian package (scripts/package.sh): its build tools and lintian
    dpkg-dev debhelper fakeroot lintian git
    # the package test: a fresh Debian root (debootstrap), cached as a zstd tarball;
    # unshare and mount (util-linux, mount) keep its mounts in a namespace of its own
    debootstrap zstd util-linux mount
)

# Building for 64-bit Windows and testing there, on top of the game's packages
# (whose Qt is the Windows Qt's build tools, whose fonts the program carries).
windows_packages=(
    # the cross-compiler with posix threads (Qt needs them), its binutils and headers
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev
    # the sources of Qt, libjpeg-turbo and GoogleTest (apt-get source, dpkg-source);
    # libjpeg-turbo's SIMD code
    dpkg-dev nasm
    # the installer; the zip is written with Python
    nsis python3
    # the manifest test reads the exe's resources
    python3-pefile
    # Authenticode signatures of the program and the installer, the test's own certificates
    osslsigncode openssl
    # the Windows programs under wine, on Xvfb with openbox, driven and read as on Linux
    wine wine64 xvfb openbox xdotool x11-utils wmctrl imagemagick
    # the licence texts the zip and the installer carry
    base-files
    # a German locale of the test's own (localedef), from which wine takes the desktop's language
    locales
    # the Linux build's texts for a screen reader, which the Windows build's are checked
    # against: Qt's private headers, through which that tool switches accessibility on
    qt6-base-private-dev
)

# Building for WebAssembly and testing in a browser, on top of the game's packages
# (whose Qt is the WebAssembly Qt's build tools, whose fonts the page carries).
web_packages=(
    # the compiler (Debian's emscripten, with its clang, lld and binaryen's wasm-opt) and the
    # node modules it runs on
    emscripten binaryen nodejs
    # the sources of Qt (apt-get source, dpkg-source)
    dpkg-dev
    # the tests and the bench: Debian's Chromium, headless, driven by chromedriver from
    # Python's selenium; the pages' pixels read with PIL; the zip written with Python
    chromium chromium-driver python3-selenium python3-pil python3
    # the licence texts the folder carries
    base-files
)

# Drawing the pictures of assets/.
assets_packages=(imagemagick fontconfig fonts-lobster librsvg2-bin python3)

task=${1:-test}
case $task in
game) wanted=("${game_packages[@]}") ;;
test) wanted=("${game_packages[@]}" "${test_packages[@]}") ;;
assets) wanted=("${assets_packages[@]}") ;;
windows) wanted=("${game_packages[@]}" "${windows_packages[@]}") ;;
web) wanted=("${game_packages[@]}" "${web_packages[@]}") ;;
*)
    echo "usage: $0 [game|test|assets|windows|web]" >&2
    exit 2
    ;;
esac

# One question to dpkg for all of them: a warm start pays for one process.
declare -A installed=()
while read -r status name; do
    [ "$status" = ii ] && installed[$name]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A second user for the tests that need a file or a process of another owner
# (a shared list in a sticky folder, a list that root saves for its owner).
# Made only if it is missing.
if [ "$task" = test ]; then
    id -u pentolo-test >/dev/null 2>&1 || $sudo useradd --system --no-create-home pentolo-test ||
        id -u pentolo-test >/dev/null # made by another run meanwhile
fi
