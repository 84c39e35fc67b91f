"""The nations with league pyramids: their divisions and how their clubs are named.

Each division row: (name, teams, ability of the strongest, ability of the weakest,
required level of the strongest, required level of the weakest). Abilities fall evenly
from the first to the last club with a little noise; required levels fall with the rank
(see world.py for the reasoning behind the figures).

Town names are composed from syllables that sound like the country; `towns_extra` adds
whole names. Patterns put the town into a club name and a short name ("{t}" = the town,
"{n}" = a club word from `words`)."""

LEAGUE_NATIONS = [
    {
        "nation": "England",
        "divisions": [
            ("Albion First Division", 20, 93.5, 71.0, 56, 22),
            ("Albion Championship", 20, 73.0, 58.0, 18, 5),
            ("Albion Second Division", 20, 60.0, 45.5, 3, 1),
        ],
        "prefixes": "Ash Thorn Marl Holm Brack Fen Kirk Elm Alder Rook Hart Cold Lang Mill Cran "
        "Dun Lyn Sel Wex Tarn Bram Cal Hax Wend Sax Whit Chel Ebb Pen Sand Stow Tad Rad Hey Lud "
        "Pock Ock".split(),
        "suffixes": "ford bury wick ham ley stead combe mouth minster borough caster field ton "
        "by thorpe dale bridge well worth hurst cliffe".split(),
        "towns_extra": ["Kings Haddon", "Port Averley", "Market Stowe", "Lower Brindle",
                        "Saint Ives Cross", "Abbots Marley"],
        "patterns": [("{t} United", "{t} Utd"), ("{t} City", "{t} City"), ("{t} Town", "{t}"),
                     ("{t} Rovers", "{t} Rovers"), ("{t} Athletic", "{t} Ath"),
                     ("{t} Wanderers", "{t}"), ("{t} Albion", "{t}"), ("{t} County", "{t} County"),
                     ("AFC {t}", "{t}"), ("{t} Rangers", "{t}"), ("{t} Borough", "{t}"),
                     ("{t} Orient", "{t}"), ("{t} Villa", "{t} Villa"), ("{t} Forest", "{t}")],
        "refused": "Bradford Burnley Burton Brackley Ashford Ashton Whitby Selby Kirkby Tadcaster "
        "Sandwell Kirkham Stanley Crawley Chelford Ludlow Radford Heyford Millwall Camborne "
        "Whitley Langley Hartley Bramley Dunstable Sandford Fenton Ashby Penrith Marlow "
        "Whitwell Ockham".split(),
    },
    {
        "nation": "Spain",
        "divisions": [
            ("Liga Primera Ibérica", 20, 94.0, 70.0, 57, 22),
            ("Liga Segunda Ibérica", 20, 72.0, 57.0, 17, 5),
            ("Liga Tercera Ibérica", 16, 59.0, 45.0, 3, 1),
        ],
        "prefixes": "Villa Val Monte Alba Torre Castro Peña Fuente Campo Puebla Mira Ribera "
        "Sierra Bena Cala Sala Vega Aldea Olme Quinta Lora".split(),
        "suffixes": "dora lejo rrubia mar sol verde nueva franca rroya hermosa blanca seca llana "
        "mayor alta rrosa lobos cillas cerrada".split(),
        "towns_extra": ["San Lázaro del Monte", "Los Arenales", "Puerto Lumbreras Alto",
                        "Santa Olalla", "El Robledal", "Navas del Rey"],
        "patterns": [("Real {t}", "{t}"), ("{t} CF", "{t}"), ("CD {t}", "{t}"),
                     ("Atlético {t}", "At. {t}"), ("UD {t}", "{t}"), ("SD {t}", "{t}"),
                     ("Racing {t}", "Racing {t}"), ("Deportivo {t}", "{t}"),
                     ("CF {t}", "{t}"), ("Sporting {t}", "{t}"), ("{t} Balompié", "{t}"),
                     ("Unión {t}", "{t}"), ("Club Deportivo {t}", "{t}")],
        "refused": "Villarreal Valverde Villanueva Villafranca Montealto".split(),
    },
    {
        "nation": "Italy",
        "divisions": [
            ("Divisione Nazionale", 20, 92.5, 70.0, 55, 21),
            ("Divisione Cadetta", 20, 71.0, 56.0, 17, 5),
            ("Divisione Terza", 16, 58.0, 44.0, 3, 1),
        ],
        "prefixes": "Vign Ferr Sarz Cort Lun Brem Tors Marz Alber Cerv Lamb Gubb Fabr Ost Pesc "
        "Trem Vald Serr Camp Rov Bard Sant Cast Mont Borg".split(),
        "suffixes": "ano ella ino ona esi ate ago engo ara olo etto iano ate orio ina".split(),
        "towns_extra": ["Castelvigna", "Borgo Fiorito", "Pieve San Lorenzo", "Montecalvo",
                        "Portoferro", "Rocca Sabina"],
        "patterns": [("AC {t}", "{t}"), ("{t} Calcio", "{t}"), ("US {t}", "{t}"),
                     ("AS {t}", "{t}"), ("Virtus {t}", "Virtus {t}"), ("Pro {t}", "Pro {t}"),
                     ("{t} FC", "{t}"), ("Polisportiva {t}", "{t}"), ("SS {t}", "{t}"),
                     ("Atletico {t}", "{t}"), ("Unione Sportiva {t}", "{t}"),
                     ("Sporting {t}", "{t}")],
        "refused": "Cortina Ostiano Marzano Ferrara Santino".split(),
    },
    {
        "nation": "Germany",
        "divisions": [
            ("Meisterliga", 18, 92.5, 70.0, 54, 21),
            ("Zweite Meisterliga", 18, 71.0, 55.0, 4, 1),
        ],
        "prefixes": "Linden Eichen Rothen Falken Wolfen Buchen Hirsch Tann Birken Erlen Sonnen "
        "Kalten Hohen Breiten Greifen Mühl Ahl Rosen Wetzen Lauen".split(),
        "suffixes": "burg berg dorf hausen heim stadt feld bach au ingen furt brück hagen rode "
        "kirchen".split(),
        "towns_extra": ["Bad Ellerau", "Neustadt am Ried", "Oberwalden", "Niederkassel-Süd"],
        "patterns": [("FC {t}", "{t}"), ("SV {t}", "{t}"), ("VfB {t}", "{t}"), ("VfL {t}", "{t}"),
                     ("TSV {t}", "{t}"), ("SpVgg {t}", "{t}"), ("1. FC {t}", "{t}"),
                     ("Borussia {t}", "{t}"), ("Eintracht {t}", "{t}"),
                     ("Fortuna {t}", "{t}"), ("Union {t}", "Union {t}"),
                     ("Germania {t}", "{t}"), ("Rot-Weiß {t}", "RW {t}"),
                     ("Blau-Weiß {t}", "BW {t}"), ("SC {t}", "{t}"),
                     ("Viktoria {t}", "{t}"), ("FSV {t}", "{t}")],
        "refused": "Rosenheim Steinbach Hohenfeld Lindenberg Falkenberg Sonnenberg Rothenburg "
        "Wolfenbüttel Falkensee Tannheim".split(),
    },
    {
        "nation": "France",
        "divisions": [
            ("Ligue Élite", 20, 91.0, 68.0, 51, 20),
            ("Ligue Espoir", 18, 68.0, 53.0, 4, 1),
        ],
        "prefixes": "Beau Mont Roche Clair Fonte Ver Cham Lan Val Mar Bel Pont Gran Sauve Lour "
        "Cour Ar Brie Vau".split(),
        "suffixes": "ville court mont fort lieu nay ac ières ay bourg champ fleur mare sac "
        "tignac".split(),
        "towns_extra": ["Saint-Aubin-sur-Loire", "Port-Maréchal", "Saint-Lazare-des-Prés",
                        "Sainte-Odile", "Les Sables-Rouges"],
        "patterns": [("FC {t}", "{t}"), ("AS {t}", "{t}"), ("Olympique {t}", "{t}"),
                     ("Stade {t}", "Stade {t}"), ("RC {t}", "{t}"), ("US {t}", "{t}"),
                     ("SC {t}", "{t}"), ("AJ {t}", "{t}"), ("Racing Club {t}", "Racing {t}"),
                     ("ES {t}", "{t}"), ("SO {t}", "{t}"), ("Entente {t}", "{t}"),
                     ("Stade Athlétique {t}", "{t}")],
        "refused": "Belfort Beaumont Montfort Rochefort Valmont Marmont Clairvaux Belmont "
        "Beauvais Chamonix Lanmont Beauville Pontlieu".split(),
    },
    {
        "nation": "Portugal",
        "divisions": [
            ("Primeira Divisão Lusa", 18, 88.0, 63.0, 44, 18),
            ("Segunda Divisão Lusa", 16, 64.0, 50.0, 3, 1),
        ],
        "prefixes": "Aro Lou Mar Bar Fel Gan Ama Can Ped Sal Tor Alv Penh Mir Ferr Vimi Cel "
        "Arg Esp".split(),
        "suffixes": "eira inhos elos ães ada al ela edo ança ouça oso inha arém ide".split(),
        "towns_extra": ["Vila Nova de Aroeira", "São Brás do Monte", "Ponte do Lima Velha",
                        "Vale de Cambra Alta", "Senhora da Serra"],
        "patterns": [("Sporting de {t}", "{t}"), ("{t} FC", "{t}"), ("CD {t}", "{t}"),
                     ("SC {t}", "{t}"), ("União de {t}", "{t}"),
                     ("Desportivo de {t}", "{t}"), ("Atlético {t}", "At. {t}"),
                     ("GD {t}", "{t}"), ("Académico de {t}", "Acad. {t}"),
                     ("Vitória de {t}", "{t}"), ("FC {t}", "{t}")],
        "refused": "Feira Marinhos Amarante Barcelos Alverca Penhal Gandarela Vimioso".split(),
    },
    {
        "nation": "Netherlands",
        "divisions": [
            ("Kampioensdivisie", 18, 87.0, 63.0, 42, 18),
            ("Promotiedivisie", 16, 63.0, 49.0, 3, 1),
        ],
        "prefixes": "Wester Ooster Noorder Zuider Hoog Laag Nieuw Oud Zwaan Dren Helm Bree Haar "
        "Kort Lang Moer Ruis Vlier".split(),
        "suffixes": "dam dijk veen hoven wijk horst broek sluis kerk rode meer hout zijl lo "
        "zand".split(),
        "towns_extra": ["Sint-Maartensdijk-Oost", "Ter Aalst", "Ijsselmonde-Noord"],
        "patterns": [("FC {t}", "{t}"), ("SC {t}", "{t}"), ("VV {t}", "{t}"),
                     ("Sparta {t}", "Sparta {t}"), ("Quick {t}", "Quick {t}"),
                     ("{t} Boys", "{t} Boys"), ("SV {t}", "{t}"), ("RKVV {t}", "{t}"),
                     ("Be Quick {t}", "BQ {t}"), ("Hercules {t}", "{t}"),
                     ("DOS {t}", "DOS {t}")],
        "refused": "Oosterhout Helmond Haarlem Nieuwveen Oudewater Westerlo Zwaanhoven "
        "Hoogeveen Langedijk".split(),
    },
    {
        "nation": "Brazil",
        "divisions": [
            ("Campeonato Nacional Série Ouro", 20, 89.0, 66.0, 46, 18),
            ("Campeonato Nacional Série Prata", 16, 66.0, 52.0, 4, 1),
        ],
        "prefixes": "Ita Para Ibi Jaca Cara Guara Aru Tau Pira Capi Ara Uba Bara Tupi Jati "
        "Mara".split(),
        "suffixes": "tinga tuba pora guaçu mirim quara rana tiba jaí poã petinga juba".split(),
        "towns_extra": ["São Gervásio", "Santa Rita do Sertão", "Nova Esperança do Sul",
                        "Porto Aurora", "Vila Bela da Serra"],
        "patterns": [("{t} EC", "{t}"), ("{t} FC", "{t}"), ("EC {t}", "{t}"), ("SE {t}", "{t}"),
                     ("Atlético {t}", "{t}"), ("América de {t}", "América {t}"),
                     ("Ferroviário de {t}", "Ferrov. {t}"), ("Grêmio {t}", "Grêmio {t}"),
                     ("AA {t}", "{t}"), ("Nacional de {t}", "Nacional {t}"),
                     ("Operário de {t}", "Operário {t}"), ("Esporte Clube {t}", "{t}"),
                     ("Associação Atlética {t}", "{t}")],
        "refused": "Itatinga Paranaguá Ituiutaba Araguari Ubatuba Curitiba Guaratinguetá "
        "Piracicaba Taubaté Jacareí Itapora Ibitinga Araraquara Maracaju Caratinga".split(),
    },
    {
        "nation": "Argentina",
        "divisions": [
            ("Torneo Mayor", 20, 87.0, 64.0, 42, 17),
            ("Torneo de Ascenso", 16, 64.0, 50.0, 3, 1),
        ],
        "prefixes": [],
        "suffixes": [],
        "towns_extra": ["Villa Ocampo Sur", "General Lucero", "Coronel Bordón", "San Telmiro",
                        "Las Acacias", "Los Álamos", "Río Seco", "Cañada Honda", "Laguna Brava",
                        "Villa Esperanza", "General Maidana", "Coronel Farías", "San Ignacio Sur",
                        "Puerto Galván", "Las Talas", "Los Pinares", "Río Dulce", "Villa Alegre",
                        "Campo Quijano Norte", "Pueblo Rinaldi", "Colonia Ferraro", "Tres Lomas",
                        "Villa del Totoral", "General Ojeda", "Coronel Zárate", "San Rocamora",
                        "Cerro Largo Sur", "Las Calandrias", "Monte Caseros Viejo",
                        "Arroyo Dorado", "Villa Quiroga", "General Sosa", "Bahía Serena",
                        "Los Ceibos", "Cruz del Eje Norte", "San Peralta", "Paso de Ledesma",
                        "Estancia Toranzo", "Villa Castagno", "Puerto Bianchi"],
        "patterns": [("Club Atlético {t}", "{t}"), ("{t} Juniors", "{t} Jrs"),
                     ("Sportivo {t}", "{t}"), ("Deportivo {t}", "{t}"),
                     ("Unión de {t}", "Unión {t}"), ("Talleres de {t}", "Talleres {t}"),
                     ("Estudiantes de {t}", "{t}"), ("Defensores de {t}", "{t}"),
                     ("Atlético {t}", "At. {t}"), ("Gimnasia de {t}", "Gimnasia {t}"),
                     ("Argentino de {t}", "{t}"), ("Social {t}", "Social {t}")],
        "refused": [],
    },
    {
        "nation": "Japan",
        "divisions": [
            ("Nihon Top League", 18, 81.0, 60.0, 34, 14),
            ("Nihon Second League", 16, 61.0, 47.0, 3, 1),
        ],
        "prefixes": "Aka Shira Taka Naga Hira Mina Kita Nishi Higashi Mizu Matsu Sakura Tsuru "
        "Ishi Oka Asa Tama Yuki".split(),
        "suffixes": "hama saki shima oka kawa yama zawa mura hara numa gaya moto".split(),
        "towns_extra": [],
        "words": "Stella Ventus Fiamma Brezza Lucente Marea Rondine Tempesta Zefiro Corazza "
        "Falco Aurelo Cielo Ardore Grazia Onde Vigore Lumina".split(),
        "patterns": [("{t} {n}", "{t}"), ("{n} {t}", "{n} {t}"), ("FC {t}", "{t}"),
                     ("{t} SC", "{t}")],
        "refused": "Nagasaki Kawasaki Okayama Nagano Matsuyama Fujisawa Ishikawa Takasaki "
        "Kawashima Takaoka Kitakawa Matsushima Nagaoka Shirahama Matsumoto Tamagawa "
        "Asahikawa Okazaki Mizusawa Matsukawa Hiroshima Ishioka Matsuoka Kitamoto".split(),
    },
    {
        "nation": "China",
        "divisions": [
            ("Longteng Super League", 16, 79.0, 58.0, 32, 13),
            ("Longteng League One", 16, 59.0, 45.0, 3, 1),
        ],
        "prefixes": "Jin Hua Long Ning Yang Shan Hai Qing Xin Dong Nan Bei Fu Tai Yun Lin "
        "Bao".split(),
        "suffixes": "zhou yang ning shan cheng an ling jiang chuan de yuan men gang".split(),
        "towns_extra": [],
        "words": "Longwei Fengyun Xingyao Jinqiu Huaxing Chengyu Mingzhu Tianyi Yinhe "
        "Jingang Feiyue Xiangyun Ruiyang Haiying Qilin Jinlong".split(),
        "patterns": [("{t} {n}", "{t} {n}"), ("{t} {n} FC", "{t} {n}"), ("{t} FC", "{t}")],
        "refused": "Fuzhou Taizhou Nanning Jiangmen Yangzhou Xinyang Nanyang Anyang".split(),
    },
]
