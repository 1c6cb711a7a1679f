#!/usr/bin/env bash
# Makes the self-contained archive (cmake/Bundle.cmake) from a build folder
# and checks that it needs nothing from the machine beyond the host libraries
# of packaging/bundle-host-libraries.txt:
#  - its layout: the programs at the top with ini/ and qt.conf beside them,
#    the libraries in lib/, the Qt plugins in plugins/;
#  - every program, library and plugin in it names only libraries that are
#    in lib/ or on that list, carries the RUNPATH that leads to lib/, and
#    the dynamic linker here resolves each of those to the copy in lib/, even
#    though this machine has Qt installed; lib/ holds none of the host's;
#  - here, under Xvfb, vantori shows its splash window with every library
#    and plugin it loads taken from the archive where the archive has one,
#    and vantori-cli status reads the ini/ folder beside it.
# With --root, the same run then happens in a minimal Debian (mmdebstrap
# --variant=minbase) that holds only the packages of that list and no Qt:
# vantori shows its splash there under Xvfb (the picture is saved in the
# build folder as bundle-splash.png) and vantori-cli status runs there. That
# needs root; the minimal system is made once into VANTORI_BUNDLE_ROOT
# (default /var/cache/vantori-bundle-root) and reused while the list is
# unchanged. Fails on the first error.
#
# Usage: scripts/check-bundle.sh [--root] [BUILD_DIR]
source "$(dirname "$0")/common.sh"

IN_ROOT=0
if [ "${1:-}" = "--root" ]; then
    IN_ROOT=1
    shift
fi
BUILD_DIR="$(realpath -m "${1:-$BUILD_DIR}")"

fail() {
    echo "check-bundle: FAIL: $*" >&2
    exit 1
}

step() {
    echo "== $*"
}

if [ "$IN_ROOT" -eq 1 ] && [ -z "${VANTORI_BUNDLE_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || fail "--root needs root: it makes a Debian system with mmdebstrap and runs chroot"
    ensure_packages "${BUILD_PACKAGES[@]}" "${BUNDLE_PACKAGES[@]}" "${BUNDLE_ROOT_PACKAGES[@]}"
    # The whole check runs in a mount namespace of its own: the mounts it
    # makes in the minimal system end with it, however it ends.
    VANTORI_BUNDLE_NAMESPACE=1 exec unshare --mount --propagation private --fork -- "$0" --root "$BUILD_DIR"
fi
ensure_packages "${BUILD_PACKAGES[@]}" "${BUNDLE_PACKAGES[@]}"
build_preset default "$BUILD_DIR"

HOST_LIST="$ROOT/packaging/bundle-host-libraries.txt"
declare -A HOST
while read -r lib package _; do
    HOST[$lib]="$package"
done < <(grep -v -e '^#' -e '^[[:space:]]*$' "$HOST_LIST")
[ ${#HOST[@]} -gt 0 ] || fail "$HOST_LIST names no library"

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

step "cpack: self-contained archive"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G TXZ -D VANTORI_BUNDLE=ON -D CPACK_THREADS="$JOBS" \
    -B "$WORK/packages" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
archives=("$WORK"/packages/vantori-*-bundle-*.tar.xz)
shopt -u nullglob
[ ${#archives[@]} -eq 1 ] || fail "expected one self-contained archive in $WORK/packages"
ARCHIVE="${archives[0]}"
BUNDLE_NAME="$(basename "$ARCHIVE" .tar.xz)"
echo "$BUNDLE_NAME.tar.xz: $(stat -c %s "$ARCHIVE") bytes"

PROGRAMS=(vantori)
[ -x "$BUILD_DIR/vantori-cli" ] && PROGRAMS+=(vantori-cli)

step "layout"
mkdir "$WORK/unpacked"
tar -xJf "$ARCHIVE" -C "$WORK/unpacked"
TOP="$WORK/unpacked/$BUNDLE_NAME"
APP_ID=test.vantori.Vantori
for file in "${PROGRAMS[@]}" ini/startup.vtr qt.conf README.md LICENSE lib/libQt6Core.so.6 \
    plugins/platforms/libqxcb.so install-menu-entry share/applications/$APP_ID.desktop \
    share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$APP_ID.png \
    share/icons/hicolor/scalable/apps/$APP_ID.svg; do
    [ -f "$TOP/$file" ] || fail "$BUNDLE_NAME lacks $file"
done
[ "$(od -An -tx1 "$TOP/ini/startup.vtr" | tr -d ' \n')" = "22220d0a" ] \
    || fail "the archive's ini/startup.vtr is not the shipped empty record"
du -sh "$TOP" | awk '{print "unpacked: " $1}'

needed() {
    readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'
}

soname() {
    readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p'
}

runpath() {
    readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p'
}

# check_host_closure LABEL ROOT: every library of the host list, as the
# dynamic linker of the system at ROOT (/ here) finds it, links only
# libraries of the list, so that none of them is ever bound to a copy from
# the archive.
check_host_closure() {
    local label="$1" system="$2" lib path dependency
    local -A found=()
    local cache=(/sbin/ldconfig -p)
    [ "$system" = / ] || cache=(chroot "$system" /sbin/ldconfig -p)
    while read -r lib path; do
        [ -n "${found[$lib]:-}" ] || found[$lib]="$path"
    done < <("${cache[@]}" | sed -n 's/^[[:space:]]*\([^ ]*\) (libc6,x86-64[^)]*) => \(.*\)$/\1 \2/p')
    for lib in "${!HOST[@]}"; do
        [ -n "${found[$lib]:-}" ] || fail "$label: the host library $lib is not installed"
        for dependency in $(needed "$system${found[$lib]}"); do
            [ -n "${HOST[$dependency]:-}" ] \
                || fail "$label: the host's $lib links $dependency, which $(basename "$HOST_LIST") lacks"
        done
    done
    echo "$label: the ${#HOST[@]} host libraries link only each other"
}

# check_elf FILE RUNPATH: FILE names only libraries of lib/ or of the host
# list, finds lib/ through RUNPATH and has no RPATH (which would also apply
# to the libraries it loads, and come before LD_LIBRARY_PATH).
check_elf() {
    local file="$1" want="$2" name line lib path
    local label="${file#"$TOP"/}"
    [ "$(runpath "$file")" = "$want" ] || fail "$label has RUNPATH '$(runpath "$file")', not '$want'"
    ! readelf -d "$file" | grep -q '(RPATH)' || fail "$label has an RPATH"
    for name in $(needed "$file"); do
        [ -f "$TOP/lib/$name" ] || [ -n "${HOST[$name]:-}" ] \
            || fail "$label needs $name, which is neither in lib/ nor in $(basename "$HOST_LIST")"
    done
    # The dynamic linker here finds every library the archive has in it,
    # never the system's copy.
    while read -r line; do
        [[ "$line" == *" => "* ]] || continue
        lib="${line%% => *}"
        path="${line#* => }"
        path="${path% (*}"
        if [ -f "$TOP/lib/$lib" ] && [ "$(realpath "$path")" != "$(realpath "$TOP/lib/$lib")" ]; then
            fail "$label: the dynamic linker takes $lib from $path, not from lib/"
        fi
        [ "$path" != "not found" ] || fail "$label: $lib is not found"
    done < <(ldd "$file")
}

step "libraries and RUNPATHs"
for program in "${PROGRAMS[@]}"; do
    check_elf "$TOP/$program" '$ORIGIN/lib'
done
count=0
for lib in "$TOP"/lib/*; do
    name="$(basename "$lib")"
    [ -z "${HOST[$name]:-}" ] || fail "lib/ holds $name, which the host provides"
    check_elf "$lib" '$ORIGIN'
    count=$((count + 1))
done
for plugin in "$TOP"/plugins/*/*.so; do
    check_elf "$plugin" '$ORIGIN/../../lib'
done
echo "$count libraries in lib/, each found there: $(cd "$TOP/lib" && printf '%s\n' * | paste -sd' ')"
echo "from the host: $(printf '%s\n' "${!HOST[@]}" | sort | paste -sd' ')"
check_host_closure here /
# The newest C library and C++ runtime any file asks for.
for prefix in GLIBC GLIBCXX; do
    newest="$(for file in "${PROGRAMS[@]/#/$TOP/}" "$TOP"/lib/* "$TOP"/plugins/*/*.so; do
        readelf -V --wide "$file"
    done | grep -oE "Name: ${prefix}_[0-9.]+" | sed 's/Name: //' | sort -uV | tail -n 1)"
    echo "needs at least $newest"
done

step "the step into the user's menu"
# From a folder whose name a desktop entry must quote and escape.
MENU_TOP="$WORK/a \"folder\" \$named 100% \\odd"
mv "$TOP" "$MENU_TOP"
"$MENU_TOP/vantori" --help | grep -qF "run $MENU_TOP/install-menu-entry." \
    || fail "vantori --help does not name the archive's install-menu-entry"
mkdir -p "$WORK/menu-home"
HOME="$WORK/menu-home" XDG_DATA_HOME= "$MENU_TOP/install-menu-entry" >/dev/null || fail "install-menu-entry failed"
data="$WORK/menu-home/.local/share"
entry="$data/applications/$APP_ID.desktop"
[ -f "$entry" ] || fail "install-menu-entry wrote no $entry"
desktop-file-validate "$entry" || fail "the entry install-menu-entry wrote is not valid"
# Exec="PATH" %f, PATH escaped as an argument, then as a value.
exec_path="$(sed -n 's/^Exec="\(.*\)" %f$/\1/p' "$entry" | sed -e 's/\\\\/\\/g' -e 's/\\\(.\)/\1/g' -e 's/%%/%/g')"
[ "$exec_path" = "$MENU_TOP/vantori" ] || fail "the entry runs '$exec_path', not $MENU_TOP/vantori"
for file in share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$APP_ID.png \
    share/icons/hicolor/scalable/apps/$APP_ID.svg; do
    cmp -s "$MENU_TOP/$file" "$data/${file#share/}" || fail "install-menu-entry did not put $file into $data"
done
# "Open With" offers it for bitmaps: the folder's MIME cache says so.
grep -qxF "image/bmp=$APP_ID.desktop;" "$data/applications/mimeinfo.cache" \
    || fail "the user's MIME cache does not offer Vantori for image/bmp"
HOME="$WORK/menu-home" "$MENU_TOP/install-menu-entry" --remove >/dev/null || fail "install-menu-entry --remove failed"
# The cache stays, as the folder's other entries need it, without Vantori.
left="$(find "$data" -type f ! -name mimeinfo.cache)"
[ -z "$left" ] || fail "install-menu-entry --remove left $left"
! grep -qF "$APP_ID" "$data/applications/mimeinfo.cache" || fail "the user's MIME cache still names Vantori"
mv "$MENU_TOP" "$TOP"
echo "install-menu-entry: a valid entry running the archive's vantori, its icons, all taken out by --remove"

# A virtual X server for the splash window, on a display it picks itself
# and writes to the pipe once it accepts connections; never reset, as
# xvfb_server_args (common.sh) says why.
mkfifo "$WORK/display"
read -r -a xvfb_args <<<"$(xvfb_server_args 1024x768x24)"
Xvfb -displayfd 3 "${xvfb_args[@]}" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 30 number <"$WORK/display" || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start within 30 s"; }
export DISPLAY=":$number"
xdpyinfo >/dev/null 2>&1 || { cat "$WORK/xvfb.log" >&2; fail "Xvfb gave display $DISPLAY, which does not answer"; }

# check_splash LABEL TOP PICTURE COMMAND...: starts COMMAND (vantori from the
# unpacked archive at TOP) and waits until its splash window is shown and
# painted: a window that painted nothing has one or two colours, the splash
# shows the logo picture and text. Then checks that every library the
# process has loaded that the archive also has, and every Qt plugin, came
# from TOP, saves the screen as PICTURE (if given) and ends the program.
check_splash() {
    local label="$1" top="$2" picture="$3" window="" colours=0 path name dependency outside=""
    shift 3
    "$@" >"$WORK/$label.log" 2>&1 &
    local pid=$!
    PIDS+=("$pid")
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || { cat "$WORK/$label.log" >&2; fail "$label: vantori ended before it showed its splash"; }
        [ -n "$window" ] || window="$(xdotool search --onlyvisible --class vantori 2>/dev/null | head -n 1 || true)"
        if [ -n "$window" ] && import -window "$window" "$WORK/window.png" 2>/dev/null; then
            colours="$(convert "$WORK/window.png" -format %k info:)"
            [ "$colours" -gt 16 ] && break
        fi
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$WORK/$label.log" >&2; fail "$label: vantori showed no window within 30 s"; }
    [ "$colours" -gt 16 ] || fail "$label: after 30 s the splash window shows only $colours colours"
    declare -A mapped=()
    for path in $(awk '$6 ~ /\.so(\.|$)/ {print $6}' "/proc/$pid/maps" | sort -u); do
        # Mapped under the file's own name (libX11.so.6.4.0); looked up by soname.
        name="$(soname "$path")"
        [ -n "$name" ] || name="$(basename "$path")"
        # One copy of each library in the process, never the archive's and the host's.
        [ -z "${mapped[$name]:-}" ] || fail "$label: vantori loaded $name twice: ${mapped[$name]} and $path"
        mapped[$name]="$path"
        [[ "$path" == "$top"/* ]] && continue
        [ ! -e "$top/lib/$name" ] || fail "$label: vantori loaded $name from $path, not from the archive"
        [[ "$path" != */plugins/* ]] || fail "$label: vantori loaded a Qt plugin from $path"
        [[ "$name" != libQt6* ]] || fail "$label: vantori loaded $path"
        # A host library is bound to host libraries only, never to a copy of ours.
        for dependency in $(needed "$path"); do
            [ ! -e "$top/lib/$dependency" ] \
                || fail "$label: the host's $name ($path) links $dependency, which the archive carries: leave it to the host"
        done
        outside+=" $name"
    done
    grep -qF " $top/plugins/platforms/libqxcb.so" "/proc/$pid/maps" \
        || fail "$label: vantori did not load the archive's xcb plugin"
    echo "$label: loaded from outside the archive:$outside"
    [ -z "$picture" ] || import -window root "$picture"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if grep -v -e '^$' "$WORK/$label.log" >/dev/null; then
        echo "$label: vantori said:"
        sed 's/^/  /' "$WORK/$label.log"
    fi
    echo "$label: the splash window is shown ($colours colours)${picture:+; picture in $picture}"
}

# check_status LABEL TOP FOLDER COMMAND...: with the archive's ini/ folder
# naming the Tribes base folder FOLDER (as COMMAND sees it), where a crosshair
# is installed, COMMAND (vantori-cli status from the archive) reports both.
check_status() {
    local label="$1" top="$2" folder="$3" out
    shift 3
    printf '"%s"\r\n' "$folder" >"$top/ini/startup.vtr"
    out="$("$@" 2>&1)" || { echo "$out" >&2; fail "$label: vantori-cli status failed"; }
    grep -qxF "Base folder: $folder" <<<"$out" || { echo "$out" >&2; fail "$label: vantori-cli did not read ini/"; }
    grep -qF "$folder/h_reticle.bmp" <<<"$out" || { echo "$out" >&2; fail "$label: vantori-cli did not see the crosshair"; }
    printf '"%s"\r\n' "" >"$top/ini/startup.vtr"
    echo "$label: vantori-cli status read ini/ beside it and the installed crosshair"
}

step "start it here"
mkdir -p "$WORK/home" "$WORK/Tribes/base"
mkdir -m 0700 "$WORK/runtime"
cp "$ROOT/assets/logo.bmp" "$WORK/Tribes/base/h_reticle.bmp"
# QT_PLUGIN_PATH and QT_QPA_PLATFORM would send Qt elsewhere: they are unset.
check_splash here "$TOP" "" env -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH \
    HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" "$TOP/vantori"
if [ -x "$TOP/vantori-cli" ]; then
    check_status here "$TOP" "$WORK/Tribes/base" env HOME="$WORK/home" "$TOP/vantori-cli" status
fi

if [ "$IN_ROOT" -eq 0 ]; then
    echo "check-bundle: all checks passed"
    exit 0
fi

step "minimal Debian without Qt"
SYSTEM="${VANTORI_BUNDLE_ROOT:-/var/cache/vantori-bundle-root}"
SUITE="$(. /etc/os-release && echo "$VERSION_CODENAME")"
mapfile -t packages < <(printf '%s\n' "${HOST[@]}" | sort -u)
recipe="$(printf '%s\n' "$SUITE" minbase "${packages[@]}")"
# One run at a time makes or replaces the system; runs that use it share it.
mkdir -p "$(dirname "$SYSTEM")"
exec 9>"$SYSTEM.lock"
flock -x 9
if [ "$(cat "$SYSTEM/.vantori-recipe" 2>/dev/null)" != "$recipe" ]; then
    echo "making $SYSTEM: $SUITE minbase with ${packages[*]}"
    rm -rf "$SYSTEM.new"
    started=$SECONDS
    mmdebstrap --quiet --variant=minbase --include="$(IFS=,; echo "${packages[*]}")" "$SUITE" "$SYSTEM.new" \
        >"$WORK/mmdebstrap.log" 2>&1 || { cat "$WORK/mmdebstrap.log" >&2; fail "mmdebstrap failed"; }
    printf '%s\n' "$recipe" >"$SYSTEM.new/.vantori-recipe"
    rm -rf "$SYSTEM"
    mv "$SYSTEM.new" "$SYSTEM"
    echo "made in $((SECONDS - started)) s"
else
    echo "reusing $SYSTEM"
fi
flock -s 9
qt="$(chroot "$SYSTEM" dpkg-query -W -f='${Package}\n' | grep -i '^libqt' || true)"
[ -z "$qt" ] || fail "$SYSTEM has Qt packages: $qt"
qt="$(find "$SYSTEM" -xdev -name 'libQt*' -print -quit)"
[ -z "$qt" ] || fail "$SYSTEM has a Qt library: $qt"
echo "no Qt package and no Qt library in $SYSTEM"
check_host_closure minimal "$SYSTEM"

# In this mount namespace only: /proc for the programs (they find their own
# folder through /proc/self/exe), a fresh /tmp holding the unpacked archive,
# and the X server's socket.
mount -t proc proc "$SYSTEM/proc"
mount -t tmpfs -o size=512m,mode=1777 tmpfs "$SYSTEM/tmp"
mkdir "$SYSTEM/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$SYSTEM/tmp/.X11-unix"
tar -xJf "$ARCHIVE" -C "$SYSTEM/tmp"
mkdir -p "$SYSTEM/tmp/home" "$SYSTEM/tmp/Tribes/base"
mkdir -m 0700 "$SYSTEM/tmp/runtime"
cp "$ROOT/assets/logo.bmp" "$SYSTEM/tmp/Tribes/base/h_reticle.bmp"
# The programs there reach the server through its socket in that folder.
[ -S "$SYSTEM/tmp/.X11-unix/X$number" ] || fail "the X server's socket X$number is not in $SYSTEM/tmp/.X11-unix"
inside=(chroot "$SYSTEM" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/tmp/home LANG=C.UTF-8
    XDG_RUNTIME_DIR=/tmp/runtime DISPLAY="$DISPLAY")

step "start it in the minimal Debian"
check_splash minimal "$SYSTEM/tmp/$BUNDLE_NAME" "$BUILD_DIR/bundle-splash.png" "${inside[@]}" "/tmp/$BUNDLE_NAME/vantori"
if [ -x "$TOP/vantori-cli" ]; then
    check_status minimal "$SYSTEM/tmp/$BUNDLE_NAME" /tmp/Tribes/base "${inside[@]}" "/tmp/$BUNDLE_NAME/vantori-cli" status
fi

echo "check-bundle: all checks passed"
