#!/usr/bin/env bash
# Builds what the WebAssembly build of the game links against, with Debian's
# emscripten, from Debian's own source packages: Qt's base (qt6-base: Core,
# Gui, Widgets, static, size-optimised, without threads) and libjpeg-turbo.
#
#   bash scripts/web-deps.sh     prints emsdk=, qt= and jpeg= lines
#
# Each library lands in a cache folder named by its source version and a hash
# of how it is built (its recipe below, the toolchain, emscripten's version),
# so a second run reuses it and a change to any of them builds it again. The
# cache is PENTOLO_WEB_CACHE, by default ~/.cache/pentolo/web. PENTOLO_JOBS
# sets the build's parallel jobs (default: all cores).
#
# The source packages are the ones the Windows build fetched when its cache
# (PENTOLO_WINDOWS_CACHE, ~/.cache/pentolo/windows) holds them, read there and
# left as they are; otherwise they are fetched into this cache from the
# archive apt already uses, through an apt state of our own (the machine's apt
# lists do not change). Qt's host tools (moc, rcc, uic) are the machine's own
# Qt of the same version (qt6-base-dev).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cache=${PENTOLO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentolo/web}
windows_cache=${PENTOLO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentolo/windows}
jobs=${PENTOLO_JOBS:-$(nproc)}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
emscripten=/usr/share/emscripten
toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake

# Debian's emcc runs on Debian's node modules; its system libraries come
# prebuilt in a frozen cache (EM_CACHE stays unset).
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=$emscripten

exec 8>"$cache/.lock"
flock 8

# Qt's CMake looks for an emsdk folder: its .emscripten names where emscripten
# lies inside it, a folder of links to Debian's files and to its commands
# (emcc, em++, emar, ... in /usr/bin).
emsdk=$cache/emsdk
root=$emsdk/upstream/emscripten
if [ ! -e "$root/emcc" ]; then
    rm -rf "$emsdk"
    mkdir -p "$root"
    for f in "$emscripten"/*; do ln -s "$f" "$root/"; done
    for f in /usr/bin/em*; do
        [ "$(readlink -f "$f")" != "$emscripten/wrapper" ] || ln -sfn "$f" "$root/$(basename "$f")"
    done
fi
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK=$emsdk

recipe_hash() { # <function>
    {
        declare -f "$1"
        cat "$toolchain"
        cat "$emscripten/emscripten-version.txt"
        clang --version 2>/dev/null || true
    } | sha256sum | cut -c1-10
}

# --- The sources -------------------------------------------------------------
apt_dir=$cache/apt
apt_opts=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt_ready=
apt_state() {
    [ -z "$apt_ready" ] || return 0
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    rm -f "$apt_dir/sources.list.d"/*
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

# The version of the machine's binary package's source (Qt's host tools must match).
source_version() { # <installed binary package>
    local v
    v=$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Version}' "$1" 2>/dev/null | sed -n 's/^ii *//p')
    [ -n "$v" ] || {
        echo "web-deps: $1 is not installed (scripts/setup.sh web)" >&2
        exit 1
    }
    echo "$v"
}

# Unpacks the source package into $3 (patches applied): from the Windows
# build's fetch when it is complete, else fetched once into this cache.
unpack() { # <source package> <version> <folder>
    local dl=$windows_cache/sources/$1_$2
    if [ ! -f "$dl/.complete" ]; then
        dl=$cache/sources/$1_$2
        if [ ! -f "$dl/.complete" ]; then
            apt_state
            rm -rf "$dl"
            mkdir -p "$dl"
            echo "Fetching the source of $1 $2" >&2
            (cd "$dl" && apt-get "${apt_opts[@]}" -qq source --download-only "$1=$2" >&2)
            touch "$dl/.complete"
        fi
    fi
    rm -rf "$3"
    dpkg-source --no-check -x "$dl"/*.dsc "$3" >/dev/null
}

build_once() { # <name> <version> <function> <source package>
    local name=$1 version=$2 build=$3
    local prefix=$cache/$name-${version//[^A-Za-z0-9.-]/_}-$(recipe_hash "$build")
    if [ ! -f "$prefix/.complete" ]; then
        local work=$cache/work-$name
        rm -rf "$work" "$prefix"
        mkdir -p "$work"
        unpack "$4" "$version" "$work/src"
        echo "Building $name $version for WebAssembly ($jobs jobs)" >&2
        local start=$SECONDS
        "$build" "$work/src" "$work/build" "$prefix" >"$work.log" 2>&1 || {
            tail -n 60 "$work.log" >&2
            echo "web-deps: the build of $name failed (log: $work.log)" >&2
            exit 1
        }
        echo "Built $name in $((SECONDS - start)) s" >&2
        touch "$prefix/.complete"
        rm -rf "$work" "$work.log"
    fi
    echo "$name=$prefix"
}

# --- The recipes -------------------------------------------------------------
# Qt: Core, Gui and Widgets with the WebAssembly platform, static, optimised
# for size, no threads (a page has none without cross-origin isolation).
# Nothing the game does not use: no network, no image readers (the game
# decodes its JPEG with libjpeg and reads its XPMs itself). OpenGL stays: the
# WebAssembly platform draws every window through WebGL.
build_qt() {
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$3" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_thread=OFF -DFEATURE_optimize_size=ON -DFEATURE_pkg_config=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF -DFEATURE_opengl_widgets=OFF \
        -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2"
}

# libjpeg-turbo: the libjpeg 6.2 interface, static, without SIMD. Its
# configure's try-runs cannot run emscripten's programs here: their answers
# are given.
build_jpeg() {
    cmake -S "$1" -B "$2" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$3" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DWITH_TURBOJPEG=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=OFF -DSIZE_T=4 -DUNSIGNED_LONG=4
    cmake --build "$2" --parallel "$jobs"
    cmake --install "$2"
}

echo "emsdk=$emsdk"
build_once jpeg "$(source_version libjpeg-dev)" build_jpeg libjpeg-turbo
build_once qt "$(source_version qt6-base-dev)" build_qt qt6-base
