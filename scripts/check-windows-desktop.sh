#!/usr/bin/env bash
# The Windows build's window tests on a desktop: each test program named
# below runs again, as a Windows program under Wine on Qt's windows
# platform (qwindows), on a virtual X server managed by openbox, where
# the offscreen run cannot see what the system does with a window: where
# it is placed, which window has the keyboard, its window styles (frame,
# title-bar boxes, task-bar entry) and the real message box's owner.
#
# Usage: scripts/check-windows-desktop.sh BUILD_DIR PREFIX
#   BUILD_DIR  the windows preset's build folder, built;
#   PREFIX     a Wine prefix made by wineboot (scripts/test-windows.sh
#              passes its own); each program runs in a copy of it.
# WINEPATH must lead to Qt's DLLs, as scripts/test-windows.sh sets it.
# The programs run one after the other: they share one display, and two
# at once would take the keyboard from each other.
source "$(dirname "$0")/common.sh"
ensure_packages "${DESKTOP_PACKAGES[@]}"

[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR PREFIX" >&2; exit 2; }
dir="$(realpath "$1")"
template="$(realpath "$2")"
[ -f "$template/system.reg" ] || { echo "check-windows-desktop: $template is no Wine prefix" >&2; exit 2; }

# The programs, and what each holds on the desktop.
programs=(
    tst_desktopwindows # placement, keyboard, window styles, the start message's owner
    tst_windowflow     # the moves between the windows, with the keyboard
    tst_optionswindow  # the options window shown, saved from and closed
    tst_splashwindow   # the splash as a frameless tool window
    tst_messagesink    # real message boxes answered with the keyboard
    tst_windowevents   # first show, first frame and close requests as the system sends them
)

started=$SECONDS
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
read -r -a xvfb_args <<<"$(xvfb_server_args 1280x1024x24)"
Xvfb -displayfd 3 "${xvfb_args[@]}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log" >&2; echo "check-windows-desktop: Xvfb did not start"; exit 1; }
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
pids+=($!)
# A window mapped before openbox manages the screen can stay unmapped.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

export VANTORI_WINE_TEMPLATE="$template"
export VANTORI_WINE_TIMEOUT="${VANTORI_WINE_TIMEOUT:-120}"
export QT_QPA_PLATFORM=windows QT_FORCE_STDERR_LOGGING=1 LC_ALL=C.UTF-8
unset QT_QPA_FONTDIR
failed=()
cd "$dir" || exit 1
for program in "${programs[@]}"; do
    program_started=$SECONDS
    if "$ROOT/scripts/wine-run.sh" "./$program.exe" >"$work/$program.log" 2>&1; then
        echo "  $program: passed on the windows platform, $((SECONDS - program_started)) s"
    else
        # Qt's complaints about what Wine lacks (DPI scaling of frames, icon
        # handles) come with every window; the results are what matters.
        grep -v 'EnableNonClientDpiScaling\|fromWinHICON\|SetProcessDpiAwarenessContext' "$work/$program.log"
        echo "  $program: FAILED on the windows platform, $((SECONDS - program_started)) s"
        failed+=("$program")
    fi
done

echo "Windows window tests on a desktop (qwindows, Xvfb, openbox): $((${#programs[@]} - ${#failed[@]})) of" \
     "${#programs[@]} programs passed, $((SECONDS - started)) s"
[ "${#failed[@]}" -eq 0 ]
