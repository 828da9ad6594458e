"""Heart: a small pale heart that grows and fills with coral, stage by stage, until it is full,
glossy and twinkling. The dark set keeps every shape and retunes colours for dark grey."""

import math

from common import PAL, W, Doc, clip_below, f, gloss, pts_path, stroke

SIZES = [0.50, 0.57, 0.64, 0.71, 0.78, 0.85, 0.925, 1.0]
LEVELS = [0.0, 0.12, 0.25, 0.38, 0.52, 0.66, 0.82, 1.0]
CX, CY = 500, 470
TIP_GAP = 6  # from the tip down to the shadow's middle
SCALE = 16.5  # full heart is 528 wide, 480 tall


def heart_points(s, n=240):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((CX + s * x, CY + s * (y - 2.5)))
    return pts


def area(points):
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))) / 2


def level_for_area(points, top, bottom, frac):
    """The cut height at which the coloured part covers this share of the heart's area."""
    whole = area(points)
    lo, hi = top, bottom
    for _ in range(50):
        mid = (lo + hi) / 2
        if area(clip_below(points, mid)) > frac * whole:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def wavy(points, level, amp, waves):
    """Turns straight runs along the cut into a gentle wave so the colour looks liquid."""
    out = []
    surface = []
    n = len(points)
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        out.append(a)
        if abs(a[1] - level) < 1e-6 and abs(b[1] - level) < 1e-6 and abs(a[0] - b[0]) > 1:
            run = [a]
            steps = 40
            for k in range(1, steps):
                u = k / steps
                x = a[0] + u * (b[0] - a[0])
                y = level + amp * math.sin(waves * 2 * math.pi * u) * math.sin(math.pi * u)
                out.append((x, y))
                run.append((x, y))
            run.append(b)
            surface.append(run)
    return out, surface


def stage(n, dark):
    doc = Doc(f"heart, stage {n} of 8{' (dark background)' if dark else ''}")
    s = SCALE * SIZES[n - 1]
    level_frac = LEVELS[n - 1]
    outline = PAL["coral"][0] if dark else PAL["coral"][3]
    if dark:
        empty = doc.lin("coral", "#6B4650", "#4A3137")
        liquid = doc.lin("coral", "#FF9AAB", "#EC6F84")
        surface_col = "#FFC4CE"
    else:
        empty = doc.lin("coral", "#FFF4F5", "#FBDCE1")
        liquid = doc.lin("coral", "#F9949F", "#E2667B")
        surface_col = "#FFC2CC"
    shadow_w = 250 * SIZES[n - 1]
    # The shadow lies right under the tip, so a small heart stands on it rather than hanging
    # above a ground line drawn for the full one.
    doc.shadow(CX, CY + s * 14.5 + TIP_GAP, shadow_w, shadow_w * 0.14, dark)

    pts = heart_points(s)
    d = pts_path(pts)
    doc.add(f'<path d="{d}" fill="{empty}"/>')
    top = CY + s * (-12.0 - 2.5)
    bottom = CY + s * (17 - 2.5)
    if level_frac >= 1.0:
        doc.add(f'<path d="{d}" fill="{liquid}"/>')
    elif level_frac > 0:
        level = level_for_area(pts, top, bottom, level_frac)
        body, runs = wavy(clip_below(pts, level), level, s * 0.45, 1.5)
        doc.add(f'<path d="{pts_path(body)}" fill="{liquid}"/>')
        for run in runs:
            doc.add(f'<path d="{pts_path(run, closed=False)}" fill="none" stroke="{surface_col}" '
                    f'stroke-width="{f(W * 0.5)}" stroke-linecap="round" opacity="0.9"/>')
    doc.add(f'<path d="{d}" fill="none" {stroke(outline, W)}/>')
    # highlight on the upper-left lobe: a long soft stroke and a small dot
    gloss(doc, CX - s * 9.0, CY - s * 7.8, s * 3.6, s * 1.7, angle=-40,
          opacity=0.75 if level_frac >= 0.84 else 0.6)
    gloss(doc, CX - s * 4.6, CY - s * 10.3, s * 0.9, s * 0.9, angle=0,
          opacity=0.75 if level_frac >= 0.84 else 0.6)
    if n == 7:
        doc.sparkle(CX + 250, CY - 180, 30)
    if n == 8:
        doc.sparkle(CX + 255, CY - 230, 52)
        doc.sparkle(CX - 300, CY + 120, 36, angle=10)
        doc.sparkle(CX + 300, CY + 150, 28, angle=-8)
        doc.dot_sparkle(CX - 250, CY - 270, 12)
        doc.dot_sparkle(CX + 200, CY + 300, 10)
        # two tiny hearts rising from the full one
        for hx, hy, hs, rot in ((CX + 318, CY - 30, 2.1, 18), (CX - 312, CY - 160, 1.8, -16)):
            small = [(hx + (x - CX) * hs / s, hy + (y - CY) * hs / s) for x, y in heart_points(s, 80)]
            doc.add(f'<path d="{pts_path(small)}" fill="{liquid}" {stroke(outline, 10)} '
                    f'transform="rotate({rot} {hx} {hy})"/>')
    return doc


def build(root, write):
    files = []
    for n in range(1, 9):
        files.append(write(root, "heart", n, stage(n, False)))
        files.append(write(root, "heart_dark", n, stage(n, True)))
    return files
