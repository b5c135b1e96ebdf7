#!/usr/bin/env python3
"""Writes the program's pictures as XPM text into this folder.

The XPM files are what the build compiles in; this script is how they were drawn, kept so
that a change to a picture can be made here and reviewed as a diff of both. Run it from
anywhere: python3 pictures/make_pictures.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CODES = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*=@"


def write_xpm(name, rows, palette):
    """rows: lists of colour keys; palette: key -> '#RRGGBB' or 'None'."""
    keys = sorted({k for row in rows for k in row}, key=str)
    width = 1 if len(keys) <= len(CODES) else 2
    code = {}
    for i, k in enumerate(keys):
        code[k] = CODES[i] if width == 1 else CODES[i // len(CODES)] + CODES[i % len(CODES)]
    ident = name.replace(".xpm", "").replace("-", "_")
    lines = ["/* XPM */", "static const char *%s[] = {" % ident,
             '"%d %d %d %d",' % (len(rows[0]), len(rows), len(keys), width)]
    for k in keys:
        lines.append('"%s c %s",' % (code[k], palette[k]))
    for i, row in enumerate(rows):
        lines.append('"%s"%s' % ("".join(code[k] for k in row), "," if i < len(rows) - 1 else ""))
    lines.append("};")
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(lines) + "\n")


# Markers: a red triangle of 56 pixels on white, pointing up; the others are turned.
UP_RED = [(4, 4), (3, 5), (3, 5), (3, 6), (2, 6), (2, 7), (1, 7), (1, 8), (0, 8), (0, 9)]
up = [["r" if lo <= x <= hi else "w" for x in range(10)] for (lo, hi) in UP_RED]
down = up[::-1]
left = [[up[x][9 - y] for x in range(10)] for y in range(10)]  # a quarter turn anticlockwise
right = [row[::-1] for row in left]
marker_palette = {"r": "#FF0000", "w": "#FFFFFF"}
for name, rows in (("up", up), ("down", down), ("right", right), ("left", left)):
    write_xpm("marker_%s_10x10.xpm" % name, rows, marker_palette)


# Indicators: a thin red arc over three quarters of a circle ending in a solid arrowhead.
def indicator_clockwise():
    size, cx, cy, radius, half = 30, 14.5, 14.5, 12.0, 0.8
    start, end = math.radians(180), math.radians(-40)  # from the left, over the top, to lower right
    arrow = [(18.5, 27.5), (18.5, 17.5), (29.0, 27.5)]  # right angle at the tip, lower left

    def in_triangle(px, py):
        (x1, y1), (x2, y2), (x3, y3) = arrow
        d1 = (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2)
        d2 = (px - x3) * (y2 - y3) - (x2 - x3) * (py - y3)
        d3 = (px - x1) * (y3 - y1) - (x3 - x1) * (py - y1)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            samples, hit = 6, 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    angle = math.atan2(cy - py, px - cx)  # y up
                    on_arc = abs(math.hypot(px - cx, py - cy) - radius) <= half and end <= angle <= start
                    hit += 1 if on_arc or in_triangle(px, py) else 0
            cover = hit / samples ** 2
            row.append(None if cover < 0.15 else min(255, int(round(255 * (1 - cover)))))
        rows.append(row)
    return rows


def indicator_rows(rows):
    keys = []
    palette = {"t": "None"}
    for row in rows:
        out = []
        for g in row:
            if g is None:
                out.append("t")
            else:
                g = 0 if g < 16 else min(g, 216)  # pure red, or a light red edge shade
                key = "s%03d" % g
                palette[key] = "#FF%02X%02X" % (g, g)
                out.append(key)
        keys.append(out)
    return keys, palette


clockwise, palette = indicator_rows(indicator_clockwise())
write_xpm("indicator_orario_30x30.xpm", clockwise, palette)
write_xpm("indicator_anti_30x30.xpm", clockwise[::-1], palette)


# The small turtle, 36 x 24, walking to the right; colours from the 216-colour web palette.
TURTLE_PALETTE = {
    ".": "None", "k": "#000000", "d": "#006600", "g": "#339933",
    "y": "#FFCC00", "l": "#99FF66", "w": "#FFFFFF",
}
TAILS = {
    "back": [(4, 13), (3, 13), (2, 14), (1, 14)],
    "raised": [(4, 12), (3, 11), (2, 10), (2, 9)],
    "down": [(4, 14), (3, 15), (3, 16), (3, 17)],
}
# Frame 7 of the stored animation changes nothing: it shows frame 6 again.
FRAMES = [("open", "back"), ("open", "raised"), ("half", "back"), ("half", "down"),
          ("closed", "back"), ("closed", "raised"), ("half", "down"), ("half", "down")]


def turtle(eye, tail):
    w, h = 36, 24
    px = [["." for _ in range(w)] for _ in range(h)]

    def ellipse_in(x, y, cx, cy, rx, ry):
        return ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0

    def fill(cond, colour, outline):
        inside = [[cond(x, y) for x in range(w)] for y in range(h)]
        for y in range(h):
            for x in range(w):
                if not inside[y][x]:
                    continue
                edge = any(not (0 <= x + dx < w and 0 <= y + dy < h and inside[y + dy][x + dx])
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                px[y][x] = outline if edge else colour

    # legs first, so that the rim covers their tops
    fill(lambda x, y: 8 <= x <= 11 and 13 <= y <= 18, "l", "d")
    fill(lambda x, y: 21 <= x <= 24 and 13 <= y <= 18, "l", "d")
    for x in (8, 9, 10, 11, 21, 22, 23, 24):
        px[18][x] = "k"
    # neck and head, raised at the right
    fill(lambda x, y: 25 <= x <= 29 and 9 <= y <= 14, "l", "d")
    fill(lambda x, y: ellipse_in(x, y, 30.5, 8.5, 5.0, 4.6), "l", "d")
    # the shell: a dome with darker plates, on a yellow rim
    fill(lambda x, y: y <= 13 and ellipse_in(x, y, 16.0, 13.5, 11.5, 10.0), "g", "k")
    for (x, y) in [(12, 6), (13, 6), (14, 6), (18, 6), (19, 6), (20, 6), (11, 7), (15, 7), (17, 7),
                   (21, 7), (11, 8), (15, 8), (16, 8), (17, 8), (21, 8), (12, 9), (13, 9), (14, 9),
                   (18, 9), (19, 9), (20, 9), (8, 10), (16, 10), (24, 10), (8, 11), (16, 11), (24, 11)]:
        px[y][x] = "d"
    fill(lambda x, y: 4 <= x <= 28 and 13 <= y <= 15, "y", "k")
    # eye, pupil and the smiling mouth
    if eye == "open":
        for (x, y) in [(30, 6), (31, 6), (30, 7), (31, 7)]:
            px[y][x] = "w"
        px[7][31] = "k"
    elif eye == "half":
        px[6][30] = px[6][31] = "d"
        px[7][30] = "w"
        px[7][31] = "k"
    else:
        px[7][30] = px[7][31] = px[7][32] = "d"
    for (x, y) in [(30, 10), (31, 11), (32, 11), (33, 10)]:
        px[y][x] = "k"
    for (x, y) in TAILS[tail]:
        px[y][x] = "d"
    return px


for i, (eye, tail) in enumerate(FRAMES):
    write_xpm("turtle_frame%d_36x24.xpm" % i, turtle(eye, tail), TURTLE_PALETTE)


# The window icon: a circular badge with the monogram "GT" (Guscino, tartaruga): a blue T
# across the top and a red G at the left.
T_BLUE = [(x, y) for y in (3, 4) for x in range(6, 13)] + [(x, y) for y in range(5, 10) for x in (9, 10)]
G_RED = [".GGG", "G...", "G.GG", "G..G", ".GG."]


def icon():
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d > 7.7:
                row.append("b")
            elif d > 6.3:
                row.append("R")
            else:
                row.append("s" if x + y <= 16 else "d")
        rows.append(row)
    for (x, y) in T_BLUE:
        rows[y][x] = "B"
    for dy, line in enumerate(G_RED):
        for dx, c in enumerate(line):
            if c == "G":
                rows[6 + dy][3 + dx] = "R"
    return rows


write_xpm("icon_16x16.xpm", icon(),
          {"b": "#000080", "R": "#FF0000", "s": "#C0C0C0", "d": "#800000", "B": "#0000FF"})


# The children's pictures of the class list, 48 x 48: eight shapes in five colours, each
# on its own so that a child who cannot read finds theirs ("the red heart"). The order is
# the one the program numbers them by: changing it changes every child's picture.
CLASS_SIZE = 48
CLASS_COLOURS = [("rosso", "#E02020", "#801010"), ("blu", "#2060E0", "#103080"),
                 ("verde", "#20A040", "#105020"), ("arancio", "#FF9010", "#904800"),
                 ("viola", "#9040C0", "#502070")]


def star_points(n, outer, inner):
    points = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / n
        points.append((math.cos(a) * r, -math.sin(a) * r))
    return points


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        (xi, yi), (xj, yj) = points[i], points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


STAR = star_points(5, 0.95, 0.40)
TRIANGLE = [(0.0, -0.9), (0.92, 0.72), (-0.92, 0.72)]
DIAMOND = [(0.0, -0.95), (0.7, 0.0), (0.0, 0.95), (-0.7, 0.0)]


def heart(x, y):
    y = -y * 1.1 + 0.25
    return (x * x + y * y - 0.55) ** 3 - x * x * y ** 3 <= 0


CLASS_SHAPES = [
    ("cerchio", lambda x, y: x * x + y * y <= 0.85),
    ("quadrato", lambda x, y: abs(x) <= 0.78 and abs(y) <= 0.78),
    ("triangolo", lambda x, y: in_polygon(x, y, TRIANGLE)),
    ("stella", lambda x, y: in_polygon(x, y, STAR)),
    ("cuore", heart),
    ("luna", lambda x, y: x * x + y * y <= 0.85 and (x - 0.38) ** 2 + (y + 0.2) ** 2 > 0.5),
    ("croce", lambda x, y: (abs(x) <= 0.28 and abs(y) <= 0.9) or (abs(y) <= 0.28 and abs(x) <= 0.9)),
    ("rombo", lambda x, y: in_polygon(x, y, DIAMOND)),
]


def class_picture(inside, colour, edge):
    n = CLASS_SIZE
    cover = [[0.0] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            hits = 0
            for sy in range(4):
                for sx in range(4):
                    px = (x + (sx + 0.5) / 4) / n * 2 - 1
                    py = (y + (sy + 0.5) / 4) / n * 2 - 1
                    hits += 1 if inside(px, py) else 0
            cover[y][x] = hits / 16
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            if cover[y][x] < 0.5:
                row.append("t")
                continue
            edge_pixel = any(not (0 <= x + dx < n and 0 <= y + dy < n) or cover[y + dy][x + dx] < 0.5
                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0), (0, 2), (0, -2)))
            row.append("e" if edge_pixel else "c")
        rows.append(row)
    return rows


CLASS_PICTURES = []
for shape, inside in CLASS_SHAPES:
    for colour_name, colour, edge in CLASS_COLOURS:
        name = "classe_%s_%s_48x48.xpm" % (shape, colour_name)
        CLASS_PICTURES.append(name)
        write_xpm(name, class_picture(inside, colour, edge), {"t": "None", "c": colour, "e": edge})
