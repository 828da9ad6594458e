"""Butterfly: a tiny egg on a leaf hatches a little caterpillar, which munches the leaf and grows
fat, hangs from a twig as a gold-spotted chrysalis, comes out with damp crumpled wings, and at
last spreads its full lavender wings."""

import math

from common import PAL, PLUM, ROSY, W, W_DETAIL, Doc, f, gloss, pts_path, stroke


LEAF_Y = 610


def cubic(p0, p1, p2, p3, steps):
    out = []
    for i in range(steps):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def leaf_outline(cx, cy, length, width):
    a, b = (cx - length / 2, cy), (cx + length / 2, cy)
    top = cubic(a, (cx - length * 0.3, cy - width * 1.25), (cx + length * 0.22, cy - width * 1.2), b, 120)
    bottom = cubic(b, (cx + length * 0.22, cy + width * 1.2), (cx - length * 0.3, cy + width * 1.25), a, 120)
    return top + bottom


def bite(points, bx, by, r):
    """Takes a round bite out of the leaf's upper edge."""
    out = []
    for x, y in points:
        dx = x - bx
        if abs(dx) < r and (x - bx) ** 2 + (y - by) ** 2 < r * r and y < by + r:
            y = by + math.sqrt(r * r - dx * dx)
        out.append((x, y))
    return out


def big_leaf(doc, bites=()):
    cx, cy, length, width = 500, LEAF_Y, 540, 124
    doc.shadow(500, LEAF_Y + 116, 280, 36)
    # stalk
    doc.add(f'<path d="M{f(cx - length / 2 + 8)} {f(cy)} Q{f(cx - length / 2 - 30)} {f(cy + 10)} '
            f'{f(cx - length / 2 - 50)} {f(cy + 46)}" fill="none" {stroke("leaf", 20)}/>')
    pts = leaf_outline(cx, cy, length, width)
    for bx, by, r in bites:
        pts = bite(pts, bx, by, r)
    doc.add(f'<path d="{pts_path(pts)}" fill="{doc.lin("leaf", "light", "deep")}" {stroke("leaf")}/>')
    vein = f'fill="none" stroke="{PAL["leaf"][3]}" stroke-width="10" stroke-linecap="round" opacity="0.5"'
    doc.add(f'<path d="M{f(cx - length / 2 + 30)} {f(cy + 4)} Q{f(cx)} {f(cy - 10)} '
            f'{f(cx + length / 2 - 40)} {f(cy)}" {vein}/>')
    for x in (-150, -50, 50, 150):
        doc.add(f'<path d="M{f(cx + x)} {f(cy + 12)} Q{f(cx + x + 26)} {f(cy + 40)} '
                f'{f(cx + x + 56)} {f(cy + 62)}" {vein}/>')
    gloss(doc, cx - 130, cy - 60, 60, 16, angle=-12, opacity=0.45)


def tiny_egg(doc, x, y, broken=False):
    fill = doc.rad("lavender", "#FFFFFF", "light", 35, 30, 80)
    if broken:
        d = (f"M{f(x - 24)} {f(y)} L{f(x - 16)} {f(y - 18)} L{f(x - 6)} {f(y - 6)} L{f(x + 4)} {f(y - 22)} "
             f"L{f(x + 14)} {f(y - 8)} L{f(x + 24)} {f(y - 16)} L{f(x + 26)} {f(y)} "
             f"Q{f(x + 26)} {f(y + 22)} {f(x)} {f(y + 22)} Q{f(x - 26)} {f(y + 22)} {f(x - 24)} {f(y)} Z")
        doc.add(f'<path d="{d}" fill="{fill}" {stroke("lavender", W_DETAIL)}/>')
    else:
        doc.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="30" ry="38" fill="{fill}" '
                f'{stroke("lavender", W_DETAIL + 2)}/>')
        gloss(doc, x - 9, y - 14, 8, 5, angle=-40, opacity=0.9)


def caterpillar(doc, x, y, segments, r, lift=0.0):
    """A row of round segments ending in a smiling head on the right."""
    step = r * 1.5
    xs = [x - step * (segments - 1) / 2 + i * step for i in range(segments)]
    for i, sx in enumerate(xs):
        arch = math.sin(math.pi * i / max(1, segments - 1)) * lift
        sy = y - arch
        last = i == segments - 1
        rr = r * (1.22 if last else 1.0)
        if last:
            sy -= r * 0.35
            for side in (-1, 1):
                ax = sx + side * rr * 0.35
                doc.add(f'<path d="M{f(ax)} {f(sy - rr * 0.8)} Q{f(ax + side * 6)} {f(sy - rr * 1.5)} '
                        f'{f(ax + side * rr * 0.45)} {f(sy - rr * 1.65)}" fill="none" '
                        f'{stroke("lavender", 10)}/>')
                doc.add(f'<circle cx="{f(ax + side * rr * 0.45)}" cy="{f(sy - rr * 1.65)}" r="{f(rr * 0.16)}" '
                        f'fill="{PAL["lavender"][3]}"/>')
        # little feet under each body segment
        if not last:
            doc.add(f'<circle cx="{f(sx)}" cy="{f(sy + r * 0.92)}" r="{f(r * 0.24)}" '
                    f'fill="{PAL["lavender"][3]}"/>')
        fill = doc.rad("lavender", "light", "base" if i % 2 == 0 else "deep", 35, 28, 80)
        doc.add(f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{f(rr)}" fill="{fill}" {stroke("lavender")}/>')
        if not last:
            doc.add(f'<circle cx="{f(sx)}" cy="{f(sy - r * 0.2)}" r="{f(r * 0.2)}" '
                    f'fill="{PAL["butter"][1]}" opacity="0.9"/>')
        else:
            ex = rr * 0.32
            for side in (-1, 1):
                doc.add(f'<circle cx="{f(sx + side * ex + rr * 0.1)}" cy="{f(sy - rr * 0.12)}" '
                        f'r="{f(rr * 0.13)}" fill="{PLUM}"/>')
                doc.add(f'<circle cx="{f(sx + side * ex + rr * 0.06)}" cy="{f(sy - rr * 0.18)}" '
                        f'r="{f(rr * 0.05)}" fill="#FFFFFF"/>')
            doc.add(f'<path d="M{f(sx - rr * 0.18)} {f(sy + rr * 0.25)} Q{f(sx + rr * 0.1)} '
                    f'{f(sy + rr * 0.5)} {f(sx + rr * 0.38)} {f(sy + rr * 0.25)}" fill="none" '
                    f'stroke="{PLUM}" stroke-width="{f(max(7, rr * 0.1))}" stroke-linecap="round"/>')
            for side in (-1, 1):
                doc.add(f'<ellipse cx="{f(sx + side * rr * 0.6 + rr * 0.1)}" cy="{f(sy + rr * 0.22)}" '
                        f'rx="{f(rr * 0.14)}" ry="{f(rr * 0.09)}" fill="{ROSY}" opacity="0.85"/>')
        gloss(doc, sx - rr * 0.35, sy - rr * 0.42, rr * 0.22, rr * 0.12, angle=-35, opacity=0.6)


STEM = "M267 772 C262 660 246 470 214 322"
GROUND_Y = 796


def twig(doc):
    # The twig grows from a stem that stands in the ground, so the chrysalis hangs from
    # something that stands on the shadow rather than from a stick in the air.
    doc.add(f'<path d="{STEM}" fill="none" stroke="{PAL["brown"][3]}" '
            f'stroke-width="{f(34 + 2 * W * 0.8)}" stroke-linecap="round"/>')
    doc.add(f'<path d="{STEM}" fill="none" stroke="{PAL["brown"][1]}" '
            f'stroke-width="34" stroke-linecap="round"/>')
    doc.add(f'<path d="M256 770 C250 650 236 480 210 340" fill="none" stroke="{PAL["brown"][0]}" '
            f'stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
    # a little mound of earth it stands in, and a tuft of two leaves at its foot
    doc.add(f'<path d="M192 {GROUND_Y} Q200 754 266 750 Q332 754 340 {GROUND_Y} Z" '
            f'fill="{doc.lin("brown", "base", "deep")}" {stroke("brown", W * 0.8)}/>')
    d = "M0 0 C30 -36 96 -44 136 -18 C96 10 30 14 0 0 Z"
    for t in ('transform="translate(274 782) rotate(-24)"',
              'transform="translate(262 784) rotate(-156) scale(1 -1)"'):
        doc.add(f'<path d="{d}" fill="{doc.lin("leaf", "light", "deep")}" {stroke("leaf")} {t}/>')
    doc.add(f'<path d="M210 318 C340 296 520 304 790 282" fill="none" stroke="{PAL["brown"][3]}" '
            f'stroke-width="{f(30 + 2 * W * 0.8)}" stroke-linecap="round"/>')
    doc.add(f'<path d="M210 318 C340 296 520 304 790 282" fill="none" stroke="{PAL["brown"][1]}" '
            f'stroke-width="30" stroke-linecap="round"/>')
    doc.add(f'<path d="M228 310 C340 292 520 298 760 280" fill="none" stroke="{PAL["brown"][0]}" '
            f'stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
    # one leaf on the twig
    d = "M0 0 C40 -44 120 -52 170 -20 C120 14 40 20 0 0 Z"
    t = 'transform="translate(680 292) rotate(-32)"'
    doc.add(f'<path d="{d}" fill="{doc.lin("leaf", "light", "deep")}" {stroke("leaf")} {t}/>')
    doc.add(f'<path d="M16 -4 Q90 -22 150 -20" fill="none" stroke="{PAL["leaf"][3]}" stroke-width="8" '
            f'stroke-linecap="round" opacity="0.5" {t}/>')


def chrysalis(doc, x, top, length, empty=False):
    w = length * 0.27
    d = (f"M{f(x)} {f(top)} C{f(x + w * 0.8)} {f(top + length * 0.08)} {f(x + w * 1.25)} "
         f"{f(top + length * 0.45)} {f(x + w * 0.75)} {f(top + length * 0.78)} "
         f"Q{f(x + w * 0.35)} {f(top + length)} {f(x)} {f(top + length)} "
         f"Q{f(x - w * 0.35)} {f(top + length)} {f(x - w * 0.75)} {f(top + length * 0.78)} "
         f"C{f(x - w * 1.25)} {f(top + length * 0.45)} {f(x - w * 0.8)} {f(top + length * 0.08)} "
         f"{f(x)} {f(top)} Z")
    doc.add(f'<path d="M{f(x)} {f(top - 40)} L{f(x)} {f(top + 6)}" {stroke("brown", 10)}/>')
    if empty:
        fill = doc.lin("lavender", "#F1ECFB", "#D6CCEE")
        doc.add(f'<path d="{d}" fill="{fill}" {stroke("lavender")} opacity="0.95"/>')
        # the open end it came out of
        doc.add(f'<path d="M{f(x - w * 0.55)} {f(top + length * 0.86)} Q{f(x)} {f(top + length * 0.74)} '
                f'{f(x + w * 0.55)} {f(top + length * 0.86)} Q{f(x)} {f(top + length * 0.96)} '
                f'{f(x - w * 0.55)} {f(top + length * 0.86)} Z" fill="{PAL["lavender"][3]}" opacity="0.8"/>')
        return
    doc.add(f'<path d="{d}" fill="{doc.rad("lavender", "light", "deep", 35, 30, 80)}" {stroke("lavender")}/>')
    ridge = f'fill="none" stroke="{PAL["lavender"][3]}" stroke-width="9" stroke-linecap="round" opacity="0.5"'
    for k in (0.3, 0.5):
        yy = top + length * k
        doc.add(f'<path d="M{f(x - w * 0.8)} {f(yy)} Q{f(x)} {f(yy + 20)} {f(x + w * 0.8)} {f(yy)}" {ridge}/>')
    for dx, k in ((-0.5, 0.22), (0, 0.2), (0.5, 0.22), (-0.3, 0.66), (0.3, 0.66)):
        doc.add(f'<circle cx="{f(x + w * dx)}" cy="{f(top + length * k)}" r="9" fill="{PAL["butter"][1]}" '
                f'{stroke("butter", 5)}/>')
    gloss(doc, x - w * 0.45, top + length * 0.42, w * 0.16, length * 0.12, angle=8, opacity=0.55)


def wing_paths(scale):
    """Right-hand wings relative to the body's centre; the left ones are their mirror image."""
    s = scale
    upper = (f"M{f(8 * s)} {f(-20 * s)} C{f(60 * s)} {f(-150 * s)} {f(220 * s)} {f(-230 * s)} {f(290 * s)} "
             f"{f(-170 * s)} C{f(340 * s)} {f(-120 * s)} {f(300 * s)} {f(-10 * s)} {f(170 * s)} {f(20 * s)} "
             f"C{f(100 * s)} {f(36 * s)} {f(40 * s)} {f(30 * s)} {f(8 * s)} {f(10 * s)} Z")
    lower = (f"M{f(8 * s)} {f(14 * s)} C{f(80 * s)} {f(10 * s)} {f(220 * s)} {f(30 * s)} {f(220 * s)} "
             f"{f(110 * s)} C{f(220 * s)} {f(190 * s)} {f(100 * s)} {f(210 * s)} {f(50 * s)} {f(160 * s)} "
             f"C{f(20 * s)} {f(130 * s)} {f(6 * s)} {f(70 * s)} {f(8 * s)} {f(14 * s)} Z")
    return upper, lower


def butterfly(doc, x, y, scale, damp=False, tilt=0):
    upper, lower = wing_paths(scale)
    if damp:
        up_fill = doc.lin("lavender", "#EDE6FA", "light")
        low_fill = up_fill
    else:
        up_fill = doc.lin("lavender", "light", "deep")
        low_fill = doc.lin("lavender", "base", "deep")
    for side in (-1, 1):
        t = f'transform="translate({f(x)} {f(y)}) rotate({f(side * tilt)}) scale({side} 1)"'
        doc.add(f'<path d="{lower}" fill="{low_fill}" {stroke("lavender")} {t}/>')
        doc.add(f'<path d="{upper}" fill="{up_fill}" {stroke("lavender")} {t}/>')
        if not damp:
            s = scale
            doc.add(f'<circle cx="{f(230 * s)}" cy="{f(-140 * s)}" r="{f(34 * s)}" fill="#FFFFFF" '
                    f'opacity="0.85" {t}/>')
            doc.add(f'<circle cx="{f(175 * s)}" cy="{f(-70 * s)}" r="{f(20 * s)}" fill="{PAL["butter"][0]}" '
                    f'{stroke("butter", 8)} {t}/>')
            doc.add(f'<circle cx="{f(150 * s)}" cy="{f(120 * s)}" r="{f(26 * s)}" fill="{ROSY}" '
                    f'{stroke("coral", 8)} {t}/>')
            doc.add(f'<path d="M{f(40 * s)} {f(-30 * s)} Q{f(120 * s)} {f(-110 * s)} {f(200 * s)} {f(-150 * s)}" '
                    f'fill="none" stroke="{PAL["lavender"][3]}" stroke-width="8" stroke-linecap="round" '
                    f'opacity="0.4" {t}/>')
    # body, head and antennae
    s = scale
    doc.add(f'<ellipse cx="{f(x)}" cy="{f(y + 50 * s)}" rx="{f(26 * s)}" ry="{f(110 * s)}" '
            f'fill="{doc.lin("lavender", "deep", "outline")}" {stroke("#4E3F7E", W * max(0.7, s))}/>')
    hy = y - 80 * s
    for side in (-1, 1):
        doc.add(f'<path d="M{f(x + side * 14 * s)} {f(hy - 30 * s)} Q{f(x + side * 40 * s)} {f(hy - 110 * s)} '
                f'{f(x + side * 92 * s)} {f(hy - 128 * s)}" fill="none" stroke="#4E3F7E" '
                f'stroke-width="{f(10 * max(1, s))}" stroke-linecap="round"/>')
        doc.add(f'<circle cx="{f(x + side * 92 * s)}" cy="{f(hy - 128 * s)}" r="{f(16 * s)}" '
                f'fill="{PAL["butter"][1]}" {stroke("#4E3F7E", 7)}/>')
    doc.add(f'<circle cx="{f(x)}" cy="{f(hy)}" r="{f(50 * s)}" fill="{doc.rad("lavender", "base", "deep")}" '
            f'{stroke("#4E3F7E", W * max(0.7, s))}/>')
    for side in (-1, 1):
        ex = x + side * 19 * s
        doc.add(f'<ellipse cx="{f(ex)}" cy="{f(hy - 6 * s)}" rx="{f(9 * s)}" ry="{f(11 * s)}" fill="{PLUM}"/>')
        doc.add(f'<circle cx="{f(ex - 3 * s)}" cy="{f(hy - 10 * s)}" r="{f(3.5 * s)}" fill="#FFFFFF"/>')
        doc.add(f'<ellipse cx="{f(x + side * 32 * s)}" cy="{f(hy + 14 * s)}" rx="{f(9 * s)}" ry="{f(5.5 * s)}" '
                f'fill="{ROSY}"/>')
    doc.add(f'<path d="M{f(x - 12 * s)} {f(hy + 18 * s)} Q{f(x)} {f(hy + 28 * s)} {f(x + 12 * s)} '
            f'{f(hy + 18 * s)}" fill="none" stroke="{PLUM}" stroke-width="{f(6 * max(1, s))}" '
            f'stroke-linecap="round"/>')


def stage(n):
    doc = Doc(f"butterfly, stage {n} of 7")
    if n == 1:
        big_leaf(doc)
        tiny_egg(doc, 520, LEAF_Y - 52)
    elif n == 2:
        big_leaf(doc)
        tiny_egg(doc, 650, LEAF_Y - 38, broken=True)
        caterpillar(doc, 480, LEAF_Y - 40, 3, 27)
    elif n == 3:
        big_leaf(doc, bites=[(726, LEAF_Y - 52, 40)])
        caterpillar(doc, 468, LEAF_Y - 50, 4, 34, lift=8)
    elif n == 4:
        big_leaf(doc, bites=[(716, LEAF_Y - 56, 46), (640, LEAF_Y - 106, 40), (300, LEAF_Y - 70, 36)])
        caterpillar(doc, 478, LEAF_Y - 66, 6, 42, lift=26)
    elif n == 5:
        # one shadow from the stem's foot to under the chrysalis
        doc.shadow(390, GROUND_Y, 220, 28)
        twig(doc)
        chrysalis(doc, 500, 340, 300)
    elif n == 6:
        doc.shadow(420, GROUND_Y, 250, 30)
        twig(doc)
        chrysalis(doc, 360, 334, 260, empty=True)
        butterfly(doc, 560, 480, 0.6, damp=True, tilt=14)
    else:
        # It flies: a smaller, fainter shadow far below says it hovers.
        doc.shadow(500, 810, 170, 22, opacity=0.6)
        butterfly(doc, 500, 470, 1.0)
        doc.sparkle(220, 250, 40, angle=-8)
        doc.sparkle(790, 640, 30, angle=10)
        doc.sparkle(250, 700, 22)
        doc.dot_sparkle(800, 230, 10)
        doc.dot_sparkle(500, 170, 9)
    return doc


def build(root, write):
    return [write(root, "butterfly", n, stage(n)) for n in range(1, 8)]
