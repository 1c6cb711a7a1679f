# Shared by run.sh and test.sh: installs what is missing from Debian's
# packages, then configures and builds into a folder of the tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VANTORI_BUILD_DIR:-$ROOT/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Packages the program itself needs to build and run.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev)
# The fuzz build: clang, and its runtime libraries with libFuzzer and the
# sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The self-contained archive and its check (scripts/check-bundle.sh): patchelf
# sets its RUNPATHs; the program is started under Xvfb and photographed; with
# --root, mmdebstrap makes the minimal Debian it is also started in.
BUNDLE_PACKAGES=(patchelf xvfb xdotool imagemagick)
BUNDLE_ROOT_PACKAGES=(mmdebstrap)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

ensure_packages() {
    local missing
    missing=$(missing_packages "$@" | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    local install="apt-get install -y --no-install-recommends $missing"
    echo "Installing: $missing"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive $install
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $install
    else
        echo "These packages are missing and cannot be installed without root. Run:" >&2
        echo "  sudo apt-get update && sudo $install" >&2
        exit 1
    fi
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" --parallel "$JOBS"
}
