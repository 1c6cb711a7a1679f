#!/usr/bin/env bash
# Builds Vantori, starts it under a virtual X server and saves pictures of
# its three windows in docs/ (main-window.png is the one the README shows).
# The program browses a folder of sample crosshairs drawn here; nothing is
# installed and no setting is saved.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick xdotool
build_preset default "$BUILD_DIR"

OUT="${1:-$ROOT/docs}"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# A few crosshairs to browse, each a small 24-bit bitmap.
mkdir -p "$WORK/crosshairs"
convert -size 48x48 xc:black -stroke lime -strokewidth 2 \
    -draw 'line 24,4 24,44' -draw 'line 4,24 44,24' -fill none -draw 'circle 24,24 24,12' \
    -type TrueColor "BMP3:$WORK/crosshairs/green-circle.bmp"
convert -size 32x32 xc:black -fill red -draw 'circle 16,16 16,13' -type TrueColor "BMP3:$WORK/crosshairs/red-dot.BMP"
convert -size 40x40 xc:black -stroke yellow -strokewidth 3 \
    -draw 'line 20,2 20,14' -draw 'line 20,26 20,38' -draw 'line 2,20 14,20' -draw 'line 26,20 38,20' \
    -type TrueColor "BMP3:$WORK/crosshairs/yellow-gap.bmp"

cat > "$WORK/shoot.sh" <<SHOOT
set -e
cd "$WORK/crosshairs"
"$BUILD_DIR/vantori" & pid=\$!
trap 'kill \$pid 2>/dev/null' EXIT
window() { for _ in \$(seq 50); do id=\$(xdotool search --onlyvisible --name "\$1" 2>/dev/null | head -1); [ -n "\$id" ] && { echo \$id; return; }; sleep 0.1; done; return 1; }
shot() { sleep 0.5; import -window "\$1" "\$2"; }
# The splash window has no title; it is the only one shown at first.
for _ in \$(seq 50); do [ -n "\$(xdotool search --onlyvisible --class vantori 2>/dev/null)" ] && break; sleep 0.1; done
shot root "$WORK/screen.png"
convert "$WORK/screen.png" -trim +repage "$OUT/splash-window.png"
xdotool key space                       # Proceed
main=\$(window '^Vantori\$')
xdotool key Tab Down                    # to the file list, first bitmap
shot "\$main" "$OUT/main-window.png"
xdotool key Tab Tab Tab Tab Tab Tab Tab space   # Options
options=\$(window '^Options\$')
shot "\$options" "$OUT/options-window.png"
SHOOT
xvfb-run -a -s '-screen 0 1280x800x24' bash "$WORK/shoot.sh"
echo "Saved: $OUT/splash-window.png $OUT/main-window.png $OUT/options-window.png"
