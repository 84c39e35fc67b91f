"""Every rule the shipped tables must keep, checked before anything is written. The game's
content test checks the same list through the game's own loaders; keep the two in step.

Each check appends a sentence to `problems`; an empty list means the world is sound."""

import re

import kits
import shop
import text_mails
import text_match
import text_news
import text_shop
from nations import FIRST_NATION_ID, local_texts

LANGS = ("en", "cn", "es", "pt", "it")
REQUIRED_CLUBS = (6, 45, 908)
REQUIRED_NATIONS = (10000, 10015, 10042)
CLUB_CUPS = {5: "top European", 6: "second European", 7: "South American"}
NATIONAL_ZONES = (0, 1, 2, 3)
START_YEAR = 2017
MIN_VARIANTS = 6
# (maxTeams, two legs, third-place match) -> cup rounds
CUP_FORMATS = {(32, 0, 1): 8, (32, 1, 0): 13, (16, 0, 1): 7, (16, 0, 0): 6}
MATCH_PLACEHOLDERS = {"#0#", "#1#", "#p#"}
NEWS_PLACEHOLDERS = {"#g#", "#ag#", "#tg0#", "#tg1#", "#a#", "#ao#", "#0#", "#1#", "#p#",
                     "#age#", "#r#", "#cw#", "#cg#", "#ucw#", "#ucg#", "#cd#", "#o#"}
NEWS_BEFORE_MATCH_FORBIDDEN = {"#g#", "#ag#", "#tg0#", "#tg1#", "#a#", "#ao#", "#1#"}
MAIL_TITLE_PLACEHOLDERS = {"#t#", "#c#", "#i#"}
MAIL_BODY_PLACEHOLDERS = MAIL_TITLE_PLACEHOLDERS | {"#p#", "#cup#", "#order#", "#nation#",
                                                    "#level#"}
PLACEHOLDER = re.compile(r"#[A-Za-z0-9]+#?")
# Shoes that other rules name: gift (6), daily default (1), daily stand-in (15), pack (12,
# 16, 17) with the effect the pack screen shows for them.
NAMED_SHOES = {1: None, 6: None, 15: None, 12: "defenceBoost", 16: "attackBoost",
               17: "superPower"}
BUFF_ORDER = ("canAim", "keeperLoseBall", "addCoinWhenWin", "extraTeammate", "moveFaster",
              "avoidBall", "defenceBoost", "attackBoost", "noEnergyLimit", "defenderRescueMiss",
              "kickBullEye", "dragTeammate", "superPower", "freeRewind", "manuSpin", "power",
              "dribble", "drop", "volly", "spin")


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


class Checker:
    def __init__(self):
        self.problems = []

    def need(self, ok, message):
        if not ok:
            self.problems.append(message)
        return ok


def check_leagues(c, world):
    leagues = {lg["index"]: lg for lg in world["leagues"]}
    nations = {n["id"] for n in world["nations"]}
    c.need(len(leagues) == len(world["leagues"]), "league indices repeat")
    for idx, lg in leagues.items():
        parts = idx.split("_")
        if not c.need(len(parts) == 2 and all(p.isdigit() for p in parts),
                      "league index %s is not nation_level" % idx):
            continue
        nation = int(parts[0])
        c.need(nation in nations, "league %s names no nation" % idx)
        n = lg["teamNum"]
        c.need(n >= 8 and n % 2 == 0, "league %s has %d teams (even, at least 8)" % (idx, n))
        c.need(n - 5 > 6, "league %s is too small for contract targets" % idx)
        rounds = lg["counterNum"] * (n - 1 if n % 2 == 0 else n)
        c.need(lg["totalRounds"] == rounds, "league %s totalRounds %d, should be %d"
               % (idx, lg["totalRounds"], rounds))
        d = lg["difficulty"]
        c.need(d in (1, 2, 3), "league %s difficulty %d" % (idx, d))
        if d == 3:
            c.need(lg["upLeagueIndex"] == idx and lg["upTeamNum"] == 0
                   and lg["downTeamNum"] != 0, "top league %s promotion settings" % idx)
        if d == 1:
            c.need(lg["downLeagueIndex"] == idx, "bottom league %s must relegate to itself" % idx)
        for key, other_count, own_count in (("upLeagueIndex", "downTeamNum", "upTeamNum"),
                                            ("downLeagueIndex", "upTeamNum", "downTeamNum")):
            other = lg[key]
            if other == idx:
                continue
            if not c.need(other in leagues and other.split("_")[0] == parts[0],
                          "league %s: %s %s is no league of its nation" % (idx, key, other)):
                continue
            c.need(leagues[other][other_count] == lg[own_count],
                   "league %s: %s does not match %s of %s" % (idx, own_count, other_count, other))
            back = "downLeagueIndex" if key == "upLeagueIndex" else "upLeagueIndex"
            c.need(leagues[other][back] == idx, "league %s and %s do not point at each other"
                   % (idx, other))
    return leagues


def check_teams(c, world, leagues):
    teams = world["clubs"] + world["national"]
    by_id = {t["id"]: t for t in teams}
    c.need(len(by_id) == len(teams), "team ids repeat")
    nations = {n["id"]: n for n in world["nations"]}
    per_league = {}
    for t in world["clubs"]:
        c.need(1 <= t["id"] <= 9999, "club id %d outside 1..9999" % t["id"])
        lg = leagues.get(t["leagueIndex"])
        if not c.need(lg is not None, "club %d starts in unknown league" % t["id"]):
            continue
        per_league.setdefault(t["leagueIndex"], []).append(t)
        c.need(1 <= t["needPlayerLevel"] <= 150, "club %d required level" % t["id"])
        c.need(1 <= t["kit"] <= 32, "club %d kit %d" % (t["id"], t["kit"]))
        c.need(t["group2018"] == 0, "club %d has a world cup group" % t["id"])
    for t in teams:
        c.need(20.0 <= t["ability"] <= 99.0, "team %d ability %s" % (t["id"], t["ability"]))
        c.need(0 <= t["star"] <= 10, "team %d stars" % t["id"])
        c.need(len(t["playersAttack"]) >= 2 and len(t["playersMiddle"]) >= 2,
               "team %d needs two attackers and two midfielders" % t["id"])
        for name in t["playersAttack"] + t["playersMiddle"] + [t["name"], t["nick"]]:
            c.need(name and "|" not in name and "#" not in name,
                   "team %d has a bad name %r" % (t["id"], name))
    for idx, lg in leagues.items():
        members = per_league.get(idx, [])
        c.need(len(members) == lg["teamNum"], "league %s starts with %d clubs, not %d"
               % (idx, len(members), lg["teamNum"]))
        orders = sorted(m["abilityOrder"] for m in members)
        c.need(orders == list(range(1, len(members) + 1)), "league %s abilityOrder" % idx)
        by_strength = sorted(members, key=lambda m: m["abilityOrder"])
        c.need(all(a["ability"] >= b["ability"] for a, b in zip(by_strength, by_strength[1:])),
               "league %s abilityOrder does not follow ability" % idx)
        c.need(len({m["nick"] for m in members}) == len(members), "league %s nicks repeat" % idx)
        if lg["difficulty"] == 1 or lg["upLeagueIndex"] == lg["downLeagueIndex"]:
            c.need(any(m["abilityOrder"] >= lg["teamNum"] // 2 for m in members),
                   "first-contract league %s lacks a weaker club" % idx)
    c.need(any(lg["difficulty"] == 1 or lg["upLeagueIndex"] == lg["downLeagueIndex"]
               for lg in leagues.values()), "no league offers a first contract")
    for t in world["national"]:
        c.need(t["id"] > 9999 and t["leagueIndex"] == str(t["id"]) and t["id"] in nations,
               "national team %d must carry its nation's id" % t["id"])
        c.need(101 <= t["kit"] <= 120, "national team %d kit" % t["id"])
    national_ids = {t["id"] for t in world["national"]}
    for nid in nations:
        c.need(nid in national_ids, "nation %d has no national team" % nid)
    for cid in REQUIRED_CLUBS:
        c.need(cid in by_id and cid <= 9999, "club %d must exist" % cid)
    for nid in REQUIRED_NATIONS:
        c.need(nid in nations and nid in national_ids, "nation %d must exist" % nid)
    groups = {}
    for t in world["national"]:
        if t["group2018"]:
            groups.setdefault(t["group2018"], []).append(t["id"])
    c.need(sorted(groups) == list(range(1, 9)) and all(len(v) == 4 for v in groups.values()),
           "the 2018 world cup needs 32 national teams, four in each of groups 1-8")
    c.need(any(t["star"] >= 9 for t in world["clubs"]), "no club has 9 stars or more")
    return by_id


def check_nations(c, world):
    ids = [n["id"] for n in world["nations"]]
    c.need(len(set(ids)) == len(ids), "nation ids repeat")
    c.need(min(ids) == FIRST_NATION_ID, "nation ids start at 10000")
    for n in world["nations"]:
        c.need(n["zone"] in (1, 2, 3, 4), "nation %d zone" % n["id"])
        c.need(n["flag"] and n["order"] >= 1, "nation %d needs a flag and an order" % n["id"])
    for key, texts in local_texts():
        for lang in LANGS:
            c.need(bool(texts.get(lang)), "nation name %s has no %s" % (key, lang))


def check_cups(c, world, leagues, by_id):
    cups = {cup["id"]: cup for cup in world["cups"]}
    c.need(len(cups) == len(world["cups"]), "cup ids repeat")
    zones = {}
    for n in world["nations"]:
        zones[n["zone"]] = zones.get(n["zone"], 0) + 1
    shortest = min(lg["totalRounds"] for lg in leagues.values())
    taken = {}
    club_weeks, national_weeks = set(), set()
    for cid, cup in cups.items():
        key = (cup["maxTeams"], cup["homeAway"], cup["third"])
        rounds = CUP_FORMATS.get(key)
        if not c.need(rounds is not None, "cup %d has an unsupported format %s" % (cid, key)):
            continue
        weeks = cup["weeks"]
        c.need(len(weeks) == rounds, "cup %d needs %d weeks" % (cid, rounds))
        c.need(all(a < b for a, b in zip(weeks, weeks[1:])), "cup %d weeks must increase" % cid)
        c.need(weeks[0] >= 1 and weeks[-1] <= shortest, "cup %d weeks outside the season" % cid)
        c.need(cup["gems"] > 0, "cup %d needs a gem award" % cid)
        (national_weeks if cup["national"] else club_weeks).update(weeks)
        if cup["national"]:
            count = len(world["nations"]) if cup["zone"] == 0 else zones.get(cup["zone"], 0)
            c.need(count >= cup["maxTeams"], "cup %d: zone %d has too few nations"
                   % (cid, cup["zone"]))
            continue
        places, singles, seen = 0, 0, set()
        for league, lo, hi in cup["teams"]:
            lg = leagues.get(league)
            if not c.need(lg is not None, "cup %d names unknown league %s" % (cid, league)):
                continue
            c.need(league not in seen, "cup %d lists league %s twice" % (cid, league))
            seen.add(league)
            c.need(1 <= lo <= hi <= lg["teamNum"], "cup %d range %d_%d" % (cid, lo, hi))
            places += hi - lo + 1
            singles += lo == hi
            for pos in range(lo, hi + 1):
                c.need((league, pos) not in taken, "%s place %d qualifies for cups %s and %d"
                       % (league, pos, taken.get((league, pos)), cid))
                taken[(league, pos)] = cid
        c.need(places >= cup["maxTeams"], "cup %d has %d places for %d teams"
               % (cid, places, cup["maxTeams"]))
        c.need(places - cup["maxTeams"] <= max(0, singles - 1),
               "cup %d: its surplus needs more single-place entries" % cid)
    c.need(not (club_weeks & national_weeks), "club and national cups share weeks")
    c.need(START_YEAR >= cups.get(1, {"startYear": 9999})["startYear"]
           and (START_YEAR - cups.get(1, {"startYear": 0})["startYear"])
           % max(1, cups.get(1, {"interval": 1})["interval"]) == 0, "cup 1 must run in 2017")
    for cid in CLUB_CUPS:
        c.need(cid in cups and not cups[cid]["national"], "cup %d must be a club cup" % cid)
    for zone in NATIONAL_ZONES:
        c.need(any(cup["national"] and cup["zone"] == zone for cup in cups.values()),
               "no national cup for zone %d" % zone)


def shop_text(c, key):
    texts = text_shop.TEXTS.get(key)
    if not c.need(texts is not None, "text %s is missing" % key):
        return None
    for lang in LANGS:
        c.need(bool(texts.get(lang)), "text %s has no %s" % (key, lang))
    return texts


def split_text(c, key):
    texts = shop_text(c, key)
    for lang, text in (texts or {}).items():
        c.need(text.count("|") == 1 and all(text.split("|")),
               "text %s (%s) needs name|description" % (key, lang))


def buff_name(flags):
    for name in BUFF_ORDER:
        if name in flags:
            return name
    return ""


def check_items(c):
    ids = [s[0] for s in shop.SHOES]
    c.need(len(set(ids)) == len(ids) and all(i < 100 for i in ids), "shoes ids")
    used = set()
    shoes = {s[0]: s for s in shop.SHOES}
    for sid, coins, gems, rounds, flags, _product in shop.SHOES:
        c.need(bool(flags) and set(flags) <= set(shop.SHOE_FLAGS), "shoes %d flags" % sid)
        c.need(rounds > 0, "shoes %d must be round-limited" % sid)
        c.need(coins > 0 or gems > 0, "shoes %d has no price" % sid)
        used.update(flags)
        split_text(c, "buff_" + buff_name(flags))
    c.need(used == set(shop.SHOE_FLAGS), "flags never used: %s"
           % sorted(set(shop.SHOE_FLAGS) - used))
    for sid, flag in NAMED_SHOES.items():
        if c.need(sid in shoes, "shoes %d must exist" % sid) and flag:
            c.need(buff_name(shoes[sid][4]) == flag, "shoes %d must be %s" % (sid, flag))
    boosts = {b[0]: b for b in shop.BOOSTS}
    kinds = {}
    for bid, coins, gems, rounds, exp, _free, salary, _g, _a, use in shop.BOOSTS:
        c.need(bid >= 100 and use != 0 and rounds > 0, "boost %d id, use type or rounds" % bid)
        c.need(coins > 0 or gems > 0, "boost %d has no price" % bid)
        coin = salary > 0
        c.need(kinds.setdefault(use, coin) == coin, "use type %d mixes agents and coaches" % use)
        c.need(coin or exp > 0, "coach %d gives no experience" % bid)
        shop_text(c, ("agent" if coin else "trainer") + str(bid))
    for bid in (200, 202):
        c.need(bid in boosts and boosts[bid][6] == 0, "experience boost %d must exist" % bid)
    c.need(any(b[6] > 0 for b in shop.BOOSTS), "no coin boost")
    for cid, num, gems, _hot in shop.COINS:
        c.need(num > 0 and gems > 0 and num >= 50 * gems, "coin pack %d" % cid)
    for oid, coins, gems, _p, _u, flags in shop.OTHER_ITEMS:
        c.need(oid != 0 and flags and set(flags) <= set(shop.OTHER_FLAGS), "other item %d" % oid)
        if coins or gems:
            c.need(flags[0] in ("energyRecoverFast", "cele1"), "item %d may not be sold" % oid)
    for key in ("buff_noAds", "buff_noEnergyLimit"):
        split_text(c, key)
    for key in ("gems", "wc_pack", "energyRevFastTitle", "energyRevFast", "cele1"):
        shop_text(c, key)
    coins_text = shop_text(c, "coinsadd_") or {}
    c.need(all("#0" in t for t in coins_text.values()), "coinsadd_ needs #0")


def check_kits(c):
    club = [k[0] for k in kits.CLUB_KITS]
    national = [k[0] for k in kits.NATIONAL_KITS]
    c.need(club == list(range(1, 33)), "club kits must be 1..32")
    c.need(national == list(range(101, 121)), "national kits must be 101..120")
    for row in kits.CLUB_KITS + kits.NATIONAL_KITS:
        c.need(row[2] in kits.PATTERNS, "kit %d pattern" % row[0])


# The kit screen's clash rules, in order: (kits that look alike, the opponent's kit instead).
# Before them the same kit is replaced by the first fallback (the second when mine is it).
CLUB_CLASHES = (({3, 4, 10, 16, 18, 20}, 14), ({1, 6, 9, 11, 14, 15, 17, 25, 27}, 8),
                ({2, 13}, 14), ({2, 9, 13}, 10), ({7, 16}, 8), ({12, 19, 22}, 14), ({3, 10}, 8),
                ({8, 29, 32}, 1))
NATIONAL_CLASHES = (({101, 106, 109, 114, 115, 117}, 108), ({102, 109, 111, 113, 120}, 114),
                    ({104, 110, 118}, 114), ({105, 108, 116}, 114), ({112, 119}, 114))


def worn_kit(mine, theirs, clashes, plain, plain_alt):
    if mine == theirs:
        theirs = plain_alt if mine == plain else plain
    for both, then in clashes:
        if mine in both and theirs in both:
            theirs = then
    return theirs


def check_kit_clashes(c):
    """Two kits of one family must never end up on the pitch together."""
    for rows, clashes, plain, alt in ((kits.CLUB_KITS, CLUB_CLASHES, 8, 14),
                                      (kits.NATIONAL_KITS, NATIONAL_CLASHES, 108, 114)):
        family = {row[0]: row[7] for row in rows}
        for mine in family:
            for theirs in family:
                worn = worn_kit(mine, theirs, clashes, plain, alt)
                c.need(family[worn] != family[mine], "kit %d against %d leaves %s on both sides"
                       % (mine, theirs, family[mine]))


def check_match_texts(c):
    c.need(len(text_match.CATEGORIES) == 28, "there must be 28 commentary categories")
    for lang in LANGS:
        table = text_match.LINES.get(lang, {})
        for cat in text_match.CATEGORIES:
            lines = table.get(cat, [])
            c.need(len(lines) >= MIN_VARIANTS and len(set(lines)) == len(lines),
                   "commentary %s/%s has %d distinct lines" % (lang, cat, len(set(lines))))
            for line in lines:
                c.need(placeholders(line) <= MATCH_PLACEHOLDERS and line.count("#") % 2 == 0,
                       "commentary %s/%s: bad placeholder in %r" % (lang, cat, line))


def check_news(c):
    expected = list(range(1, 30)) + [i for i in range(100, 126) if i != 121]
    c.need(text_news.IDS == expected and len(expected) == 54, "news ids")
    for nid in expected:
        sets = set()
        for lang in LANGS:
            text = text_news.NEWS.get(lang, {}).get(nid)
            if not c.need(bool(text), "news %d missing in %s" % (nid, lang)):
                continue
            found = placeholders(text)
            c.need(found <= NEWS_PLACEHOLDERS, "news %d (%s) placeholders %s" % (nid, lang, found))
            if nid == 1:
                c.need(not (found & NEWS_BEFORE_MATCH_FORBIDDEN), "news 1 uses match figures")
            sets.add(frozenset(found))
        c.need(len(sets) <= 1, "news %d placeholders differ between languages" % nid)


def check_mails(c):
    c.need(len(text_mails.TYPES) == 30 and set(text_mails.TYPES) == set(text_mails.MAILS),
           "mail types")
    for mtype in text_mails.TYPES:
        sets = set()
        for lang in LANGS:
            text = text_mails.MAILS.get(mtype, {}).get(lang, "")
            if not c.need(text.count("|") == 1, "mail %s (%s) needs title|body" % (mtype, lang)):
                continue
            title, body = text.split("|")
            c.need(bool(title) and bool(body), "mail %s (%s) empty part" % (mtype, lang))
            c.need(placeholders(title) <= MAIL_TITLE_PLACEHOLDERS, "mail %s title" % mtype)
            c.need(placeholders(body) <= MAIL_BODY_PLACEHOLDERS, "mail %s body" % mtype)
            allowed = text_mails.ALLOWED.get(mtype, set())
            c.need(placeholders(text) <= allowed | {"#t#", "#c#", "#p#"},
                   "mail %s (%s) uses a placeholder its type never fills" % (mtype, lang))
            sets.add(frozenset(placeholders(text)))
        c.need(len(sets) <= 1, "mail %s placeholders differ between languages" % mtype)


def check(world):
    c = Checker()
    leagues = check_leagues(c, world)
    by_id = check_teams(c, world, leagues)
    check_nations(c, world)
    check_cups(c, world, leagues, by_id)
    check_items(c)
    check_kits(c)
    check_kit_clashes(c)
    check_match_texts(c)
    check_news(c)
    check_mails(c)
    return c.problems


def summary(world, files):
    size = sum(len(v) for v in files.values())
    nations_with_leagues = len({lg["index"].split("_")[0] for lg in world["leagues"]})
    return ("worldgen: %d nations (%d with leagues), %d leagues, %d clubs, %d national teams, "
            "%d cups, %d files, %d bytes" % (
                len(world["nations"]), nations_with_leagues, len(world["leagues"]),
                len(world["clubs"]), len(world["national"]), len(world["cups"]), len(files),
                size))
