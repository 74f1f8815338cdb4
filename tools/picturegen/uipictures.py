#!/usr/bin/python3
"""Draws the interface pictures (content/resources/<name>.png) for every sprite name the game's
content uses: the names the checker lists (tablecheck --sprite-names: the sprites of the scenes
and window templates, and the names the windows build from the tables). Each kind has a look of
its own, drawn from vector shapes: a gold coin with its square hole for cash, a pearl, a fame
plate, a horse for rides, a robed figure for skins, a red lantern, goods by what they are, and
for each side button of the main HUD the sign of what it opens. Frames, panels, bars and buttons
are drawn light, since the window tints them by the image's colour.

Needs Debian's python3-pil (apt-get install python3-pil) and a built checker; the pictures are
committed, so the build never runs this. Run from the repository root after adding a sprite name:

    /usr/bin/python3 tools/picturegen/uipictures.py [build/default/tools/tablecheck]

Pictures of names that are not listed are left alone; the output depends only on this file and
the names (no randomness, no clock).
"""
import hashlib
import math
import pathlib
import subprocess
import sys

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "content" / "resources"
SIZE = 96          # every picture's size in pixels
SCALE = 4          # drawn this much larger, then reduced: smooth edges

GOLD, GOLD_DARK = (245, 196, 48), (176, 120, 20)
RED, RED_DARK = (214, 48, 40), (140, 24, 20)
WOOD, WOOD_DARK = (176, 112, 58), (110, 66, 30)
INK = (70, 40, 20)
WHITE = (255, 255, 255)
LIGHT = (236, 236, 236)


def hue(name, saturation=0.55, value=0.9):
    """A colour of its own for a name (the same name, the same colour)."""
    h = int(hashlib.sha1(name.encode()).hexdigest()[:8], 16) / 0xFFFFFFFF
    i, f = int(h * 6), h * 6 - int(h * 6)
    p, q, t = value * (1 - saturation), value * (1 - f * saturation), value * (1 - (1 - f) * saturation)
    r, g, b = [(value, t, p), (q, value, p), (p, value, t), (p, q, value), (t, p, value), (value, p, q)][i % 6]
    return int(r * 255), int(g * 255), int(b * 255)


def darker(colour, by=0.65):
    return tuple(int(c * by) for c in colour[:3])


class Pen:
    """Shapes in a 0..100 square, drawn at SCALE."""

    def __init__(self):
        self.image = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def at(*values):
        return [v * SIZE * SCALE / 100 for v in values]

    def circle(self, x, y, r, fill, outline=None, width=0):
        self.draw.ellipse(self.at(x - r, y - r, x + r, y + r), fill=fill, outline=outline,
                          width=int(width * SIZE * SCALE / 100))

    def ellipse(self, box, fill, outline=None, width=0):
        self.draw.ellipse(self.at(*box), fill=fill, outline=outline, width=int(width * SIZE * SCALE / 100))

    def rect(self, box, fill, radius=0, outline=None, width=0):
        self.draw.rounded_rectangle(self.at(*box), radius=radius * SIZE * SCALE / 100, fill=fill, outline=outline,
                                    width=int(width * SIZE * SCALE / 100))

    def poly(self, points, fill, outline=None):
        self.draw.polygon([tuple(self.at(x, y)) for x, y in points], fill=fill, outline=outline)

    def line(self, points, fill, width):
        self.draw.line([tuple(self.at(x, y)) for x, y in points], fill=fill, width=int(width * SIZE * SCALE / 100),
                       joint="curve")

    def save(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        self.image.resize((SIZE, SIZE), Image.LANCZOS).save(path, optimize=True)


# --- Currencies and rewards ------------------------------------------------------------------------

def coin(p, x=50, y=50, r=42, face=GOLD, rim=GOLD_DARK):
    """A round coin with its square hole."""
    p.circle(x, y, r, rim)
    p.circle(x, y, r * 0.86, face)
    p.circle(x, y, r * 0.62, None, outline=rim, width=r * 0.06)
    s = r * 0.22
    p.rect((x - s, y - s, x + s, y + s), rim)


def cash(p, name):
    hotel = name.replace("type1", "")[-1:]
    faces = {"1": (GOLD, GOLD_DARK), "2": ((230, 170, 60), (150, 96, 20)), "3": ((250, 214, 90), (190, 140, 30))}
    face, rim = faces.get(hotel, (GOLD, GOLD_DARK))
    if name.endswith("type1"):  # a small pile of coins (the pet's)
        for x, y in [(34, 64), (66, 64), (50, 38)]:
            coin(p, x, y, 26, face, rim)
        return
    coin(p, face=face, rim=rim)


def pearl(p):
    p.circle(50, 54, 36, (214, 208, 232))
    p.circle(50, 54, 30, (246, 242, 255))
    p.circle(38, 42, 10, WHITE)
    p.poly([(38, 14), (62, 14), (56, 24), (44, 24)], (120, 180, 220))  # the shell's lip


def fame_plate(p):
    """A hanging plaque of fame: a red board in a gold frame, on its cord."""
    p.line([(30, 22), (50, 6), (70, 22)], GOLD_DARK, 4)
    p.rect((14, 22, 86, 84), GOLD_DARK, radius=6)
    p.rect((20, 28, 80, 78), RED, radius=4)
    p.rect((40, 36, 60, 70), GOLD, radius=2)


def star(p, x=50, y=50, r=44, fill=GOLD, edge=GOLD_DARK):
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        points.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    p.poly(points, fill, edge)


def chest(p, body=WOOD, band=GOLD):
    p.rect((12, 40, 88, 86), body, radius=4)
    p.ellipse((12, 18, 88, 62), body)
    p.rect((12, 40, 88, 48), band)
    p.rect((44, 44, 56, 62), band, radius=2)


def gift(p, box=(220, 60, 60), ribbon=GOLD):
    p.rect((14, 38, 86, 88), box, radius=4)
    p.rect((8, 28, 92, 42), darker(box, 0.85), radius=3)
    p.rect((44, 28, 56, 88), ribbon)
    p.ellipse((26, 10, 50, 32), None, outline=ribbon, width=5)
    p.ellipse((50, 10, 74, 32), None, outline=ribbon, width=5)


def no_ads(p):
    p.rect((14, 24, 86, 76), (90, 90, 100), radius=8)
    p.poly([(40, 36), (40, 64), (64, 50)], WHITE)
    p.line([(12, 88), (88, 12)], RED, 8)


def horse(p, coat, mane=INK):
    """A horse standing to the left: body, neck and head, legs, tail and mane."""
    p.ellipse((28, 40, 80, 66), coat)                                  # body
    p.poly([(36, 48), (22, 18), (32, 14), (48, 46)], coat)             # neck
    p.ellipse((10, 12, 34, 28), coat)                                  # head
    p.poly([(26, 12), (30, 4), (33, 13)], coat)                        # ear
    for x in (34, 44, 66, 74):
        p.rect((x, 58, x + 6, 90), coat, radius=2)                     # legs
        p.rect((x - 1, 86, x + 7, 92), mane, radius=1)                 # hooves
    p.line([(30, 14), (42, 40)], mane, 6)                              # mane
    p.line([(80, 48), (90, 70)], mane, 6)                              # tail
    p.circle(17, 18, 2, INK)                                            # eye


def figure(p, robe, hat=INK, skin=(244, 206, 170)):
    """A person in a robe: the character's skins."""
    p.poly([(50, 34), (18, 92), (82, 92)], robe)
    p.rect((44, 30, 56, 40), skin)
    p.circle(50, 22, 14, skin)
    p.ellipse((32, 4, 68, 20), hat)
    p.line([(30, 56), (70, 56)], darker(robe), 5)


def head(p, hair, skin=(244, 206, 170)):
    p.circle(50, 54, 34, skin)
    p.ellipse((14, 12, 86, 50), hair)
    p.circle(38, 58, 4, INK)
    p.circle(62, 58, 4, INK)
    p.line([(42, 74), (58, 74)], (180, 90, 80), 3)


def lantern(p, lit):
    body, cap = (RED, GOLD_DARK) if lit else ((150, 150, 150), (100, 100, 100))
    p.line([(50, 2), (50, 14)], cap, 3)
    p.rect((36, 12, 64, 20), cap, radius=2)
    p.ellipse((18, 16, 82, 84), body)
    for x in (34, 50, 66):
        p.line([(x, 20), (x, 80)], darker(body, 0.8), 2)
    p.rect((36, 80, 64, 88), cap, radius=2)
    p.line([(50, 88), (50, 98)], cap, 3)
    if lit:
        p.circle(50, 50, 10, (255, 200, 80))


def wall(p, name):
    """A wall decoration: a framed painting whose colours follow its number."""
    colour = hue(name, 0.45, 0.85)
    p.rect((6, 6, 94, 94), WOOD_DARK, radius=4)
    p.rect((12, 12, 88, 88), (250, 240, 214))
    p.poly([(12, 88), (40, 46), (58, 70), (72, 54), (88, 88)], colour)
    p.circle(70, 30, 8, hue(name + "sun", 0.6, 0.95))


def banner(p, name):
    p.rect((4, 18, 96, 82), RED_DARK, radius=6)
    p.rect((8, 22, 92, 78), RED, radius=4)
    for x in (28, 50, 72):
        coin(p, x, 50, 14)


def poster(p, name):
    p.rect((8, 4, 92, 96), GOLD_DARK, radius=4)
    p.rect((14, 10, 86, 90), (255, 236, 190))
    gift(p) if name.endswith("1") else star(p, 50, 50, 30)


def power(p, name):
    """The character's powers: a medallion of the power's colour."""
    colour = hue(name.split("_")[-1], 0.5, 0.85)
    if "unlock" in name:
        padlock(p, open_=name.endswith("1"))
        return
    if "bg" in name:
        p.rect((4, 4, 96, 96), darker(colour, 0.8), radius=12)
        p.rect((10, 10, 90, 90), colour, radius=10)
        return
    p.circle(50, 50, 44, GOLD_DARK)
    p.circle(50, 50, 38, colour)
    star(p, 50, 50, 24, WHITE, darker(colour))


def padlock(p, open_=False, body=GOLD, shackle=(150, 150, 160)):
    p.ellipse((28, 6, 72, 54), None, outline=shackle, width=8)
    if open_:
        p.rect((60, 26, 76, 44), (0, 0, 0, 0))
    p.rect((20, 40, 80, 92), body, radius=8)
    p.circle(50, 62, 7, INK)
    p.rect((47, 62, 53, 78), INK)


def task_button(p, name):
    colour = {"btn_go": (90, 180, 80), "btn_ing": (245, 190, 50), "btn_yet": (160, 160, 160)}[name.split("/")[-1]]
    p.rect((4, 22, 96, 78), darker(colour, 0.75), radius=14)
    p.rect((6, 22, 94, 72), colour, radius=12)


# --- Goods ---------------------------------------------------------------------------------------

def jar(p, colour, label=RED):
    p.ellipse((18, 24, 82, 94), colour)
    p.rect((34, 10, 66, 30), darker(colour), radius=4)
    p.rect((30, 6, 70, 14), WOOD, radius=3)
    p.rect((36, 48, 64, 72), label, radius=2)


def bowl(p, food):
    p.ellipse((18, 30, 82, 58), food)
    p.poly([(10, 46), (90, 46), (74, 84), (26, 84)], (236, 236, 240))
    p.line([(14, 52), (86, 52)], (70, 110, 190), 4)


def pill(p, colour):
    p.circle(50, 50, 34, colour)
    p.circle(40, 40, 10, WHITE)


def goods(p, name):
    item = name.split("/")[-1]
    looks = {
        "icon_jiu": lambda: jar(p, (150, 100, 60)),
        "icon_shui": lambda: p.poly([(50, 6), (80, 56), (70, 84), (50, 92), (30, 84), (20, 56)], (80, 160, 230)),
        "icon_fan": lambda: bowl(p, WHITE),
        "icon_milk": lambda: (p.rect((32, 24, 68, 92), LIGHT, radius=8), p.rect((40, 8, 60, 26), (120, 160, 220))),
        "icon_meat": lambda: (p.ellipse((14, 14, 70, 62), (190, 80, 50)), p.line([(60, 56), (86, 84)], LIGHT, 10)),
        "icon_rice": lambda: (p.ellipse((16, 30, 84, 94), (220, 200, 150)), p.rect((36, 14, 64, 32), WOOD, radius=4)),
        "Item_Chess": lambda: [p.rect((10 + 20 * (i % 4), 10 + 20 * (i // 4), 30 + 20 * (i % 4), 30 + 20 * (i // 4)),
                                      INK if (i + i // 4) % 2 else (240, 220, 180)) for i in range(16)],
        "Item_CowMeat": lambda: (p.ellipse((10, 24, 90, 76), (200, 70, 60)), p.ellipse((30, 36, 60, 56), LIGHT)),
        "Item_Firewood": lambda: [(p.rect((10, y, 90, y + 20), WOOD, radius=10), p.circle(82, y + 10, 8, (230, 190, 120)))
                                  for y in (22, 44, 66)],
        "Item_HotWaterBasin": lambda: (p.ellipse((8, 40, 92, 88), (180, 120, 60)), p.ellipse((16, 42, 84, 60), (120, 190, 230)),
                                       p.line([(40, 34), (44, 14)], LIGHT, 3), p.line([(58, 34), (62, 14)], LIGHT, 3)),
        "Item_MaAn": lambda: (p.ellipse((10, 30, 90, 70), WOOD), p.rect((40, 60, 60, 92), WOOD_DARK)),
        "Item_MaTouQin": lambda: (p.rect((40, 6, 56, 70), WOOD_DARK), p.rect((28, 60, 68, 94), WOOD, radius=6)),
        "Item_MiJi": lambda: (p.rect((18, 10, 82, 90), (60, 90, 150), radius=3), p.rect((30, 20, 50, 80), (250, 236, 200))),
        "Item_Quilt": lambda: (p.rect((8, 30, 92, 80), (220, 90, 120), radius=10), p.line([(8, 48), (92, 48)], WHITE, 4)),
        "Item_SheepSoup": lambda: bowl(p, (240, 230, 200)),
        "Item_SSZHWBase": lambda: (p.rect((14, 30, 86, 88), (150, 90, 170), radius=6), p.rect((8, 24, 92, 36), GOLD, radius=3)),
    }
    if item in looks:
        looks[item]()
    elif item in ("Item_DanYao", "Item_YuChanWan", "Item_JiuChuanHuanHunDan"):
        pill(p, hue(item, 0.6, 0.85))
    else:
        jar(p, hue(item, 0.5, 0.8))


# --- The main HUD's buttons and badges ------------------------------------------------------------

def round_face(p, colour):
    p.circle(50, 50, 48, darker(colour, 0.7))
    p.circle(50, 48, 44, colour)


def gear(p, colour=WHITE):
    for k in range(8):
        a = k * math.pi / 4
        p.line([(50 + 16 * math.cos(a), 50 + 16 * math.sin(a)), (50 + 32 * math.cos(a), 50 + 32 * math.sin(a))],
               colour, 10)
    p.circle(50, 50, 24, colour)
    p.circle(50, 50, 10, darker(colour, 0.5))


def flame(p, colour=(250, 120, 30)):
    p.poly([(50, 8), (76, 50), (70, 80), (50, 92), (30, 80), (24, 50), (40, 36)], colour)
    p.poly([(50, 40), (64, 66), (50, 84), (36, 66)], (255, 220, 90))


def paw(p, colour=INK):
    p.ellipse((28, 46, 72, 86), colour)
    for x, y in ((24, 34), (40, 20), (60, 20), (76, 34)):
        p.circle(x, y, 9, colour)


def runner(p, colour=INK):
    p.circle(58, 18, 10, colour)
    p.line([(54, 30), (44, 60)], colour, 9)
    p.line([(44, 60), (28, 86)], colour, 8)
    p.line([(44, 60), (64, 84)], colour, 8)
    p.line([(50, 40), (72, 52)], colour, 7)
    p.line([(50, 40), (30, 46)], colour, 7)
    p.rect((64, 44, 84, 62), WOOD, radius=3)  # the parcel


def scroll(p):
    p.rect((22, 14, 78, 86), (250, 236, 200), radius=4)
    p.rect((16, 8, 84, 18), WOOD, radius=5)
    p.rect((16, 82, 84, 92), WOOD, radius=5)
    for y in (32, 46, 60):
        p.line([(32, y), (68, y)], INK, 4)


def ticket(p):
    p.rect((10, 26, 90, 74), GOLD, radius=6)
    p.circle(10, 50, 8, (0, 0, 0, 0))
    p.circle(90, 50, 8, (0, 0, 0, 0))
    p.line([(64, 30), (64, 70)], GOLD_DARK, 3)
    star(p, 36, 50, 14, RED, RED_DARK)


def crown(p):
    p.poly([(12, 76), (18, 28), (36, 52), (50, 20), (64, 52), (82, 28), (88, 76)], GOLD, GOLD_DARK)
    p.rect((12, 72, 88, 86), GOLD_DARK, radius=3)
    p.circle(50, 60, 6, RED)


def folded_map(p):
    p.poly([(8, 20), (36, 12), (64, 20), (92, 12), (92, 82), (64, 90), (36, 82), (8, 90)], (240, 220, 170))
    p.line([(36, 12), (36, 82)], WOOD, 3)
    p.line([(64, 20), (64, 90)], WOOD, 3)
    p.line([(16, 70), (46, 44), (80, 60)], RED, 4)


def compass(p):
    p.circle(50, 50, 40, (240, 230, 200), outline=WOOD_DARK, width=6)
    p.poly([(50, 16), (58, 50), (42, 50)], RED)
    p.poly([(50, 84), (58, 50), (42, 50)], (90, 90, 110))


def house(p):
    p.poly([(6, 48), (50, 10), (94, 48)], RED_DARK)
    p.rect((18, 46, 82, 90), (240, 220, 180))
    p.rect((42, 60, 58, 90), WOOD)


def backpack(p):
    p.rect((20, 24, 80, 92), WOOD, radius=14)
    p.ellipse((34, 8, 66, 34), None, outline=WOOD_DARK, width=5)
    p.rect((30, 54, 70, 78), WOOD_DARK, radius=6)


def shop_bag(p):
    p.ellipse((14, 30, 86, 94), GOLD_DARK)
    p.ellipse((18, 34, 82, 90), GOLD)
    p.rect((38, 14, 62, 34), GOLD_DARK, radius=4)
    p.line([(34, 30), (66, 30)], RED, 5)
    coin(p, 50, 62, 14)


def hud_button(p, kind):
    faces = {"Shop": (226, 150, 40), "Task": (90, 150, 210), "PassCard": (150, 90, 200), "Vip": (220, 60, 60),
             "Map": (80, 170, 120), "CashGift": (240, 180, 40), "Person": (90, 130, 200), "ProgressBar": (200, 120, 60),
             "Compass": (70, 140, 170), "ChickenBlood": (220, 80, 50), "Pet": (150, 110, 80), "RunBrother": (100, 160, 90),
             "SurpriseGift": (230, 90, 140), "HighGift": (200, 60, 90), "Settings": (120, 120, 130),
             "Skip": (60, 60, 60), "SpecialTask": (240, 170, 40), "Add": (90, 180, 80), "Developer": (110, 110, 120),
             "Hotels": (180, 90, 60), "Knapsack": (150, 110, 70), "UseRide": (130, 100, 70), "Test": (100, 100, 110)}
    round_face(p, faces.get(kind, hue(kind)))
    signs = {
        "Shop": lambda: shop_bag(p), "Task": lambda: scroll(p), "PassCard": lambda: ticket(p), "Vip": lambda: crown(p),
        "Map": lambda: folded_map(p), "CashGift": lambda: (coin(p, 38, 58, 22), coin(p, 62, 42, 22)),
        "Person": lambda: figure(p, (70, 100, 170)), "ProgressBar": lambda: chest(p), "Compass": lambda: compass(p),
        "ChickenBlood": lambda: flame(p), "Pet": lambda: paw(p, WHITE), "RunBrother": lambda: runner(p, WHITE),
        "SurpriseGift": lambda: gift(p), "HighGift": lambda: (gift(p, (160, 60, 200)), star(p, 78, 20, 14)),
        "Settings": lambda: gear(p), "Skip": lambda: (p.poly([(20, 24), (50, 50), (20, 76)], WHITE),
                                                   p.poly([(50, 24), (80, 50), (50, 76)], WHITE)),
        "SpecialTask": lambda: (p.rect((44, 16, 56, 62), WHITE, radius=5), p.circle(50, 78, 7, WHITE)),
        "Add": lambda: (p.rect((22, 43, 78, 57), WHITE, radius=4), p.rect((43, 22, 57, 78), WHITE, radius=4)),
        "Developer": lambda: (p.line([(24, 76), (62, 38)], WHITE, 12), p.circle(66, 34, 16, WHITE),
                              p.circle(70, 30, 7, darker(faces["Developer"]))),
        "Hotels": lambda: house(p), "Knapsack": lambda: backpack(p), "UseRide": lambda: horse(p, (200, 150, 100)),
        "Test": lambda: (p.rect((22, 20, 78, 34), WHITE, radius=4), p.rect((43, 20, 57, 82), WHITE, radius=4)),
    }
    if kind in signs:
        signs[kind]()


def badge(p, kind):
    p.rect((2, 20, 98, 80), (60, 40, 20), radius=28)
    {"Ride": lambda: horse(p, (210, 160, 110)), "Pet": lambda: paw(p, GOLD),
     "ChickenBlood": lambda: flame(p)}.get(kind, lambda: star(p))()


# --- Frames, panels, bars and marks (drawn light: the window tints them) --------------------------

def panel(p, name):
    if name.endswith("/Mask") or name.endswith("Background") and "Loading" not in name and "Splash" not in name:
        p.rect((0, 0, 100, 100), WHITE)
        return
    p.rect((0, 0, 100, 100), (210, 210, 210), radius=10)
    p.rect((4, 4, 96, 96), WHITE, radius=8)


def bar(p):
    p.rect((0, 20, 100, 80), (200, 200, 200), radius=30)
    p.rect((3, 24, 97, 76), WHITE, radius=26)


def pill_button(p):
    p.rect((0, 6, 100, 94), (190, 190, 190), radius=18)
    p.rect((2, 6, 98, 86), WHITE, radius=16)
    p.rect((8, 12, 92, 34), (255, 255, 255, 140), radius=10)


def ribbon(p):
    p.poly([(0, 10), (100, 10), (86, 50), (100, 90), (0, 90), (14, 50)], WHITE)


def arrow_down(p, colour=(250, 200, 40)):
    p.poly([(30, 4), (70, 4), (70, 50), (92, 50), (50, 96), (8, 50), (30, 50)], colour, darker(colour))


def hand(p, skin=(250, 220, 190)):
    p.rect((34, 6, 52, 60), skin, radius=9)
    p.rect((26, 44, 80, 94), skin, radius=16)
    p.line([(52, 50), (52, 70)], darker(skin, 0.8), 3)


def splash_icon(p):
    p.rect((0, 0, 100, 100), (120, 40, 30), radius=18)
    house(p)


def scenery(p, name):
    """The loading and splash backdrops: sky over roofs."""
    p.rect((0, 0, 100, 100), (250, 230, 200))
    p.rect((0, 60, 100, 100), (190, 150, 110))
    for x in (10, 45, 80):
        p.poly([(x - 18, 64), (x, 48), (x + 18, 64)], RED_DARK)


def place_sign(p, name):
    item = name.split("/")[-1]
    if item == "LockedIcon":
        padlock(p)
    elif item == "PurchaseIcon":
        coin(p)
        p.rect((62, 62, 96, 74), (90, 180, 80), radius=3)
        p.rect((73, 51, 85, 85), (90, 180, 80), radius=3)
    elif item == "UpdateIcon":
        p.poly([(50, 6), (92, 50), (66, 50), (66, 94), (34, 94), (34, 50), (8, 50)], (90, 180, 80), (40, 120, 40))
    elif item in ("Canteen1", "Canteen2", "Merged"):
        bowl(p, {"Canteen1": (240, 200, 120), "Canteen2": (200, 90, 60), "Merged": (230, 150, 90)}[item])
    elif item == "FillBar":
        bar(p)
    else:
        p.circle(50, 50, 40, hue(item))


def draw(name):
    p = Pen()
    leaf = name.split("/")[-1]
    if name.startswith("UITexture/Money/"):
        if leaf.lower().startswith("cash"):
            cash(p, leaf)
        elif leaf == "Diamond":
            pearl(p)
        else:
            fame_plate(p)
    elif leaf == "IconPearl":
        pearl(p)
    elif leaf == "IconFamePlate":
        fame_plate(p)
    elif leaf == "IconStar":
        star(p)
    elif leaf in ("IconChest",):
        chest(p)
    elif leaf in ("IconHire", "IconAtWork"):
        runner(p, (90, 180, 80) if leaf == "IconHire" else GOLD)
    elif name == "UITexture/comIcon":
        gift(p)
    elif name == "UITexture/icon_noads":
        no_ads(p)
    elif "/ride/" in name:
        horse(p, hue(name, 0.45, 0.8))
    elif "/skin/" in name:
        figure(p, hue(name, 0.5, 0.8), darker(hue(name + "hat", 0.5, 0.6)))
    elif "/PersonPifu/head_" in name:
        head(p, darker(hue(name.replace("PersonPifu/head_", "skin/skin_") + "hat", 0.5, 0.6)))
    elif "/PersonPifu/headstyle_" in name:
        star(p, fill=(200, 120, 240), edge=(120, 60, 160))
    elif leaf == "hand":
        hand(p)
    elif leaf == "lock":
        padlock(p)
    elif "/PersonPower/line_" in name:
        p.rect((0, 38, 100, 62), hue(name, 0.4, 0.85), radius=10)
    elif "/PersonPower/" in name:
        power(p, leaf)
    elif "/wall/" in name:
        wall(p, name)
    elif "/Lantern/" in name:
        lantern(p, not leaf.startswith("lanternan"))
    elif "/jijin/" in name:
        banner(p, name)
    elif "/sign/" in name:
        chest(p, hue(name, 0.5, 0.75))
    elif "/shop/" in name:
        poster(p, leaf)
    elif leaf in ("btn_go", "btn_ing", "btn_yet"):
        task_button(p, name)
    elif leaf.startswith("icon_") or leaf.startswith("Item_"):
        goods(p, name)
    elif name.startswith("UI/Hud/Btn"):
        hud_button(p, leaf[3:])
    elif name.startswith("UI/Hud/Badge"):
        badge(p, leaf[5:])
    elif name.startswith("UI/AdsBox/"):
        kind = {"Money": "CashGift", "Ride": "UseRide"}.get(leaf, leaf)
        hud_button(p, kind)
    elif name == "UI/PopUp/BtnAds":
        pill_button(p)
        p.poly([(40, 26), (40, 62), (66, 44)], (90, 180, 80))
    elif name == "UI/PopUp/BtnClose":
        p.circle(50, 50, 46, (120, 120, 120))
        p.line([(30, 30), (70, 70)], WHITE, 12)
        p.line([(70, 30), (30, 70)], WHITE, 12)
    elif name == "UI/Splash/Icon":
        splash_icon(p)
    elif leaf == "Background" and ("Loading" in name or "Splash" in name):
        scenery(p, name)
    elif leaf in ("Arrow",):
        arrow_down(p)
    elif leaf == "Hand":
        hand(p)
    elif leaf in ("Ring",):
        p.circle(50, 50, 48, None, outline=WHITE, width=14)
    elif leaf in ("Knob", "RedDot"):
        p.circle(50, 50, 48, WHITE)
    elif leaf in ("VipFill", "Select"):
        p.circle(50, 50, 46, None, outline=WHITE, width=10)
    elif leaf in ("ButtonGreen", "ButtonGrey", "ButtonYellow", "BtnOk", "SwitchOn", "SwitchOff"):
        pill_button(p)
    elif leaf in ("Ribbon", "Discount"):
        ribbon(p)
    elif leaf in ("BarFill", "BarFrame", "Bar", "SliderBg", "SliderFill", "HintBar"):
        bar(p)
    elif "/" not in name or name.startswith("UI/Place/"):
        place_sign(p, name)
    else:
        panel(p, name)
    return p


def sprite_names(checker):
    listed = subprocess.run([checker, "--sprite-names", str(ROOT / "content" / "tables"),
                             str(ROOT / "content" / "scenes")], check=True, capture_output=True, text=True)
    return [line for line in listed.stdout.splitlines() if line]


def main():
    checker = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "default" / "tools" / "tablecheck")
    names = sprite_names(checker)
    for name in names:
        draw(name).save(RESOURCES / (name + ".png"))
    print("drew %d interface pictures under %s" % (len(names), RESOURCES.relative_to(ROOT)))


if __name__ == "__main__":
    main()
