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

# The names the player reads, by English name: (Chinese, Spanish, Portuguese, Italian). The
# English name above stays the tables' name; these go to the language table as "nation_<id>".
LOCAL_NAMES = {
    "England": ("英格兰", "Inglaterra", "Inglaterra", "Inghilterra"),
    "Spain": ("西班牙", "España", "Espanha", "Spagna"),
    "Italy": ("意大利", "Italia", "Itália", "Italia"),
    "Germany": ("德国", "Alemania", "Alemanha", "Germania"),
    "France": ("法国", "Francia", "França", "Francia"),
    "Portugal": ("葡萄牙", "Portugal", "Portugal", "Portogallo"),
    "Netherlands": ("荷兰", "Países Bajos", "Holanda", "Paesi Bassi"),
    "Belgium": ("比利时", "Bélgica", "Bélgica", "Belgio"),
    "Croatia": ("克罗地亚", "Croacia", "Croácia", "Croazia"),
    "Switzerland": ("瑞士", "Suiza", "Suíça", "Svizzera"),
    "Denmark": ("丹麦", "Dinamarca", "Dinamarca", "Danimarca"),
    "Sweden": ("瑞典", "Suecia", "Suécia", "Svezia"),
    "Norway": ("挪威", "Noruega", "Noruega", "Norvegia"),
    "Poland": ("波兰", "Polonia", "Polônia", "Polonia"),
    "Austria": ("奥地利", "Austria", "Áustria", "Austria"),
    "Czech Republic": ("捷克", "República Checa", "República Tcheca", "Repubblica Ceca"),
    "Serbia": ("塞尔维亚", "Serbia", "Sérvia", "Serbia"),
    "Scotland": ("苏格兰", "Escocia", "Escócia", "Scozia"),
    "Wales": ("威尔士", "Gales", "País de Gales", "Galles"),
    "Russia": ("俄罗斯", "Rusia", "Rússia", "Russia"),
    "Ukraine": ("乌克兰", "Ucrania", "Ucrânia", "Ucraina"),
    "Turkey": ("土耳其", "Turquía", "Turquia", "Turchia"),
    "Greece": ("希腊", "Grecia", "Grécia", "Grecia"),
    "Romania": ("罗马尼亚", "Rumania", "Romênia", "Romania"),
    "Hungary": ("匈牙利", "Hungría", "Hungria", "Ungheria"),
    "Republic of Ireland": ("爱尔兰", "República de Irlanda", "República da Irlanda",
                            "Repubblica d'Irlanda"),
    "Iceland": ("冰岛", "Islandia", "Islândia", "Islanda"),
    "Slovakia": ("斯洛伐克", "Eslovaquia", "Eslováquia", "Slovacchia"),
    "Slovenia": ("斯洛文尼亚", "Eslovenia", "Eslovênia", "Slovenia"),
    "Bosnia and Herzegovina": ("波黑", "Bosnia y Herzegovina", "Bósnia e Herzegovina",
                               "Bosnia ed Erzegovina"),
    "Finland": ("芬兰", "Finlandia", "Finlândia", "Finlandia"),
    "Bulgaria": ("保加利亚", "Bulgaria", "Bulgária", "Bulgaria"),
    "Albania": ("阿尔巴尼亚", "Albania", "Albânia", "Albania"),
    "Georgia": ("格鲁吉亚", "Georgia", "Geórgia", "Georgia"),
    "Brazil": ("巴西", "Brasil", "Brasil", "Brasile"),
    "Argentina": ("阿根廷", "Argentina", "Argentina", "Argentina"),
    "Uruguay": ("乌拉圭", "Uruguay", "Uruguai", "Uruguay"),
    "Colombia": ("哥伦比亚", "Colombia", "Colômbia", "Colombia"),
    "Chile": ("智利", "Chile", "Chile", "Cile"),
    "Peru": ("秘鲁", "Perú", "Peru", "Perù"),
    "Paraguay": ("巴拉圭", "Paraguay", "Paraguai", "Paraguay"),
    "Ecuador": ("厄瓜多尔", "Ecuador", "Equador", "Ecuador"),
    "Venezuela": ("委内瑞拉", "Venezuela", "Venezuela", "Venezuela"),
    "Bolivia": ("玻利维亚", "Bolivia", "Bolívia", "Bolivia"),
    "Mexico": ("墨西哥", "México", "México", "Messico"),
    "United States": ("美国", "Estados Unidos", "Estados Unidos", "Stati Uniti"),
    "Canada": ("加拿大", "Canadá", "Canadá", "Canada"),
    "Costa Rica": ("哥斯达黎加", "Costa Rica", "Costa Rica", "Costa Rica"),
    "Panama": ("巴拿马", "Panamá", "Panamá", "Panama"),
    "Jamaica": ("牙买加", "Jamaica", "Jamaica", "Giamaica"),
    "Honduras": ("洪都拉斯", "Honduras", "Honduras", "Honduras"),
    "El Salvador": ("萨尔瓦多", "El Salvador", "El Salvador", "El Salvador"),
    "Japan": ("日本", "Japón", "Japão", "Giappone"),
    "China": ("中国", "China", "China", "Cina"),
    "South Korea": ("韩国", "Corea del Sur", "Coreia do Sul", "Corea del Sud"),
    "Australia": ("澳大利亚", "Australia", "Austrália", "Australia"),
    "Iran": ("伊朗", "Irán", "Irã", "Iran"),
    "Saudi Arabia": ("沙特阿拉伯", "Arabia Saudita", "Arábia Saudita", "Arabia Saudita"),
    "Qatar": ("卡塔尔", "Catar", "Catar", "Qatar"),
    "United Arab Emirates": ("阿联酋", "Emiratos Árabes Unidos", "Emirados Árabes Unidos",
                             "Emirati Arabi Uniti"),
    "Iraq": ("伊拉克", "Irak", "Iraque", "Iraq"),
    "Uzbekistan": ("乌兹别克斯坦", "Uzbekistán", "Uzbequistão", "Uzbekistan"),
    "Jordan": ("约旦", "Jordania", "Jordânia", "Giordania"),
    "Oman": ("阿曼", "Omán", "Omã", "Oman"),
    "Bahrain": ("巴林", "Baréin", "Bahrein", "Bahrein"),
    "Thailand": ("泰国", "Tailandia", "Tailândia", "Thailandia"),
    "Vietnam": ("越南", "Vietnam", "Vietnã", "Vietnam"),
    "Syria": ("叙利亚", "Siria", "Síria", "Siria"),
    "India": ("印度", "India", "Índia", "India"),
    "Kuwait": ("科威特", "Kuwait", "Kuwait", "Kuwait"),
    "Senegal": ("塞内加尔", "Senegal", "Senegal", "Senegal"),
    "Morocco": ("摩洛哥", "Marruecos", "Marrocos", "Marocco"),
    "Nigeria": ("尼日利亚", "Nigeria", "Nigéria", "Nigeria"),
    "Egypt": ("埃及", "Egipto", "Egito", "Egitto"),
    "Cameroon": ("喀麦隆", "Camerún", "Camarões", "Camerun"),
    "Ghana": ("加纳", "Ghana", "Gana", "Ghana"),
    "Tunisia": ("突尼斯", "Túnez", "Tunísia", "Tunisia"),
    "Algeria": ("阿尔及利亚", "Argelia", "Argélia", "Algeria"),
    "Ivory Coast": ("科特迪瓦", "Costa de Marfil", "Costa do Marfim", "Costa d'Avorio"),
    "South Africa": ("南非", "Sudáfrica", "África do Sul", "Sudafrica"),
}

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


def lang_key(nation_id_):
    """The language table's key of a nation's name; the game builds the same key."""
    return "nation_%d" % nation_id_


def local_texts():
    """(key, {language code: name}) per nation, in table order."""
    rows = []
    for i, row in enumerate(NATIONS):
        english = row[0]
        names = dict(zip(("cn", "es", "pt", "it"), LOCAL_NAMES.get(english, ())))
        rows.append((lang_key(FIRST_NATION_ID + i), dict(en=english, **names)))
    return rows
