"""Builds the football world from the authored data: leagues, clubs, national teams, nations
and cups, as plain dictionaries that writers.py turns into tables.

How the climb is tuned. A player's level comes from match experience: about 3 + 10 per goal
+ 4 per assist + 2 per pass or dribble, times 1, 1.5 or 2 for league difficulty 1, 2 or 3.
An ordinary season is then worth roughly 1000 exp in a bottom division, 1800 in a middle one
and 2800 at the top, so a player reaches level 7-8 after season one, about 20 after four
seasons and 45-55 after twelve to fifteen. Offers come only from the player's difficulty and
the next one up, from clubs whose required level he has reached; the ten most demanding of
those are drawn. Required levels therefore rise from 1 in the bottom divisions, through 5-18 in
the middle ones, to 13-35 at the top of the smaller nations and 20-57 at the top of the big
five, where the 9- and 10-star clubs sit: the best clubs in the world come within reach in the
second half of a twenty-season career, earlier with experience boosts."""

from leagues import LEAGUE_NATIONS
from names import CULTURES, FAMILY_FIRST, REFUSED
from nations import FIRST_NATION_ID, GROUPS_2018, NATIONS, nation_id
from prng import Prng

CLUB_BLOCK = 100  # club ids of the n-th league nation are n * 100 + 1 onwards
ATTACKERS = 3
MIDFIELDERS = 3
COUNTER_NUM = 2
PROMOTED = 3


def star_of(ability):
    """Stars from 0 to 10: 45 gives none, every 5 points one more, 90 and above nine or ten."""
    return max(0, min(10, int(round((ability - 45.0) / 5.0))))


def town_names(pyramid, count, rng):
    refused = set(pyramid["refused"])
    combos = []
    for p in pyramid["prefixes"]:
        for s in pyramid["suffixes"]:
            town = p + s
            if p[-1] == s[0] and p[-1] not in "ln":
                continue  # "Ashhurst", "Kirkkirk": doubled letters look machine-made
            if town not in refused:
                combos.append(town)
    towns = list(pyramid["towns_extra"])
    for town in rng.shuffled(combos):
        if len(towns) >= count:
            break
        if town not in towns:
            towns.append(town)
    if len(towns) < count:
        raise SystemExit("worldgen: not enough towns for " + pyramid["nation"])
    return rng.shuffled(towns)[:count]


def person(culture, rng, taken):
    first, last = CULTURES[culture]
    for _ in range(200):
        f, l = rng.pick(first), rng.pick(last)
        name = (l + " " + f) if culture in FAMILY_FIRST else (f + " " + l)
        if name not in REFUSED and name not in taken:
            taken.add(name)
            return name
    raise SystemExit("worldgen: name list too short for " + culture)


def squad(culture, rng):
    taken = set()
    attackers = [person(culture, rng, taken) for _ in range(ATTACKERS)]
    middle = [person(culture, rng, taken) for _ in range(MIDFIELDERS)]
    return attackers, middle


MAX_NICK = 16  # the short name shows in tables and commentary
CONNECTORS = {"de", "del", "do", "da", "dos", "das", "sur", "am", "an", "des", "la", "le", "el"}


def short_town(town):
    """The first words (or hyphenated parts) of a long town name, within MAX_NICK."""
    for sep in (" ", "-"):
        parts = town.split(sep)
        while len(parts) > 1 and (len(sep.join(parts)) > MAX_NICK or parts[-1] in CONNECTORS):
            parts.pop()
        town = sep.join(parts)
    return town


def club_name(pyramid, town, rng):
    words = pyramid.get("words", [])
    full, short = rng.pick(pyramid["patterns"])
    word = rng.pick(words) if words else ""
    full = full.replace("{t}", town).replace("{n}", word)
    short = short.replace("{t}", town).replace("{n}", word)
    if len(short) > MAX_NICK:
        short = short_town(town)
    return full, short


def spread(top, bottom, n, rng):
    """n abilities from top to bottom with up to 1.2 points of noise, strongest first."""
    values = []
    for k in range(n):
        base = top - (top - bottom) * k / (n - 1)
        values.append(round(base + (rng.unit() * 2.4 - 1.2), 1))
    values[0] = max(values[0], top)
    return sorted((min(99.0, max(20.0, v)) for v in values), reverse=True)


def league_rows(nid, divisions):
    rows = []
    depth = len(divisions)
    for i, (name, teams, *_rest) in enumerate(divisions):
        level = i + 1
        index = "%d_%d" % (nid, level)
        up = "%d_%d" % (nid, level - 1) if level > 1 else index
        down = "%d_%d" % (nid, level + 1) if level < depth else index
        difficulty = 3 if level == 1 else (1 if level == depth else 2)
        rows.append({
            "index": index, "name": name, "teamNum": teams, "counterNum": COUNTER_NUM,
            "totalRounds": COUNTER_NUM * (teams - 1 if teams % 2 == 0 else teams),
            "difficulty": difficulty, "upLeagueIndex": up, "downLeagueIndex": down,
            "upTeamNum": 0 if level == 1 else PROMOTED,
            "downTeamNum": PROMOTED if level < depth else 0,
        })
    return rows


def build_clubs(block, nid, pyramid, culture, leagues, rng):
    clubs = []
    total = sum(d[1] for d in pyramid["divisions"])
    towns = town_names(pyramid, total, rng)
    used_short = set()
    next_id = block * CLUB_BLOCK + 1
    for league, (_, teams, a_top, a_bottom, l_top, l_bottom) in zip(leagues, pyramid["divisions"]):
        abilities = spread(a_top, a_bottom, teams, rng)
        order = rng.shuffled(range(teams))  # table order is not strength order
        for slot in range(teams):
            rank = order[slot]
            town = towns.pop()
            full, short = club_name(pyramid, town, rng)
            while short in used_short:
                full, short = club_name(pyramid, town, rng)
            used_short.add(short)
            attackers, middle = squad(culture, rng)
            t = rank / (teams - 1)
            ability = abilities[rank]
            clubs.append({
                "id": next_id, "name": full, "nick": short, "ability": ability,
                "abilityOrder": rank + 1, "star": star_of(ability),
                "needPlayerLevel": int(round(l_top - (l_top - l_bottom) * t)),
                "kit": 1 + rng.below(32), "leagueIndex": league["index"],
                "playersAttack": attackers, "playersMiddle": middle, "group2018": 0,
            })
            next_id += 1
    return clubs


def build_nations():
    order_of = {pyramid["nation"]: i + 1 for i, pyramid in enumerate(LEAGUE_NATIONS)}
    rest = sorted(n[0] for n in NATIONS if n[0] not in order_of)
    for i, name in enumerate(rest):
        order_of[name] = len(LEAGUE_NATIONS) + 1 + i
    rows = []
    for i, (name, flag, zone, _kit, _ability, _culture) in enumerate(NATIONS):
        rows.append({"id": FIRST_NATION_ID + i, "name": name, "nick": name, "zone": zone,
                     "flag": flag, "order": order_of[name]})
    return rows


def build_national_teams(rng):
    group_of = {}
    for group, names in GROUPS_2018.items():
        for name in names:
            group_of[name] = group
    ranked = sorted(range(len(NATIONS)), key=lambda i: (-NATIONS[i][4], i))
    rank_of = {i: r + 1 for r, i in enumerate(ranked)}
    teams = []
    for i, (name, _flag, _zone, kit, ability, culture) in enumerate(NATIONS):
        attackers, middle = squad(culture, rng)
        teams.append({
            "id": FIRST_NATION_ID + i, "name": name + " National Team", "nick": name,
            "ability": ability, "abilityOrder": rank_of[i], "star": star_of(ability),
            "needPlayerLevel": 1, "kit": kit, "leagueIndex": str(FIRST_NATION_ID + i),
            "playersAttack": attackers, "playersMiddle": middle,
            "group2018": group_of.get(name, 0),
        })
    return teams


def idx(nation, level):
    return "%d_%d" % (nation_id(nation), level)


def qualify(*entries):
    return [(idx(nation, 1), lo, hi) for nation, lo, hi in entries]


BIG_FOUR = ("England", "Spain", "Italy", "Germany")

# Cup weeks: club cups in odd weeks, national cups in even ones, so that a player's club and
# his national team never need him in the same week; all within the shortest season (30).
CUPS = [
    {"id": 1, "name": "European Nations Trophy", "national": 1, "zone": 1, "maxTeams": 16,
     "homeAway": 0, "third": 1, "startYear": 2017, "interval": 4, "difficulty": 4,
     "gems": 120, "weeks": [8, 10, 12, 14, 16, 18, 20]},
    {"id": 2, "name": "World Nations Cup", "national": 1, "zone": 0, "maxTeams": 32,
     "homeAway": 0, "third": 1, "startYear": 2018, "interval": 4, "difficulty": 5,
     "gems": 200, "weeks": [6, 8, 10, 12, 14, 16, 18, 20]},
    {"id": 3, "name": "Americas Nations Cup", "national": 1, "zone": 2, "maxTeams": 16,
     "homeAway": 0, "third": 0, "startYear": 2020, "interval": 4, "difficulty": 3,
     "gems": 100, "weeks": [8, 10, 12, 14, 16, 18]},
    {"id": 4, "name": "Asian Nations Cup", "national": 1, "zone": 3, "maxTeams": 16,
     "homeAway": 0, "third": 1, "startYear": 2019, "interval": 4, "difficulty": 3,
     "gems": 80, "weeks": [8, 10, 12, 14, 16, 18, 20]},
    {"id": 5, "name": "Continental Masters Cup", "national": 0, "zone": 1, "maxTeams": 32,
     "homeAway": 1, "third": 0, "startYear": 2017, "interval": 1, "difficulty": 4,
     "gems": 100, "weeks": [3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27],
     "teams": qualify(*[(n, 1, 5) for n in BIG_FOUR], ("France", 1, 4), ("Portugal", 1, 4),
                      ("Netherlands", 1, 4))},
    {"id": 6, "name": "Euro Federation Cup", "national": 0, "zone": 1, "maxTeams": 32,
     "homeAway": 0, "third": 1, "startYear": 2017, "interval": 1, "difficulty": 2,
     "gems": 60, "weeks": [3, 7, 11, 15, 19, 23, 25, 27],
     "teams": qualify(*[(n, 6, 10) for n in BIG_FOUR], ("France", 5, 9), ("Portugal", 5, 8),
                      ("Netherlands", 5, 7))},
    {"id": 7, "name": "Copa Cóndor de Clubes", "national": 0, "zone": 2, "maxTeams": 16,
     "homeAway": 0, "third": 1, "startYear": 2017, "interval": 1, "difficulty": 3,
     "gems": 80, "weeks": [5, 9, 13, 17, 21, 25, 27],
     "teams": qualify(("Brazil", 1, 8), ("Argentina", 1, 8))},
    {"id": 8, "name": "Asia Champions Shield", "national": 0, "zone": 3, "maxTeams": 16,
     "homeAway": 0, "third": 0, "startYear": 2017, "interval": 1, "difficulty": 2,
     "gems": 60, "weeks": [5, 9, 13, 17, 21, 25],
     "teams": qualify(("Japan", 1, 8), ("China", 1, 8))},
]


def build_world():
    rng = Prng("brevantis-world-1")
    leagues, clubs = [], []
    for block, pyramid in enumerate(LEAGUE_NATIONS):
        nid = nation_id(pyramid["nation"])
        culture = NATIONS[nid - FIRST_NATION_ID][5]
        rows = league_rows(nid, pyramid["divisions"])
        leagues.extend(rows)
        clubs.extend(build_clubs(block, nid, pyramid, culture, rows, Prng(pyramid["nation"])))
    national = build_national_teams(Prng("national-teams"))
    return {"leagues": leagues, "clubs": clubs, "national": national,
            "nations": build_nations(), "cups": CUPS}
