# Sourced by the other scripts: sets $root and $build, and installs and builds on demand.
set -euo pipefail
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
build=$root/build

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those Debian packages unless they are all there.
install_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status}\n' "$@" 2>/dev/null | grep -cx installed || true)
    ((installed >= $#)) && return
    echo "Installing $*" >&2
    [[ $* == *:i386* ]] && as_root dpkg --add-architecture i386
    as_root apt-get -qq update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "$@" >/dev/null
}

# build_targets TARGET...
build_targets() {
    install_packages g++-mingw-w64-i686-win32 cmake ninja-build doctest-dev
    if [[ ! -f $build/build.ninja ]]; then
        cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw32.cmake" -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$build" --target "$@"
} >&2
