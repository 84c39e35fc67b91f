"""Kit definitions: 32 club kits (1-32) and 20 national kits (101-120). Pictures and 3D
dressings are drawn from these rows. `family` groups the kits that the clash rules of the
kit screen treat as look-alikes; kits of one family share their main colour, and the
fallback kits (8 and 14 for clubs, 108 and 114 for nations) contrast with every family
that falls back on them.

Row: (id, name, pattern, shirt, second colour, shorts, socks, family)
Patterns: plain, stripes (vertical), hoops (horizontal), halves, sleeves (contrasting
sleeves), sash, quarters, pinstripes, chevron."""

CLUB_KITS = [
    (1, "Scarlet", "plain", "#C8102E", "#FFFFFF", "#FFFFFF", "#C8102E", "red"),
    (2, "Coal", "plain", "#1A1A1A", "#E0E0E0", "#1A1A1A", "#1A1A1A", "dark"),
    (3, "Cobalt", "plain", "#1E4FD8", "#FFFFFF", "#FFFFFF", "#1E4FD8", "blue"),
    (4, "Royal Sash", "sash", "#2446A8", "#FFFFFF", "#2446A8", "#FFFFFF", "blue"),
    (5, "Canary", "plain", "#FFD200", "#0B3D91", "#0B3D91", "#FFD200", "yellow"),
    (6, "Red Stripes", "stripes", "#D0101C", "#FFFFFF", "#1A1A1A", "#D0101C", "red"),
    (7, "White Sleeves", "sleeves", "#2A5CC8", "#FFFFFF", "#FFFFFF", "#2A5CC8", "blue-white"),
    (8, "Snow", "plain", "#F7F7F7", "#1A1A1A", "#1A1A1A", "#F7F7F7", "white"),
    (9, "Devil Stripes", "stripes", "#B0101A", "#151515", "#151515", "#151515", "red-dark"),
    (10, "Navy Hoops", "hoops", "#1B2F6B", "#8FC3F0", "#1B2F6B", "#1B2F6B", "blue"),
    (11, "Crimson Sleeves", "sleeves", "#A50F25", "#FFFFFF", "#FFFFFF", "#A50F25", "red"),
    (12, "Emerald", "plain", "#007A3D", "#FFFFFF", "#FFFFFF", "#007A3D", "green"),
    (13, "Graphite Pinstripe", "pinstripes", "#2B2B2B", "#8C8C8C", "#2B2B2B", "#2B2B2B", "dark"),
    (14, "Cherry Halves", "halves", "#E0162B", "#FFFFFF", "#E0162B", "#E0162B", "red"),
    (15, "Claret", "plain", "#7A1F3D", "#8ECDF0", "#FFFFFF", "#7A1F3D", "red"),
    (16, "Sky Stripes", "stripes", "#6CACE4", "#FFFFFF", "#1B2F6B", "#6CACE4", "blue-white"),
    (17, "Red and Blue", "stripes", "#B5121B", "#1B3C8C", "#1B3C8C", "#B5121B", "red"),
    (18, "Azure Halves", "halves", "#3A7BD5", "#FFFFFF", "#FFFFFF", "#3A7BD5", "blue"),
    (19, "Forest Hoops", "hoops", "#0B6B3A", "#FFFFFF", "#FFFFFF", "#0B6B3A", "green"),
    (20, "Blue and Black", "stripes", "#1E4FD8", "#111111", "#111111", "#1E4FD8", "blue"),
    (21, "Tangerine", "plain", "#FF7A00", "#111111", "#111111", "#FF7A00", "orange"),
    (22, "Lime Chevron", "chevron", "#3DAE2B", "#0B3D2E", "#0B3D2E", "#3DAE2B", "green"),
    (23, "Violet", "plain", "#5B2A86", "#FFFFFF", "#5B2A86", "#5B2A86", "purple"),
    # Not yellow: no clash rule pairs it with kit 5, so it must not look like it.
    (24, "Chestnut Quarters", "quarters", "#7B4A2A", "#F2C200", "#7B4A2A", "#7B4A2A", "brown"),
    (25, "Rose Sash", "sash", "#D4145A", "#FFFFFF", "#FFFFFF", "#D4145A", "red"),
    (26, "Maroon Hoops", "hoops", "#5E1224", "#E8C66A", "#5E1224", "#5E1224", "maroon"),
    (27, "Flame Halves", "halves", "#E23D28", "#FFB400", "#E23D28", "#E23D28", "red"),
    (28, "Amber and Black", "stripes", "#F5A800", "#111111", "#111111", "#111111", "amber"),
    (29, "Ivory", "plain", "#F3EBD3", "#7A1F3D", "#F3EBD3", "#F3EBD3", "white"),
    (30, "Teal", "plain", "#008C95", "#FFFFFF", "#FFFFFF", "#008C95", "teal"),
    (31, "Coral Sleeves", "sleeves", "#FF6F61", "#1A1A1A", "#1A1A1A", "#FF6F61", "pink"),
    (32, "Silver", "plain", "#C9CDD2", "#1B2F6B", "#1B2F6B", "#C9CDD2", "white"),
]

NATIONAL_KITS = [
    (101, "Red Crest", "plain", "#D0101C", "#FFD200", "#111111", "#D0101C", "red"),
    (102, "Azzurro", "plain", "#1F5BC4", "#FFFFFF", "#FFFFFF", "#1F5BC4", "blue"),
    (103, "Oranje", "plain", "#FF6A00", "#FFFFFF", "#FFFFFF", "#FF6A00", "orange"),
    (104, "Yellow and Green", "plain", "#FFDF00", "#009B3A", "#1F3C99", "#FFFFFF", "yellow"),
    (105, "White and Navy", "sleeves", "#FFFFFF", "#1B2F6B", "#1B2F6B", "#FFFFFF", "white"),
    (106, "Red Cross", "plain", "#E1001A", "#FFFFFF", "#FFFFFF", "#E1001A", "red"),
    (107, "Midnight", "plain", "#101820", "#C9A227", "#101820", "#101820", "black"),
    (108, "Pure White", "plain", "#FFFFFF", "#1A1A1A", "#1A1A1A", "#FFFFFF", "white"),
    (109, "Red and Blue Halves", "halves", "#D7141A", "#11457E", "#FFFFFF", "#11457E", "red-blue"),
    (110, "Gold", "plain", "#FECC02", "#005BBB", "#005BBB", "#FECC02", "yellow"),
    (111, "Navy", "plain", "#0F2A5C", "#FFFFFF", "#FFFFFF", "#C8102E", "blue"),
    (112, "Green", "plain", "#008751", "#FFFFFF", "#FFFFFF", "#008751", "green"),
    (113, "Sky", "plain", "#7BB6E8", "#FFFFFF", "#111111", "#7BB6E8", "blue"),
    (114, "Bold Red", "plain", "#C8102E", "#FFFFFF", "#C8102E", "#C8102E", "red"),
    (115, "Deep Red", "plain", "#9E1B32", "#006600", "#006600", "#9E1B32", "red"),
    (116, "White and Black", "plain", "#FFFFFF", "#111111", "#111111", "#FFFFFF", "white"),
    (117, "Red Checks", "quarters", "#E30A17", "#FFFFFF", "#FFFFFF", "#E30A17", "red"),
    (118, "Yellow Sash", "sash", "#FFD100", "#003893", "#003893", "#FFD100", "yellow"),
    (119, "Dark Green", "plain", "#0B5D1E", "#FFD100", "#FFD100", "#0B5D1E", "green"),
    (120, "Sky Stripes", "stripes", "#75AADB", "#FFFFFF", "#111111", "#FFFFFF", "blue"),
]

FIELDS = ("id", "name", "pattern", "shirt", "second", "shorts", "socks", "family")
PATTERNS = {"plain", "stripes", "hoops", "halves", "sleeves", "sash", "quarters", "pinstripes",
            "chevron"}
