"""The 80 nations of the world: real countries with their zone, flag file, national kit,
national-team strength and the naming culture of their players.

Zones: 1 Europe, 2 the Americas, 3 Asia and Oceania, 4 Africa (which plays only in the
world cup). The ids are 10000 + the position in NATIONS; the first eleven have league
pyramids (see leagues.py) and are listed first on the nation choice screen."""

# (name, flag file, zone, national kit 101..120, ability, naming culture)
NATIONS = [
    ("England", "gb-eng", 1, 108, 90.0, "english"),
    ("Spain", "es", 1, 114, 92.0, "spanish"),
    ("Italy", "it", 1, 102, 89.0, "italian"),
    ("Germany", "de", 1, 116, 92.0, "german"),
    ("France", "fr", 1, 111, 92.0, "french"),
    ("Portugal", "pt", 1, 115, 90.0, "portuguese"),
    ("Netherlands", "nl", 1, 103, 88.0, "dutch"),
    ("Belgium", "be", 1, 101, 90.0, "dutch"),
    ("Croatia", "hr", 1, 117, 87.0, "southslavic"),
    ("Switzerland", "ch", 1, 106, 83.0, "german"),
    ("Denmark", "dk", 1, 117, 82.0, "nordic"),
    ("Sweden", "se", 1, 110, 81.0, "nordic"),
    ("Norway", "no", 1, 115, 76.0, "nordic"),
    ("Poland", "pl", 1, 105, 80.0, "polish"),
    ("Austria", "at", 1, 101, 78.0, "german"),
    ("Czech Republic", "cz", 1, 109, 77.0, "czech"),
    ("Serbia", "rs", 1, 115, 80.0, "southslavic"),
    ("Scotland", "_scotland", 1, 111, 75.0, "celtic"),
    ("Wales", "_wales", 1, 114, 76.0, "celtic"),
    ("Russia", "ru", 1, 105, 79.0, "eastslavic"),
    ("Ukraine", "ua", 1, 110, 78.0, "eastslavic"),
    ("Turkey", "tr", 1, 114, 79.0, "turkish"),
    ("Greece", "gr", 1, 113, 74.0, "greek"),
    ("Romania", "ro", 1, 118, 73.0, "romanian"),
    ("Hungary", "hu", 1, 112, 72.0, "hungarian"),
    ("Republic of Ireland", "ie", 1, 119, 72.0, "celtic"),
    ("Iceland", "is", 1, 102, 74.0, "icelandic"),
    ("Slovakia", "sk", 1, 102, 72.0, "czech"),
    ("Slovenia", "si", 1, 108, 70.0, "southslavic"),
    ("Bosnia and Herzegovina", "ba", 1, 113, 71.0, "southslavic"),
    ("Finland", "fi", 1, 105, 68.0, "finnish"),
    ("Bulgaria", "bg", 1, 116, 66.0, "bulgarian"),
    ("Albania", "al", 1, 114, 66.0, "albanian"),
    ("Georgia", "ge", 1, 108, 64.0, "georgian"),
    ("Brazil", "br", 2, 104, 93.0, "brazilian"),
    ("Argentina", "ar", 2, 120, 91.0, "argentine"),
    ("Uruguay", "uy", 2, 113, 85.0, "latam"),
    ("Colombia", "co", 2, 110, 83.0, "latam"),
    ("Chile", "cl", 2, 114, 80.0, "latam"),
    ("Peru", "pe", 2, 116, 76.0, "latam"),
    ("Paraguay", "py", 2, 117, 72.0, "latam"),
    ("Ecuador", "ec", 2, 118, 74.0, "latam"),
    ("Venezuela", "ve", 2, 115, 70.0, "latam"),
    ("Bolivia", "bo", 2, 112, 62.0, "latam"),
    ("Mexico", "mx", 2, 119, 80.0, "latam"),
    ("United States", "us", 2, 105, 77.0, "american"),
    ("Canada", "ca", 2, 101, 70.0, "american"),
    ("Costa Rica", "cr", 2, 101, 72.0, "latam"),
    ("Panama", "pa", 2, 114, 64.0, "latam"),
    ("Jamaica", "jm", 2, 110, 63.0, "caribbean"),
    ("Honduras", "hn", 2, 105, 62.0, "latam"),
    ("El Salvador", "sv", 2, 102, 58.0, "latam"),
    ("Japan", "jp", 3, 111, 78.0, "japanese"),
    ("China", "cn", 3, 114, 66.0, "chinese"),
    ("South Korea", "kr", 3, 101, 76.0, "korean"),
    ("Australia", "au", 3, 104, 75.0, "english"),
    ("Iran", "ir", 3, 108, 76.0, "persian"),
    ("Saudi Arabia", "sa", 3, 112, 68.0, "arabic"),
    ("Qatar", "qa", 3, 115, 66.0, "arabic"),
    ("United Arab Emirates", "ae", 3, 108, 64.0, "arabic"),
    ("Iraq", "iq", 3, 112, 63.0, "arabic"),
    ("Uzbekistan", "uz", 3, 105, 62.0, "uzbek"),
    ("Jordan", "jo", 3, 108, 58.0, "arabic"),
    ("Oman", "om", 3, 114, 57.0, "arabic"),
    ("Bahrain", "bh", 3, 114, 55.0, "arabic"),
    ("Thailand", "th", 3, 102, 56.0, "thai"),
    ("Vietnam", "vn", 3, 114, 58.0, "vietnamese"),
    ("Syria", "sy", 3, 114, 57.0, "arabic"),
    ("India", "in", 3, 113, 50.0, "indian"),
    ("Kuwait", "kw", 3, 113, 52.0, "arabic"),
    ("Senegal", "sn", 4, 108, 84.0, "westafrican"),
    ("Morocco", "ma", 4, 114, 82.0, "maghreb"),
    ("Nigeria", "ng", 4, 112, 80.0, "westafrican"),
    ("Egypt", "eg", 4, 114, 76.0, "arabic"),
    ("Cameroon", "cm", 4, 119, 75.0, "westafrican"),
    ("Ghana", "gh", 4, 108, 74.0, "westafrican"),
    ("Tunisia", "tn", 4, 101, 73.0, "maghreb"),
    ("Algeria", "dz", 4, 108, 74.0, "maghreb"),
    ("Ivory Coast", "ci", 4, 103, 78.0, "westafrican"),
    ("South Africa", "za", 4, 110, 66.0, "southafrican"),
]

FIRST_NATION_ID = 10000

# The 2018 world cup draw: group number (1..8) per nation name, four nations a group.
GROUPS_2018 = {
    1: ["Russia", "Saudi Arabia", "Egypt", "Uruguay"],
    2: ["Portugal", "Spain", "Morocco", "Iran"],
    3: ["France", "Australia", "Peru", "Denmark"],
    4: ["Argentina", "Iceland", "Croatia", "Nigeria"],
    5: ["Brazil", "Switzerland", "Costa Rica", "Serbia"],
    6: ["Germany", "Mexico", "Sweden", "South Korea"],
    7: ["Belgium", "Panama", "Tunisia", "England"],
    8: ["Poland", "Senegal", "Colombia", "Japan"],
}

# England's cross of Saint George is not in the flag package; it is simple enough to draw.
ENGLAND_FLAG_SVG = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">\n'
    '  <rect width="640" height="480" fill="#ffffff"/>\n'
    '  <rect x="272" width="96" height="480" fill="#ce1124"/>\n'
    '  <rect y="192" width="640" height="96" fill="#ce1124"/>\n'
    "</svg>\n"
)


def _pattee(cx, cy, arm=50, inner=9, outer=22):
    """A cross pattee as one outline: arms that flare from the centre to their ends."""
    a, b, n = inner, outer, arm
    pts = [(-a, -a), (-b, -n), (b, -n), (a, -a), (n, -b), (n, b),
           (a, a), (b, n), (-b, n), (-a, a), (-n, b), (-n, -b)]
    return "M" + " L".join("%d,%d" % (cx + x, cy + y) for x, y in pts) + " Z"


# Georgia's five crosses. The package's file clips its small crosses, and the game's vector
# reader ignores clipping, so the flag is drawn here from plain outlines instead.
GEORGIA_FLAG_SVG = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480" viewBox="0 0 640 480">\n'
    '  <rect width="640" height="480" fill="#ffffff"/>\n'
    '  <rect x="272" width="96" height="480" fill="#ff0000"/>\n'
    '  <rect y="192" width="640" height="96" fill="#ff0000"/>\n'
    '  <path fill="#ff0000" d="%s %s %s %s"/>\n'
    "</svg>\n"
) % (_pattee(136, 96), _pattee(504, 96), _pattee(136, 384), _pattee(504, 384))

# Flags the game draws itself rather than take from the package.
DRAWN_FLAGS = {"gb-eng": ENGLAND_FLAG_SVG, "ge": GEORGIA_FLAG_SVG}


def nation_id(name):
    for i, row in enumerate(NATIONS):
        if row[0] == name:
            return FIRST_NATION_ID + i
    raise KeyError(name)
