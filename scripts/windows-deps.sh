#!/usr/bin/env bash
# Builds what the Windows build of the game links against, for 64-bit Windows
# with the mingw-w64 toolchain (cmake/mingw-w64.cmake), from Debian's own
# source packages: Qt (qt6-base), libjpeg-turbo and GoogleTest.
#
#   bash scripts/windows-deps.sh     prints qt=, jpeg= and gtest= lines: the prefixes
#
# Each library lands in a cache folder named by its source version and a hash
# of how it is built (its recipe below, the toolchain file, the compilers), so
# a second run reuses it and a change to any of them builds it again. The cache
# is PENTOLO_WINDOWS_CACHE, by default ~/.cache/pentolo/windows. PENTOLO_JOBS
# sets the build's parallel jobs (default: all cores).
#
# The sources come from the archive apt already uses, through an apt state of
# our own (its lists, its cache, a source entry made from the machine's): the
# machine's apt lists do not change. Qt's host tools (moc, rcc, uic) are the
# machine's own Qt of the same version (qt6-base-dev).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
project=$PWD
toolchain=$project/cmake/mingw-w64.cmake
cache=${PENTOLO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentolo/windows}
jobs=${PENTOLO_JOBS:-$(nproc)}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

# One build at a time per cache; a second caller waits and then finds it built.
exec 8>"$cache/.lock"
flock 8

# What decides a library's build besides its source: its recipe (the
# function, without comments), the toolchain, the compilers.
recipe_hash() { # <function>
    {
        declare -f "$1"
        cat "$toolchain"
        x86_64-w64-mingw32-g++-posix --version
        nasm --version
    } | sha256sum | cut -c1-10
}

# --- The private apt state -------------------------------------------------
apt_dir=$cache/apt
apt_opts=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt_ready=
apt_state() {
    [ -z "$apt_ready" ] || return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    rm -f "$apt_dir/sources.list.d"/*
    # The machine's entries, for source packages: deb822 files and one-line lists.
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f" .list)-src.list"
    done
    echo "Reading the source lists of the archive (private apt state in $apt_dir)" >&2
    apt-get "${apt_opts[@]}" -qq update >&2
    apt_ready=1
}

# The version of a source package to build: the one the machine's binary
# package came from when it is installed (Qt's host tools must match), else
# the archive's newest.
source_version() { # <source package> [<installed binary package>]
    local v=
    [ -z "${2:-}" ] || v=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Version}' "$2" 2>/dev/null |
        sed -n 's/^ii *//p')
    if [ -z "$v" ]; then
        apt_state
        v=$(apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1)
    fi
    [ -n "$v" ] || {
        echo "windows-deps: no source version for $1" >&2
        exit 1
    }
    echo "$v"
}

# Unpacks the source package into $2 (patches applied), fetching it once.
unpack() { # <source package> <version> <folder>
    local dl=$cache/sources/$1_$2
    if [ ! -f "$dl/.complete" ]; then
        apt_state
        rm -rf "$dl"
        mkdir -p "$dl"
        echo "Fetching the source of $1 $2" >&2
        (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$1=$2" >&2)
        touch "$dl/.complete"
    fi
    rm -rf "$3"
    dpkg-source --no-check -x "$dl"/*.dsc "$3" >/dev/null
}

# Builds one library unless its folder is there: <name> <version> <function>.
# The function gets the source folder, the build folder and the prefix.
build_once() {
    local name=$1 version=$2 build=$3
    local prefix=$cache/$name-${version//[^A-Za-z0-9.-]/_}-$(recipe_hash "$build")
    if [ ! -f "$prefix/.complete" ]; then
        local work=$cache/work-$name
        rm -rf "$work" "$prefix"
        mkdir -p "$work"
        unpack "$4" "$version" "$work/src"
        echo "Building $name $version for Windows ($jobs jobs)" >&2
        local start=$SECONDS
        "$build" "$work/src" "$work/build" "$prefix" >"$work.log" 2>&1 || {
            tail -n 60 "$work.log" >&2
            echo "windows-deps: the build of $name failed (log: $work.log)" >&2
            exit 1
        }
        echo "Built $name in $((SECONDS - start)) s" >&2
        touch "$prefix/.complete"
        rm -rf "$work" "$work.log"
    fi
    echo "$name=$prefix"
}

# --- The recipes -----------------------------------------------------------
# Qt: the modules and plugins the game and its tests use (Core, Gui, Widgets,
# Test; the windows and offscreen platforms), nothing else: no network, no
# GIF or icon reader. The game decodes its JPEG with libjpeg and reads its
# XPMs itself; Qt's JPEG reader is the tests' reference for the first. Its own copies of zlib, libpng, pcre2, harfbuzz, freetype and
# double-conversion are built in, so that no other DLL is needed. Dynamic
# OpenGL is switched off by INPUT_opengl (FEATURE_opengl alone leaves it on);
# direct2d stays on as the Windows platform plugin's font database needs it.
build_qt() {
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$3" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_pkg_config=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_network=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
        -DFEATURE_testlib=ON
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2"
}

# libjpeg-turbo: the libjpeg 6.2 interface, as Debian's libjpeg62-turbo, with
# its SIMD code (nasm).
build_jpeg() {
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$3" \
        -DCMAKE_BUILD_TYPE=Release -DWITH_TURBOJPEG=OFF -DENABLE_SHARED=ON -DENABLE_STATIC=ON \
        -DCMAKE_ASM_NASM_COMPILER=nasm
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2"
}

# GoogleTest and its mocks, static libraries.
build_gtest() {
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$3" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2"
}

build_once jpeg "$(source_version libjpeg-turbo libjpeg-dev)" build_jpeg libjpeg-turbo
build_once gtest "$(source_version googletest googletest)" build_gtest googletest
build_once qt "$(source_version qt6-base qt6-base-dev)" build_qt qt6-base
