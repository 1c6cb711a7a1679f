#!/usr/bin/env bash
# Builds Vantori, starts it under a virtual X server and saves pictures of
# its three windows, the gallery and the preview over the game scene in
# docs/ (main-window.png is the one the README shows first). The program
# browses a folder of sample crosshairs drawn here; nothing is installed and
# no setting is saved.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick xdotool openbox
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
# For the gallery: a 16-colour one, one too large for its tile, and one
# that is no bitmap at all.
convert -size 64x64 xc:black -stroke cyan -strokewidth 1 -fill none \
    -draw 'circle 32,32 32,8' -draw 'circle 32,32 32,20' -draw 'point 32,32' \
    -type Palette -colors 16 "BMP3:$WORK/crosshairs/cyan-rings.bmp"
convert -size 256x256 xc:black -stroke orange -strokewidth 4 \
    -draw 'line 128,16 128,104' -draw 'line 128,152 128,240' -draw 'line 16,128 104,128' -draw 'line 152,128 240,128' \
    -type TrueColor "BMP3:$WORK/crosshairs/orange-wide.bmp"
echo "these are notes, not a picture" > "$WORK/crosshairs/notes.bmp"

cat > "$WORK/shoot.sh" <<SHOOT
set -e
cd "$WORK/crosshairs"
# A window manager, so that windows are placed and framed as on a desktop.
openbox & wm=\$!
# A window mapped before openbox manages the screen can stay unmapped.
for _ in \$(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
"$BUILD_DIR/vantori" & pid=\$!
trap 'kill \$pid \$wm 2>/dev/null' EXIT
window() { for _ in \$(seq 150); do id=\$(xdotool search --onlyvisible --name "\$1" 2>/dev/null | head -1); [ -n "\$id" ] && { echo \$id; return; }; sleep 0.1; done; return 1; }
shot() { sleep 1; import -window "\$1" "\$2"; }
# The splash window has no title; it is the only one shown at first.
for _ in \$(seq 150); do splash=\$(xdotool search --onlyvisible --classname vantori 2>/dev/null | head -1); [ -n "\$splash" ] && break; sleep 0.1; done
# Mapped is not yet painted: the screen is taken until it shows more than black.
for _ in \$(seq 50); do
    sleep 0.2; import -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -trim info: 2>/dev/null | grep -q ' 1x1 ' || break
done
convert "$WORK/screen.png" -trim +repage "$OUT/splash-window.png"
xdotool windowfocus --sync "\$splash"
xdotool key space                       # Proceed
main=\$(window '^Vantori\$')
xdotool key Tab Down                    # to the file list, first bitmap
shot "\$main" "$OUT/main-window.png"
# The preview over the game scene, at 2x: the preview frame's context
# menu, Background > Game Scene, then Zoom > 2x.
xdotool mousemove --window "\$main" 40 190 click 3
sleep 0.3; xdotool key Down Down Down Down Right Down Down Down Return
xdotool mousemove --window "\$main" 40 190 click 3
sleep 0.3; xdotool key Down Down Down Down Down Right Down Return
xdotool mousemove --window "\$main" 600 330
shot "\$main" "$WORK/main-scene.png"
# The preview frame alone, with a little of the window around it.
convert "$WORK/main-scene.png" -crop 313x213+0+0 +repage "$OUT/game-scene-preview.png"
# The gallery, from the file list's context menu.
xdotool mousemove --window "\$main" 590 120 click 3
sleep 0.3; xdotool key Down Return
gallery=\$(window '^Gallery - ')
xdotool mousemove --window "\$gallery" 5 5
shot "\$gallery" "$OUT/gallery-window.png"
xdotool windowactivate --sync "\$main"
xdotool key Tab Tab Tab Tab Tab Tab Tab space   # Options
options=\$(window '^Options\$')
shot "\$options" "$OUT/options-window.png"
SHOOT
xvfb-run -a -s "$(xvfb_server_args 1280x800x24)" bash ${VANTORI_SHOT_TRACE:+-x} "$WORK/shoot.sh"
echo "Saved: $OUT/splash-window.png $OUT/main-window.png $OUT/game-scene-preview.png $OUT/gallery-window.png $OUT/options-window.png"
