#!/usr/bin/env python3
"""Draws the achievement badges (256 x 256) next to this folder, one per family.

A badge is a round disc in the family's colour with an outline of its own hue, a soft shadow
under it and the light from the top left, carrying its glyph: the kind's own menu icon for
tapping (with ripples) and completing (inside a gold ring, with a star), a dot for dot records,
a calendar for streaks, the moon for the theme, an hourglass for long waits, and so on.

Run: python3 assets/sprites/achievements/source/badges.py  (rewrites the SVGs in place)
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir) + os.sep
ICONS = os.path.join(HERE, os.pardir, os.pardir, "ui") + os.sep
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'

PLUM = "#3A3440"
KINDS = {
    # kind: (light, main, outline)
    "heart": ("#FCD5DB", "#F7AEB9", "#C8586C"),
    "butterfly": ("#E2DAF4", "#C9BCEB", "#7B63B8"),
    "flower": ("#CFEFE5", "#A6DFCD", "#3F9C82"),
    "kimon": ("#CFE2F5", "#A9C9EE", "#4F7FB8"),
    "egg": ("#FCECC4", "#F8DC94", "#B3862A"),
    "cake": ("#FCE0E6", "#F5BFCB", "#C0667C"),
}


def lg(id, a, b):
    return (f'    <linearGradient id="{id}" x1="20%" y1="0%" x2="80%" y2="100%">'
            f'<stop offset="0%" stop-color="{a}"/><stop offset="100%" stop-color="{b}"/></linearGradient>\n')


SHADOW = ('    <radialGradient id="b-shadow" cx="50%" cy="50%" r="50%">'
          '<stop offset="0%" stop-color="#3A3440" stop-opacity="0.24"/>'
          '<stop offset="100%" stop-color="#3A3440" stop-opacity="0"/></radialGradient>\n')


def disc(light, main, outline, ring=False):
    """The badge's disc; with ring, a gold rim around it (the completed families)."""
    defs = SHADOW + lg("b-disc", light, main)
    body = '  <ellipse cx="128" cy="238" rx="84" ry="11" fill="url(#b-shadow)"/>\n'
    if ring:
        defs += lg("b-gold", "#FDE7A6", "#E8AF48")
        body += '  <circle cx="128" cy="124" r="112" fill="url(#b-gold)" stroke="#C08A2C" stroke-width="6"/>\n'
        body += f'  <circle cx="128" cy="124" r="90" fill="url(#b-disc)" stroke="{outline}" stroke-width="5"/>\n'
    else:
        body += f'  <circle cx="128" cy="124" r="108" fill="url(#b-disc)" stroke="{outline}" stroke-width="6"/>\n'
    body += ('  <ellipse cx="0" cy="0" rx="34" ry="16" fill="#FFFFFF" fill-opacity="0.5" '
             'transform="translate(78 58) rotate(-35)"/>\n')
    return defs, body


def kind_icon(kind, size, cx, cy):
    """The menu icon of a kind (512 x 512), its gradient ids made its own, placed at cx, cy."""
    text = open(ICONS + f"icon_{kind}.svg").read()
    defs = re.search(r"<defs>(.*?)</defs>", text, re.S)
    defs = defs.group(1) if defs else ""
    body = re.sub(r"<defs>.*?</defs>", "", text, flags=re.S)
    body = re.sub(r"^.*?<svg[^>]*>", "", body, flags=re.S).replace("</svg>", "")
    for old in set(re.findall(r'id="([^"]+)"', defs)):
        defs = defs.replace(f'id="{old}"', f'id="{kind}-{old}"')
        body = body.replace(f"url(#{old})", f"url(#{kind}-{old})")
    s = size / 512.0
    return defs, (f'  <g transform="translate({cx - size / 2:.1f} {cy - size / 2:.1f}) scale({s:.4f})">\n'
                  f'{body}  </g>\n')


def star(cx, cy, r, fill="#F6D06F", stroke="#C08A2C", width=5):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        points.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return (f'  <path d="M{" L".join(points)} Z" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>\n')


def write(name, defs, body):
    open(OUT + name + ".svg", "w").write(HEAD + "  <defs>\n" + defs + "  </defs>\n" + body + "</svg>\n")


# Tapping a kind: the kind on its pastel disc, with the ripples of a tap at its shoulder.
for kind, (light, main, outline) in KINDS.items():
    d, b = disc(light, main, outline)
    kd, kb = kind_icon(kind, 150, 120, 134)
    ripples = "".join(
        f'  <path d="M{168 + 12 * i} {52 - 4 * i} A{26 + 16 * i} {26 + 16 * i} 0 0 1 {206 + 16 * i} {92 + 10 * i}" '
        f'fill="none" stroke="{PLUM}" stroke-width="9" stroke-linecap="round" stroke-opacity="{0.8 - 0.25 * i:.2f}"/>\n'
        for i in range(2))
    tip = f'  <circle cx="186" cy="72" r="13" fill="#FFFFFF" stroke="{PLUM}" stroke-width="6"/>\n'
    write(f"tap_{kind}", d + kd, b + kb + ripples + tip)

# Completing a kind: the kind inside a gold ring, a star on the ring.
for kind, (light, main, outline) in KINDS.items():
    d, b = disc(light, main, outline, ring=True)
    kd, kb = kind_icon(kind, 136, 128, 128)
    write(f"complete_{kind}", d + kd, b + kb + star(198, 46, 30))

# The first start: a big gold star.
d, b = disc("#FDF1CF", "#F8DC94", "#B3862A")
write("first", d, b + star(128, 126, 70, width=7) +
      '  <path d="M104 102 L116 90" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="8" stroke-linecap="round"/>\n')

# The dark theme: a crescent moon and two small stars on a night-blue disc.
MOON = ('  <path d="M148 52 A70 70 0 1 0 196 150 A54 54 0 0 1 148 52 Z" fill="#F8DC94" '
        'stroke="#C08A2C" stroke-width="7" stroke-linejoin="round"/>\n')
d, b = disc("#6C62A0", "#40386E", "#2A2450")
write("moon", d, b + MOON + star(176, 70, 14, "#FFFFFF", "#C9C2D6", 3) + star(198, 110, 9, "#FFFFFF", "#C9C2D6", 3))

# The dark heart: a heart under the moon.
d, b = disc("#6C62A0", "#40386E", "#2A2450")
hd, hb = kind_icon("heart", 120, 134, 146)
small_moon = ('  <path d="M76 44 A34 34 0 1 0 100 96 A26 26 0 0 1 76 44 Z" fill="#F8DC94" '
              'stroke="#C08A2C" stroke-width="5" stroke-linejoin="round"/>\n')
write("dark_heart", d + hd, b + hb + small_moon)

# Resets: a round arrow, plum under white so it carries an outline.
ARROW = ('  <path d="M176 92 A56 56 0 1 0 184 140" fill="none" stroke="{o}" stroke-width="26" stroke-linecap="round"/>\n'
         '  <path d="M176 92 A56 56 0 1 0 184 140" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round"/>\n'
         '  <path d="M182 50 V96 H138 Z" fill="#FFFFFF" stroke="{o}" stroke-width="7" stroke-linejoin="round"/>\n')
d, b = disc("#CFEFE5", "#A6DFCD", "#3F9C82")
write("reset_all", d, b + ARROW.format(o="#3F9C82") + star(128, 128, 22, width=4))
d, b = disc("#FCD5DB", "#F7AEB9", "#C8586C")
hd, hb = kind_icon("heart", 64, 128, 130)
write("reset_thing", d + hd, b + ARROW.format(o="#C8586C") + hb)

# Long waits: an hourglass; a gold ring once the long wait is complete.
GLASS = ('  <rect x="82" y="44" width="92" height="16" rx="8" fill="#B7A4E3" stroke="#7B63B8" stroke-width="5"/>\n'
         '  <rect x="82" y="188" width="92" height="16" rx="8" fill="#B7A4E3" stroke="#7B63B8" stroke-width="5"/>\n'
         '  <path d="M94 60 C94 98 122 108 122 124 C122 140 94 150 94 188 H162 C162 150 134 140 134 124 '
         'C134 108 162 98 162 60 Z" fill="#FFFFFF" fill-opacity="0.85" stroke="#4F7FB8" stroke-width="6" stroke-linejoin="round"/>\n'
         '  <path d="M106 76 H150 C146 94 132 104 128 112 C124 104 110 94 106 76 Z" fill="#F6D06F"/>\n'
         '  <path d="M102 182 C106 160 120 152 128 150 C136 152 150 160 154 182 Z" fill="#F6D06F"/>\n')
d, b = disc("#CFE2F5", "#A9C9EE", "#4F7FB8")
write("wait", d, b + GLASS)
d, b = disc("#CFE2F5", "#A9C9EE", "#4F7FB8", ring=True)
write("wait_complete", d, b + '  <g transform="translate(128 124) scale(0.82) translate(-128 -124)">\n' + GLASS + '  </g>\n' + star(198, 46, 30))

# Dot records: three evolution dots, the middle one lit largest.
d, b = disc("#FCD5DB", "#F7AEB9", "#C8586C")
dots = ""
for cx, r in ((70, 22), (128, 34), (186, 22)):
    dots += (f'  <circle cx="{cx}" cy="126" r="{r}" fill="#F07A8C" stroke="#A8435A" stroke-width="6"/>\n'
             f'  <circle cx="{cx - r * 0.35:.1f}" cy="{126 - r * 0.35:.1f}" r="{r * 0.28:.1f}" fill="#FFFFFF" fill-opacity="0.8"/>\n')
write("dots", d, b + dots)

# Streaks: a calendar page with a row of ticks.
d, b = disc("#FDF1CF", "#F8DC94", "#B3862A")
cal = ('  <rect x="60" y="62" width="136" height="128" rx="18" fill="#FFFFFF" stroke="#4F7FB8" stroke-width="7"/>\n'
       '  <path d="M60 80 C60 70 68 62 78 62 H178 C188 62 196 70 196 80 V98 H60 Z" fill="#F07A8C" stroke="#4F7FB8" stroke-width="7" stroke-linejoin="round"/>\n'
       '  <rect x="88" y="46" width="14" height="34" rx="7" fill="#7FB3E6" stroke="#4F7FB8" stroke-width="5"/>\n'
       '  <rect x="154" y="46" width="14" height="34" rx="7" fill="#7FB3E6" stroke="#4F7FB8" stroke-width="5"/>\n')
for i, x in enumerate((84, 120, 156)):
    cal += f'  <path d="M{x} 140 L{x + 8} 150 L{x + 22} 128" fill="none" stroke="#3F9C82" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'
cal += '  <circle cx="96" cy="172" r="6" fill="#B7A4E3"/><circle cx="128" cy="172" r="6" fill="#B7A4E3"/><circle cx="160" cy="172" r="6" fill="#B7A4E3"/>\n'
write("streak", d, b + cal)

# Sharing: the share box with its arrow, plum under white.
d, b = disc("#CFEFE5", "#A6DFCD", "#3F9C82")
share = ''
for colour, width in (("#3F9C82", 26), ("#FFFFFF", 13)):
    share += (f'  <path d="M128 140 V54 M96 84 L128 52 L160 84" fill="none" stroke="{colour}" stroke-width="{width}" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n'
              f'  <path d="M100 108 H86 C80 108 76 112 76 118 V178 C76 184 80 188 86 188 H170 C176 188 180 184 180 178 '
              f'V118 C180 112 176 108 170 108 H156" fill="none" stroke="{colour}" stroke-width="{width}" '
              'stroke-linecap="round" stroke-linejoin="round"/>\n')
write("share", d, b + share)
