"""What the shipped tables ask for: their rows, and every picture path they lead the game to
(kits, flags, crests, item, shoe, boost, pack and buff icons)."""

import json
import os
import xml.etree.ElementTree as ET

from iconart import OTHER_FLAGS, SHOE_FLAGS


def rows(root, name, tag="item"):
    return ET.parse(os.path.join(root, "conf", "league", name + ".xml")).getroot().iter(tag)


def field(row, name, default=None):
    text = row.findtext(name)
    return default if text is None else text.strip()


def flag_set(row, name):
    try:
        return int(field(row, name, "0")) == 1
    except ValueError:
        return False


def load(root):
    kits = json.load(open(os.path.join(root, "conf", "kits.json"), encoding="utf-8"))
    nations = {int(field(n, "id")): {"name": field(n, "name"), "flag": field(n, "flag")}
               for n in rows(root, "nations", "Nation")}
    teams = [{"id": int(field(t, "id")), "name": field(t, "name"), "kit": int(field(t, "kit")),
              "star": int(field(t, "star", "0"))} for t in rows(root, "teams", "Team")]
    cups = [{"id": int(field(c, "id")), "national": field(c, "nationalMatch") == "1",
             "zone": int(field(c, "zone", "0"))} for c in rows(root, "cups", "cup")]
    shoes = [dict({f: flag_set(s, f) for f in SHOE_FLAGS}, id=int(field(s, "id")))
             for s in rows(root, "shoes")]
    boosts = [{"id": int(field(b, "id")), "addSalary": int(field(b, "addSalary", "0"))}
              for b in rows(root, "boost")]
    coins = [int(field(c, "id")) for c in rows(root, "coins")]
    gems = [field(g, "id") for g in rows(root, "gems")]
    others = [dict({f: flag_set(o, f) for f in OTHER_FLAGS}, id=int(field(o, "id")))
              for o in rows(root, "other_items")]
    packs = [field(p, "product_id") for p in rows(root, "pack_items")]
    return {"kits": kits, "nations": nations, "teams": teams, "cups": cups, "shoes": shoes,
            "boosts": boosts, "coins": coins, "gems": gems, "others": others, "packs": packs}


def buff_name(shoe):
    """The effect that names and pictures a pair of shoes: its first set flag."""
    return next((f for f in SHOE_FLAGS if shoe[f]), "")


def other_name(item):
    return next((f for f in OTHER_FLAGS if item[f]), "")


def boost_icon(boost):
    kind = "coinBoost" if boost["addSalary"] > 0 else "expBoost"
    return "items/%s%d" % (kind, boost["id"])


def referenced_pictures(t):
    """Every picture path the tables make the game look up, with the reason."""
    refs = []
    for team in t["teams"]:
        refs.append(("kits/%d" % team["kit"], "kit of team %d" % team["id"]))
        refs.append(("crests/%d" % team["id"], "crest of team %d" % team["id"]))
    for kit in range(1, 33):
        refs.append(("kits/%d" % kit, "league kit"))
    for kit in range(101, 121):
        refs.append(("kits/%d" % kit, "cup kit"))
    for nid, nation in sorted(t["nations"].items()):
        refs.append(("flags/" + nation["flag"], "flag of nation %d" % nid))
    for i, shoe in enumerate(t["shoes"]):
        name = buff_name(shoe)
        refs.append(("buffs/" + name, "shoes row %d" % (i + 1)))
        refs.append(("buffs/%sShop" % name, "shoes row %d in the shop" % (i + 1)))
        refs.append(("shop/shoes/%d" % shoe["id"], "shoes %d in the shop" % shoe["id"]))
    for boost in t["boosts"]:
        refs.append((boost_icon(boost), "boost %d" % boost["id"]))
    for cid in t["coins"]:
        refs.append(("shop/coin/%d" % cid, "coin pack %d" % cid))
    for i, item in enumerate(t["others"]):
        name = other_name(item)
        refs.append(("buffs/" + name, "other item row %d" % (i + 1)))
        refs.append(("buffs/%sShop" % name, "other item row %d in the shop" % (i + 1)))
        refs.append(("shop/other/%d" % item["id"], "other item %d in the shop" % item["id"]))
    for name in OTHER_FLAGS:
        refs.append(("buffs/" + name, "shop unlock"))
    return refs
