#!/usr/bin/env python3
"""Writes the hub's built-in pictures: currency and reward icons, wall decorations and the share pictures.

Each picture is a small flat PNG (a coloured square with a darker border), enough for the
headless game and the window build to name and show; run again to rewrite them.
    tools/hubcontent/make_pictures.py [content/resources]
"""
import pathlib
import struct
import sys
import zlib


def png(width, height, fill, border):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
            rows.extend(border if edge else fill)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def shade(rgb, factor):
    return tuple(int(c * factor) for c in rgb) + (255,)


ICONS = {
    "UITexture/Money/Cash1": (230, 190, 60),
    "UITexture/Money/Cash2": (220, 170, 50),
    "UITexture/Money/Cash3": (210, 150, 40),
    "UITexture/Money/Diamond": (110, 200, 240),
    "UITexture/Money/Gold": (240, 210, 90),
    "UITexture/icon_noads": (200, 70, 70),
    "UITexture/comIcon": (160, 160, 160),
}
ICONS.update({f"UITexture/skin/skin_{uid}": (120 + 15 * uid, 90, 160) for uid in range(1, 9)})
ICONS.update({f"UITexture/ride/ride_{ride}": (90, 140 + 12 * ride, 90) for ride in range(1, 8)})
# The wall decoration each hotel level unlocks (l_LevelUpConfig.UnlockWall).
ICONS.update({f"UITexture/wall/hotel{hotel}wall{wall}": (150 + 30 * hotel, 110 + 4 * wall, 80)
              for hotel in range(1, 4) for wall in range(1, 22)})
# The room-upgrade window's icon of each room style (the room interior's Icons), 0 as bought.
ICONS.update({f"UITexture/room/style{style}": (200 - 18 * style, 120 + 14 * style, 90 + 10 * style)
              for style in range(7)})
# The sign-in boxes (l_SignInConfig.SpriteName) and the daily tasks' button faces.
ICONS.update({f"UITexture/sign/box{n}": (170 + 20 * n, 110, 60) for n in range(1, 4)})
ICONS.update({"UITexture/btn_go": (90, 170, 90), "UITexture/btn_ing": (230, 180, 60), "UITexture/btn_yet": (150, 150, 150)})
SHARES = {f"Share/Share{n}": (200 - 10 * n, 120, 60 + 15 * n) for n in range(1, 11)}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content/resources")
    for pictures, size in ((ICONS, 64), (SHARES, 128)):
        for path, rgb in pictures.items():
            target = root / (path + ".png")
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(png(size, size, shade(rgb, 1.0), shade(rgb, 0.6)))


if __name__ == "__main__":
    main()
