#!/usr/bin/env python3
"""Draws the help screen's pictures (help_<n>.svg, 256 x 256) and the fade of its scroll edges
next to this folder.

One small picture per paragraph, in the Things' palette and manner: flat shapes with one or two
gradient shades, a darker outline of each shape's own hue, light from the top left, no text.
Each reads on the cream and on the dark grey, so the themes leave their colours alone.

Run: python3 assets/sprites/ui/source/help_pictures.py  (rewrites the files in place)
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir) + os.sep
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'

CORAL = ("#F9949F", "#E2667B", "#A8435A")
SKY = ("#B9D7F4", "#7FB3E6", "#3F6E9E")
MINT = ("#BDEBDD", "#7FD1B9", "#3C8C74")
BUTTER = ("#FCE7A6", "#F6D06F", "#B3862A")
LAVENDER = ("#D6C9F4", "#B7A4E3", "#6B5A9E")
WHITE = ("#FFFFFF", "#F1ECE6", "#B8AFA6")


def lg(id, hue):
    return (f'    <linearGradient id="{id}" x1="20%" y1="0%" x2="80%" y2="100%">'
            f'<stop offset="0%" stop-color="{hue[0]}"/><stop offset="100%" stop-color="{hue[1]}"/>'
            f'</linearGradient>\n')


def line(hue, width=7):
    return f'stroke="{hue[2]}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def gloss(cx, cy, rx, ry, angle=-35):
    return (f'  <ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="0.7" '
            f'transform="translate({cx} {cy}) rotate({angle})"/>\n')


def sparkle(cx, cy, r):
    q = r * 0.25
    return (f'  <path d="M{cx} {cy - r} Q{cx + q} {cy - q} {cx + r} {cy} Q{cx + q} {cy + q} {cx} {cy + r} '
            f'Q{cx - q} {cy + q} {cx - r} {cy} Q{cx - q} {cy - q} {cx} {cy - r} Z" fill="url(#butter)" '
            f'{line(BUTTER, 4)}/>\n')


def heart(cx, cy, s, fill="url(#coral)"):
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    d = (f"M{p(0, 1)} C{p(-0.55, 0.62)} {p(-1, 0.2)} {p(-1, -0.3)} C{p(-1, -0.7)} {p(-0.7, -0.95)} "
         f"{p(-0.42, -0.95)} C{p(-0.2, -0.95)} {p(-0.06, -0.82)} {p(0, -0.62)} C{p(0.06, -0.82)} "
         f"{p(0.2, -0.95)} {p(0.42, -0.95)} C{p(0.7, -0.95)} {p(1, -0.7)} {p(1, -0.3)} "
         f"C{p(1, 0.2)} {p(0.55, 0.62)} {p(0, 1)} Z")
    return f'  <path d="{d}" fill="{fill}" {line(CORAL, 6)}/>\n'


def write(name, defs, body):
    with open(OUT + name, "w") as out:
        out.write(HEAD + "  <defs>\n" + defs + "  </defs>\n" + body + "</svg>\n")


ALL = lg("coral", CORAL) + lg("sky", SKY) + lg("mint", MINT) + lg("butter", BUTTER) + \
    lg("lavender", LAVENDER) + lg("white", WHITE)

# 1. Pick a Thing and a wait: a calendar page with a heart on it.
write("help_1.svg", ALL,
      f'  <rect x="40" y="52" width="176" height="164" rx="28" fill="url(#white)" {line(WHITE)}/>\n'
      f'  <path d="M40 80 Q40 52 68 52 L188 52 Q216 52 216 80 L216 100 L40 100 Z" fill="url(#sky)" {line(SKY)}/>\n'
      f'  <rect x="78" y="30" width="18" height="46" rx="9" fill="url(#lavender)" {line(LAVENDER, 6)}/>\n'
      f'  <rect x="160" y="30" width="18" height="46" rx="9" fill="url(#lavender)" {line(LAVENDER, 6)}/>\n'
      + heart(128, 158, 40) + gloss(108, 144, 9, 5)
      + sparkle(196, 196, 16))

# 2. A dot a day, spent on Evolve: two lit dots and one still to come.
dots = ""
for i, x in enumerate((58, 128, 198)):
    if i < 2:
        dots += f'  <circle cx="{x}" cy="150" r="30" fill="url(#coral)" {line(CORAL, 6)}/>\n'
        dots += gloss(x - 10, 140, 9, 6)
    else:
        dots += (f'  <circle cx="{x}" cy="150" r="27" fill="#FFFFFF" fill-opacity="0.55" '
                 f'{line(CORAL, 6)} stroke-dasharray="10 9"/>\n')
write("help_2.svg", ALL,
      f'  <path d="M128 44 L156 80 L140 80 L140 104 L116 104 L116 80 L100 80 Z" fill="url(#mint)" {line(MINT, 6)}/>\n'
      + dots + sparkle(200, 72, 18) + sparkle(62, 88, 12))

# 3. The clock cannot be turned back: a clock face with an arrow going the wrong way, crossed.
write("help_3.svg", ALL,
      f'  <circle cx="128" cy="136" r="84" fill="url(#white)" {line(SKY, 9)}/>\n'
      f'  <circle cx="128" cy="136" r="70" fill="none" stroke="{SKY[1]}" stroke-width="4" opacity="0.5"/>\n'
      f'  <path d="M128 136 L128 88" {line(("", "", "#3A3440"), 10)}/>\n'
      f'  <path d="M128 136 L160 156" {line(("", "", "#3A3440"), 10)}/>\n'
      f'  <circle cx="128" cy="136" r="9" fill="{CORAL[1]}" {line(CORAL, 4)}/>\n'
      + gloss(92, 92, 16, 8)
      + f'  <path d="M70 44 Q38 62 34 100" fill="none" {line(CORAL, 10)}/>\n'
      f'  <path d="M20 86 L34 108 L52 88" fill="none" {line(CORAL, 10)}/>\n'
      f'  <circle cx="206" cy="62" r="26" fill="url(#coral)" {line(CORAL, 6)}/>\n'
      f'  <path d="M194 50 L218 74 M218 50 L194 74" {line(("", "", "#FFFFFF"), 8)}/>\n')

# 4. The menu: a card of choices, the chosen one ringed, and the theme's moon.
rows = ""
for i, (y, hue) in enumerate(((74, CORAL), (122, MINT), (170, SKY))):
    rows += f'  <rect x="56" y="{y}" width="136" height="34" rx="17" fill="#FFFFFF" {line(WHITE, 4)}/>\n'
    rows += f'  <circle cx="75" cy="{y + 17}" r="11" fill="url(#{["coral", "mint", "sky"][i]})" {line(hue, 3)}/>\n'
    rows += f'  <rect x="94" y="{y + 12}" width="{70 - 14 * i}" height="10" rx="5" fill="{WHITE[2]}"/>\n'
write("help_4.svg", ALL,
      f'  <rect x="36" y="40" width="176" height="190" rx="30" fill="url(#white)" {line(WHITE)}/>\n'
      + rows
      + f'  <rect x="52" y="70" width="144" height="42" rx="21" fill="none" stroke="{CORAL[1]}" stroke-width="6"/>\n'
      f'  <circle cx="206" cy="52" r="32" fill="url(#lavender)" {line(LAVENDER, 6)}/>\n'
      f'  <path d="M214 34 A22 22 0 1 0 224 66 A17 17 0 1 1 214 34 Z" fill="#FFFFFF" {line(LAVENDER, 4)}/>\n')

# 5. Tap to wiggle, a minigame, achievements: a wiggling heart beside a trophy.
write("help_5.svg", ALL,
      heart(100, 132, 62) + gloss(70, 108, 13, 7)
      + f'  <path d="M24 92 Q14 124 24 156" fill="none" {line(CORAL, 7)}/>\n'
      f'  <path d="M174 92 Q184 124 174 156" fill="none" {line(CORAL, 7)}/>\n'
      f'  <path d="M180 150 L236 150 L232 176 Q228 198 208 200 Q188 198 184 176 Z" fill="url(#butter)" {line(BUTTER, 6)}/>\n'
      f'  <rect x="201" y="198" width="14" height="18" fill="url(#butter)" {line(BUTTER, 5)}/>\n'
      f'  <rect x="188" y="214" width="40" height="14" rx="6" fill="url(#butter)" {line(BUTTER, 5)}/>\n'
      + sparkle(212, 118, 14) + sparkle(150, 40, 12))

# The fades over a scroll view's edges: their colour (the screen's, given by the game) full at
# the edge and nothing towards the text.
for name, (a, b) in (("edge_fade_top.svg", ("0%", "100%")), ("edge_fade_bottom.svg", ("100%", "0%"))):
    with open(OUT + name, "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64" '
                  'preserveAspectRatio="none">\n  <defs>\n'
                  f'    <linearGradient id="fade" x1="0%" y1="{a}" x2="0%" y2="{b}">'
                  '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
                  '<stop offset="45%" stop-color="#FFFFFF" stop-opacity="0.7"/>'
                  '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>\n'
                  '  </defs>\n  <rect x="0" y="0" width="64" height="64" fill="url(#fade)"/>\n</svg>\n')
