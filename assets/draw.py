#!/usr/bin/python3
"""Draws every bitmap in assets/: the bullseye icon, the banner, the logo and the game scene.

Needs Pillow and the DejaVu fonts from Debian:
    apt-get install python3-pil fonts-dejavu-core
Run through regenerate.sh. Nothing here depends on the clock or on random
numbers, so a second run writes the same bytes.
"""

import math
import struct
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

OUT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent)
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The classic 16-colour palette, in the order 4-bit Windows bitmaps use.
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
TRANSPARENT, DARK_RED, RED, YELLOW = 0, 1, 9, 11

# The small icons are pixel art, each size drawn on its own so every ring
# lands on whole pixels. Only the top-left quarter is written out; the rest
# is its mirror image. D dark red rim, Y yellow, R red, . transparent.
ICON_QUARTERS = {
    32: """
        ............DDDD
        .........DDDYYYY
        .......DDYYYYYYY
        ......DDYYYYRRRR
        .....DYYYYRRRRRR
        ....DYYYRRRRRRRR
        ...DYYYRRRRRRYYY
        ..DDYYRRRRRYYYYY
        ..DYYRRRRYYYYRRR
        .DYYYRRRYYYRRRRR
        .DYYRRRRYYRRRRRR
        .DYYRRRYYRRRRRYY
        DYYRRRRYYRRRYYYY
        DYYRRRYYRRRRYYRR
        DYYRRRYYRRRYYRRR
        DYYRRRYYRRRYYRRR
    """,
    16: """
        .....DDD
        ...DDYYY
        ..DYYYYY
        .DYYYRRR
        .DYYRRRR
        DYYRRRYY
        DYYRRYYR
        DYYRRYRR
    """,
}
ICON_COLOURS = {".": TRANSPARENT, "D": DARK_RED, "Y": YELLOW, "R": RED}

# The same design for the full-colour sizes: (outer radius as a fraction of the
# rim, colour), from the rim inwards, in the proportions of the 32-pixel icon.
SMOOTH_BANDS = [(16 / 16, "#800000"), (15 / 16, "#ffff00"), (13 / 16, "#ff0000"),
                (10 / 16, "#ffff00"), (8 / 16, "#ff0000"), (5 / 16, "#ffff00"),
                (3 / 16, "#ff0000")]
HICOLOR_SIZES = [16, 32, 48, 64, 128, 256]


def save_png(image, path, **options):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, "PNG", optimize=True, **options)


# ---------------------------------------------------------------- icon


def icon_indices(size):
    """The icon as rows of palette indices, its quarter mirrored both ways."""
    quarter = [[ICON_COLOURS[c] for c in line.strip()]
               for line in ICON_QUARTERS[size].strip().splitlines()]
    assert len(quarter) == size // 2 and all(len(row) == size // 2 for row in quarter)
    top = [row + row[::-1] for row in quarter]
    return top + top[::-1]


def palette_image(rows):
    size = len(rows)
    image = Image.new("P", (size, size))
    image.putpalette([c for rgb in VGA for c in rgb])
    image.putdata([i for row in rows for i in row])
    return image


def ico_entry(rows):
    """One 4-bit icon image: header, palette, colour bits and the transparency mask."""
    size = len(rows)
    xor_stride = (size // 2 + 3) // 4 * 4
    and_stride = (size // 8 + 3) // 4 * 4
    xor_bits = bytearray()
    and_bits = bytearray()
    for row in reversed(rows):  # bottom-up, as in any bitmap
        packed = bytearray(xor_stride)
        mask = bytearray(and_stride)
        for x, index in enumerate(row):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if index == TRANSPARENT:
                mask[x // 8] |= 0x80 >> (x % 8)
        xor_bits += packed
        and_bits += mask
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    return header + palette + bytes(xor_bits) + bytes(and_bits)


def write_ico(images, path):
    entries = [(len(rows), ico_entry(rows)) for rows in images]
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    for size, data in entries:
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    path.write_bytes(directory + b"".join(data for _, data in entries))


def smooth_bullseye(size):
    """The bullseye in full colour, drawn large and averaged down for soft edges."""
    scale = 8
    big = size * scale
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    centre = big / 2
    rim = big / 2 * (1 - 1 / 32)
    for fraction, colour in SMOOTH_BANDS:
        r = rim * fraction
        draw.ellipse([centre - r, centre - r, centre + r, centre + r], fill=colour)
    return image.reduce(scale)


def bullseye_svg():
    rim = 128 * (1 - 1 / 32)
    circles = "\n".join(
        f'    <circle cx="128" cy="128" r="{rim * fraction:.2f}" fill="{colour}"/>'
        for fraction, colour in SMOOTH_BANDS)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 256 256">\n'
            '  <title>Vantori</title>\n'
            '  <g stroke="none">\n'
            f"{circles}\n"
            "  </g>\n"
            "</svg>\n")


def draw_icons():
    small = {size: icon_indices(size) for size in (32, 16)}
    write_ico([small[32], small[16]], OUT / "vantori.ico")
    hicolor = OUT / "icons" / "hicolor"
    for size, rows in small.items():
        image = palette_image(rows)
        save_png(image, OUT / f"icon{size}.png", bits=4, transparency=TRANSPARENT)
        save_png(image, hicolor / f"{size}x{size}" / "apps" / "vantori.png",
                 bits=4, transparency=TRANSPARENT)
    for size in HICOLOR_SIZES:
        if size not in small:
            save_png(smooth_bullseye(size), hicolor / f"{size}x{size}" / "apps" / "vantori.png")
    svg = hicolor / "scalable" / "apps" / "vantori.svg"
    svg.parent.mkdir(parents=True, exist_ok=True)
    svg.write_text(bullseye_svg())


# ---------------------------------------------------------------- shared


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def save_bitmaps(image, stem):
    """Writes the picture as a 24-bit BMP and a PNG."""
    rgb = image.convert("RGB")
    rgb.save(OUT / f"{stem}.bmp", "BMP")
    save_png(rgb, OUT / f"{stem}.png")


def shadowed_text(canvas, position, text, font, colour, shadow, offset, blur):
    """Light text with a soft dark shadow under it, on an RGB canvas."""
    layer = Image.new("L", canvas.size, 0)
    ImageDraw.Draw(layer).text((position[0] + offset, position[1] + offset), text,
                               font=font, fill=255)
    layer = layer.filter(ImageFilter.GaussianBlur(blur))
    canvas.paste(Image.new("RGB", canvas.size, shadow), (0, 0), layer.point(lambda v: v * 3 // 4))
    ImageDraw.Draw(canvas).text(position, text, font=font, fill=colour)


# ---------------------------------------------------------------- banner


def draw_banner():
    width, height = 400, 50
    left, right = (16, 28, 112), (122, 38, 178)
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    for x in range(width):
        base = mix(left, right, x / (width - 1))
        for y in range(height):
            # A faint sheen across the upper half keeps the band from looking flat.
            lift = 0.10 * (1 - smoothstep(0.0, 0.6, y / (height - 1)))
            pixels[x, y] = mix(base, (255, 255, 255), lift)
    font = ImageFont.truetype(BOLD_FONT, 34)
    text = "Vantori"
    box = font.getbbox(text)
    x = (width - (box[2] - box[0])) // 2 - box[0]
    y = (height - (box[3] - box[1])) // 2 - box[1]
    shadowed_text(image, (x, y), text, font, (246, 244, 255), (8, 6, 30), 2, 1.6)
    save_bitmaps(image, "banner")


# ---------------------------------------------------------------- logo

LOGO = 250
SS = 4                      # the scene is drawn this many times larger, then averaged down
SCOPE_X, SCOPE_Y = 146.5, 125.5   # centre of the middle pixel, so the reticle sits on whole pixels
SCOPE_R = 100
GREEN = (52, 235, 72)
GROUND = 150                # where the figure stands, on the crest of a near rise


def far_hills(x):
    return 134 + 4.0 * math.sin(x * 0.045 + 0.7) + 2.2 * math.sin(x * 0.13 + 2.1)


def near_ridge(x):
    rise = 5.0 * math.exp(-((x - SCOPE_X) / 34) ** 2)
    return GROUND + 5 - rise + 1.4 * math.sin(x * 0.035 + 4.0) + 0.7 * math.sin(x * 0.11 + 1.0)


def logo_scene():
    """Dusk over open country as the scope sees it, at the larger scale."""
    size = LOGO * SS
    image = Image.new("RGB", (size, size))
    pixels = image.load()
    sky_top, sky_glow = (18, 34, 60), (176, 164, 128)
    hill_top, hill_foot = (72, 88, 104), (96, 108, 112)
    ridge_top, ground_low = (40, 52, 30), (18, 26, 14)
    for px in range(size):
        x = (px + 0.5) / SS
        far, near = far_hills(x), near_ridge(x)
        for py in range(size):
            y = (py + 0.5) / SS
            if y < far:
                colour = mix(sky_top, sky_glow, smoothstep(30, far + 4, y) ** 1.6)
            elif y < near:
                colour = mix(hill_top, hill_foot, smoothstep(far, near, y))
            else:
                colour = mix(ridge_top, ground_low, smoothstep(near, 228, y))
            pixels[px, py] = colour
    return image


def draw_trees(draw):
    """A few firs along the near rise, so the horizon reads as land."""
    s = SS
    dark = (22, 30, 20)
    for x, height in ((78, 15), (86, 10), (196, 13), (205, 18), (214, 9)):
        foot = near_ridge(x) + 1
        draw.polygon([(x * s, (foot - height) * s), ((x + height * 0.28) * s, foot * s),
                      ((x - height * 0.28) * s, foot * s)], fill=dark)


def draw_figure(draw):
    """A lone figure standing on the rise, its outline against the evening sky."""
    u = SS * 0.9            # the figure's own unit: about a pixel at this distance
    cx = SCOPE_X * SS
    feet = (near_ridge(SCOPE_X) + 1) * SS
    dark = (8, 10, 9)
    head_r = 3.2 * u
    head_y = feet - 36 * u
    draw.ellipse([cx - head_r, head_y - head_r, cx + head_r, head_y + head_r], fill=dark)
    neck = head_y + head_r
    draw.rectangle([cx - 1.3 * u, neck - u, cx + 1.3 * u, neck + 1.8 * u], fill=dark)
    shoulders = neck + 1.5 * u
    hips = shoulders + 14 * u
    draw.rounded_rectangle([cx - 5.6 * u, shoulders, cx + 5.6 * u, shoulders + 4 * u],
                           radius=1.8 * u, fill=dark)
    draw.polygon([(cx - 5.4 * u, shoulders + 2 * u), (cx + 5.4 * u, shoulders + 2 * u),
                  (cx + 3.6 * u, hips), (cx - 3.6 * u, hips)], fill=dark)
    for side in (-1, 1):
        # Arms hang a little clear of the body and legs stand apart, so it reads as a person.
        draw.line([(cx + side * 5.0 * u, shoulders + 1.5 * u),
                   (cx + side * 7.4 * u, shoulders + 13.5 * u)], fill=dark, width=round(2.4 * u))
        draw.line([(cx + side * 2.2 * u, hips - u), (cx + side * 4.2 * u, feet)],
                  fill=dark, width=round(2.8 * u))
    draw_trees(draw)


def vignette_and_mask(image):
    """Darkens towards the tube, blacks out everything outside it and adds the tube's rim."""
    size = image.size[0]
    pixels = image.load()
    outside = (6, 7, 8)
    for py in range(size):
        y = (py + 0.5) / SS
        for px in range(size):
            x = (px + 0.5) / SS
            r = math.hypot(x - SCOPE_X, y - SCOPE_Y) / SCOPE_R
            if r >= 1.0:
                pixels[px, py] = outside
                continue
            keep = 1.0 - 0.9 * smoothstep(0.5, 1.0, r) ** 1.6
            pixels[px, py] = tuple(round(c * keep) for c in pixels[px, py])
    draw = ImageDraw.Draw(image)
    r = SCOPE_R * SS
    cx, cy = SCOPE_X * SS, SCOPE_Y * SS
    draw.ellipse([cx - r - 3 * SS, cy - r - 3 * SS, cx + r + 3 * SS, cy + r + 3 * SS],
                 outline=(34, 38, 40), width=2 * SS)


def draw_reticle(draw):
    """A mil-dot reticle: hair-thin lines, heavier posts near the rim, dots every mil."""
    s = SS
    ix, iy = int(SCOPE_X), int(SCOPE_Y)  # the centre pixel
    r = SCOPE_R
    # The hair lines, one pixel wide across the whole field.
    draw.rectangle([(ix - r) * s, iy * s, (ix + r + 1) * s - 1, (iy + 1) * s - 1], fill=GREEN)
    draw.rectangle([ix * s, (iy - r) * s, (ix + 1) * s - 1, (iy + r + 1) * s - 1], fill=GREEN)
    # Three-pixel posts from the outer third to the rim.
    post = 68
    for sign in (-1, 1):
        a, b = sorted((ix + sign * post, ix + sign * r))
        draw.rectangle([a * s, (iy - 1) * s, (b + 1) * s - 1, (iy + 2) * s - 1], fill=GREEN)
        a, b = sorted((iy + sign * post, iy + sign * r))
        draw.rectangle([(ix - 1) * s, a * s, (ix + 2) * s - 1, (b + 1) * s - 1], fill=GREEN)
    # Dots one mil apart along both hairs.
    mil = 12
    dot = 1.7 * s
    for k in range(1, 6):
        for sign in (-1, 1):
            for dx, dy in ((sign * k * mil, 0), (0, sign * k * mil)):
                cx, cy = (ix + dx + 0.5) * s, (iy + dy + 0.5) * s
                draw.ellipse([cx - dot, cy - dot, cx + dot, cy + dot], fill=GREEN)


def draw_side_name(image):
    """VANTORI standing upright along the left edge, reading bottom to top."""
    font = ImageFont.truetype(BOLD_FONT, 27 * SS)
    text = "VANTORI"
    box = font.getbbox(text)
    pad = 4 * SS
    strip = Image.new("L", (box[2] - box[0] + 2 * pad, box[3] - box[1] + 2 * pad), 0)
    ImageDraw.Draw(strip).text((pad - box[0], pad - box[1]), text, font=font, fill=255)
    strip = strip.rotate(90, expand=True)
    x = 22 * SS - strip.size[0] // 2
    y = int(SCOPE_Y * SS) - strip.size[1] // 2
    glow = Image.new("L", image.size, 0)
    glow.paste(strip, (x, y))
    glow = glow.filter(ImageFilter.GaussianBlur(3 * SS)).point(lambda v: v * 2 // 5)
    image.paste(Image.new("RGB", image.size, (20, 110, 30)), (0, 0), glow)
    image.paste(Image.new("RGB", strip.size, (150, 236, 150)), (x, y), strip)


def draw_logo():
    image = logo_scene()
    draw = ImageDraw.Draw(image)
    draw_figure(draw)
    vignette_and_mask(image)
    draw_reticle(ImageDraw.Draw(image))
    draw_side_name(image)
    logo = image.reduce(SS)
    save_bitmaps(logo, "logo")
    # The splash window shows the logo stretched to 289 x 247; drawing it at
    # that size here spares the program scaling it while it starts.
    logo.convert("RGB").resize((289, 247), Image.LANCZOS).save(OUT / "logo-splash.bmp", "BMP")


# ---------------------------------------------------------------- game scene

SCENE_W, SCENE_H = 480, 300
SCENE_SS = 2
HORIZON = 150               # the far hills meet the sky about the screen's middle


def scene_far(x):
    """The far range's outline, in scene pixels from the top."""
    return (HORIZON - 22 - 16 * math.exp(-((x - 120) / 60) ** 2) - 9 * math.exp(-((x - 330) / 45) ** 2)
            + 4.0 * math.sin(x * 0.031 + 0.4) + 2.0 * math.sin(x * 0.093 + 1.3) + 0.8 * math.sin(x * 0.29))


def scene_mid(x):
    return (HORIZON - 4 + 6.0 * math.sin(x * 0.017 + 2.2) + 2.5 * math.sin(x * 0.061 + 0.5)
            + 0.7 * math.sin(x * 0.23 + 1.9))


def scene_near(x):
    return HORIZON + 22 - 12 * math.exp(-((x - 330) / 60) ** 2) + 3.0 * math.sin(x * 0.024 + 3.1)


def scene_stars():
    """A fixed sprinkle of faint stars: a small linear congruential sequence, no randomness."""
    state = 12345
    stars = []
    for _ in range(90):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = state % SCENE_W
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = state % (HORIZON - 40)
        state = (state * 1103515245 + 12345) % 2 ** 31
        stars.append((x, y, 70 + state % 110))
    return stars


def draw_game_scene():
    """A dark outdoor scene to judge a crosshair against, as the game's screen would show it:
    night sky over a far range, rolling ground in front, a tower on the near rise."""
    s = SCENE_SS
    w, h = SCENE_W * s, SCENE_H * s
    image = Image.new("RGB", (w, h))
    pixels = image.load()
    sky_top, sky_low = (6, 9, 20), (44, 54, 66)
    far_top, far_low = (34, 42, 54), (46, 54, 62)
    mid_top, mid_low = (24, 32, 32), (30, 38, 34)
    near_top, near_low = (30, 40, 24), (10, 14, 9)
    for px in range(w):
        x = (px + 0.5) / s
        far, mid, near = scene_far(x), scene_mid(x), scene_near(x)
        for py in range(h):
            y = (py + 0.5) / s
            if y < far:
                colour = mix(sky_top, sky_low, smoothstep(0, HORIZON, y) ** 1.4)
            elif y < mid:
                colour = mix(far_top, far_low, smoothstep(far, HORIZON, y))
            elif y < near:
                colour = mix(mid_top, mid_low, smoothstep(mid, near, y))
            else:
                # Faint folds across the ground, so it reads as land and not a flat fill.
                fold = 0.06 * math.sin(y * 0.9 + 6 * math.sin(x * 0.02)) * (1 - smoothstep(near, SCENE_H, y))
                colour = mix(near_top, near_low, min(1.0, smoothstep(near, SCENE_H, y) + fold))
            pixels[px, py] = colour
    draw = ImageDraw.Draw(image)
    for x, y, level in scene_stars():
        if y < scene_far(x) - 2:
            draw.rectangle([x * s, y * s, x * s + s - 1, y * s + s - 1], fill=(level, level, min(255, level + 20)))
    # A lattice tower on the near rise, its warning light on top.
    foot_x = 334
    foot = scene_near(foot_x) + 1
    dark = (8, 10, 9)
    top = foot - 46
    draw.polygon([((foot_x - 5) * s, foot * s), ((foot_x - 1) * s, top * s), ((foot_x + 1) * s, top * s),
                  ((foot_x + 5) * s, foot * s)], fill=dark)
    draw.rectangle([(foot_x - 7) * s, (top + 10) * s, (foot_x + 7) * s, (top + 12) * s], fill=dark)
    draw.ellipse([(foot_x - 1.5) * s, (top - 3) * s, (foot_x + 1.5) * s, top * s], fill=(220, 40, 30))
    glow = Image.new("L", image.size, 0)
    ImageDraw.Draw(glow).ellipse([(foot_x - 6) * s, (top - 7) * s, (foot_x + 6) * s, (top + 4) * s], fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(3 * s))
    image.paste(Image.new("RGB", image.size, (200, 40, 30)), (0, 0), glow)
    save_png(image.reduce(s), OUT / "game-scene.png")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    draw_icons()
    draw_banner()
    draw_logo()
    draw_game_scene()
