# Shared by the scripts in scripts/ and bench/run.sh: installs what is
# missing from Debian's packages, then configures and builds a folder of the
# tree from one of the presets in CMakePresets.json.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# How many compilers, checkers and tests run at once; all cores unless set.
JOBS="${VANTORI_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# The folder each preset builds in; the environment can move any of them.
BUILD_DIR="${VANTORI_BUILD_DIR:-$ROOT/build}"                     # default
ASAN_BUILD_DIR="${VANTORI_ASAN_BUILD_DIR:-$ROOT/build-asan}"      # asan
FUZZ_BUILD_DIR="${VANTORI_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"      # fuzz
BENCH_BUILD_DIR="${VANTORI_BENCH_BUILD_DIR:-$ROOT/build-bench}"   # bench
STATIC_BUILD_DIR="${VANTORI_STATIC_BUILD_DIR:-$ROOT/build-static}" # static-analysis
WINDOWS_BUILD_DIR="${VANTORI_WINDOWS_BUILD_DIR:-$ROOT/build-windows}" # windows
LTO_BUILD_DIR="${VANTORI_LTO_BUILD_DIR:-$ROOT/build-lto-odr}"      # lto-odr
# Absolute, so that they hold wherever a script changes folder.
BUILD_DIR="$(realpath -m "$BUILD_DIR")"
ASAN_BUILD_DIR="$(realpath -m "$ASAN_BUILD_DIR")"
FUZZ_BUILD_DIR="$(realpath -m "$FUZZ_BUILD_DIR")"
BENCH_BUILD_DIR="$(realpath -m "$BENCH_BUILD_DIR")"
STATIC_BUILD_DIR="$(realpath -m "$STATIC_BUILD_DIR")"
WINDOWS_BUILD_DIR="$(realpath -m "$WINDOWS_BUILD_DIR")"
LTO_BUILD_DIR="$(realpath -m "$LTO_BUILD_DIR")"

# Packages the program itself needs to build and run: with Qt's CMake
# package for lupdate and lrelease (qt6-tools-dev), the tools themselves
# (qt6-l10n-tools) and Qt's own translations (qt6-translations-l10n), which
# the programs carry built in; xcb's headers (libxcb1-dev, found through
# pkgconf) for the splash's task bar state on X11; xxHash for the content
# digest (its header also serves the Windows build) and libyaml for Lutris'
# game files.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev pkgconf
                libxxhash-dev libyaml-dev)
# What the tests run besides the programs: the shells whose completions
# they ask (bash is always there), groff to render the man pages, jq for
# the README's own example of find --json; Wine and the MinGW-w64 C compiler
# for the bitmap loader tst_winloader runs.
TEST_PACKAGES=(fish zsh groff-base xfsprogs jq wine gcc-mingw-w64-x86-64)
# The desktop check (scripts/check-desktop.sh): a virtual X server, a window
# manager, and the tools that read and find its windows.
DESKTOP_PACKAGES=(xvfb xauth openbox x11-utils xdotool)
# The benchmarks (bench/run.sh) besides the programs: the virtual X server,
# valgrind's callgrind for the instructions to the first frames, and for
# the player's part Xlib, XTest and XDamage (bench_xprobe drives the
# programs with them) and openbox as the window manager.
BENCH_PACKAGES=(qt6-qpa-plugins fonts-dejavu-core xvfb xauth coreutils valgrind
                libx11-dev libxtst-dev libxdamage-dev openbox)
# The fuzz build: clang, and its runtime libraries with libFuzzer and the
# sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The self-contained archive and its check (scripts/check-bundle.sh): patchelf
# sets its RUNPATHs; the program is started under Xvfb (xdpyinfo asks it
# first) and photographed; with --root, mmdebstrap makes the minimal Debian
# it is also started in; desktop-file-validate reads the menu entry the
# archive's install-menu-entry writes.
BUNDLE_PACKAGES=(patchelf xvfb xdotool imagemagick x11-utils desktop-file-utils)
BUNDLE_ROOT_PACKAGES=(mmdebstrap)
# The Windows build (scripts/build-qt-windows.sh, test-windows.sh): MinGW-w64
# with POSIX threads, dpkg-source to unpack Debian's qt6-base source, the
# build machine's Qt of the same version for moc, rcc and uic, its
# translations and lrelease, Wine to run the programs and tests with Wine's
# own fonts (MS Sans Serif and Tahoma among them), xmllint to count the
# results, and xxHash's header, which the Windows build copies and takes
# header-only (core/fs/CMakeLists.txt).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev dpkg-dev xz-utils cmake ninja-build
                  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                  wine wine64 fonts-wine libxml2-utils libxxhash-dev)

# xvfb_server_args SCREEN: the options for a virtual X server (xvfb-run -s)
# with one screen of SCREEN (WIDTHxHEIGHTxDEPTH). -noreset: by default the
# server resets whenever its last client leaves and drops a client that
# connects meanwhile, so a program that starts while short calls (xdotool,
# xprop, import) come and go would now and then fail with "could not
# connect to display".
xvfb_server_args() {
    echo "-screen 0 $1 -noreset"
}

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

# configure_preset PRESET DIR: configures DIR from PRESET. The preset names
# every option and cmake passes them all each time, so a folder configured
# before, or by hand, gets them too.
configure_preset() {
    cmake -S "$ROOT" --preset "$1" -B "$2"
}

# build_preset PRESET DIR [cmake --build options...]: configures DIR from
# PRESET, then builds it.
build_preset() {
    local preset="$1" dir="$2"
    shift 2
    configure_preset "$preset" "$dir" && cmake --build "$dir" --parallel "$JOBS" "$@"
}

# The translations (scripts/update-translations.sh, check-translations.sh):
# lupdate reads these folders of the tree, as the update_translations target
# does (cmake/Translations.cmake).
TRANSLATIONS_DIR="$ROOT/translations"
TRANSLATED_FOLDERS=(core ui app cli packaging/desktop)

# Qt's own tool folder: lupdate and lrelease are not on the PATH in Debian.
qt_tool() {
    local bins
    bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)"
    if [ -n "$bins" ] && [ -x "$bins/$1" ]; then
        echo "$bins/$1"
    else
        command -v "$1"
    fi
}

# update_ts_files TS...: brings each .ts file up to date with the texts of
# the tree: new and changed texts come in unfinished, those the code no
# longer has go. English (vantori_en.ts) keeps only the plural forms.
update_ts_files() {
    local lupdate ts status=0
    lupdate="$(qt_tool lupdate)"
    for ts in "$@"; do
        local options=(-locations relative -no-obsolete -source-language en)
        case "$(basename "$ts")" in
            vantori_en.ts) options+=(-pluralonly) ;;
        esac
        (cd "$ROOT" && "$lupdate" -silent "${options[@]}" "${TRANSLATED_FOLDERS[@]}" -ts "$ts") || status=1
    done
    return "$status"
}

# unfinished_count TS: how many texts of TS have no finished translation.
unfinished_count() {
    xmllint --xpath 'count(//message[translation[@type="unfinished"]])' "$1"
}

# text_count TS: how many texts TS holds, the ones the code no longer has
# left out.
text_count() {
    xmllint --xpath 'count(//message[not(translation[@type="vanished" or @type="obsolete"])])' "$1"
}
