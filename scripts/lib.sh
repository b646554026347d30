# Shared by the scripts in this folder; source it, do not run it.
# shellcheck shell=bash

BLOCKMERGE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything a build, a test run and the game need on a Debian machine.
BLOCKMERGE_PACKAGES=(
    cmake g++ pkg-config clang-format clang-14 libclang-rt-14-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
)

blockmerge_jobs() {
    nproc 2>/dev/null || echo 2
}

# Prints the packages of the list that dpkg does not have installed.
blockmerge_missing_packages() {
    local pkg status
    for pkg in "${BLOCKMERGE_PACKAGES[@]}"; do
        status="$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)"
        [[ "$status" == "installed" ]] || echo "$pkg"
    done
}

# Installs what is missing when run as root; otherwise prints the command and fails.
blockmerge_setup() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "setup: dpkg-query not found; this needs a Debian-based system with: ${BLOCKMERGE_PACKAGES[*]}" >&2
        return 1
    fi
    local missing
    mapfile -t missing < <(blockmerge_missing_packages)
    ((${#missing[@]} == 0)) && return 0

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if [[ "$(id -u)" -ne 0 ]]; then
        echo "setup: missing packages: ${missing[*]}" >&2
        echo "setup: install them with:" >&2
        echo "  sudo apt-get update && sudo ${install[*]}" >&2
        return 1
    fi
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && "${install[@]}"
}

# Configures and builds one preset; extra arguments go to the build (e.g. --target blockmerge).
blockmerge_build() {
    local preset="$1"
    shift
    cmake --preset "$preset" -S "$BLOCKMERGE_ROOT" >/dev/null &&
        cmake --build --preset "$preset" -j"$(blockmerge_jobs)" "$@"
}
