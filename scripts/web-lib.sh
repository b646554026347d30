# Shared by scripts/web and scripts/web-test; source it after lib.sh.
# shellcheck shell=bash

# What the browser build and its test need besides the desktop's packages.
BLOCKMERGE_WEB_PACKAGES=(emscripten dpkg-dev chromium nodejs fonts-dejavu-core python3)

# C libraries built for the browser from Debian's source packages, in link order of need.
BLOCKMERGE_WEB_SOURCES=(libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image)

# Built libraries live outside the tree, one folder a source version, so a clean tree rebuilds nothing.
BLOCKMERGE_WEB_CACHE="${BLOCKMERGE_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/blockmerge-web}"
# Debian's emscripten finds its optimiser's JavaScript modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

blockmerge_web_setup() {
    local desktop=("${BLOCKMERGE_PACKAGES[@]}")
    BLOCKMERGE_PACKAGES=("${BLOCKMERGE_WEB_PACKAGES[@]}")
    # Some Node.js builds bring npm along; Debian's comes as a package of its own.
    command -v npm >/dev/null 2>&1 || BLOCKMERGE_PACKAGES+=(npm)
    local status=0
    blockmerge_setup || status=1
    BLOCKMERGE_PACKAGES=("${desktop[@]}")
    ((status == 0)) && blockmerge_web_enable_sources
}

# apt-get source needs deb-src lines; Debian's deb822 file lists both kinds on one Types line.
blockmerge_web_enable_sources() {
    local list=/etc/apt/sources.list.d/debian.sources
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return 0; fi
    if [[ "$(id -u)" -ne 0 ]]; then
        echo "web: apt has no source packages; add deb-src to $list (Types: deb deb-src), then:" >&2
        echo "  sudo apt-get update" >&2
        return 1
    fi
    if [[ -f "$list" ]]; then
        sed -i 's/^Types: deb$/Types: deb deb-src/' "$list"
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/blockmerge-src.list
    fi
    apt-get update
}

blockmerge_web_version() {
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# The install folder of one source package's build, by version.
blockmerge_web_prefix() {
    echo "$BLOCKMERGE_WEB_CACHE/$1-$(blockmerge_web_version "$1")"
}

blockmerge_web_cmake_options() {
    case "$1" in
    libsdl2) echo "-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF" ;;
    freetype) echo "-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON" ;;
    libsdl2-ttf) echo "-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF" ;;
    libsdl2-mixer)
        echo "-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF" \
            "-DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF" \
            "-DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON"
        ;;
    libsdl2-image)
        # Only saving a PNG is used; SDL_image's own miniz writes it, stb reads.
        echo "-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF" \
            "-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF" \
            "-DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SAVE_PNG=ON -DSDL2IMAGE_SAVE_JPG=OFF"
        ;;
    esac
}

# Builds one source package into its cache folder unless it is there already.
blockmerge_web_build_source() {
    local pkg="$1" prefix
    prefix="$(blockmerge_web_prefix "$pkg")"
    [[ -f "$prefix/.done" ]] && return 0
    echo "web: building $pkg for the browser into $prefix"
    local work
    work="$(mktemp -d)"
    (
        cd "$work"
        apt-get source -qq "$pkg" >/dev/null
        local src
        src="$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        local search="" dep
        for dep in "${BLOCKMERGE_WEB_SOURCES[@]}"; do
            [[ "$dep" == "$pkg" ]] && break
            search+="${search:+;}$(blockmerge_web_prefix "$dep")"
        done
        local options
        read -r -a options <<<"$(blockmerge_web_cmake_options "$pkg")"
        emcmake cmake -S "$src" -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_PREFIX_PATH="$search" -DCMAKE_FIND_ROOT_PATH="$search" "${options[@]}" >build.log 2>&1 ||
            { tail -n 40 build.log >&2; exit 1; }
        cmake --build build -j"$(blockmerge_jobs)" >>build.log 2>&1 && cmake --install build >>build.log 2>&1 ||
            { tail -n 40 build.log >&2; exit 1; }
    ) || { rm -rf "$work"; echo "web: building $pkg failed" >&2; return 1; }
    rm -rf "$work"
    touch "$prefix/.done"
}

blockmerge_web_deps() {
    local pkg
    for pkg in "${BLOCKMERGE_WEB_SOURCES[@]}"; do
        blockmerge_web_build_source "$pkg" || return 1
    done
}

# Semicolon list of every dependency's install folder, for CMAKE_PREFIX_PATH.
blockmerge_web_prefixes() {
    local pkg out=()
    for pkg in "${BLOCKMERGE_WEB_SOURCES[@]}"; do out+=("$(blockmerge_web_prefix "$pkg")"); done
    local IFS=';'
    echo "${out[*]}"
}

# Configures and builds the game for the browser in build/web-build, then lays the page out in build/web.
blockmerge_web_build() {
    local build="$BLOCKMERGE_ROOT/build/web-build" out="$BLOCKMERGE_ROOT/build/web"
    emcmake cmake -S "$BLOCKMERGE_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
        -DBLOCKMERGE_WEB_PREFIXES="$(blockmerge_web_prefixes)" >/dev/null || return 1
    cmake --build "$build" -j"$(blockmerge_jobs)" --target blockmerge_web || return 1
    mkdir -p "$out"
    local file
    for file in index.html index.js index.wasm index.data; do
        cp -f "$build/$file" "$out/$file" || return 1
    done
    echo "web: built $out"
}

BLOCKMERGE_PLAYWRIGHT_VERSION=1.66.1
# Installs npm's playwright-core (the driver only; the browser is Debian's) into the cache once and
# prints its node_modules folder.
blockmerge_web_playwright() {
    local folder="$BLOCKMERGE_WEB_CACHE/playwright-core-$BLOCKMERGE_PLAYWRIGHT_VERSION"
    if [[ ! -f "$folder/node_modules/playwright-core/package.json" ]]; then
        mkdir -p "$folder"
        npm install --silent --no-audit --no-fund --prefix "$folder" "playwright-core@$BLOCKMERGE_PLAYWRIGHT_VERSION" >&2
    fi
    echo "$folder/node_modules"
}
