"""Shared drawing helpers for the Things: palette, gradients, outlines, shadows, sparkles.

Every picture is a 1000 x 1000 viewBox; figures stay inside roughly 150..850 on both axes.
Gradients use percentages of the shape's box so one definition serves many shapes, and
light always comes from the top left.
"""

import math
import os

W = 22  # main outline width: 2.2 % of the picture
W_DETAIL = 14

# name: (light, base, deep, outline)
PAL = {
    "coral": ("#FFA3B1", "#F07A8C", "#DC6176", "#A8435A"),
    "lavender": ("#D6C9F4", "#B7A4E3", "#9C87D2", "#6B5A9E"),
    "mint": ("#AEE8D6", "#7FD1B9", "#5DBB9F", "#3A8A73"),
    "leaf": ("#9FDDB9", "#6CC294", "#4FA77A", "#2F7A55"),
    "sky": ("#AFD2F4", "#7FB3E6", "#5F97D2", "#3D6EA5"),
    "butter": ("#FCE7A6", "#F6D06F", "#E9B84D", "#B3862A"),
    "pink": ("#FCC9D4", "#F5A6B8", "#E5879D", "#B55C74"),
    "cream": ("#FFFBF2", "#FBEDD2", "#F0DAB0", "#B6966A"),
    "white": ("#FFFFFF", "#F7F3EE", "#E9E2D9", "#A89C90"),
    "brown": ("#C9A07C", "#A97A55", "#8C603F", "#64422A"),
    "soil": ("#A98263", "#8A664A", "#735239", "#523A27"),
    "plum": ("#5A5262", "#3A3440", "#2C2731", "#1E1A22"),
    "orange": ("#FFD08A", "#FFB35C", "#F29A3A", "#B86E1E"),
}

PLUM = "#3A3440"
ROSY = "#F6A0B0"


def f(v):
    """Short number text: whole numbers without a point, others to one decimal."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def pts_path(points, closed=True):
    out = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return out + (" Z" if closed else "")


def clip_below(points, level):
    """Keeps the part of the polygon below y = level (screen y grows downwards)."""
    out = []
    for i, cur in enumerate(points):
        prev = points[i - 1]
        cin, pin = cur[1] >= level, prev[1] >= level
        if cin != pin:
            t = (level - prev[1]) / (cur[1] - prev[1])
            out.append((prev[0] + t * (cur[0] - prev[0]), level))
        if cin:
            out.append(cur)
    return out


def clip_above(points, level):
    flipped = clip_below([(x, -y) for x, y in points], -level)
    return [(x, -y) for x, y in flipped]


def rotate_pts(points, angle, ox, oy):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * ca - (y - oy) * sa, oy + (x - ox) * sa + (y - oy) * ca)
            for x, y in points]


class Doc:
    def __init__(self, comment):
        self.comment = comment
        self.defs = []
        self.body = []
        self.ids = set()

    # -- gradients -------------------------------------------------------------------------
    def lin(self, colour, light="light", dark="deep", direction="tl"):
        """Linear gradient from the lit top-left to the shaded bottom-right of a shape."""
        idx = {"light": 0, "base": 1, "deep": 2, "outline": 3}
        c1 = PAL[colour][idx[light]] if light in idx else light
        c2 = PAL[colour][idx[dark]] if dark in idx else dark
        gid = f"{colour}-{light}-{dark}-{direction}".replace("#", "")
        if gid not in self.ids:
            self.ids.add(gid)
            x1, y1, x2, y2 = {"tl": (20, 0, 80, 100), "down": (0, 0, 0, 100)}[direction]
            self.defs.append(
                f'<linearGradient id="{gid}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">'
                f'<stop offset="0%" stop-color="{c1}"/><stop offset="100%" stop-color="{c2}"/>'
                f"</linearGradient>"
            )
        return f"url(#{gid})"

    def rad(self, colour, light="light", dark="base", cx=35, cy=30, r=75):
        """Radial gradient whose bright spot sits up and to the left, for round bodies."""
        idx = {"light": 0, "base": 1, "deep": 2, "outline": 3}
        c1 = PAL[colour][idx[light]] if light in idx else light
        c2 = PAL[colour][idx[dark]] if dark in idx else dark
        gid = f"r-{colour}-{light}-{dark}-{cx}-{cy}-{r}".replace("#", "")
        if gid not in self.ids:
            self.ids.add(gid)
            self.defs.append(
                f'<radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%">'
                f'<stop offset="0%" stop-color="{c1}"/><stop offset="100%" stop-color="{c2}"/>'
                f"</radialGradient>"
            )
        return f"url(#{gid})"

    def fade(self, colour, opacity, gid):
        """Radial fade from a colour to nothing: soft shadows and glows."""
        if gid not in self.ids:
            self.ids.add(gid)
            self.defs.append(
                f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
                f'<stop offset="0%" stop-color="{colour}" stop-opacity="{opacity}"/>'
                f'<stop offset="60%" stop-color="{colour}" stop-opacity="{round(opacity * 0.6, 3)}"/>'
                f'<stop offset="100%" stop-color="{colour}" stop-opacity="0"/>'
                f"</radialGradient>"
            )
        return f"url(#{gid})"

    # -- drawing ---------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def shadow(self, cx, cy, rx, ry, dark=False, opacity=1.0):
        fill = self.fade("#000000", 0.42, "shadow-dark") if dark else self.fade(
            "#3A3440", 0.30, "shadow")
        # a circle squashed flat, so the fade runs out evenly towards every edge; a lighter
        # one under something that hovers
        faint = f' opacity="{opacity}"' if opacity < 1.0 else ""
        self.add(f'<circle cx="0" cy="0" r="{f(rx)}" fill="{fill}"{faint} '
                 f'transform="translate({f(cx)} {f(cy)}) scale(1 {round(ry / rx, 3)})"/>')

    def glow(self, cx, cy, r, colour="#FFF3C4", opacity=0.55):
        fill = self.fade(colour, opacity, "glow-" + colour.strip("#"))
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"/>')

    def sparkle(self, x, y, r, colour="butter", angle=0):
        """Four-pointed twinkle, pinched towards its centre."""
        k = r * 0.22
        pts = []
        for i in range(4):
            a = math.radians(angle + 90 * i)
            b = math.radians(angle + 90 * i + 45)
            pts.append(((x + r * math.cos(a)), (y + r * math.sin(a)), x + k * math.cos(b), y + k * math.sin(b)))
        d = f"M{f(pts[0][0])} {f(pts[0][1])}"
        for i in range(4):
            nx, ny = pts[(i + 1) % 4][0], pts[(i + 1) % 4][1]
            d += f" Q{f(pts[i][2])} {f(pts[i][3])} {f(nx)} {f(ny)}"
        d += " Z"
        # a warm rim of the sparkle's own deep shade, never a dark line: on a pink or coral
        # Thing a dark edge around a small star reads as a grey smudge
        light, _, deep, _ = PAL[colour]
        self.add(
            f'<path d="{d}" fill="{light}" stroke="{deep}" stroke-width="{f(max(4, r * 0.08))}" '
            f'stroke-linejoin="round"/>'
        )

    def dot_sparkle(self, x, y, r, colour="butter"):
        light, _, deep, _ = PAL[colour]
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{light}" stroke="{deep}" '
                 f'stroke-width="{f(max(3, r * 0.25))}"/>')

    def render(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000" width="1000" height="1000">'
        parts = [head, f"<!-- {self.comment} -->"]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def stroke(colour, width=W):
    out = PAL[colour][3] if colour in PAL else colour
    return (f'stroke="{out}" stroke-width="{f(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def gloss(doc, cx, cy, rx, ry, angle=-30, opacity=0.55):
    """The soft white highlight that tells where the light comes from."""
    doc.add(f'<ellipse cx="0" cy="0" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" opacity="{opacity}" '
            f'transform="translate({f(cx)} {f(cy)}) rotate({angle})"/>')


def write(root, kind, n, doc):
    folder = os.path.join(root, kind)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{kind}_{n}.svg")
    with open(path, "w") as out:
        out.write(doc.render())
    return path
