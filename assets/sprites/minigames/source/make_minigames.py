"""Writes the minigames' pictures into assets/sprites/minigames/.

    python3 assets/sprites/minigames/source/make_minigames.py

The pictures share the Things' drawing helpers (assets/sprites/things/source/common.py): the
palette, gradients from the top left, outlines in a darker shade of each shape's own colour.

- heart/face_N.svg: the memory cards' eight faces, each a heart of its own colour with a mark
  of its own shape, so two faces differ in shape as well as in colour;
  heart/card_back.svg and heart/card_front.svg: a card face down and face up.
- butterfly/butterfly.svg: the player's butterfly, seen from above;
  butterfly/good_flower.svg: a round, open bloom to catch;
  butterfly/bad_flower.svg: a wilted, thorny one to avoid — spiky where the good one is round,
  murky where it is bright.
- butterfly/meadow.svg and kimon/meadow.svg: the grass along the bottom of each game.
- kimon/kimon.svg: the kimon itself, without the Thing's sparkles and shadow; kimon/shadow.svg:
  a soft round shadow, squashed flat under it in the scene; kimon/ball.svg: a ball.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "..", "things", "source"))

import butterfly as butterfly_art  # noqa: E402
import kimon as kimon_art  # noqa: E402
from common import PAL, PLUM, W, Doc, f, gloss, pts_path, stroke  # noqa: E402


def heart_points(cx, cy, s, n=160):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + s * x, cy + s * (y - 2.5)))
    return pts


def star_points(cx, cy, r_out, r_in, points=5, angle=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


WHITE_MARK = 'fill="#FFFFFF" opacity="0.92"'


def mark(doc, kind, cx, cy, colour):
    """The shape in the middle of a face heart."""
    out = PAL[colour][3]
    if kind == "star":
        doc.add(f'<path d="{pts_path(star_points(cx, cy, 120, 52))}" {WHITE_MARK} '
                f'stroke="#FFFFFF" stroke-width="18" stroke-linejoin="round"/>')
    elif kind == "dots":
        for dx, dy, r in ((-95, -30, 42), (70, -60, 34), (10, 75, 46)):
            doc.add(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="{r}" {WHITE_MARK}/>')
    elif kind == "ring":
        ring = heart_points(cx, cy + 10, 7.2)
        doc.add(f'<path d="{pts_path(ring)}" fill="none" stroke="#FFFFFF" stroke-width="30" '
                f'stroke-linejoin="round" opacity="0.92"/>')
    elif kind == "smile":
        for side in (-1, 1):
            doc.add(f'<ellipse cx="{f(cx + side * 62)}" cy="{f(cy - 30)}" rx="24" ry="30" fill="{PLUM}"/>')
            doc.add(f'<circle cx="{f(cx + side * 62 - 8)}" cy="{f(cy - 42)}" r="9" fill="#FFFFFF"/>')
        doc.add(f'<path d="M{f(cx - 60)} {f(cy + 40)} Q{f(cx)} {f(cy + 100)} {f(cx + 60)} {f(cy + 40)}" '
                f'fill="none" stroke="{PLUM}" stroke-width="20" stroke-linecap="round"/>')
    elif kind == "small-heart":
        doc.add(f'<path d="{pts_path(heart_points(cx, cy + 10, 6.0))}" {WHITE_MARK}/>')
    elif kind == "plus":
        doc.add(f'<path d="M{f(cx)} {f(cy - 95)} L{f(cx)} {f(cy + 95)} M{f(cx - 95)} {f(cy)} '
                f'L{f(cx + 95)} {f(cy)}" stroke="#FFFFFF" stroke-width="56" stroke-linecap="round" '
                f'opacity="0.92"/>')
    elif kind == "moon":
        # a crescent: a disc with a second disc of the heart's colour bitten out of it
        doc.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="100" fill="{PAL["butter"][1]}" '
                f'{stroke("butter", 12)}/>')
        doc.add(f'<circle cx="{f(cx + 52)}" cy="{f(cy - 34)}" r="84" fill="{PAL[colour][1]}"/>')
    elif kind == "stripes":
        for dy in (-70, 0, 70):
            half = 150 - abs(dy) * 0.6
            doc.add(f'<path d="M{f(cx - half)} {f(cy + dy)} L{f(cx + half)} {f(cy + dy)}" '
                    f'stroke="#FFFFFF" stroke-width="30" stroke-linecap="round" opacity="0.92"/>')
    del out


FACES = [
    ("coral", "small-heart"),
    ("lavender", "star"),
    ("mint", "dots"),
    ("sky", "ring"),
    ("butter", "smile"),
    ("orange", "plus"),
    ("plum", "moon"),
    ("leaf", "stripes"),
]


def face(colour, kind):
    doc = Doc(f"memory card face: {colour} heart, {kind}")
    cx, cy, s = 500, 520, 21.0
    pts = heart_points(cx, cy, s)
    outline = PAL[colour][3] if colour != "plum" else "#1E1A22"
    doc.add(f'<path d="{pts_path(pts)}" fill="{doc.lin(colour, "light", "deep")}" '
            f'{stroke(outline, W * 1.2)}/>')
    gloss(doc, cx - s * 9.0, cy - s * 7.8, s * 3.4, s * 1.6, angle=-40, opacity=0.6)
    mark(doc, kind, cx, cy + 10, colour)
    return doc


def rounded_card(w, h, r, fill, outline, width, extra=""):
    return (f'<rect x="{f(width / 2 + 6)}" y="{f(width / 2 + 6)}" width="{f(w - width - 12)}" '
            f'height="{f(h - width - 12)}" rx="{r}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="{width}" {extra}/>')


class CardDoc(Doc):
    """A card-shaped viewBox: 440 x 560, as the cards are drawn."""

    def render(self):
        out = super().render()
        return out.replace('viewBox="0 0 1000 1000" width="1000" height="1000"',
                           'viewBox="0 0 440 560" width="440" height="560"', 1)


def card_back():
    doc = CardDoc("memory card, face down")
    doc.add(f'<rect x="14" y="22" width="412" height="532" rx="44" fill="#3A3440" opacity="0.14"/>')
    doc.add(rounded_card(440, 548, 44, doc.lin("coral", "base", "deep"), PAL["coral"][3], 12))
    doc.add(f'<rect x="40" y="40" width="360" height="456" rx="26" fill="none" stroke="#FFFFFF" '
            f'stroke-width="8" opacity="0.7"/>')
    # a lattice of small hearts, one light row on one darker
    for row in range(5):
        for col in range(4 if row % 2 else 3):
            x = 220 + (col - (1.5 if row % 2 else 1)) * 96
            y = 268 + (row - 2) * 88
            op = 0.85 if (row + col) % 2 == 0 else 0.45
            doc.add(f'<path d="{pts_path(heart_points(x, y + 4, 1.7, 60))}" fill="#FFFFFF" '
                    f'opacity="{op}"/>')
    gloss(doc, 110, 90, 60, 18, angle=-25, opacity=0.35)
    return doc


def card_front():
    doc = CardDoc("memory card, face up")
    doc.add(f'<rect x="14" y="22" width="412" height="532" rx="44" fill="#3A3440" opacity="0.14"/>')
    doc.add(rounded_card(440, 548, 44, "#FFFFFF", PAL["white"][3], 10))
    doc.add(f'<rect x="34" y="34" width="372" height="468" rx="28" fill="{PAL["pink"][0]}" '
            f'opacity="0.35"/>')
    return doc


def flyer():
    doc = Doc("the butterfly minigame's butterfly")
    butterfly_art.butterfly(doc, 500, 520, 1.2)
    return doc


def petal_ring(doc, cx, cy, n, length, width, fill, outline, angle=0):
    for i in range(n):
        a = angle + 360 * i / n
        doc.add(f'<ellipse cx="{f(cx)}" cy="{f(cy - length)}" rx="{f(width)}" ry="{f(length * 0.62)}" '
                f'fill="{fill}" {stroke(outline, W)} transform="rotate({f(a)} {f(cx)} {f(cy)})"/>')


def good_flower():
    doc = Doc("a good flower: round, open, bright")
    cx, cy = 500, 470
    doc.glow(cx, cy, 380, "#FFF3C4", 0.55)
    petal_ring(doc, cx, cy, 8, 170, 92, doc.lin("pink", "light", "base"), "pink")
    petal_ring(doc, cx, cy, 8, 120, 62, doc.lin("coral", "light", "base"), "coral", angle=22.5)
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="100" fill="{doc.rad("butter", "light", "deep")}" '
            f'{stroke("butter", W)}/>')
    for dx, dy in ((-34, -26), (30, -34), (-8, 18), (40, 26), (-40, 36)):
        doc.add(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="11" fill="{PAL["butter"][3]}" opacity="0.6"/>')
    gloss(doc, cx - 40, cy - 48, 30, 14, angle=-30, opacity=0.7)
    doc.sparkle(cx + 300, cy - 280, 44)
    doc.sparkle(cx - 320, cy + 250, 30, angle=12)
    return doc


def bad_flower():
    doc = Doc("a bad flower: wilted, thorny, murky")
    cx, cy = 500, 470
    murky = ("#8C7A96", "#6E5A7A", "#554263", "#2E2236")
    # jagged petals: a spiky star, ragged and drooping
    pts = []
    n = 11
    for i in range(n * 2):
        a = math.radians(-90 + 180 * i / n)
        r = (300 + 30 * math.sin(i * 2.3)) if i % 2 == 0 else 150
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        y += max(0.0, (y - cy)) * 0.25  # the lower petals sag
        pts.append((x, y))
    doc.defs.append(
        f'<linearGradient id="murky" x1="20%" y1="0%" x2="80%" y2="100%">'
        f'<stop offset="0%" stop-color="{murky[0]}"/><stop offset="100%" stop-color="{murky[2]}"/>'
        f'</linearGradient>')
    # a pale rim first, so the dark shape reads on the dark grey too
    doc.add(f'<path d="{pts_path(pts)}" fill="none" stroke="#D9CCE0" stroke-width="{f(W * 2.6)}" '
            f'stroke-linejoin="round"/>')
    doc.add(f'<path d="{pts_path(pts)}" fill="url(#murky)" stroke="{murky[3]}" stroke-width="{W}" '
            f'stroke-linejoin="round"/>')
    # thorns round the middle
    thorns = []
    for i in range(9):
        a = math.radians(i * 40 + 10)
        thorns += [(cx + 125 * math.cos(a - 0.16), cy + 125 * math.sin(a - 0.16)),
                   (cx + 175 * math.cos(a), cy + 175 * math.sin(a)),
                   (cx + 125 * math.cos(a + 0.16), cy + 125 * math.sin(a + 0.16))]
    doc.add(f'<path d="{pts_path(thorns)}" fill="#3F4A2E" stroke="#22281A" stroke-width="10" '
            f'stroke-linejoin="round"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="118" fill="#5B6B3A" stroke="#2C3520" stroke-width="{W}"/>')
    # a frown of spots: a rotten middle
    for dx, dy, r in ((-40, -30, 20), (38, -22, 16), (0, 40, 24)):
        doc.add(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="#2C3520" opacity="0.8"/>')
    # a drip of goo under it
    doc.add(f'<path d="M{cx - 20} {cy + 110} Q{cx - 24} {cy + 190} {cx} {cy + 210} '
            f'Q{cx + 24} {cy + 190} {cx + 20} {cy + 110} Z" fill="#7A8A4A" stroke="#2C3520" '
            f'stroke-width="10" stroke-linejoin="round"/>')
    return doc


def kimon_figure():
    doc = kimon_art.stage(6)
    doc.comment = "the kimon minigame's kimon"
    # no ground shadow and no sparkles: the scene gives it a shadow of its own
    doc.body = doc.body[1:-4]
    return doc


def ball():
    doc = Doc("a ball to drop on the kimon")
    cx, cy, r = 500, 500, 330
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{doc.rad("butter", "light", "deep")}" '
            f'{stroke("butter", W * 2.2)}/>')
    doc.add(f'<path d="M{cx - r + 30} {cy - 60} Q{cx} {cy + 60} {cx + r - 30} {cy - 60}" fill="none" '
            f'stroke="{PAL["coral"][1]}" stroke-width="70" stroke-linecap="round"/>')
    gloss(doc, cx - 130, cy - 160, 90, 45, angle=-35, opacity=0.75)
    return doc


class WideDoc(Doc):
    """A strip 2000 x 300, as the meadows are drawn."""

    def render(self):
        out = super().render()
        return out.replace('viewBox="0 0 1000 1000" width="1000" height="1000"',
                           'viewBox="0 0 2000 300" width="2000" height="300"', 1)


def meadow(colour, flowers):
    """The ground along the bottom of a minigame: a grass strip with a soft, tufted top edge."""
    doc = WideDoc(f"a meadow strip, {colour}")
    top = 70
    pts = [(0, 300)]
    x = 0.0
    i = 0
    while x <= 2000:
        bump = 26 if i % 3 else 40
        pts.append((x, top + 30 - bump * abs(math.sin(i * 1.3 + 0.4))))
        x += 40
        i += 1
    pts += [(2000, top + 20), (2000, 300)]
    # light under the tufts, and the deep shade from half way down, so that the soil the scene
    # puts below the strip (that same deep shade) joins it without a seam
    doc.defs.append(
        f'<linearGradient id="meadow" x1="0%" y1="0%" x2="0%" y2="100%">'
        f'<stop offset="0%" stop-color="{PAL[colour][0]}"/>'
        f'<stop offset="55%" stop-color="{PAL[colour][2]}"/>'
        f'<stop offset="100%" stop-color="{PAL[colour][2]}"/></linearGradient>')
    fill = "url(#meadow)"
    doc.add(f'<path d="{pts_path(pts)}" fill="{fill}" stroke="{PAL[colour][3]}" stroke-width="14" '
            f'stroke-linejoin="round"/>')
    # a lighter band under the tufts, and a few blades
    doc.add(f'<path d="M0 {top + 60} L2000 {top + 60}" stroke="{PAL[colour][0]}" stroke-width="16" '
            f'stroke-linecap="round" opacity="0.6"/>')
    for bx in range(70, 2000, 230):
        doc.add(f'<path d="M{bx} {top + 110} Q{bx + 10} {top + 70} {bx + 26} {top + 52}" fill="none" '
                f'stroke="{PAL[colour][3]}" stroke-width="10" stroke-linecap="round" opacity="0.5"/>')
    for k, fx in enumerate(flowers):
        c = ["pink", "butter", "sky"][k % 3]
        fy = top + 110 + (k % 2) * 40
        for a in range(5):
            ang = math.radians(a * 72 - 90)
            doc.add(f'<circle cx="{f(fx + 18 * math.cos(ang))}" cy="{f(fy + 18 * math.sin(ang))}" '
                    f'r="14" fill="{PAL[c][0]}" stroke="{PAL[c][3]}" stroke-width="5"/>')
        doc.add(f'<circle cx="{fx}" cy="{fy}" r="9" fill="{PAL["butter"][1]}"/>')
    return doc


def shadow():
    doc = Doc("the soft shadow under the kimon")
    doc.shadow(500, 500, 480, 480)
    return doc


def write(relative, doc):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(doc.render())
    print(relative)


def main():
    for i, (colour, kind) in enumerate(FACES, start=1):
        write(f"heart/face_{i}.svg", face(colour, kind))
    write("heart/card_back.svg", card_back())
    write("heart/card_front.svg", card_front())
    write("butterfly/butterfly.svg", flyer())
    write("butterfly/good_flower.svg", good_flower())
    write("butterfly/bad_flower.svg", bad_flower())
    write("kimon/kimon.svg", kimon_figure())
    write("kimon/ball.svg", ball())
    write("kimon/shadow.svg", shadow())
    write("butterfly/meadow.svg", meadow("leaf", [260, 900, 1500]))
    write("kimon/meadow.svg", meadow("mint", [180, 760, 1380, 1820]))


if __name__ == "__main__":
    main()
