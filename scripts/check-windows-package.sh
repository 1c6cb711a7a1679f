#!/usr/bin/env bash
# Makes the Windows zip (cpack -G ZIP) and the installer (the
# windows_installer target) from the Windows build folder and checks both
# under Wine, each in a fresh prefix with no WINEPATH and no Z: drive, so
# that the programs can load nothing but what the package brought and
# Windows' own DLLs:
#  - the zip, unpacked on C:: vantori-cli.exe --version and status answer,
#    vantori.exe shows its splash window on an Xvfb display;
#  - the installer, run silently (/S) for every user and again with
#    /CurrentUser for the current user only: it puts the programs, the
#    Start-menu entry, the uninstaller and the "Open with" entry for .bmp
#    files in place; vantori-cli.exe status answers, vantori.exe shows its
#    splash; the uninstaller (/S) then leaves the prefix's files and
#    registry as they were before the install.
# The splash pictures are saved in the build folder as
# windows-splash-<label>.png. Fails on the first error.
#
# Usage: scripts/check-windows-package.sh [BUILD_DIR]
source "$(dirname "$0")/common.sh"

BUILD_DIR="$(realpath -m "${1:-$WINDOWS_BUILD_DIR}")"

fail() {
    echo "check-windows-package: FAIL: $*" >&2
    exit 1
}

step() {
    echo "== $*"
}

ensure_packages "${WINDOWS_PACKAGES[@]}" nsis unzip xvfb xauth openbox x11-utils xdotool imagemagick
VANTORI_QT_WINDOWS="$("$ROOT/scripts/build-qt-windows.sh" --print-prefix)"
[ -d "$VANTORI_QT_WINDOWS" ] || "$ROOT/scripts/build-qt-windows.sh"
export VANTORI_QT_WINDOWS
build_preset windows "$BUILD_DIR"

step "Making the zip and the installer"
rm -rf "$BUILD_DIR/packages"
(cd "$BUILD_DIR" && cpack -G ZIP >/dev/null) || fail "cpack -G ZIP failed"
cmake --build "$BUILD_DIR" --target windows_installer >/dev/null || fail "the windows_installer target failed"
ZIP="$(ls "$BUILD_DIR"/packages/vantori-*-portable-windows-x86_64.zip)"
SETUP="$(ls "$BUILD_DIR"/packages/vantori-*-setup-windows-x86_64.exe)"
TOP="$(basename "$ZIP" .zip)"

WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    local pid
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

unset WINEPATH
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="

# A virtual X server with a window manager, for the splash window.
mkfifo "$WORK/display"
read -r -a xvfb_args <<<"$(xvfb_server_args 1024x768x24)"
Xvfb -displayfd 3 "${xvfb_args[@]}" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 30 number <"$WORK/display" || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start within 30 s"; }
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
PIDS+=($!)

# fresh_prefix NAME: a new Wine prefix, with drive C: only.
fresh_prefix() {
    wineserver -k 2>/dev/null || true
    export WINEPREFIX="$WORK/$1"
    wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix $WINEPREFIX"
    wineserver -w
    rm -f "$WINEPREFIX/dosdevices/z:"
    # Wine starts each program in its working folder, which must be on a drive.
    cd "$WINEPREFIX/drive_c"
}

# cli LABEL FOLDER ARGS...: runs C:\FOLDER\vantori-cli.exe, shows and keeps its output.
cli() {
    local label="$1" folder="$2"
    shift 2
    wine "C:\\$folder\\vantori-cli.exe" "$@" >"$WORK/cli.out" 2>&1 \
        || { cat "$WORK/cli.out" >&2; fail "$label: vantori-cli.exe $* failed"; }
    tr -d '\r' <"$WORK/cli.out" | sed "s/^/  $label: /"
}

# check_splash LABEL FOLDER: starts C:\FOLDER\vantori.exe and waits until its
# splash is shown and painted (more than 16 colours), checks that the Qt it
# loaded is the package's, saves a picture of the screen and ends it.
check_splash() {
    local label="$1" folder="$2" window="" colours=0
    wine "C:\\$folder\\vantori.exe" >"$WORK/$label.log" 2>&1 &
    local pid=$!
    PIDS+=("$pid")
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || { cat "$WORK/$label.log" >&2; fail "$label: vantori.exe ended before it showed its splash"; }
        [ -n "$window" ] || window="$(xdotool search --onlyvisible --class vantori 2>/dev/null | head -n 1 || true)"
        if [ -n "$window" ] && import -window "$window" "$WORK/window.png" 2>/dev/null; then
            colours="$(convert "$WORK/window.png" -format %k info:)"
            [ "$colours" -gt 16 ] && break
        fi
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$WORK/$label.log" >&2; fail "$label: vantori.exe showed no window within 60 s"; }
    [ "$colours" -gt 16 ] || fail "$label: after 60 s the splash window shows only $colours colours"
    xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' ' | sed "s/^/  $label: splash/"
    import -window root "$BUILD_DIR/windows-splash-$label.png"
    local maps=""
    # Only this prefix's processes: other Wine sessions may run vantori.exe too.
    for p in $(pgrep -f 'vantori\.exe'); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        maps+="$(cat "/proc/$p/maps" 2>/dev/null)"
    done
    grep -qi "/Qt6Widgets.dll" <<<"$maps" || fail "$label: vantori.exe mapped no Qt6Widgets.dll"
    if grep -i "Qt6.*\.dll\|qwindows" <<<"$maps" | grep -v "$WINEPREFIX/drive_c/" | grep -q .; then
        fail "$label: vantori.exe loaded Qt from outside the package"
    fi
    wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "  $label: splash shown ($colours colours), saved as windows-splash-$label.png"
}

# reg_value KEY NAME: the value NAME of the registry key KEY, or nothing.
reg_value() {
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' \
        | awk -v name="$2" '$1 == name {$1 = $2 = ""; sub(/^ +/, ""); print}'
}

# snapshot: every file of drive C: and every registry line, for comparing.
# Left out: Wine's own keys and the font lists, which Wine fills in when
# the first window program starts.
snapshot() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | sort)
    for hive in HKLM HKCU; do
        wine reg export "$hive\\Software" "C:\\snapshot-$hive.reg" /y >/dev/null 2>&1 || true
        [ ! -f "$WINEPREFIX/drive_c/snapshot-$hive.reg" ] \
            || iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/snapshot-$hive.reg" | tr -d '\r' \
                | awk -v hive="$hive" '/^\[/ { skip = ($0 ~ /\\Fonts\]$/ || $0 ~ /\\Software\\Wine\\/) }
                                       !skip && !/^$/ && !/^"InstallDate"/ { print hive " " $0 }'
        rm -f "$WINEPREFIX/drive_c/snapshot-$hive.reg"
    done
}

step "The zip"
fresh_prefix zip
unzip -q "$ZIP" -d "$WINEPREFIX/drive_c/portable"
for name in vantori.exe vantori-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
            libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll ini/startup.vtr qt.conf \
            LICENSE licenses/THIRD-PARTY.txt licenses/LGPL-3; do
    [ -f "$WINEPREFIX/drive_c/portable/$TOP/$name" ] || fail "the zip has no $TOP/$name"
done
cli zip "portable\\$TOP" --version
# Portable use: the base folder is kept in ini\ beside the programs.
mkdir -p "$WINEPREFIX/drive_c/Dynamix/Tribes/base"
cli zip "portable\\$TOP" set-base 'C:\Dynamix\Tribes\base'
printf '"C:\\Dynamix\\Tribes\\base"\r\n' | cmp -s - "$WINEPREFIX/drive_c/portable/$TOP/ini/startup.vtr" \
    || fail "zip: set-base did not write C:\\Dynamix\\Tribes\\base to the ini folder beside the programs"
cli zip "portable\\$TOP" status
check_splash zip "portable\\$TOP"

for mode in AllUsers CurrentUser; do
    step "The installer, /S /$mode"
    fresh_prefix "setup-$mode"
    cp "$SETUP" "$WINEPREFIX/drive_c/setup.exe"
    mkdir -p "$WINEPREFIX/drive_c/Dynamix/Tribes/base"
    snapshot >"$WORK/before.txt"
    wine 'C:\setup.exe' /S "/$mode" || fail "$mode: the installer failed"
    wineserver -w
    hive=HKLM
    [ "$mode" = AllUsers ] || hive=HKCU
    folder="$(reg_value "$hive\\Software\\Vantori" InstallFolder)"
    [ -n "$folder" ] || fail "$mode: the installer wrote no InstallFolder in $hive"
    echo "  $mode: installed in $folder"
    case "$mode" in
        AllUsers) [[ "$folder" == 'C:\Program Files\Vantori' ]] || fail "$mode: installed in $folder" ;;
        CurrentUser) [[ "$folder" == *'\AppData\Local\Programs\Vantori' ]] || fail "$mode: installed in $folder" ;;
    esac
    unix_folder="$(winepath -u "$folder")"
    [ -f "$unix_folder/vantori.exe" ] && [ -f "$unix_folder/Uninstall.exe" ] \
        && [ -f "$unix_folder/platforms/qwindows.dll" ] || fail "$mode: $folder lacks the programs or the uninstaller"
    find "$WINEPREFIX/drive_c" -name 'Vantori.lnk' -path '*Start Menu*' | grep -q . || fail "$mode: no Start-menu entry"
    wine reg query "$hive\\Software\\Classes\\Applications\\vantori.exe\\shell\\open\\command" 2>/dev/null \
        | grep -qF "$folder\\vantori.exe" || fail "$mode: no \"Open with\" command in $hive"
    wine reg query "$hive\\Software\\Classes\\.bmp\\OpenWithList\\vantori.exe" >/dev/null 2>&1 \
        || fail "$mode: vantori.exe is not in the .bmp files' \"Open with\" list"
    relative="${folder#C:\\}"
    cli "$mode" "$relative" status --base 'C:\Dynamix\Tribes\base'
    check_splash "setup-$mode" "$relative"
    wine "$folder\\Uninstall.exe" /S || fail "$mode: the uninstaller failed"
    # The uninstaller runs from a copy of itself and returns at once.
    wineserver -w
    snapshot >"$WORK/after.txt"
    if ! diff -u "$WORK/before.txt" "$WORK/after.txt" >"$WORK/left.diff"; then
        cat "$WORK/left.diff" >&2
        fail "$mode: the uninstaller did not leave the prefix as it was"
    fi
    echo "  $mode: uninstalled; files and registry as before"
done
echo "check-windows-package: OK"
