"""Texts of the shop goods. They belong in the language table ("Langs>0>lang", one entry a
key with one element per language code); the generator writes them into a marked block of
that table and leaves its hand-written entries alone. Shoes and the two store-only items
hold "name|description"."""

# key: (en, cn, es, pt, it)
ROWS = {
    "agent100": ("Local Agent", "本地经纪人", "Agente local", "Empresário local", "Procuratore locale"),
    "agent101": ("Star Agent", "明星经纪人", "Agente estrella", "Empresário estrela",
                 "Procuratore di grido"),
    "agent102": ("Super Agent", "超级经纪人", "Superagente", "Superempresário",
                 "Superprocuratore"),
    "trainer200": ("Fitness Coach", "体能教练", "Preparador físico", "Preparador físico",
                   "Preparatore atletico"),
    "trainer201": ("Personal Coach", "私人教练", "Entrenador personal", "Treinador particular",
                   "Allenatore personale"),
    "trainer202": ("Elite Coach", "精英教练", "Entrenador de élite", "Treinador de elite",
                   "Allenatore d'élite"),
    "buff_power": (
        "Power Boots|Your shots carry extra power: +33 power while you wear them.",
        "力量球鞋|射门更有力量：穿着时力量+33。",
        "Botas de potencia|Tus disparos salen con más fuerza: +33 de potencia mientras las llevas.",
        "Chuteira de potência|Seus chutes saem mais fortes: +33 de potência enquanto estiver com ela.",
        "Scarpe potenza|I tuoi tiri hanno più forza: +33 di potenza finché le indossi."),
    "buff_dribble": (
        "Dribbling Boots|Closer control on the ball: +33 dribbling while you wear them.",
        "盘带球鞋|控球更细腻：穿着时盘带+33。",
        "Botas de regate|Más control del balón: +33 de regate mientras las llevas.",
        "Chuteira de drible|Mais controle de bola: +33 de drible enquanto estiver com ela.",
        "Scarpe dribbling|Controllo di palla più stretto: +33 di dribbling finché le indossi."),
    "buff_spin": (
        "Curve Boots|Bend it like never before: +33 curve while you wear them.",
        "弧线球鞋|踢出前所未有的弧线：穿着时弧线+33。",
        "Botas de efecto|Dale efecto como nunca: +33 de efecto mientras las llevas.",
        "Chuteira de efeito|Curvas como nunca: +33 de efeito enquanto estiver com ela.",
        "Scarpe effetto|Tiri a giro come mai prima: +33 di effetto finché le indossi."),
    "buff_drop": (
        "Dipping Boots|Shots that dip late over the keeper: +33 dip while you wear them.",
        "下坠球鞋|射门在门将头顶急坠：穿着时下坠+33。",
        "Botas de caída|Disparos que caen de golpe sobre el portero: +33 de caída mientras las llevas.",
        "Chuteira de folha seca|Chutes que caem de repente sobre o goleiro: +33 de queda enquanto estiver com ela.",
        "Scarpe a foglia morta|Tiri che scendono all'improvviso sul portiere: +33 di caduta finché le indossi."),
    "buff_volly": (
        "Volley Boots|Strike it first time: +33 volley while you wear them.",
        "凌空球鞋|直接凌空抽射：穿着时凌空+33。",
        "Botas de volea|Dispara de primeras: +33 de volea mientras las llevas.",
        "Chuteira de voleio|Bata de primeira: +33 de voleio enquanto estiver com ela.",
        "Scarpe volée|Calcia al volo: +33 di tiro al volo finché le indossi."),
    "buff_canAim": (
        "Sight Boots|A dashed aiming line shows where your kick is going.",
        "瞄准球鞋|显示一条虚线，标出射门方向。",
        "Botas de mira|Una línea discontinua te muestra hacia dónde va tu disparo.",
        "Chuteira de mira|Uma linha tracejada mostra para onde vai o seu chute.",
        "Scarpe mirino|Una linea tratteggiata mostra dove va il tuo tiro."),
    "buff_keeperLoseBall": (
        "Slippery Ball Boots|Once a match, the keeper fails to hold one of your fast shots.",
        "脱手球鞋|每场比赛一次，门将接不住你的一脚快速射门。",
        "Botas resbaladizas|Una vez por partido, el portero no atrapa uno de tus disparos rápidos.",
        "Chuteira escorregadia|Uma vez por jogo, o goleiro não segura um dos seus chutes rápidos.",
        "Scarpe saponetta|Una volta a partita il portiere non trattiene un tuo tiro veloce."),
    "buff_addCoinWhenWin": (
        "Bonus Boots|Earn 100 extra coins for every match your club wins.",
        "奖金球鞋|俱乐部每赢一场比赛，额外获得100金币。",
        "Botas de prima|Gana 100 monedas extra por cada partido que gane tu club.",
        "Chuteira do bicho|Ganhe 100 moedas extras a cada vitória do seu clube.",
        "Scarpe premio|Guadagna 100 monete in più per ogni partita vinta dal tuo club."),
    "buff_extraTeammate": (
        "Team Boots|An extra teammate joins your passing moves and one attack a match.",
        "团队球鞋|传球配合时多一名队友，每场还有一次进攻多一名队友。",
        "Botas de equipo|Un compañero más en tus jugadas de pase y en un ataque por partido.",
        "Chuteira de equipe|Um companheiro a mais nas jogadas de passe e num ataque por jogo.",
        "Scarpe squadra|Un compagno in più nelle azioni di passaggio e in un attacco a partita."),
    "buff_moveFaster": (
        "Sprint Boots|Your teammates run faster and are ready to shoot again sooner.",
        "冲刺球鞋|队友跑得更快，也能更快再次射门。",
        "Botas de velocidad|Tus compañeros corren más rápido y vuelven antes a disparar.",
        "Chuteira de velocidade|Seus companheiros correm mais e voltam a chutar mais cedo.",
        "Scarpe sprint|I tuoi compagni corrono più veloci e tornano prima al tiro."),
    "buff_avoidBall": (
        "Fear Boots|Defenders, and one man in every wall, shy away from your shots.",
        "威慑球鞋|防守球员和人墙中的一人会躲开你的射门。",
        "Botas del miedo|Los defensas, y un jugador de cada barrera, se apartan de tus disparos.",
        "Chuteira do medo|Os zagueiros, e um jogador de cada barreira, fogem dos seus chutes.",
        "Scarpe paura|I difensori, e un uomo in ogni barriera, si scansano dai tuoi tiri."),
    "buff_defenceBoost": (
        "Shield Boots|Once a match, an opponent's goal-bound chance is kept out.",
        "护盾球鞋|每场比赛一次，把对手的一次必进机会挡在门外。",
        "Botas escudo|Una vez por partido, una ocasión clara del rival no acaba en gol.",
        "Chuteira escudo|Uma vez por jogo, uma chance clara do adversário não termina em gol.",
        "Scarpe scudo|Una volta a partita, un'occasione degli avversari non finisce in gol."),
    "buff_attackBoost": (
        "Attack Boots|Your team gets one extra chance of your own in every match.",
        "进攻球鞋|每场比赛多获得一次属于你的进攻机会。",
        "Botas de ataque|Tu equipo consigue una ocasión más para ti en cada partido.",
        "Chuteira de ataque|Seu time ganha uma chance a mais para você em cada jogo.",
        "Scarpe attacco|La tua squadra ottiene un'occasione in più per te in ogni partita."),
    "buff_defenderRescueMiss": (
        "Miskick Boots|Once a match, a defender trying to clear your ball misses it.",
        "解围失误球鞋|每场比赛一次，防守球员解围你的球时踢空。",
        "Botas del despeje fallido|Una vez por partido, un defensa falla al despejar tu balón.",
        "Chuteira do corte errado|Uma vez por jogo, um zagueiro erra o corte da sua bola.",
        "Scarpe del rinvio sbagliato|Una volta a partita un difensore manca il rinvio sul tuo pallone."),
    "buff_kickBullEye": (
        "Target Boots|Targets appear in league kicks: hit them for bonus coins.",
        "靶心球鞋|联赛射门时出现靶心，击中可获得额外金币。",
        "Botas diana|Aparecen dianas en tus disparos de liga: acierta y gana monedas extra.",
        "Chuteira alvo|Alvos aparecem nos chutes do campeonato: acerte e ganhe moedas extras.",
        "Scarpe bersaglio|Nei tiri di campionato compaiono bersagli: colpiscili per monete extra."),
    "buff_dragTeammate": (
        "Tactics Boots|Drag your teammates to plan their runs before you play the ball.",
        "战术球鞋|出球前拖动队友，规划他们的跑位。",
        "Botas tácticas|Arrastra a tus compañeros para marcar sus desmarques antes de jugar el balón.",
        "Chuteira tática|Arraste seus companheiros para planejar as corridas antes de tocar a bola.",
        "Scarpe tattiche|Trascina i compagni per decidere i loro inserimenti prima di giocare il pallone."),
    "buff_superPower": (
        "Thunder Boots|Unlocks the super-power shot in league and cup matches.",
        "雷霆球鞋|在联赛和杯赛中解锁超级大力射门。",
        "Botas trueno|Desbloquean el supertiro en partidos de liga y copa.",
        "Chuteira trovão|Libera o superchute nos jogos de campeonato e copa.",
        "Scarpe tuono|Sbloccano il supertiro nelle partite di campionato e di coppa."),
    "buff_freeRewind": (
        "Second Chance Boots|Your first retry after a missed league kick is free.",
        "再来一次球鞋|联赛射门失败后，第一次重来免费。",
        "Botas del reintento|El primer reintento tras fallar un disparo de liga es gratis.",
        "Chuteira da nova chance|A primeira nova tentativa após errar um chute no campeonato é grátis.",
        "Scarpe seconda occasione|Il primo nuovo tentativo dopo un tiro sbagliato in campionato è gratis."),
    "buff_noAds": (
        "No Adverts|Removes the adverts between screens for good.",
        "去除广告|永久去除界面之间的广告。",
        "Sin anuncios|Elimina para siempre los anuncios entre pantallas.",
        "Sem anúncios|Remove para sempre os anúncios entre as telas.",
        "Niente pubblicità|Elimina per sempre la pubblicità tra una schermata e l'altra."),
    "buff_noEnergyLimit": (
        "Unlimited Energy|Play as many matches as you like for 24 hours.",
        "无限体力|24小时内想踢多少场就踢多少场。",
        "Energía ilimitada|Juega todos los partidos que quieras durante 24 horas.",
        "Energia ilimitada|Jogue quantas partidas quiser durante 24 horas.",
        "Energia illimitata|Gioca tutte le partite che vuoi per 24 ore."),
    "coinsadd_": ("#0 coins", "#0金币", "#0 monedas", "#0 moedas", "#0 monete"),
    "gems": ("Gems", "钻石", "Gemas", "Gemas", "Gemme"),
    "wc_pack": ("Champion Pack", "冠军礼包", "Pack de campeón", "Pacote campeão",
                "Pacchetto campione"),
    "energyRevFastTitle": ("Fast Energy", "快速恢复体力", "Energía rápida", "Energia rápida",
                           "Energia rapida"),
    "energyRevFast": (
        "Energy refills twice as fast: one point every 15 minutes.",
        "体力恢复速度翻倍：每15分钟恢复1点。",
        "La energía se recarga el doble de rápido: un punto cada 15 minutos.",
        "A energia recarrega duas vezes mais rápido: um ponto a cada 15 minutos.",
        "L'energia si ricarica al doppio della velocità: un punto ogni 15 minuti."),
    "cele1": ("Goal Celebration", "进球庆祝动作", "Celebración de gol", "Comemoração de gol",
              "Esultanza"),
}

KEYS = list(ROWS)
TEXTS = {key: dict(zip(("en", "cn", "es", "pt", "it"), row)) for key, row in ROWS.items()}
