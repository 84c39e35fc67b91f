#!/usr/bin/env python3
"""Writes the shipped football world: every table under assets/conf/, the shop texts that
belong in the language table, the kit definitions and the flags. Same bytes on every run.

    python3 tools/worldgen/worldgen.py            write everything, then validate it
    python3 tools/worldgen/worldgen.py --check    validate and compare with the files on disk

The rules the tables must keep are in rules.py; a broken rule stops the run with a list of
what is wrong."""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import fixtures  # noqa: E402
import kits  # noqa: E402
import nations  # noqa: E402
import rules  # noqa: E402
import shop  # noqa: E402
import text_mails  # noqa: E402
import text_match  # noqa: E402
import text_news  # noqa: E402
import text_shop  # noqa: E402
from nations import DRAWN_FLAGS  # noqa: E402
from world import build_world  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FLAG_SOURCE = "/usr/share/iso-flags-svg/country-4x3"
# Table language codes in table order: "zh" is never offered to players but the mail table
# must hold it; it carries the simplified Chinese texts, like "cn".
LANG_CODES = ("zh", "en", "cn", "es", "pt", "it")

from xmlout import XmlWriter  # noqa: E402


def text_of(lang_texts, code):
    return lang_texts["cn" if code == "zh" else code]


def leagues_xml(world):
    w = XmlWriter("Leagues")
    for lg in world["leagues"]:
        w.record("league", [(k, lg[k]) for k in (
            "index", "name", "teamNum", "counterNum", "totalRounds", "difficulty",
            "upLeagueIndex", "downLeagueIndex", "upTeamNum", "downTeamNum")])
    return w.text()


def teams_xml(world):
    w = XmlWriter("Teams")
    for t in world["clubs"] + world["national"]:
        fields = [("id", t["id"]), ("name", t["name"]), ("nick", t["nick"]),
                  ("leagueIndex", t["leagueIndex"]), ("ability", float(t["ability"])),
                  ("abilityOrder", t["abilityOrder"]), ("star", t["star"]),
                  ("needPlayerLevel", t["needPlayerLevel"]), ("kit", t["kit"]),
                  ("playersAttack", "|".join(t["playersAttack"])),
                  ("playersMiddle", "|".join(t["playersMiddle"]))]
        if t["group2018"]:
            fields.append(("group2018", t["group2018"]))
        w.record("Team", fields)
    return w.text()


def nations_xml(world):
    w = XmlWriter("Nations")
    for n in world["nations"]:
        w.record("Nation", [(k, n[k]) for k in ("id", "name", "nick", "zone", "flag", "order")])
    return w.text()


def cups_xml(world):
    w = XmlWriter("Cups")
    for c in world["cups"]:
        fields = [("id", c["id"]), ("name", c["name"]), ("homeAwayRound", c["homeAway"]),
                  ("nationalMatch", c["national"]), ("startYear", c["startYear"]),
                  ("intervalYear", c["interval"]), ("difficulty", c["difficulty"]),
                  ("maxTeams", c["maxTeams"]), ("zone", c["zone"]), ("awardGems", c["gems"]),
                  ("have3rdMatch", c["third"])]
        if not c["national"]:
            fields.append(("teams", "|".join("%s#%d_%d" % e for e in c["teams"])))
        fields.append(("roundsArr", "|".join(str(x) for x in c["weeks"])))
        w.record("cup", fields)
    return w.text()


def encounters_xml(n):
    w = XmlWriter("Rounds")
    for pairs in fixtures.round_robin(n):
        w.record("R", [("t%d" % (i + 1), "%d#%d" % p) for i, p in enumerate(pairs)])
    return w.text()


def items_xml(rows):
    w = XmlWriter("Items")
    for fields in rows:
        w.record("item", fields)
    return w.text()


def shoes_rows():
    rows = []
    for sid, coins, gems, rounds, flags, product in shop.SHOES:
        fields = [("id", sid), ("coin", coins), ("gems", gems), ("rounds", rounds),
                  ("totalSeconds", 0.0), ("enabled", 1)]
        if product:
            fields.append(("productID", product))
        fields += [(f, 1) for f in shop.SHOE_FLAGS if f in flags]
        rows.append(fields)
    return rows


def boost_rows():
    keys = ("id", "coin", "gems", "rounds", "expBoost", "freeEnergyRound", "addSalary",
            "addGoalAward", "addAssistAward", "useType")
    return [list(zip(keys, row)) for row in shop.BOOSTS]


def coins_rows():
    return [[("id", i), ("num", n), ("gems", g), ("hot", h)] for i, n, g, h in shop.COINS]


def gems_rows():
    return [[("id", p), ("num", n)] for p, n in shop.GEMS]


def other_rows():
    rows = []
    for oid, coins, gems, product, unequip, flags in shop.OTHER_ITEMS:
        fields = [("id", oid), ("coin", coins), ("gems", gems), ("productID", product),
                  ("canUnEquip", unequip)]
        fields += [(f, 1) for f in shop.OTHER_FLAGS if f in flags]
        rows.append(fields)
    return rows


def match_lang_xml(code):
    table = text_of(text_match.LINES, code)
    w = XmlWriter("MatchLang")
    for element in text_match.CATEGORIES:
        w.open(element)
        for line in table[element]:
            w.leaf("lang", line)
        w.close(element)
    return w.text()


def news_xml(code):
    table = text_of(text_news.NEWS, code)
    w = XmlWriter("News")
    for nid in text_news.IDS:
        w.leaf("lang%d" % nid, table[nid], 1)
    return w.text()


def mails_xml():
    w = XmlWriter("Mails")
    for mtype in text_mails.TYPES:
        texts = text_mails.MAILS[mtype]
        w.record("mail", [("type", mtype)] + [(c, text_of(texts, c)) for c in LANG_CODES])
    return w.text()


# The shop texts and the nation names live in the UI text table among its hand-written
# entries, between these two lines; everything outside them is kept byte for byte.
LANG_TABLE = "lang/lang.xml"
BLOCK_BEGIN = ("  <!-- begin: shop texts and nation names written by tools/worldgen "
               "(text_shop.py, nations.py); edit them there -->")
BLOCK_END = "  <!-- end: texts written by tools/worldgen -->"
# The UI table's languages (the never-offered "zh" has no column there).
UI_LANG_CODES = ("en", "cn", "es", "pt", "it")
# Written by earlier versions; the texts are in the UI table now.
RETIRED_FILES = ("lang/lang-content.xml",)


def generated_lang_block():
    w = XmlWriter("Langs")
    w.lines = [BLOCK_BEGIN]
    entries = [(key, text_shop.TEXTS[key]) for key in text_shop.KEYS] + nations.local_texts()
    for key, texts in entries:
        w.record("lang", [("id", key)] + [(c, texts[c]) for c in UI_LANG_CODES])
    w.lines.append(BLOCK_END)
    return "\n".join(w.lines) + "\n"


def lang_table_xml(assets):
    """The UI text table as it is on disk with its generated block written afresh (added just
    before the closing </Langs> the first time)."""
    with open(os.path.join(assets, LANG_TABLE), encoding="utf-8") as f:
        current = f.read()
    begin, end = current.find(BLOCK_BEGIN), current.find(BLOCK_END)
    if begin >= 0 and end > begin:
        after = end + len(BLOCK_END) + 1  # with its line break
        return current[:begin] + generated_lang_block() + current[after:]
    if begin >= 0 or end >= 0:
        raise SystemExit("worldgen: %s has only one of the generated block's markers" % LANG_TABLE)
    close = current.rfind("</Langs>")
    if close < 0:
        raise SystemExit("worldgen: %s has no </Langs>" % LANG_TABLE)
    return current[:close] + generated_lang_block() + current[close:]


def kits_json():
    doc = {
        "club": [dict(zip(kits.FIELDS, row)) for row in kits.CLUB_KITS],
        "national": [dict(zip(kits.FIELDS, row)) for row in kits.NATIONAL_KITS],
    }
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def flag_files(world):
    out = {}
    for n in world["nations"]:
        name = n["flag"]
        if name in DRAWN_FLAGS:
            out[name] = DRAWN_FLAGS[name].encode("utf-8")
            continue
        path = os.path.join(FLAG_SOURCE, name + ".svg")
        if not os.path.exists(path):
            raise SystemExit("worldgen: flag %s missing; install the package iso-flags-svg" % path)
        with open(path, "rb") as f:
            out[name] = f.read()
    return out


def all_files(world, assets):
    files = {
        "conf/league/leagues.xml": leagues_xml(world),
        "conf/league/teams.xml": teams_xml(world),
        "conf/league/nations.xml": nations_xml(world),
        "conf/league/cups.xml": cups_xml(world),
        "conf/league/shoes.xml": items_xml(shoes_rows()),
        "conf/league/boost.xml": items_xml(boost_rows()),
        "conf/league/coins.xml": items_xml(coins_rows()),
        "conf/league/gems.xml": items_xml(gems_rows()),
        "conf/league/other_items.xml": items_xml(other_rows()),
        "conf/league/pack_items.xml": items_xml([[("product_id", p)] for p in shop.PACKS]),
        "conf/league/mails.xml": mails_xml(),
        "conf/kits.json": kits_json(),
        LANG_TABLE: lang_table_xml(assets),
    }
    for n in sorted({lg["teamNum"] for lg in world["leagues"]}):
        files["conf/league/encounters_%d.xml" % n] = encounters_xml(n)
    for code in LANG_CODES:
        files["conf/league/matchLang_%s.xml" % code] = match_lang_xml(code)
        files["conf/league/news_%s.xml" % code] = news_xml(code)
    out = {path: text.encode("utf-8") for path, text in files.items()}
    for name, data in flag_files(world).items():
        out["flags/%s.svg" % name] = data
    return out


def remove_stale_flags(assets, files):
    """Flags of nations that left the table would otherwise stay in the bundle."""
    folder = os.path.join(assets, "flags")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".svg") and "flags/" + name not in files:
            os.remove(os.path.join(folder, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="validate and compare with the files on disk; write nothing")
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    args = parser.parse_args()

    world = build_world()
    problems = rules.check(world)
    if problems:
        for p in problems:
            print("worldgen: rule broken: " + p, file=sys.stderr)
        return 1
    files = all_files(world, args.assets)
    stale = [rel for rel in RETIRED_FILES if os.path.exists(os.path.join(args.assets, rel))]
    for rel, data in sorted(files.items()):
        path = os.path.join(args.assets, rel)
        if args.check:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
    if not args.check:
        remove_stale_flags(args.assets, files)
        for rel in RETIRED_FILES:
            if os.path.exists(os.path.join(args.assets, rel)):
                os.remove(os.path.join(args.assets, rel))
    if args.check and stale:
        print("worldgen: out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    print(rules.summary(world, files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
