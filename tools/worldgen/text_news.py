"""League news after a match, 54 items per language. Each item's condition is fixed by the
game (a goal streak, a first win, a dry spell...); the text must fit it. Item 1 is shown
before the first match, so it names no match figures. Blocks: "id: text" a line."""

IDS = list(range(1, 30)) + [i for i in range(100, 126) if i != 121]


def parse(block):
    table = {}
    for raw in block.strip().splitlines():
        key, text = raw.split(":", 1)
        table[int(key)] = text.strip()
    return table


EN = """
1: A new season begins. At #age#, #p# is ready to make his mark with #0#.
2: Dream start! #p# scores #g# and #0# win their opening match against #1#.
3: #p# is on target as #0# beat #1# #tg0#-#tg1#.
4: Unstoppable! #p# puts #g# goals past #1#.
5: Hat-trick! #p# scores three times against #1#.
6: #p# has now scored in #cg# league matches in a row.
7: Five matches, five games with a goal: #p# is on fire.
8: Eight matches in a row on the scoresheet. Is there any stopping #p#?
9: Another goal for #p#, who reaches #ag# for the league season.
10: #p# is scoring at a frightening rate: #ag# league goals after #r# rounds.
11: More than a goal a game: #p# has #ag# after #r# rounds.
12: #p# sinks #1# almost on his own, with #g# goals in a #tg0#-#tg1# win.
13: #0# stay top of the table, and #p# scores again.
14: #cw# wins in a row for #0#, with #p# among the scorers.
15: #0# thrash #1# #tg0#-#tg1#, and #p# gets on the scoresheet.
16: Two wins on the bounce for #0#; #p# scores again.
17: Three straight wins for #0#, and #p# is in top form.
18: Four wins in a row! #0# are flying, with #p# leading the way.
19: The wait is over: #p# finds the net again against #1#.
20: #p# scores as #0# take all three points against #1#.
21: #cw# wins in a row! Nobody can stop #0# right now.
22: #p# has scored in #cg# consecutive league matches. The fans are chanting his name.
23: #p# scores again and stays top of the scoring charts with #ag# to his name.
24: No goal this time, but #p# still leads the league's scorers with #ag#.
25: #0# end a bad run with a win over #1#.
26: Another win for #0#, another goal for #p#.
27: #p# is the leading scorer at #0#, with #ag# league goals to his name.
28: Nobody at #0# scores more than #p#: #ag# league goals so far.
29: A goal and an assist: #p# inspires #0# to victory over #1#.
100: A winning start for #0#, though #p# is still waiting for his first goal.
101: #p# scores on his first outing, but #0# cannot beat #1#.
102: #p# scores, but #0# drop points against #1#.
103: A frustrating day for #p# as #0# fail to beat #1#.
104: Two matches without a goal for #p#. Time to find his shooting boots.
105: #p# has now gone #ucg# matches without scoring.
106: The drought continues: #ucg# matches without a goal for #p#.
107: #0# have gone two matches without a win.
108: Three matches without a win, and the pressure is building at #0#.
109: #ucw# matches without a win for #0#. #p# needs to lead the way.
110: #0# and #1# share the points after a #tg0#-#tg1# draw.
111: A heavy defeat: #0# are beaten #tg0#-#tg1# by #1#.
112: A team effort: #0# beat #1# without a goal from #p#.
113: Another defeat leaves #0# in position #o# in the table.
114: #0# sit in position #o# and have gone #ucw# matches without a win.
115: #ucg# matches without a goal. #p# is searching for answers.
116: #cd# draws in a row for #0#. Hard to beat, but not winning either.
117: A losing start for #0# against #1#, and #p# could not make the difference.
118: A goalless draw between #0# and #1#.
119: Relegation worries: #0# lose again and are in the drop zone.
120: #0# are stuck in position #o#, and the fans are growing restless.
122: #p# turns provider as #0# beat #1#. Assists today: #a#.
123: #p# sets up a goal, but #0# cannot find a win against #1#.
124: #p# is number #ao# among the league's assist makers.
125: A playmaker's masterclass! Assists today for #p#: #a#.
"""

CN = """
1: 新赛季开始了。#age#岁的#p#准备在#0#大展身手。
2: 梦幻开局！#p#打进#g#球，#0#在揭幕战中击败#1#。
3: #p#取得进球，#0#以#tg0#比#tg1#战胜#1#。
4: 势不可挡！#p#攻入#1#球门#g#球。
5: 帽子戏法！#p#对阵#1#独中三元。
6: #p#已经连续#cg#场联赛取得进球。
7: 连续五场比赛都有进球，#p#状态火热。
8: 连续八场比赛破门，谁能阻止#p#？
9: #p#再入一球，本赛季联赛进球数达到#ag#个。
10: #p#的进球效率惊人：#r#轮联赛已打进#ag#球。
11: 场均进球超过一个：#r#轮过后，#p#已有#ag#球入账。
12: #p#几乎凭一己之力击沉#1#，打进#g#球，帮助球队以#tg0#比#tg1#获胜。
13: #0#继续领跑积分榜，#p#再次破门。
14: #0#取得#cw#连胜，#p#也有进球。
15: #0#以#tg0#比#tg1#大胜#1#，#p#榜上有名。
16: #0#取得两连胜，#p#再次进球。
17: #0#取得三连胜，#p#状态正佳。
18: 四连胜！#0#势头正猛，#p#一马当先。
19: 终于等到了：#p#面对#1#再次破门。
20: #p#取得进球，#0#从#1#身上拿到三分。
21: #cw#连胜！现在没人能阻挡#0#。
22: #p#已连续#cg#场联赛进球，球迷们高喊着他的名字。
23: #p#再次进球，以#ag#球继续领跑射手榜。
24: 这场没有进球，但#p#仍以#ag#球领跑联赛射手榜。
25: #0#战胜#1#，终结了糟糕的战绩。
26: #0#又赢了，#p#又进球了。
27: #p#以#ag#个联赛进球成为#0#的头号射手。
28: 在#0#，没人比#p#进球更多：目前联赛已进#ag#球。
29: 一传一射：#p#带领#0#战胜#1#。
100: #0#开局告捷，不过#p#还在等待自己的首个进球。
101: #p#首秀即破门，但#0#未能战胜#1#。
102: #p#取得进球，但#0#面对#1#丢分了。
103: #0#没能战胜#1#，对#p#来说这是令人沮丧的一天。
104: #p#已经两场比赛没有进球，是时候找回射门靴了。
105: #p#已经连续#ucg#场比赛没有进球。
106: 进球荒还在继续：#p#已经#ucg#场比赛颗粒无收。
107: #0#已经两场比赛未尝胜绩。
108: 三场不胜，#0#的压力越来越大。
109: #0#已经#ucw#场不胜，#p#需要挺身而出。
110: #0#与#1#以#tg0#比#tg1#握手言和。
111: 惨败：#0#以#tg0#比#tg1#负于#1#。
112: 团队的胜利：#p#没有进球，但#0#击败了#1#。
113: 又一场失利，#0#排在积分榜第#o#位。
114: #0#排名第#o#，已经#ucw#场不胜。
115: #ucg#场比赛没有进球，#p#正在寻找答案。
116: #0#已连续#cd#场打平，难以被击败，但也赢不了球。
117: #0#开局不利负于#1#，#p#未能改变局面。
118: #0#与#1#互交白卷。
119: 保级危机：#0#再次输球，已跌入降级区。
120: #0#停留在第#o#位，球迷们越来越不耐烦了。
122: #p#化身助攻者，#0#击败#1#。本场助攻：#a#次。
123: #p#送出助攻，但#0#没能战胜#1#。
124: #p#在联赛助攻榜上排名第#ao#。
125: 组织核心的大师级表演！#p#本场助攻#a#次。
"""

ES = """
1: Arranca una nueva temporada. Con #age# años, #p# quiere dejar huella en el #0#.
2: ¡Debut soñado! #p# marca #g# y el #0# gana el primer partido ante el #1#.
3: #p# ve puerta y el #0# vence al #1# por #tg0#-#tg1#.
4: ¡Imparable! #p# le mete #g# goles al #1#.
5: ¡Hat-trick! #p# marca tres goles al #1#.
6: #p# ya ha marcado en #cg# partidos de liga seguidos.
7: Cinco partidos, cinco con gol: #p# está enchufadísimo.
8: Ocho partidos seguidos marcando. ¿Quién para a #p#?
9: Otro gol de #p#, que ya suma #ag# en la liga.
10: #p# marca a un ritmo de escándalo: #ag# goles en #r# jornadas.
11: Más de un gol por partido: #p# lleva #ag# tras #r# jornadas.
12: #p# hunde casi en solitario al #1# con #g# goles en el #tg0#-#tg1#.
13: El #0# sigue líder y #p# vuelve a marcar.
14: #cw# victorias seguidas del #0#, con gol de #p#.
15: El #0# golea al #1# por #tg0#-#tg1# y #p# se suma a la fiesta.
16: Dos victorias seguidas del #0#; #p# vuelve a marcar.
17: Tres triunfos consecutivos del #0# y #p# está en plena forma.
18: ¡Cuatro victorias seguidas! El #0# vuela y #p# tira del carro.
19: Se acabó la sequía: #p# vuelve a marcar ante el #1#.
20: #p# marca y el #0# se lleva los tres puntos ante el #1#.
21: ¡#cw# victorias seguidas! Nadie puede con el #0#.
22: #p# ha marcado en #cg# jornadas consecutivas. La grada corea su nombre.
23: #p# vuelve a marcar y sigue líder de la tabla de goleadores con #ag#.
24: Hoy no marcó, pero #p# sigue al frente de los goleadores con #ag#.
25: El #0# pone fin a su mala racha ganando al #1#.
26: Otra victoria del #0#, otro gol de #p#.
27: #p# es el máximo goleador del #0# con #ag# goles en liga.
28: Nadie marca más que #p# en el #0#: #ag# goles en liga.
29: Gol y asistencia: #p# guía al #0# a la victoria ante el #1#.
100: Buen arranque del #0#, aunque #p# sigue esperando su primer gol.
101: #p# marca en su estreno, pero el #0# no puede ganar al #1#.
102: #p# marca, pero el #0# se deja puntos ante el #1#.
103: Día frustrante para #p#: el #0# no pudo con el #1#.
104: Dos partidos sin marcar para #p#. Toca recuperar el olfato.
105: #p# ya suma #ucg# partidos sin marcar.
106: Sigue la sequía: #ucg# partidos sin gol para #p#.
107: El #0# encadena dos partidos sin ganar.
108: Tres partidos sin ganar y crece la presión en el #0#.
109: #ucw# partidos sin ganar para el #0#. #p# tiene que dar un paso al frente.
110: El #0# y el #1# se reparten los puntos tras el #tg0#-#tg1#.
111: Dura derrota: el #1# vence al #0# por #tg1#-#tg0#.
112: Victoria coral: el #0# gana al #1# sin goles de #p#.
113: Otra derrota deja al #0# en la posición #o# de la tabla.
114: El #0# es #o#º y acumula #ucw# partidos sin ganar.
115: #ucg# partidos sin marcar. #p# busca respuestas.
116: #cd# empates seguidos del #0#. Difícil de batir, pero no gana.
117: Mal comienzo del #0# ante el #1#, y #p# no pudo marcar la diferencia.
118: Empate sin goles entre el #0# y el #1#.
119: Alarma por el descenso: el #0# vuelve a perder y está en puestos de descenso.
120: El #0# se estanca en la posición #o# y la afición se impacienta.
122: #p# ejerce de asistente y el #0# gana al #1#. Asistencias hoy: #a#.
123: #p# da una asistencia, pero el #0# no consigue ganar al #1#.
124: #p# es el número #ao# en la lista de asistentes de la liga.
125: ¡Una lección de fútbol! Asistencias de #p# hoy: #a#.
"""

PT = """
1: Começa uma nova temporada. Aos #age# anos, #p# quer deixar sua marca no #0#.
2: Estreia dos sonhos! #p# marca #g# e o #0# vence o primeiro jogo contra o #1#.
3: #p# deixa o seu e o #0# vence o #1# por #tg0#-#tg1#.
4: Imparável! #p# marca #g# gols contra o #1#.
5: Hat-trick! #p# balança a rede três vezes contra o #1#.
6: #p# já marcou em #cg# jogos seguidos do campeonato.
7: Cinco jogos, cinco com gol: #p# está em chamas.
8: Oito jogos seguidos marcando. Alguém segura #p#?
9: Mais um gol de #p#, que chega a #ag# no campeonato.
10: #p# marca num ritmo assustador: #ag# gols em #r# rodadas.
11: Mais de um gol por jogo: #p# tem #ag# após #r# rodadas.
12: #p# derruba o #1# praticamente sozinho, com #g# gols no #tg0#-#tg1#.
13: O #0# segue na liderança e #p# marca mais uma vez.
14: #cw# vitórias seguidas do #0#, com gol de #p#.
15: O #0# atropela o #1# por #tg0#-#tg1# e #p# deixa o seu.
16: Duas vitórias seguidas do #0#; #p# marca de novo.
17: Três vitórias seguidas do #0#, e #p# vive grande fase.
18: Quatro vitórias seguidas! O #0# voa e #p# puxa a fila.
19: Acabou o jejum: #p# volta a marcar contra o #1#.
20: #p# marca e o #0# leva os três pontos contra o #1#.
21: #cw# vitórias seguidas! Ninguém para o #0#.
22: #p# marcou em #cg# rodadas seguidas. A torcida grita seu nome.
23: #p# marca de novo e segue na artilharia com #ag# gols.
24: Sem gol desta vez, mas #p# continua artilheiro do campeonato com #ag#.
25: O #0# encerra a má fase com vitória sobre o #1#.
26: Mais uma vitória do #0#, mais um gol de #p#.
27: #p# é o artilheiro do #0#, com #ag# gols no campeonato.
28: Ninguém no #0# marca mais que #p#: #ag# gols até agora.
29: Gol e assistência: #p# comanda a vitória do #0# sobre o #1#.
100: Início vitorioso do #0#, mas #p# ainda espera o primeiro gol.
101: #p# marca na estreia, mas o #0# não consegue vencer o #1#.
102: #p# marca, mas o #0# deixa pontos pelo caminho contra o #1#.
103: Dia frustrante para #p#: o #0# não conseguiu vencer o #1#.
104: Dois jogos sem marcar para #p#. Hora de reencontrar o caminho do gol.
105: #p# já está há #ucg# jogos sem marcar.
106: O jejum continua: #ucg# jogos sem gol para #p#.
107: O #0# está há dois jogos sem vencer.
108: Três jogos sem vitória, e a pressão aumenta no #0#.
109: #ucw# jogos sem vencer para o #0#. #p# precisa chamar a responsabilidade.
110: #0# e #1# dividem os pontos no #tg0#-#tg1#.
111: Derrota pesada: o #1# vence o #0# por #tg1#-#tg0#.
112: Vitória coletiva: o #0# vence o #1# sem gol de #p#.
113: Mais uma derrota deixa o #0# na posição #o# da tabela.
114: O #0# está na posição #o# e soma #ucw# jogos sem vencer.
115: #ucg# jogos sem marcar. #p# procura respostas.
116: #cd# empates seguidos do #0#. Difícil de bater, mas não vence.
117: Estreia com derrota do #0# contra o #1#, e #p# não conseguiu fazer a diferença.
118: Empate sem gols entre #0# e #1#.
119: Fantasma do rebaixamento: o #0# perde de novo e está na zona de rebaixamento.
120: O #0# empaca na posição #o# e a torcida começa a perder a paciência.
122: #p# vira garçom e o #0# vence o #1#. Assistências hoje: #a#.
123: #p# dá uma assistência, mas o #0# não consegue vencer o #1#.
124: #p# é o número #ao# na lista de assistências do campeonato.
125: Aula de armação! Assistências de #p# hoje: #a#.
"""

IT = """
1: Comincia una nuova stagione. A #age# anni, #p# vuole lasciare il segno con il #0#.
2: Esordio da sogno! #p# segna #g# volte e il #0# vince la prima partita contro il #1#.
3: #p# va a segno e il #0# batte il #1# per #tg0#-#tg1#.
4: Inarrestabile! #p# rifila #g# gol al #1#.
5: Tripletta! #p# segna tre volte contro il #1#.
6: #p# è andato a segno in #cg# partite di campionato consecutive.
7: Cinque partite, cinque volte a segno: #p# è on fire.
8: Otto partite di fila in gol. Chi fermerà #p#?
9: Un altro gol per #p#, che arriva a quota #ag# in campionato.
10: #p# segna a ritmi impressionanti: #ag# gol in #r# giornate.
11: Più di un gol a partita: #p# ne ha #ag# dopo #r# giornate.
12: #p# affonda quasi da solo il #1#, con #g# gol nel #tg0#-#tg1#.
13: Il #0# resta in vetta e #p# torna a segnare.
14: #cw# vittorie di fila per il #0#, con la firma di #p#.
15: Il #0# travolge il #1# per #tg0#-#tg1#, e anche #p# va a segno.
16: Due vittorie consecutive per il #0#; #p# segna ancora.
17: Tre vittorie di fila per il #0#, e #p# è in gran forma.
18: Quattro vittorie consecutive! Il #0# vola trascinato da #p#.
19: Fine del digiuno: #p# torna al gol contro il #1#.
20: #p# segna e il #0# porta a casa i tre punti contro il #1#.
21: #cw# vittorie di fila! Nessuno ferma il #0#.
22: #p# ha segnato in #cg# giornate consecutive. I tifosi cantano il suo nome.
23: #p# segna ancora e resta in testa alla classifica marcatori con #ag# reti.
24: Niente gol stavolta, ma #p# guida ancora la classifica marcatori con #ag#.
25: Il #0# chiude il periodo nero battendo il #1#.
26: Un'altra vittoria per il #0#, un altro gol per #p#.
27: #p# è il capocannoniere del #0#, con #ag# reti in campionato.
28: Nessuno nel #0# segna più di #p#: #ag# gol finora.
29: Gol e assist: #p# trascina il #0# alla vittoria sul #1#.
100: Partenza vincente per il #0#, anche se #p# aspetta ancora il primo gol.
101: #p# segna all'esordio, ma il #0# non riesce a battere il #1#.
102: #p# segna, ma il #0# lascia punti per strada contro il #1#.
103: Giornata frustrante per #p#: il #0# non riesce a battere il #1#.
104: Due partite senza gol per #p#. È ora di ritrovare la mira.
105: #p# non segna da #ucg# partite.
106: Il digiuno continua: #ucg# partite senza gol per #p#.
107: Il #0# non vince da due partite.
108: Tre partite senza vittorie, e la pressione sul #0# cresce.
109: #ucw# partite senza vittorie per il #0#. #p# deve prendersi la squadra sulle spalle.
110: #0# e #1# si dividono la posta: #tg0#-#tg1#.
111: Sconfitta pesante: il #1# batte il #0# per #tg1#-#tg0#.
112: Vittoria di squadra: il #0# batte il #1# senza gol di #p#.
113: Un'altra sconfitta lascia il #0# in posizione #o# in classifica.
114: Il #0# è in posizione #o# e non vince da #ucw# partite.
115: #ucg# partite senza segnare. #p# cerca risposte.
116: #cd# pareggi di fila per il #0#. Difficile da battere, ma non vince.
117: Partenza con sconfitta per il #0# contro il #1#, e #p# non riesce a fare la differenza.
118: Pareggio a reti inviolate tra #0# e #1#.
119: Incubo retrocessione: il #0# perde ancora ed è in zona retrocessione.
120: Il #0# è fermo in posizione #o# e i tifosi iniziano a spazientirsi.
122: #p# si trasforma in uomo assist e il #0# batte il #1#. Assist oggi: #a#.
123: #p# serve un assist, ma il #0# non riesce a battere il #1#.
124: #p# è il numero #ao# nella classifica degli assist del campionato.
125: Una lezione da regista! Assist di #p# oggi: #a#.
"""

NEWS = {"en": parse(EN), "cn": parse(CN), "es": parse(ES), "pt": parse(PT), "it": parse(IT)}
