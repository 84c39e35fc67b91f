#!/usr/bin/env python3
"""Draws the shirt picture of every kit (assets/clothes/<id>/body.png) from conf/kits.json.

The picture wraps the torso: u runs from the wearer's left side to his right across the front
(and the back alike), v from the collar down to the hem. Kit 0 is the goalkeeper's. Same bytes
every run; --check fails when the committed pictures differ from what it would draw.
"""
import json
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIZE = 32
KEEPER = {"id": 0, "pattern": "sleeves", "shirt": "#B6F23A", "second": "#1B1F24"}


def rgb(hexcolor):
    return tuple(int(hexcolor[i:i + 2], 16) for i in (1, 3, 5))


def second_at(pattern, x, y):
    """Whether pixel (x, y) shows the kit's second colour."""
    if pattern == "stripes":
        return (x // 4) % 2 == 1
    if pattern == "pinstripes":
        return x % 6 == 3
    if pattern == "hoops":
        return (y // 5) % 2 == 1
    if pattern == "halves":
        return x >= SIZE // 2
    if pattern == "quarters":
        return (x >= SIZE // 2) != (y >= SIZE // 2)
    if pattern == "sash":
        return abs((x - y) - 0) <= 4
    if pattern == "chevron":
        return 0 <= y - abs(x - SIZE // 2 + 0.5) * 0.6 - 6 < 5
    return False


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    head = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def picture(kit):
    shirt, second = rgb(kit["shirt"]), rgb(kit["second"])
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            collar = y < 2 and abs(x - SIZE // 2) < 5
            row.append(second if collar or second_at(kit["pattern"], x, y) else shirt)
        rows.append(row)
    return png(rows)


def main():
    kits = json.loads((ROOT / "assets/conf/kits.json").read_text())
    everything = [KEEPER] + kits["club"] + kits["national"]
    check = "--check" in sys.argv
    stale = []
    for kit in everything:
        path = ROOT / "assets/clothes" / str(kit["id"]) / "body.png"
        data = picture(kit)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    if stale:
        print("kit pictures out of date:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
