#!/usr/bin/env bash
# The program on a desktop: under a virtual X server with openbox managing
# it, with a startup file that cannot be read (a folder in its place).
# Checks that the splash is kept out of the task bar (_NET_WM_STATE_SKIP_TASKBAR
# as well as a utility window) and that the start-up message is centred over
# the splash and belongs to it rather than to the hidden main window; that the
# message and the main window ask for no minimise, maximise or window menu;
# that the keyboard alone gets past the message and the splash. BUILD_DIR holds a
# built vantori (the default build unless given).
source "$(dirname "$0")/common.sh"
ensure_packages "${DESKTOP_PACKAGES[@]}"
# On the X server, whatever platform the caller's tests use.
unset QT_QPA_PLATFORM
DIR="$(realpath -m "${1:-$BUILD_DIR}")"
[ -x "$DIR/vantori" ] || { echo "check-desktop: no $DIR/vantori; build it first" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/program/ini/startup.vtr" "$WORK/home"
cp "$DIR/vantori" "$WORK/program/"

cat > "$WORK/check.sh" <<CHECK
set -u
openbox >/dev/null 2>&1 & wm=\$!
# A window mapped before openbox manages the screen can stay unmapped.
for _ in \$(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" "$WORK/program/vantori" >/dev/null 2>&1 & pid=\$!
trap 'kill \$pid \$wm 2>/dev/null' EXIT
kind() { xprop -id "\$1" _NET_WM_WINDOW_TYPE 2>/dev/null; }
splash=; dialog=
for _ in \$(seq 150); do
    for id in \$(xdotool search --onlyvisible --classname vantori 2>/dev/null); do
        case "\$(kind "\$id")" in
            *_NET_WM_WINDOW_TYPE_DIALOG*) dialog=\$id ;;
            *_NET_WM_WINDOW_TYPE_UTILITY*) splash=\$id ;;
        esac
    done
    [ -n "\$splash" ] && [ -n "\$dialog" ] && break
    sleep 0.1
done
[ -n "\$splash" ] || { echo "check-desktop: the splash never showed"; exit 1; }
[ -n "\$dialog" ] || { echo "check-desktop: no message about the startup file"; exit 1; }
status=0
if ! xprop -id "\$splash" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; then
    echo "check-desktop: the splash is not marked skip-taskbar: \$(xprop -id "\$splash" _NET_WM_STATE)"
    status=1
fi
# Transient for the splash, so that the window manager keeps it over the
# splash; a dialog of the hidden main window is placed wherever the window
# manager sees fit.
owner=\$(xprop -id "\$dialog" WM_TRANSIENT_FOR | awk '{print \$NF}')
if [ "\$((owner))" -ne "\$((splash))" ]; then
    echo "check-desktop: the message belongs to window \$owner, not to the splash (\$splash)"
    status=1
fi
# Centres in root coordinates; the dialog's own frame may shift it a little.
centre() { xwininfo -id "\$1" | awk '/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2} END{print int(x+w/2), int(y+h/2)}'; }
read -r sx sy < <(centre "\$splash")
read -r dx dy < <(centre "\$dialog")
if [ \$(( (sx-dx)*(sx-dx) + (sy-dy)*(sy-dy) )) -gt \$((60*60)) ]; then
    echo "check-desktop: the message is centred at \$dx,\$dy, the splash at \$sx,\$sy"
    status=1
fi
echo "check-desktop: splash centre \$sx,\$sy, message centre \$dx,\$dy"
# Motif hints (flags, functions, decorations): a title bar with the caption
# and, for a message, a close box; no minimise, maximise or window menu.
# Openbox draws its buttons whatever these say; other managers go by them.
motif() { xprop -id "\$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p'; }
plain() {
    local hints; hints=\$(motif "\$2")
    if [ "\$hints" != "\$3" ]; then
        echo "check-desktop: the \$1's _MOTIF_WM_HINTS are '\$hints', not '\$3'"
        status=1
    fi
}
plain message "\$dialog" "0x3, 0x24, 0xa, 0x0, 0x0"
# The keyboard only: Enter dismisses the message, then Enter on the splash
# (which has the focus again) goes on to the main window.
xdotool key Return; sleep 0.5; xdotool key Return
main=
for _ in \$(seq 100); do
    for id in \$(xdotool search --onlyvisible --classname vantori 2>/dev/null); do
        case "\$(kind "\$id")" in *_NET_WM_WINDOW_TYPE_NORMAL*) [ "\$id" = "\$splash" ] || main=\$id ;; esac
    done
    [ -n "\$main" ] && break
    sleep 0.1
done
if [ -z "\$main" ]; then
    echo "check-desktop: Enter, Enter after the message did not reach the main window"
    status=1
else
    plain "main window" "\$main" "0x3, 0x4, 0xa, 0x0, 0x0"
fi
exit \$status
CHECK
# A screen whose centre is not where a hidden window would put a dialog.
xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash "$WORK/check.sh"
