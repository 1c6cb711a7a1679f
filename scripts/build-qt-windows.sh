#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW-w64, once, from Debian's own
# qt6-base source package of the same version as the build machine's Qt
# (whose moc, rcc and uic the cross build uses), and prints the folder it is
# installed in:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/vantori/qt-<version>-mingw64-<hash>
# The hash covers this script, cmake/mingw-w64-x86_64.cmake (their lines
# that are not only comments) and the Debian source version: while none of
# them changes, the folder is reused and the script only prints it. Qt is installed into a folder beside it and renamed
# into place once complete, so a build that is killed leaves no half folder.
#
# Only what the programs and tests link is built: Core, Gui, Widgets, Test
# and Concurrent, the qwindows and qoffscreen platforms and the windowsvista
# style; Qt's own translations of qtbase come from Debian's
# qt6-translations-l10n (the same for every platform).
#
# Measured (Debian 12, Qt 6.4.2+dfsg-10, the source already downloaded,
# which the first run fetches in a few seconds; 94 MB installed):
#   15 cores, JOBS=15:                  134 s wall on a quiet machine,
#                                       175-243 s while other builds ran
#   taskset -c 0,1, VANTORI_JOBS=2:     699 s wall (11 min 39 s), with
#                                       other builds on the machine
#
# Usage: scripts/build-qt-windows.sh [--print-prefix]
#   --print-prefix  print the folder the Qt of these inputs is (or would be)
#                   installed in, and build nothing.
# VANTORI_JOBS sets how many compilers run at once (all cores unless set).
source "$(dirname "$0")/common.sh"

TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/vantori"

# The build machine's Qt: its tools build the Windows Qt, so the source is
# of exactly its version.
QT_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)"
if [ -z "$QT_SOURCE_VERSION" ]; then
    ensure_packages qt6-base-dev
    QT_SOURCE_VERSION="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
fi
QT_VERSION="${QT_SOURCE_VERSION%%+*}" # 6.4.2+dfsg-10 -> 6.4.2
QT_VERSION="${QT_VERSION#*:}"
# Lines that are only comments (the figures above among them) change no build.
INPUTS_HASH="$( { grep -v '^[[:space:]]*#' "${BASH_SOURCE[0]}"; grep -v '^[[:space:]]*#' "$TOOLCHAIN_FILE"
                  echo "$QT_SOURCE_VERSION"; } | sha256sum | cut -c1-12)"
QT_PREFIX="$CACHE_ROOT/qt-$QT_VERSION-mingw64-$INPUTS_HASH"

if [ "${1:-}" = "--print-prefix" ]; then
    echo "$QT_PREFIX"
    exit 0
fi

stage() {
    echo "== build-qt-windows: $* ($((SECONDS - started)) s)" >&2
}
started=$SECONDS

if [ -f "$QT_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$QT_PREFIX"
    exit 0
fi

ensure_packages "${WINDOWS_PACKAGES[@]}"
mkdir -p "$CACHE_ROOT"
# One build at a time; a second run waits, then finds the first one's Qt.
exec 9>"$CACHE_ROOT/qt-build.lock"
if ! flock -n 9; then
    stage "another build of Qt is running; waiting for it"
    flock 9
fi
if [ -f "$QT_PREFIX/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$QT_PREFIX"
    exit 0
fi

stage "building Qt $QT_VERSION for Windows into $QT_PREFIX; the first build takes a few minutes"
# What a build that was killed left behind.
rm -rf "$CACHE_ROOT"/.qt-build.* "$CACHE_ROOT"/sources/*.partial
for copy in "$CACHE_ROOT"/qt-*.toolchain.cmake; do
    if [ -e "$copy" ] && [ ! -d "${copy%.toolchain.cmake}" ]; then rm -f "$copy"; fi
done
WORK="$(mktemp -d "$CACHE_ROOT/.qt-build.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
# fail STEP LOG: keeps the log of a failed step in the cache and stops.
fail() {
    cp "$2" "$CACHE_ROOT/qt-build-failed.log"
    grep -m 20 -B 2 -A 8 -E 'CMake Error|error:|FAILED:' "$2" >&2 || tail -n 60 "$2" >&2
    echo "build-qt-windows: $1 Qt failed; the whole log is $CACHE_ROOT/qt-build-failed.log" >&2
    exit 1
}

# The source package, fetched once into the cache. apt reads a private
# folder of its own: deb-src entries for the same Debian mirrors the machine's
# sources name, its own lists and download cache, so the machine's apt set-up
# is not touched.
SOURCE_CACHE="$CACHE_ROOT/sources/qt6-base_$QT_SOURCE_VERSION"
if [ ! -f "$SOURCE_CACHE/complete" ]; then
    stage "downloading Debian's qt6-base $QT_SOURCE_VERSION source"
    apt_dir="$WORK/apt"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    : >"$apt_dir/sources.list"
    # The one-line form (sources.list, *.list) and deb822 (*.sources), both
    # turned into deb-src entries; only Debian's own archive keys.
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' "$list" >>"$apt_dir/sources.list"
    done
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /debian-archive-keyring/ && /(^|\n)Types:[^\n]*deb([ \t]|$|\n)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
    done
    apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
                 -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
                 -o "Dir::State::Lists=$apt_dir/lists"
                 -o "Dir::Cache=$apt_dir/cache"
                 -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" -qq update
    rm -rf "$SOURCE_CACHE.partial"
    mkdir -p "$SOURCE_CACHE.partial"
    (cd "$SOURCE_CACHE.partial" &&
        apt-get "${apt_options[@]}" -qq --download-only source "qt6-base=$QT_SOURCE_VERSION")
    touch "$SOURCE_CACHE.partial/complete"
    rm -rf "$SOURCE_CACHE"
    mv "$SOURCE_CACHE.partial" "$SOURCE_CACHE"
fi

stage "unpacking the source with Debian's patches"
dpkg-source --no-check -x "$SOURCE_CACHE"/qt6-base_*.dsc "$WORK/src" >"$WORK/unpack.log" 2>&1 ||
    fail unpacking "$WORK/unpack.log"

# Configured with the final folder as its prefix, installed under a staging
# root (DESTDIR) and renamed into place at the end. The toolchain file Qt's
# qt-cmake and qt.toolchain.cmake load is kept beside the install, under the
# same hash.
cp "$TOOLCHAIN_FILE" "$QT_PREFIX.toolchain.cmake"
stage "configuring (JOBS=$JOBS)"
features=(
    # Wanted: the modules the programs and tests link, the platforms they
    # run on, the native style. OpenGL stays dynamic: Qt 6.4's Windows
    # platform does not build without it. FreeType (Qt's own copy) is what
    # the offscreen platform draws text with; DirectWrite's font engine
    # needs the direct2d feature, whose platform plugin direct2d1_1 leaves out.
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_concurrent=ON
    -DINPUT_opengl=dynamic -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_direct2d=ON -DFEATURE_directwrite=ON -DFEATURE_direct2d1_1=OFF
    -DFEATURE_style_windowsvista=ON
    # Not wanted. wintab.h, which tablet events need, is not in the source.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_imageformatplugin=OFF
)
cmake -S "$WORK/src" -B "$WORK/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX.toolchain.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${features[@]}" >"$WORK/configure.log" 2>&1 || fail configuring "$WORK/configure.log"

stage "compiling"
cmake --build "$WORK/build" --parallel "$JOBS" >"$WORK/build.log" 2>&1 || fail compiling "$WORK/build.log"

stage "installing"
DESTDIR="$WORK/stage" cmake --install "$WORK/build" >"$WORK/install.log" 2>&1 || fail installing "$WORK/install.log"
staged="$WORK/stage$QT_PREFIX"
mkdir -p "$staged/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$staged/translations/"
# The MinGW runtime the programs need beside them on Windows, without its
# debugging sections (libstdc++ is 23 MB with them, 4 MB without).
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    x86_64-w64-mingw32-strip --strip-debug -o "$staged/bin/$dll" \
        "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")"
done
mv "$staged" "$QT_PREFIX"
rm -rf "$WORK"
stage "done: $(du -sh "$QT_PREFIX" | cut -f1) in $QT_PREFIX, built in $((SECONDS - started)) s"
echo "$QT_PREFIX"
