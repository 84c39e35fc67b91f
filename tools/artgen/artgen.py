#!/usr/bin/env python3
"""Writes the game's 2D pictures: kits, crests, currency, item, shoe, boost, pack and buff
icons, trophies and medals, bull's-eye targets, floating effect icons and the kick scene's
pictures (the enlarged ball, the aiming line, result ribbons, confetti, the crowd), all as SVG
files under assets/. Same bytes on every run.

    python3 tools/artgen/artgen.py            write every picture
    python3 tools/artgen/artgen.py --check    compare with the files on disk and check that
                                              every picture the tables name exists (a test)
    python3 tools/artgen/artgen.py --sheet SHEETER OUT.png
                                              render all pictures into one contact sheet
    python3 tools/artgen/artgen.py --png RENDERER
                                              also draw the desktop icon's PNG from its SVG"""

import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import appicon  # noqa: E402
import crestart  # noqa: E402
import honourart  # noqa: E402
import iconart  # noqa: E402
import kickart  # noqa: E402
import kitart  # noqa: E402
import tables  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
# Folders this generator owns entirely: a file in them that it does not make is stale.
OWNED = ("kits", "crests", "items", "buffs", "shop", "trophies", "bulleye", "effects", "rewards",
         "kick", "achievementicons")
# Single files it owns in shared folders.
CURRENCY = {"icons/coin": iconart.coin_icon, "icons/gem": iconart.gem_icon,
            "icons/energy": iconart.energy_icon, "icons/goal": iconart.goal_icon,
            "icons/assist": iconart.assist_icon, "icons/pass": iconart.pass_icon,
            "icons/dribble": iconart.dribble_icon, "icons/gift": iconart.gift_icon,
            "icons/shoes": iconart.shoes_icon}
# The icon of the desktop entry, and the size of the PNG drawn from it.
APP_ICON = "desktop/brevantis"
APP_ICON_PX = 256
# The floating effect icons are named by the shoes item whose effect they announce.
EFFECTS = {7: ("keeperLoseBall", "#35C8FF"), 13: ("defenderRescueMiss", "#FF5A5F")}
BULLSEYES = 6
# The lines of the match rewards, each with its badge.
REWARDS = ("goal", "assist", "salary", "win", "bullEye", "match", "pass", "dribble", "man")


def build(t, assets):
    """All pictures as {resource path without extension: SVG text}."""
    out = {}
    kits = {k["id"]: k for k in t["kits"]["club"] + t["kits"]["national"]}
    kits[0] = kitart.KEEPER
    for kid in sorted(kits):
        out["kits/%d" % kid] = kitart.kit_svg(kits[kid])
    for team in t["teams"]:
        # An unknown kit is reported by the check of referenced pictures; the crest still gets
        # drawn, in the keeper's colours.
        kit = kits.get(team["kit"], kitart.KEEPER)
        if team["id"] > 9999:
            nation = t["nations"].get(team["id"], {"name": team["name"], "flag": ""})
            flag_file = os.path.join(assets, "flags", nation["flag"] + ".svg")
            flag = open(flag_file, encoding="utf-8").read() if os.path.isfile(flag_file) else ""
            out["crests/%d" % team["id"]] = crestart.national_crest(
                {"id": team["id"], "name": nation["name"]}, kit, flag, nation["flag"])
        else:
            out["crests/%d" % team["id"]] = crestart.club_crest(team, kit)
    for path, make in CURRENCY.items():
        out[path] = make()
    for name in iconart.SHOE_FLAGS:
        out["buffs/" + name] = iconart.buff_icon(name)
        out["buffs/%sShop" % name] = iconart.shoe_shop_icon(name)
    for name in iconart.OTHER_FLAGS:
        out["buffs/" + name] = iconart.buff_icon(name)
        out["buffs/%sShop" % name] = iconart.tile_shop_icon(name)
    for shoe in t["shoes"]:
        effects = [f for f in iconart.SHOE_FLAGS if shoe[f]] or ["power"]
        out["shop/shoes/%d" % shoe["id"]] = iconart.shoes_item_icon(effects)
    by_unlock = {}
    for item in t["others"]:
        by_unlock.setdefault(tables.other_name(item), []).append(item["id"])
    for name, ids in by_unlock.items():
        for tier, oid in enumerate(ids, 1):
            out["shop/other/%d" % oid] = iconart.other_item_icon(name, tier if len(ids) > 1 else 0)
    for kind in ("coinBoost", "expBoost"):
        ids = sorted(b["id"] for b in t["boosts"] if (b["addSalary"] > 0) == (kind == "coinBoost"))
        for tier, bid in enumerate(ids, 1):
            draw = iconart.coin_boost_icon if kind == "coinBoost" else iconart.exp_boost_icon
            out["items/%s%d" % (kind, bid)] = draw(min(tier, 3))
    for i, cid in enumerate(t["coins"], 1):
        out["shop/coin/%d" % cid] = iconart.coin_pack_icon(i)
    for i, _ in enumerate(t["gems"], 1):
        out["shop/gem/%d" % i] = iconart.gem_pack_icon(i)
    for pid in t["packs"]:
        out["shop/pack/" + pid] = iconart.pack_icon()
    out["trophies/league"] = iconart.league_icon()
    for cup in t["cups"]:
        out["trophies/cup%d" % cup["id"]] = iconart.cup_icon(cup)
    for place in (1, 2, 3):
        out["trophies/medal%d" % place] = iconart.medal_icon(place)
    for name in iconart.CUP_MARKS:
        out["trophies/" + name] = iconart.cup_mark_icon(name)
    for i in range(1, BULLSEYES + 1):
        out["bulleye/%d" % i] = iconart.bullseye_icon(i)
    out["bulleye/hitRing"] = iconart.bullseye_hit_ring()
    for item_id, (symbol, colour) in EFFECTS.items():
        out["effects/%d" % item_id] = iconart.effect_icon(symbol, colour)
    for name in REWARDS:
        out["rewards/" + name] = iconart.reward_icon(name)
    out["rewards/video"] = iconart.video_icon()
    out.update(kickart.all_pictures())
    out.update(honourart.all_pictures())
    out[APP_ICON] = appicon.app_icon()
    return out


def forbidden(text):
    """Features the game's SVG reader lacks; the generator must never emit them."""
    outer = text.split("base64,")[0] if "base64," in text else text
    return [w for w in ("clip-path", "<filter", "<mask", "<style", "<clipPath") if w in outer]


def existing_owned(assets):
    found = set()
    for folder in OWNED:
        base = os.path.join(assets, folder)
        for dirpath, _, files in os.walk(base):
            for f in files:
                rel = os.path.relpath(os.path.join(dirpath, f), assets)
                found.add(os.path.splitext(rel)[0].replace(os.sep, "/"))
    return found


def picture_exists(assets, path, made):
    return path in made or any(os.path.isfile(os.path.join(assets, path + ext))
                               for ext in (".svg", ".png", ".jpg"))


def check(assets):
    t = tables.load(assets)
    made = build(t, assets)
    problems = []
    for path, text in sorted(made.items()):
        file = os.path.join(assets, path + ".svg")
        if not os.path.isfile(file):
            problems.append("missing %s.svg" % path)
        elif open(file, "rb").read() != text.encode("utf-8"):
            problems.append("differs from the generator: %s.svg" % path)
        bad = forbidden(text)
        if bad:
            problems.append("%s uses %s" % (path, ", ".join(bad)))
    for stale in sorted(existing_owned(assets) - set(made)):
        problems.append("not made by the generator: %s" % stale)
    for path, why in tables.referenced_pictures(t):
        if not picture_exists(assets, path, made) or not os.path.isfile(
                os.path.join(assets, path + ".svg")):
            problems.append("picture %s (%s) does not exist" % (path, why))
    return made, sorted(set(problems))


def write(assets):
    t = tables.load(assets)
    made = build(t, assets)
    for stale in existing_owned(assets) - set(made):
        os.remove(os.path.join(assets, stale + ".svg"))
    for path, text in made.items():
        file = os.path.join(assets, path + ".svg")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "wb") as f:
            f.write(text.encode("utf-8"))
    return made


def sheet(sheeter, out_png, made):
    """One grid of every picture, rendered by the same SVG reader the game uses."""
    order = sorted(made, key=lambda p: (OWNED.index(p.split("/")[0]) if p.split("/")[0] in OWNED
                                        else -1, p.split("/")[:-1],
                                        int(p.rsplit("/", 1)[-1]) if p.rsplit("/", 1)[-1].isdigit()
                                        else 0, p))
    os.makedirs(os.path.dirname(os.path.abspath(out_png)), exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([sheeter, out_png, "72", "30", ASSETS] + order, check=True, env=env)


def icon_png(renderer):
    """The desktop icon's PNG, drawn by the same SVG reader the game uses."""
    svg = os.path.join(ASSETS, APP_ICON + ".svg")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([renderer, svg, os.path.join(ASSETS, APP_ICON + ".png"), str(APP_ICON_PX)],
                   check=True, env=env)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--sheet", nargs=2, metavar=("SHEETER", "PNG"))
    parser.add_argument("--png", metavar="RENDERER")
    args = parser.parse_args()
    if args.check:
        made, problems = check(ASSETS)
        for p in problems[:60]:
            print("artgen: " + p)
        if problems:
            print("artgen: %d problems; run tools/artgen/artgen.py to remake the pictures"
                  % len(problems))
            return 1
        print("artgen: %d pictures match" % len(made))
        return 0
    made = write(ASSETS)
    size = sum(len(v.encode("utf-8")) for v in made.values())
    print("artgen: wrote %d pictures, %d bytes" % (len(made), size))
    if args.png:
        icon_png(args.png)
    if args.sheet:
        sheet(args.sheet[0], args.sheet[1], made)
    return 0


if __name__ == "__main__":
    sys.exit(main())
