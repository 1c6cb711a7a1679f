#!/bin/sh
# Rebuilds every bitmap in assets/ from draw.py: the icon (.ico and PNGs, the
# hicolor set and its SVG), the banner and the logo, in BMP and PNG, and the
# game scene the preview can show behind a crosshair, in PNG.
# Needs Debian's Pillow and DejaVu fonts:
#   apt-get install python3-pil fonts-dejavu-core
# The output is the same byte for byte on every run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# Debian's interpreter, where python3-pil lives, even when another python3 comes first on PATH.
python=${PYTHON:-/usr/bin/python3}
[ -x "$python" ] || python=python3
if ! "$python" -c 'import PIL' 2>/dev/null; then
    echo "regenerate.sh: Pillow is missing; run: apt-get install python3-pil fonts-dejavu-core" >&2
    exit 1
fi
exec "$python" "$here/draw.py" "$here"
