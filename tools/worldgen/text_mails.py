"""Inbox mails: a title and a body ("title|body") for every mail type in every language.
#t# is the player's club, #c# the coins of the mail, #i# its item, #p# the player; cup mails
also name #cup# and #order# (the placing), national-team mails #nation#, and the call-up
condition #level#. ALLOWED lists what each type can fill beyond #t#, #c# and #p#."""

TYPES = (
    "CLUB_NEW_JOIN", "CLUB_HALF_CHAMPION", "CLUB_OWN_SCORER", "CLUB_HAT_TRICK", "CLUB_WIN_3",
    "CLUB_WIN_5", "CLUB_WIN_10", "CLUB_LOSE_3", "CLUB_LOSE_5", "CLUB_POOR_PERFORMENCE",
    "CLUB_GOOD_PERFORMENCE", "CLUB_GREAT_PERFORMENCE", "CLUB_AMAZING_PERFORMENCE",
    "CLUB_PERFECT_PERFORMENCE", "SET_EXPECT_TEAM", "FREE_SHOES", "FREE_ENERGY", "FREE_GEMS",
    "ITEM_EXPIRE", "REVIEW", "CLUB_STAR_MAN_5", "CLUB_STAR_MAN_10", "CLUB_STAR_MAN_20",
    "BEST_PLAYER", "CUP_CHAMPION_LEAGUE", "CUP_CHAMPION_NATION", "CUP_END_NATION",
    "CUP_END_LEAGUE", "JOIN_NATIONAL_TEAM", "JOIN_WC_CONDITION",
)

CUP = {"#cup#", "#order#"}
ALLOWED = {
    "FREE_SHOES": {"#i#"},
    "CUP_CHAMPION_LEAGUE": CUP, "CUP_CHAMPION_NATION": CUP,
    "CUP_END_NATION": CUP, "CUP_END_LEAGUE": CUP,
    "JOIN_NATIONAL_TEAM": {"#nation#"},
    "JOIN_WC_CONDITION": {"#nation#", "#level#", "#i#"},
}

EN = """
CLUB_NEW_JOIN: Welcome to #t#|Dear #p#, everyone at #t# is delighted to have you. The dressing room is waiting, and so are the fans. Good luck this season!
CLUB_HALF_CHAMPION: Top at the halfway mark|#t# lead the league at the halfway point of the season. The board thanks you with a bonus of #c# coins. Keep it going, #p#!
CLUB_OWN_SCORER: Our leading scorer|Nobody at #t# has scored more than you this season, #p#. Here is a bonus of #c# coins.
CLUB_HAT_TRICK: Hat-trick bonus|Three goals in one match! #t# rewards your hat-trick with #c# coins.
CLUB_WIN_3: Three in a row|Three league wins in a row for #t#. The board sends you #c# coins.
CLUB_WIN_5: Five straight wins|Five wins on the bounce! Your part in it is worth #c# coins to #t#.
CLUB_WIN_10: Ten wins in a row!|Ten straight league wins, a run the fans will never forget. #t# thanks you with #c# coins.
CLUB_LOSE_3: A word from the coach|Three defeats in a row, #p#. We are slipping down the table. Training starts early tomorrow: we need more from everyone.
CLUB_LOSE_5: The board is worried|Five defeats in a row. The board of #t# expects a reaction in the next match, starting with you, #p#.
CLUB_POOR_PERFORMENCE: In form|Three matches in a row with a goal or an assist. The staff at #t# have noticed: #c# coins for you.
CLUB_GOOD_PERFORMENCE: Great form|Six matches in a row with a goal or an assist! #t# adds #c# coins to your account.
CLUB_GREAT_PERFORMENCE: Outstanding run|Ten matches in a row with a goal or an assist. #t# rewards you with #c# coins.
CLUB_AMAZING_PERFORMENCE: Amazing!|Fifteen matches in a row with a goal or an assist. The whole league is talking about you, #p#. Bonus: #c# coins.
CLUB_PERFECT_PERFORMENCE: Simply perfect|Twenty matches in a row with a goal or an assist! A record season for #t#, and #c# coins for you.
SET_EXPECT_TEAM: The transfer window is open|Clubs are watching you, #p#. Tell your agent which club you would like to join, and he will ask them for an offer.
FREE_SHOES: A gift from the kit sponsor|The sponsor of #t# sends you a new pair: #i#. Claim them and try them out in your next match.
FREE_ENERGY: Running on empty?|No energy left, #p#? Open the energy panel: your first refill of the career is on us.
FREE_GEMS: Welcome gift|Welcome to your career, #p#! Here are some gems to get you started.
ITEM_EXPIRE: An item has run out|One of your items has expired. Visit the shop to get a new one.
REVIEW: Thank you for playing|Enjoying your career, #p#? A rating in the store helps us a lot. Here are #c# coins as our thanks.
CLUB_STAR_MAN_5: Man of the match again|Five times man of the match this season! #t# sends you #c# coins.
CLUB_STAR_MAN_10: Ten star performances|Ten man-of-the-match awards this season. The fans love you, and #t# adds #c# coins.
CLUB_STAR_MAN_20: Twenty times the best on the pitch|Twenty man-of-the-match awards in one season! #t# rewards you with #c# coins.
BEST_PLAYER: Player of the year|Champion of the top division and winner of every cup you played: #p#, you are the best player of the year! Bonus: #c# coins.
CUP_CHAMPION_LEAGUE: Cup winners!|#t# have won the #cup#! Your final placing: #order#. Here are your gems for the trophy.
CUP_CHAMPION_NATION: Champions with the national team!|Your national team has won the #cup#! Placing: #order#. The federation sends you gems for the title.
CUP_END_NATION: The national team's cup is over|The #cup# is over for your national team. Placing: #order#. You receive #c# coins.
CUP_END_LEAGUE: Our cup campaign is over|The #cup# is over for #t#. Placing: #order#. The club pays you #c# coins.
JOIN_NATIONAL_TEAM: Called up!|Congratulations, #p#! You have been called up to the #nation# national team. Make the country proud.
JOIN_WC_CONDITION: The national coach is watching|The coach of #nation# follows your matches. Reach level #level# and you will be called up. To help you, here is a coach for a few matches: #i#.
"""

CN = """
CLUB_NEW_JOIN: 欢迎加盟#t#|亲爱的#p#，#t#全体上下都非常高兴你的到来。更衣室和球迷都在等着你。祝你新赛季好运！
CLUB_HALF_CHAMPION: 半程领跑|赛季过半，#t#领跑联赛。俱乐部董事会奖励你#c#金币。继续保持，#p#！
CLUB_OWN_SCORER: 队内头号射手|本赛季，#t#没有人比你进球更多，#p#。这是给你的#c#金币奖金。
CLUB_HAT_TRICK: 帽子戏法奖金|一场比赛进三球！#t#奖励你#c#金币。
CLUB_WIN_3: 三连胜|#t#取得联赛三连胜，俱乐部送上#c#金币。
CLUB_WIN_5: 五连胜|五连胜！你的贡献为你赢得了#t#的#c#金币奖励。
CLUB_WIN_10: 十连胜！|联赛十连胜，球迷们永远不会忘记。#t#奖励你#c#金币。
CLUB_LOSE_3: 主教练的话|#p#，我们已经三连败了，排名正在下滑。明天提早开始训练，每个人都要拿出更多。
CLUB_LOSE_5: 董事会很担心|已经五连败了。#t#董事会希望下一场比赛看到反弹，#p#，就从你开始。
CLUB_POOR_PERFORMENCE: 状态正佳|连续三场比赛有进球或助攻，#t#的教练组都看在眼里：奖励你#c#金币。
CLUB_GOOD_PERFORMENCE: 状态火热|连续六场比赛有进球或助攻！#t#为你的账户增加#c#金币。
CLUB_GREAT_PERFORMENCE: 出色的表现|连续十场比赛有进球或助攻。#t#奖励你#c#金币。
CLUB_AMAZING_PERFORMENCE: 太惊人了！|连续十五场比赛有进球或助攻，整个联赛都在谈论你，#p#。奖金：#c#金币。
CLUB_PERFECT_PERFORMENCE: 完美无缺|连续二十场比赛有进球或助攻！这是#t#的纪录赛季，送你#c#金币。
SET_EXPECT_TEAM: 转会窗口开启|#p#，很多俱乐部都在关注你。告诉你的经纪人你想加盟哪家俱乐部，他会去争取报价。
FREE_SHOES: 装备赞助商的礼物|#t#的赞助商送你一双新球鞋：#i#。快去领取，在下一场比赛中试试吧。
FREE_ENERGY: 体力耗尽了？|#p#，体力用完了吗？打开体力面板，生涯中的第一次补满由我们买单。
FREE_GEMS: 新手礼物|#p#，欢迎开始你的职业生涯！送你一些钻石作为起步礼物。
ITEM_EXPIRE: 道具已到期|你有一件道具已经到期，去商店看看新的吧。
REVIEW: 感谢你的支持|#p#，玩得开心吗？在应用商店给我们评分会对我们帮助很大。送你#c#金币以示感谢。
CLUB_STAR_MAN_5: 再次当选全场最佳|本赛季第五次当选全场最佳！#t#送你#c#金币。
CLUB_STAR_MAN_10: 十次全场最佳|本赛季十次当选全场最佳，球迷们都爱你，#t#奖励你#c#金币。
CLUB_STAR_MAN_20: 二十次全场最佳|一个赛季二十次当选全场最佳！#t#奖励你#c#金币。
BEST_PLAYER: 年度最佳球员|顶级联赛冠军，参加的每项杯赛都夺冠：#p#，你就是年度最佳球员！奖金：#c#金币。
CUP_CHAMPION_LEAGUE: 杯赛冠军！|#t#赢得了#cup#！最终名次：#order#。这是奖杯带来的钻石奖励。
CUP_CHAMPION_NATION: 随国家队夺冠！|你的国家队赢得了#cup#！名次：#order#。足协送你钻石作为冠军奖励。
CUP_END_NATION: 国家队的杯赛结束了|你的国家队在#cup#的征程结束了，名次：#order#。你获得#c#金币。
CUP_END_LEAGUE: 杯赛之旅结束|#t#在#cup#的征程结束了，名次：#order#。俱乐部支付你#c#金币。
JOIN_NATIONAL_TEAM: 入选国家队！|恭喜你，#p#！你入选了#nation#国家队，为国争光吧。
JOIN_WC_CONDITION: 国家队主帅在关注你|#nation#的主教练一直在关注你的比赛。达到#level#级就能入选国家队。为了帮助你，这里有几场比赛的教练：#i#。
"""

ES = """
CLUB_NEW_JOIN: Bienvenido al #t#|Querido #p#, todo el #t# está encantado de tenerte. El vestuario te espera, y la afición también. ¡Mucha suerte esta temporada!
CLUB_HALF_CHAMPION: Líderes a mitad de temporada|El #t# es líder al llegar al ecuador de la temporada. La directiva te premia con #c# monedas. ¡Sigue así, #p#!
CLUB_OWN_SCORER: Nuestro máximo goleador|Nadie en el #t# ha marcado más que tú esta temporada, #p#. Aquí tienes una prima de #c# monedas.
CLUB_HAT_TRICK: Prima por el hat-trick|¡Tres goles en un partido! El #t# premia tu hat-trick con #c# monedas.
CLUB_WIN_3: Tres seguidas|Tres victorias seguidas en liga para el #t#. La directiva te envía #c# monedas.
CLUB_WIN_5: Cinco victorias seguidas|¡Cinco triunfos consecutivos! Tu aportación vale #c# monedas para el #t#.
CLUB_WIN_10: ¡Diez victorias seguidas!|Diez victorias de liga seguidas, una racha que la afición nunca olvidará. El #t# te lo agradece con #c# monedas.
CLUB_LOSE_3: Unas palabras del entrenador|Tres derrotas seguidas, #p#. Estamos cayendo en la tabla. Mañana entrenamos temprano: necesitamos más de todos.
CLUB_LOSE_5: La directiva está preocupada|Cinco derrotas seguidas. La directiva del #t# espera una reacción en el próximo partido, empezando por ti, #p#.
CLUB_POOR_PERFORMENCE: En racha|Tres partidos seguidos con gol o asistencia. El cuerpo técnico del #t# se ha dado cuenta: #c# monedas para ti.
CLUB_GOOD_PERFORMENCE: Gran momento de forma|¡Seis partidos seguidos con gol o asistencia! El #t# añade #c# monedas a tu cuenta.
CLUB_GREAT_PERFORMENCE: Una racha sobresaliente|Diez partidos seguidos con gol o asistencia. El #t# te premia con #c# monedas.
CLUB_AMAZING_PERFORMENCE: ¡Increíble!|Quince partidos seguidos con gol o asistencia. Toda la liga habla de ti, #p#. Prima: #c# monedas.
CLUB_PERFECT_PERFORMENCE: Sencillamente perfecto|¡Veinte partidos seguidos con gol o asistencia! Una temporada de récord para el #t# y #c# monedas para ti.
SET_EXPECT_TEAM: Se abre el mercado de fichajes|Hay clubes que te siguen, #p#. Dile a tu agente a qué club te gustaría ir y él les pedirá una oferta.
FREE_SHOES: Un regalo del patrocinador|El patrocinador del #t# te envía unas botas nuevas: #i#. Recógelas y pruébalas en el próximo partido.
FREE_ENERGY: ¿Sin energía?|¿Te has quedado sin energía, #p#? Abre el panel de energía: la primera recarga de tu carrera corre de nuestra cuenta.
FREE_GEMS: Regalo de bienvenida|¡Bienvenido a tu carrera, #p#! Aquí tienes unas gemas para empezar.
ITEM_EXPIRE: Un objeto ha caducado|Uno de tus objetos ha caducado. Pásate por la tienda para conseguir otro.
REVIEW: Gracias por jugar|¿Te gusta tu carrera, #p#? Una valoración en la tienda nos ayuda mucho. Aquí tienes #c# monedas como agradecimiento.
CLUB_STAR_MAN_5: Otra vez el mejor del partido|¡Cinco veces mejor jugador del partido esta temporada! El #t# te envía #c# monedas.
CLUB_STAR_MAN_10: Diez actuaciones estelares|Diez premios al mejor jugador del partido esta temporada. La afición te adora y el #t# añade #c# monedas.
CLUB_STAR_MAN_20: Veinte veces el mejor|¡Veinte premios al mejor del partido en una temporada! El #t# te premia con #c# monedas.
BEST_PLAYER: Jugador del año|Campeón de primera división y de todas las copas que has jugado: ¡#p#, eres el mejor jugador del año! Prima: #c# monedas.
CUP_CHAMPION_LEAGUE: ¡Campeones de copa!|¡El #t# ha ganado la #cup#! Tu clasificación final: #order#. Aquí tienes tus gemas por el título.
CUP_CHAMPION_NATION: ¡Campeones con la selección!|¡Tu selección ha ganado la #cup#! Clasificación: #order#. La federación te envía gemas por el título.
CUP_END_NATION: Se acabó la copa de la selección|La #cup# ha terminado para tu selección. Clasificación: #order#. Recibes #c# monedas.
CUP_END_LEAGUE: Se acabó nuestra aventura en la copa|La #cup# ha terminado para el #t#. Clasificación: #order#. El club te paga #c# monedas.
JOIN_NATIONAL_TEAM: ¡Convocado!|¡Enhorabuena, #p#! Has sido convocado por la selección de #nation#. Haz que el país se sienta orgulloso.
JOIN_WC_CONDITION: El seleccionador te sigue|El seleccionador de #nation# sigue tus partidos. Llega al nivel #level# y te convocará. Para ayudarte, aquí tienes un entrenador para unos partidos: #i#.
"""

PT = """
CLUB_NEW_JOIN: Bem-vindo ao #t#|Caro #p#, todo o #t# está muito feliz com a sua chegada. O vestiário está à sua espera, e a torcida também. Boa sorte nesta temporada!
CLUB_HALF_CHAMPION: Líder no meio da temporada|O #t# lidera o campeonato na metade da temporada. A diretoria agradece com um bônus de #c# moedas. Continue assim, #p#!
CLUB_OWN_SCORER: Nosso artilheiro|Ninguém no #t# marcou mais do que você nesta temporada, #p#. Aqui está um bônus de #c# moedas.
CLUB_HAT_TRICK: Bônus pelo hat-trick|Três gols num só jogo! O #t# premia o seu hat-trick com #c# moedas.
CLUB_WIN_3: Três seguidas|Três vitórias seguidas no campeonato para o #t#. A diretoria envia #c# moedas.
CLUB_WIN_5: Cinco vitórias seguidas|Cinco vitórias em sequência! A sua contribuição vale #c# moedas para o #t#.
CLUB_WIN_10: Dez vitórias seguidas!|Dez vitórias seguidas no campeonato, uma sequência que a torcida nunca vai esquecer. O #t# agradece com #c# moedas.
CLUB_LOSE_3: Uma palavra do treinador|Três derrotas seguidas, #p#. Estamos caindo na tabela. Amanhã o treino começa cedo: precisamos de mais de todo mundo.
CLUB_LOSE_5: A diretoria está preocupada|Cinco derrotas seguidas. A diretoria do #t# espera uma reação no próximo jogo, a começar por você, #p#.
CLUB_POOR_PERFORMENCE: Em boa fase|Três jogos seguidos com gol ou assistência. A comissão técnica do #t# percebeu: #c# moedas para você.
CLUB_GOOD_PERFORMENCE: Grande fase|Seis jogos seguidos com gol ou assistência! O #t# deposita #c# moedas na sua conta.
CLUB_GREAT_PERFORMENCE: Sequência brilhante|Dez jogos seguidos com gol ou assistência. O #t# premia você com #c# moedas.
CLUB_AMAZING_PERFORMENCE: Incrível!|Quinze jogos seguidos com gol ou assistência. O campeonato inteiro fala de você, #p#. Bônus: #c# moedas.
CLUB_PERFECT_PERFORMENCE: Simplesmente perfeito|Vinte jogos seguidos com gol ou assistência! Uma temporada histórica para o #t# e #c# moedas para você.
SET_EXPECT_TEAM: A janela de transferências abriu|Vários clubes estão de olho em você, #p#. Diga ao seu empresário para qual clube gostaria de ir, e ele vai pedir uma proposta.
FREE_SHOES: Presente do patrocinador|O patrocinador do #t# manda um par de chuteiras novas: #i#. Resgate e experimente no próximo jogo.
FREE_ENERGY: Sem energia?|Ficou sem energia, #p#? Abra o painel de energia: a primeira recarga da sua carreira é por nossa conta.
FREE_GEMS: Presente de boas-vindas|Bem-vindo à sua carreira, #p#! Aqui estão algumas gemas para começar.
ITEM_EXPIRE: Um item expirou|Um dos seus itens expirou. Passe na loja para conseguir outro.
REVIEW: Obrigado por jogar|Está curtindo a sua carreira, #p#? Uma avaliação na loja ajuda muito. Aqui estão #c# moedas como agradecimento.
CLUB_STAR_MAN_5: Craque do jogo outra vez|Cinco vezes craque do jogo nesta temporada! O #t# envia #c# moedas.
CLUB_STAR_MAN_10: Dez atuações de gala|Dez prêmios de craque do jogo nesta temporada. A torcida te adora, e o #t# acrescenta #c# moedas.
CLUB_STAR_MAN_20: Vinte vezes o melhor em campo|Vinte prêmios de craque do jogo numa só temporada! O #t# premia você com #c# moedas.
BEST_PLAYER: Jogador do ano|Campeão da primeira divisão e de todas as copas que disputou: #p#, você é o melhor jogador do ano! Bônus: #c# moedas.
CUP_CHAMPION_LEAGUE: Campeões da copa!|O #t# conquistou a #cup#! Sua colocação final: #order#. Aqui estão as suas gemas pelo título.
CUP_CHAMPION_NATION: Campeão com a seleção!|A sua seleção conquistou a #cup#! Colocação: #order#. A federação envia gemas pelo título.
CUP_END_NATION: A copa da seleção terminou|A #cup# terminou para a sua seleção. Colocação: #order#. Você recebe #c# moedas.
CUP_END_LEAGUE: Nossa campanha na copa terminou|A #cup# terminou para o #t#. Colocação: #order#. O clube paga #c# moedas a você.
JOIN_NATIONAL_TEAM: Convocado!|Parabéns, #p#! Você foi convocado para a seleção de #nation#. Dê orgulho ao país.
JOIN_WC_CONDITION: O técnico da seleção está de olho|O técnico de #nation# acompanha os seus jogos. Chegue ao nível #level# e você será convocado. Para ajudar, aqui está um preparador para alguns jogos: #i#.
"""

IT = """
CLUB_NEW_JOIN: Benvenuto al #t#|Caro #p#, tutto il #t# è felicissimo di averti con noi. Lo spogliatoio ti aspetta, e anche i tifosi. Buona fortuna per questa stagione!
CLUB_HALF_CHAMPION: In testa a metà stagione|Il #t# è in testa al campionato a metà stagione. La società ti ringrazia con un premio di #c# monete. Continua così, #p#!
CLUB_OWN_SCORER: Il nostro capocannoniere|Nessuno nel #t# ha segnato più di te in questa stagione, #p#. Ecco un premio di #c# monete.
CLUB_HAT_TRICK: Premio tripletta|Tre gol in una partita! Il #t# premia la tua tripletta con #c# monete.
CLUB_WIN_3: Tre di fila|Tre vittorie di fila in campionato per il #t#. La società ti invia #c# monete.
CLUB_WIN_5: Cinque vittorie consecutive|Cinque vittorie di fila! Il tuo contributo vale #c# monete per il #t#.
CLUB_WIN_10: Dieci vittorie di fila!|Dieci vittorie consecutive in campionato, una striscia che i tifosi non dimenticheranno mai. Il #t# ti ringrazia con #c# monete.
CLUB_LOSE_3: Due parole dal mister|Tre sconfitte di fila, #p#. Stiamo scivolando in classifica. Domani allenamento presto: serve di più da tutti.
CLUB_LOSE_5: La società è preoccupata|Cinque sconfitte consecutive. La dirigenza del #t# si aspetta una reazione nella prossima partita, a cominciare da te, #p#.
CLUB_POOR_PERFORMENCE: In forma|Tre partite di fila con un gol o un assist. Lo staff del #t# se n'è accorto: #c# monete per te.
CLUB_GOOD_PERFORMENCE: Ottima forma|Sei partite di fila con un gol o un assist! Il #t# aggiunge #c# monete al tuo conto.
CLUB_GREAT_PERFORMENCE: Una striscia eccezionale|Dieci partite di fila con un gol o un assist. Il #t# ti premia con #c# monete.
CLUB_AMAZING_PERFORMENCE: Incredibile!|Quindici partite di fila con un gol o un assist. Tutto il campionato parla di te, #p#. Premio: #c# monete.
CLUB_PERFECT_PERFORMENCE: Semplicemente perfetto|Venti partite di fila con un gol o un assist! Una stagione da record per il #t# e #c# monete per te.
SET_EXPECT_TEAM: Si apre il calciomercato|Diversi club ti osservano, #p#. Di' al tuo procuratore in quale club vorresti andare e chiederà loro un'offerta.
FREE_SHOES: Un regalo dello sponsor tecnico|Lo sponsor del #t# ti manda un nuovo paio di scarpe: #i#. Ritirale e provale nella prossima partita.
FREE_ENERGY: Senza energia?|Hai finito l'energia, #p#? Apri il pannello dell'energia: la prima ricarica della carriera la offriamo noi.
FREE_GEMS: Regalo di benvenuto|Benvenuto nella tua carriera, #p#! Ecco qualche gemma per cominciare.
ITEM_EXPIRE: Un oggetto è scaduto|Uno dei tuoi oggetti è scaduto. Passa dal negozio per prenderne un altro.
REVIEW: Grazie per aver giocato|Ti piace la tua carriera, #p#? Una valutazione nello store ci aiuta tantissimo. Ecco #c# monete come ringraziamento.
CLUB_STAR_MAN_5: Ancora migliore in campo|Cinque volte migliore in campo in questa stagione! Il #t# ti invia #c# monete.
CLUB_STAR_MAN_10: Dieci prestazioni da stella|Dieci premi di migliore in campo in questa stagione. I tifosi ti adorano e il #t# aggiunge #c# monete.
CLUB_STAR_MAN_20: Venti volte il migliore|Venti premi di migliore in campo in una sola stagione! Il #t# ti premia con #c# monete.
BEST_PLAYER: Giocatore dell'anno|Campione della massima serie e di tutte le coppe che hai giocato: #p#, sei il miglior giocatore dell'anno! Premio: #c# monete.
CUP_CHAMPION_LEAGUE: Campioni della coppa!|Il #t# ha vinto la #cup#! Piazzamento finale: #order#. Ecco le tue gemme per il trofeo.
CUP_CHAMPION_NATION: Campioni con la nazionale!|La tua nazionale ha vinto la #cup#! Piazzamento: #order#. La federazione ti invia gemme per il titolo.
CUP_END_NATION: La coppa della nazionale è finita|La #cup# è finita per la tua nazionale. Piazzamento: #order#. Ricevi #c# monete.
CUP_END_LEAGUE: La nostra avventura in coppa è finita|La #cup# è finita per il #t#. Piazzamento: #order#. Il club ti versa #c# monete.
JOIN_NATIONAL_TEAM: Convocato!|Complimenti, #p#! Sei stato convocato nella nazionale di #nation#. Rendi orgoglioso il tuo paese.
JOIN_WC_CONDITION: Il CT ti osserva|Il commissario tecnico di #nation# segue le tue partite. Raggiungi il livello #level# e sarai convocato. Per aiutarti, ecco un preparatore per qualche partita: #i#.
"""


def parse(block):
    table = {}
    for raw in block.strip().splitlines():
        key, text = raw.split(":", 1)
        table[key.strip()] = text.strip()
    return table


_BY_LANG = {"en": parse(EN), "cn": parse(CN), "es": parse(ES), "pt": parse(PT), "it": parse(IT)}
MAILS = {t: {lang: table.get(t, "") for lang, table in _BY_LANG.items()} for t in TYPES}
