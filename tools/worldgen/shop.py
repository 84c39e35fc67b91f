"""Shop tables: shoes, boosts, coin packs, gem packs, other items and the pack.

What a career earns, and so what things cost. A contract pays 15-25 coins a match in a
bottom division and up to 45 (plus a tenth of the player's level) at the top, and 4-15 coins
(twice that per goal) per goal and assist; with one or two goals a match that is 40-60 coins
a match at the bottom and 100-150 at the top. A season of 30-38 matches adds a transfer fee
of 400-2000 and a final award of 640-2240, so a season is worth about 2500 coins at the bottom
and 8000-10000 at the top. Mails add a few hundred, the daily award 60-80 coins and one or two
gems, and cup wins 60-200 gems. An energy point costs 50, 100 or 150 coins by league level,
and a gem is worth 50 coins.

So: a pair of skill shoes for ten matches costs about what those ten matches pay at the
bottom (400-600 coins); effect shoes that change kick scenes cost 800-1500 coins or gems for
players who have earned them in cups; agents pay back about twice their price if the player
scores; coaches cost about a season's extra exp worth. Coin packs give a bonus over the
50-coins-a-gem rate the bigger they are."""

PREFIX = "com.quorvane.brevantis.inapp."

# Flags the shoes table can set (manuSpin has no column).
SHOE_FLAGS = ("dribble", "drop", "power", "spin", "volly", "canAim", "keeperLoseBall",
              "addCoinWhenWin", "extraTeammate", "moveFaster", "avoidBall", "defenceBoost",
              "attackBoost", "noEnergyLimit", "defenderRescueMiss", "kickBullEye",
              "dragTeammate", "superPower", "freeRewind")

# (id, coins, gems, rounds, flags, product id or None)
SHOES = [
    (1, 400, 0, 10, ["power"], None),
    (2, 400, 0, 10, ["dribble"], None),
    (3, 450, 0, 10, ["spin"], None),
    (4, 450, 0, 10, ["drop"], None),
    (5, 500, 0, 10, ["volly"], None),
    (6, 900, 0, 10, ["canAim"], None),
    (7, 1200, 0, 10, ["keeperLoseBall"], None),
    (8, 800, 0, 10, ["addCoinWhenWin"], None),
    (9, 1000, 0, 10, ["extraTeammate"], None),
    (10, 850, 0, 10, ["moveFaster"], None),
    (11, 900, 0, 10, ["avoidBall"], None),
    (12, 0, 30, 10, ["defenceBoost"], None),
    (13, 1100, 0, 10, ["defenderRescueMiss"], None),
    (14, 1000, 0, 10, ["kickBullEye"], None),
    (15, 0, 24, 10, ["dragTeammate"], None),
    (16, 0, 30, 10, ["attackBoost"], None),
    (17, 0, 40, 10, ["superPower"], PREFIX + "superpower_boots"),
    (18, 750, 0, 10, ["freeRewind"], None),
    # A top pair: aiming line, power and the energy mark. It is named by the aiming line;
    # the energy mark only names shoes and has no effect of its own.
    (19, 0, 60, 20, ["canAim", "power", "noEnergyLimit"], None),
    (20, 0, 45, 15, ["spin", "drop", "volly"], None),
]

# Boosts. Coin boosts (agents) use slot 1, experience boosts (coaches) slot 2.
# (id, coins, gems, rounds, expBoost, freeEnergyRound, addSalary, addGoalAward,
#  addAssistAward, useType)
BOOSTS = [
    (100, 600, 0, 10, 0.0, 0, 10, 5, 3, 1),
    (101, 0, 20, 10, 0.0, 5, 25, 10, 5, 1),
    (102, 0, 50, 20, 0.0, 3, 50, 20, 10, 1),
    (200, 500, 0, 10, 0.2, 0, 0, 0, 0, 2),
    (201, 0, 25, 10, 0.5, 5, 0, 0, 0, 2),
    (202, 0, 60, 10, 1.0, 3, 0, 0, 0, 2),
]

# Coin packs bought with gems: (id, coins, gems, hot). 50 coins a gem, more for bigger packs.
COINS = [
    (1, 500, 10, 0),
    (2, 1600, 30, 0),
    (3, 4500, 80, 1),
    (4, 12000, 200, 0),
    (5, 32000, 500, 0),
]

# Gem packs sold in the store: (product suffix, gems).
GEMS = [
    ("gems_60", 60),
    ("gems_330", 330),
    ("gems_700", 700),
    ("gems_1500", 1500),
    ("gems_4000", 4000),
]

# Other items: (id, coins, gems, product suffix, canUnEquip, flags). Only fast recovery and
# the celebrations may be bought with coins or gems; no adverts and unlimited energy come
# from the store alone.
OTHER_ITEMS = [
    (1, 0, 0, "no_ads", 0, ["noAds"]),
    (2, 0, 0, "energy_unlimited", 0, ["noEnergyLimit"]),
    (3, 0, 300, "energy_fast", 0, ["energyRecoverFast"]),
    (11, 3000, 0, "celebration_slide", 1, ["cele1"]),
    (12, 0, 40, "celebration_salute", 1, ["cele1"]),
    (13, 0, 80, "celebration_backflip", 1, ["cele1"]),
]
OTHER_FLAGS = ("noAds", "noEnergyLimit", "energyRecoverFast", "cele1")

PACKS = ["wc_pack"]
