"""Match commentary: at least six lines for each of the 28 categories, in every language.
#0# is the attacking side, #1# the defending side, #p# the player (only in the categories of
the player's own moves). Each language lives in its own block below: "== category" starts a
category, every other non-empty line is one line of commentary."""

CATEGORIES = (
    "attack", "preShoot", "shoot", "shootResultGoal", "shootResultLose", "penaltyShoot",
    "penaltyGoal", "penaltyLose", "freekickShoot", "preShootForPenalty", "preShotForFreeKick",
    "shootResultLoseForPlayer", "matchStart1", "matchStart2", "firstHalfEnd", "secondHalfEnd",
    "goal", "preShotForCornor", "passResultSucess", "passResultFail", "dribbleResultSucess",
    "dribbleResultFail", "preDribble", "prePass", "EXStart", "EXEnd", "sheild", "matchEnd",
)


def parse(block):
    table, current = {}, None
    for raw in block.strip().splitlines():
        line = raw.strip()
        if not line:
            continue
        if line.startswith("== "):
            current = line[3:].strip()
            table[current] = []
        else:
            table[current].append(line)
    return table


EN = """
== attack
#0# push forward, probing down the left.
#0# win it back in midfield and break quickly.
A patient spell of possession from #0#, looking for an opening.
#0# switch the play and suddenly there is space out wide.
#1# are pinned back as #0# pour forward.
#0# work it neatly through the lines.
Long ball forward from #0#, and #1# have to turn and chase.
#0# press high and force a mistake.
== preShoot
Space opens up at the edge of the box for #0#...
#0# have a sight of goal here!
The ball sits up nicely for #0#...
#1# back off, and #0# are set to shoot...
A half-chance for #0#...
The defence parts for #0#...
== shoot
A fierce drive from #0#!
#0# go for goal!
It's struck low and hard towards the corner!
A curling effort from #0#!
#0# let fly from distance!
A snap shot on the turn!
== shootResultGoal
It's in! #0# have scored!
Into the bottom corner, no chance for the keeper!
Bang! #1# are behind the ball again as it nestles in the net.
What a finish! #0# celebrate!
It flies in off the post!
The net bulges, #0# score!
== shootResultLose
Just wide of the post.
Saved! The keeper of #1# gets down well.
Over the bar, that one ends up in the stand.
Blocked by a brave #1# defender.
Straight at the keeper, an easy catch.
It whistles past the far post, so close for #0#.
== penaltyShoot
The run-up... and the penalty is struck!
Here comes the spot kick!
A short run, a pause, and the shot!
All eyes on the spot as the kick is taken!
The taker goes for power!
The penalty is on its way!
== penaltyGoal
Sent the wrong way! The penalty is scored.
Cool as you like from the spot!
Right into the top corner, unstoppable!
The keeper guessed right but it's too well placed!
Penalty converted, the fans of #0# go wild!
No mistake from twelve yards!
== penaltyLose
Saved! A huge moment for #1#!
Off the post! The penalty is missed!
Over the bar from the spot!
The keeper reads it and pushes it away!
Wide! A wasted penalty for #0#.
Too close to the keeper, and it's kept out!
== freekickShoot
Over the wall it goes!
The free kick is whipped towards goal!
A thunderous free kick!
Curled around the wall!
It's driven low under the jumping wall!
Free kick taken, dipping towards the top corner!
== preShootForPenalty
Penalty! The referee points to the spot!
He's been brought down in the box, penalty to #0#!
Handball! It's a penalty!
The whistle goes and #1# are furious, it's a spot kick!
A clumsy challenge, and #0# have a penalty!
No doubt about it, that's a penalty!
== preShotForFreeKick
Free kick to #0# in a dangerous position.
Fouled on the edge of the area, free kick!
#1# line up the wall...
A cynical trip, and #0# have a set piece in shooting range.
The referee blows for a free kick, this is within range.
Free kick, just outside the box, for #0#.
== shootResultLoseForPlayer
#p# can't believe it, just wide!
So close for #p#, the keeper was beaten but not the post.
#p# puts it over the bar, he'll want that one back.
Saved! #p# holds his head in his hands.
#p# drags it wide, a real chance gone.
The shot from #p# is blocked at the last moment.
== matchStart1
We're under way! #0# against #1#.
The referee blows his whistle and #0# get us started.
Kick-off! A big game between #0# and #1#.
The crowd roars as #0# and #1# begin.
Here we go: #0# host #1#.
And we're off in this meeting of #0# and #1#.
== matchStart2
The second half is under way.
Back out they come, #0# restart the game.
The second half begins, can anyone take control?
We're off again for the second forty-five.
The teams are back, the second half kicks off.
Second half: the whistle goes once more.
== firstHalfEnd
The referee blows for half-time.
That's the break, the players head down the tunnel.
Half-time, plenty for both managers to think about.
The first half is over.
The whistle goes, time for a breather.
Forty-five minutes played, half-time.
== secondHalfEnd
Full time! The final whistle goes.
It's all over!
The referee brings the game to an end.
That's the final whistle.
And that's it, ninety minutes are up.
The game is over.
== goal
GOAL! #0# have scored!
GOAL! What a strike from #0#!
It's a goal! #1# are stunned!
GOAL! The stadium erupts!
#0# score! The fans are on their feet!
GOAL! That changes everything!
== preShotForCornor
Corner to #0#.
The ball is deflected behind, it's a corner.
#0# win a corner on the right.
#1# concede a corner under pressure.
Corner kick, bodies piling into the box.
A corner for #0#, a chance to load the area.
== passResultSucess
Lovely ball from #p#, right onto a teammate's foot.
#p# picks out the pass perfectly.
Great vision from #p#!
#p# threads it through, what a pass!
#p# finds his man in space.
A clever pass from #p# opens up the defence.
== passResultFail
The pass from #p# is intercepted.
#p# overhits it, out for a goal kick.
#1# cut out the pass from #p#.
A loose ball from #p#, and the chance is gone.
#p# can't find his teammate.
The pass from #p# is just too heavy.
== dribbleResultSucess
#p# skips past his man!
Brilliant footwork from #p#!
#p# leaves the defender on the floor!
#p# glides past one, then another!
What skill from #p#!
#p# beats his marker with ease.
== dribbleResultFail
#p# is dispossessed.
#p# runs into a wall of defenders.
The tackle comes in and #p# loses it.
#p# tries one trick too many.
A strong challenge stops #p# in his tracks.
#p# knocks it too far ahead.
== preDribble
#p# picks up the ball and runs at the defence...
#p# has only one defender to beat...
#p# takes it on himself...
#p# squares up to his marker...
#p# drives forward with the ball...
#p# sets off on a run...
== prePass
#p# looks up for a pass...
#p# has teammates making runs...
#p# is looking for a way through...
#p# waits for the run...
#p# has options on both sides...
#p# considers the pass...
== EXStart
It's all square, we're going to extra time!
Extra time begins, thirty more minutes to settle it.
Nothing to separate them, extra time is under way.
Tired legs now, as extra time kicks off.
Another thirty minutes, extra time starts.
We go on! Extra time has begun.
== EXEnd
Extra time is over.
The whistle ends extra time.
That's the end of extra time.
One hundred and twenty minutes, and it's over.
Extra time comes to a close.
The referee calls an end to extra time.
== sheild
A shield of boots! #1# block it on the line!
The defence of #1# stands firm as if nothing can pass!
Somehow #1# keep it out!
An impossible block from #1#!
#0# can't believe it, #1# stopped that one!
What a stop! #1# simply won't be beaten!
== matchEnd
Ninety minutes are up and #0# and #1# are still level.
The final whistle of normal time, but this one isn't finished.
Level after ninety minutes, nothing is settled yet.
The whistle goes, but nobody heads for the tunnel.
Normal time is over and the tie is still wide open.
All square at the end of normal time.
"""

CN = """
== attack
#0#开始向前推进，从左路寻找机会。
#0#在中场抢回球权，迅速发动反击。
#0#耐心倒脚，寻找防线的空当。
#0#一记转移，边路突然出现大片空间。
#0#全线压上，#1#被压在半场。
#0#几脚配合，流畅地穿透了防线。
#0#一脚长传打身后，#1#只能回身追赶。
#0#高位逼抢，迫使对手出现失误。
== preShoot
#0#在禁区前沿找到了空间……
#0#获得了射门机会！
球落得正好，#0#准备起脚……
#1#防守退让，#0#准备射门……
#0#有半个机会……
防线被撕开，#0#面对球门……
== shoot
#0#一脚劲射！
#0#起脚打门！
贴地斩，直奔死角！
#0#一脚弧线球！
#0#远射！
转身就是一脚抽射！
== shootResultGoal
球进了！#0#得分！
皮球钻入死角，门将毫无办法！
砰！#1#的门将只能目送皮球入网。
漂亮的终结！#0#庆祝进球！
球击中门柱弹进球门！
球网颤动，#0#破门！
== shootResultLose
稍稍偏出了门柱。
扑出来了！#1#的门将反应神速。
高出横梁，球飞上了看台。
#1#的后卫舍身封堵。
正对门将，被轻松没收。
擦着远门柱飞出，#0#差一点就进了。
== penaltyShoot
助跑……点球射出！
点球来了！
短暂助跑，停顿，射门！
全场目光聚焦点球点！
主罚者选择大力抽射！
点球射出！
== penaltyGoal
门将扑错了方向！点球罚进。
点球罚得冷静从容！
直挂死角，门将无能为力！
门将判断对了方向，但球的角度太刁了！
点球命中，#0#的球迷沸腾了！
十二码处没有失手！
== penaltyLose
扑出来了！#1#的关键时刻！
击中门柱！点球罚失！
点球打高了！
门将读懂了方向，把球扑出！
偏了！#0#浪费了点球。
离门将太近，被挡了出来！
== freekickShoot
皮球越过了人墙！
任意球直接攻门！
一脚势大力沉的任意球！
绕过人墙的弧线球！
贴地从起跳的人墙下面钻过！
任意球罚出，皮球下坠飞向死角！
== preShootForPenalty
点球！裁判指向了点球点！
禁区内被放倒，#0#获得点球！
手球！这是点球！
哨声响起，#1#怒不可遏，判罚点球！
一次鲁莽的铲抢，#0#获得点球！
毫无争议，这是点球！
== preShotForFreeKick
#0#在危险区域获得任意球。
禁区前沿被犯规，任意球！
#1#开始排人墙……
一次战术犯规，#0#获得射程内的定位球。
裁判判罚任意球，这个位置可以直接打门。
#0#在禁区外获得任意球。
== shootResultLoseForPlayer
#p#简直不敢相信，就差一点！
#p#已经骗过了门将，却打在门柱上。
#p#把球打飞了，他一定很后悔。
被扑出了！#p#双手抱头。
#p#射偏了，错失良机。
#p#的射门在最后一刻被挡出。
== matchStart1
比赛开始！#0#对阵#1#。
裁判鸣哨，#0#开球。
开球！#0#与#1#的焦点之战。
观众欢呼声中，#0#和#1#开始了比赛。
开始了：#0#主场迎战#1#。
#0#与#1#的较量正式打响。
== matchStart2
下半场比赛开始。
球员们重新回到场上，#0#开球。
下半场开始，谁能掌控局面？
下半场的四十五分钟开始了。
双方回到场上，下半场开球。
下半场：裁判再次鸣哨。
== firstHalfEnd
裁判吹响了半场结束的哨声。
中场休息，球员们走回球员通道。
半场结束，两位主帅都有很多要思考。
上半场结束。
哨声响起，休息一下。
四十五分钟过去，中场休息。
== secondHalfEnd
全场结束！终场哨响。
比赛结束了！
裁判宣布比赛结束。
终场哨声响起。
九十分钟到了，比赛结束。
比赛结束。
== goal
球进了！#0#破门得分！
进球！#0#这一脚太精彩了！
进球！#1#愣住了！
进球！整座球场沸腾了！
#0#得分！球迷们都站了起来！
进球！局势彻底改变！
== preShotForCornor
#0#获得角球。
皮球折射出底线，角球。
#0#在右路赢得角球。
#1#在压力下送出角球。
角球，禁区里挤满了人。
#0#的角球，可以往禁区里堆人了。
== passResultSucess
#p#传得漂亮，正好送到队友脚下。
#p#的传球恰到好处。
#p#的视野太棒了！
#p#一脚直塞，好球！
#p#找到了空位的队友。
#p#一记妙传撕开了防线。
== passResultFail
#p#的传球被断下。
#p#传球力量太大，出了底线。
#1#截下了#p#的传球。
#p#传球失误，机会没了。
#p#没能找到队友。
#p#的传球稍稍大了一点。
== dribbleResultSucess
#p#晃过了防守球员！
#p#的脚下技术太出色了！
#p#把防守球员晃倒在地！
#p#连过两人！
#p#的技术太华丽了！
#p#轻松摆脱了盯防。
== dribbleResultFail
#p#被断球了。
#p#撞上了密集的防守。
防守球员一脚铲断，#p#丢了球。
#p#想多做一个动作，结果丢了球。
一次凶狠的拼抢拦住了#p#。
#p#趟球趟得太大了。
== preDribble
#p#拿球冲向防线……
#p#面前只剩一名防守球员……
#p#准备自己解决……
#p#正面对着防守球员……
#p#带球向前推进……
#p#开始带球突破……
== prePass
#p#抬头观察传球线路……
#p#的队友在前插……
#p#在寻找突破口……
#p#在等队友启动……
#p#两边都有接应……
#p#在考虑如何传球……
== EXStart
双方战平，比赛进入加时赛！
加时赛开始，还有三十分钟决定胜负。
难分高下，加时赛开始了。
双腿已经疲惫，加时赛开球。
再战三十分钟，加时赛开始。
比赛继续！加时赛开始了。
== EXEnd
加时赛结束。
哨声响起，加时赛结束。
加时赛到此结束。
一百二十分钟，比赛结束。
加时赛落下帷幕。
裁判宣布加时赛结束。
== sheild
铜墙铁壁！#1#在门线上把球挡了出来！
#1#的防线固若金汤，什么都过不去！
#1#不知怎么就把球挡在了门外！
#1#不可思议的封堵！
#0#不敢相信，#1#居然挡住了！
精彩的防守！#1#就是不让你进球！
== matchEnd
九十分钟结束，#0#和#1#仍未分出胜负。
常规时间结束，但这场比赛还没完。
九十分钟战罢，一切悬而未决。
哨声响起，但没有人走向球员通道。
常规时间结束，悬念依旧。
常规时间战成平局。
"""

ES = """
== attack
#0# se lanza al ataque buscando la banda izquierda.
#0# recupera en el centro del campo y sale rápido a la contra.
Posesión paciente de #0#, que busca el hueco.
#0# cambia de orientación y aparece espacio por fuera.
#1# se encierra atrás ante la avalancha de #0#.
#0# combina con criterio entre líneas.
Balón largo de #0# a la espalda de la defensa y #1# tiene que correr hacia atrás.
#0# presiona arriba y provoca el error.
== preShoot
Se abre un espacio en la frontal para #0#...
¡#0# tiene la portería a tiro!
El balón le queda botando a #0#...
#1# recula y #0# se prepara para disparar...
Media ocasión para #0#...
Se abre la defensa para #0#...
== shoot
¡Disparo potentísimo de #0#!
¡#0# busca la portería!
¡Raso y fuerte, buscando el palo!
¡Disparo con rosca de #0#!
¡#0# lo intenta desde lejos!
¡Se gira y dispara a la primera!
== shootResultGoal
¡Adentro! ¡Marca #0#!
¡Al rincón, el portero no llega!
¡Zas! El balón se cuela en la red de #1#.
¡Qué definición! ¡#0# lo celebra!
¡Entra tras tocar en el poste!
¡La red se mueve, gol de #0#!
== shootResultLose
Se marcha rozando el poste.
¡Parada! El portero de #1# se estira bien.
Por encima del larguero, a la grada.
Lo bloquea con valentía un defensa de #1#.
Directo a las manos del portero.
Silba junto al segundo palo, ¡qué cerca estuvo #0#!
== penaltyShoot
Carrerilla... ¡y dispara el penalti!
¡Allá va la pena máxima!
Carrera corta, pausa y ¡disparo!
Todas las miradas en el punto de penalti.
¡El lanzador elige la potencia!
¡Ya sale el penalti!
== penaltyGoal
¡Engaña al portero! Penalti convertido.
¡Con una frialdad tremenda desde los once metros!
¡A la escuadra, imparable!
El portero adivinó el lado, pero iba demasiado ajustado.
¡Penalti transformado, la afición de #0# enloquece!
¡Sin fallo desde el punto de penalti!
== penaltyLose
¡Lo para! ¡Momento clave para #1#!
¡Al poste! ¡Penalti fallado!
¡Por encima del larguero desde el punto fatídico!
¡El portero lo lee y lo despeja!
¡Fuera! Penalti desperdiciado por #0#.
Demasiado centrado, ¡y el portero lo detiene!
== freekickShoot
¡Por encima de la barrera!
¡La falta sale directa a portería!
¡Qué cañonazo de falta!
¡Con rosca por fuera de la barrera!
¡Raso, por debajo de la barrera que salta!
¡Lanza la falta y el balón cae hacia la escuadra!
== preShootForPenalty
¡Penalti! ¡El árbitro señala los once metros!
¡Lo derriban dentro del área, penalti para #0#!
¡Mano! ¡Es penalti!
Pita el árbitro y #1# protesta, ¡penalti!
¡Entrada torpe y penalti para #0#!
¡No hay duda, es penalti!
== preShotForFreeKick
Falta para #0# en zona peligrosa.
Falta en la frontal del área.
#1# coloca la barrera...
Zancadilla táctica y #0# tiene una falta a tiro.
El árbitro pita falta, se puede tirar directo.
Falta para #0# justo fuera del área.
== shootResultLoseForPlayer
¡#p# no se lo cree, por muy poco!
#p# había batido al portero, pero no al poste.
#p# la manda por encima del larguero, se lamenta.
¡Parada! #p# se lleva las manos a la cabeza.
#p# la cruza demasiado, ocasión perdida.
El disparo de #p# lo tapan en el último instante.
== matchStart1
¡Echa a rodar el balón! #0# contra #1#.
El árbitro pita y #0# saca de centro.
¡Comienza el partido! Gran duelo entre #0# y #1#.
La grada ruge mientras #0# y #1# arrancan.
Allá vamos: #0# recibe a #1#.
Arranca el choque entre #0# y #1#.
== matchStart2
Comienza la segunda parte.
Vuelven los equipos y #0# pone el balón en juego.
Segunda mitad en marcha, ¿quién tomará el control?
Arrancan los segundos cuarenta y cinco minutos.
Los equipos regresan, empieza la segunda parte.
Segunda parte: el árbitro vuelve a pitar.
== firstHalfEnd
El árbitro señala el descanso.
Descanso, los jugadores se van al vestuario.
Final de la primera parte, mucho que pensar para los dos técnicos.
Se acabó la primera mitad.
Pitido del árbitro, toca respirar.
Cuarenta y cinco minutos jugados, descanso.
== secondHalfEnd
¡Final! El árbitro pita el final.
¡Se acabó!
El árbitro da por terminado el partido.
Pitido final.
Y ya está, se cumplen los noventa minutos.
Se terminó el partido.
== goal
¡GOOOL! ¡Marca #0#!
¡GOL! ¡Qué golazo de #0#!
¡Es gol! ¡#1# no se lo cree!
¡GOL! ¡El estadio explota!
¡Marca #0#! ¡La afición en pie!
¡GOL! ¡Esto lo cambia todo!
== preShotForCornor
Córner para #0#.
El balón sale desviado, saque de esquina.
#0# gana un córner por la derecha.
#1# concede un córner bajo presión.
Saque de esquina, el área llena de jugadores.
Córner para #0#, ocasión de cargar el área.
== passResultSucess
Precioso pase de #p#, al pie del compañero.
#p# encuentra el pase perfecto.
¡Qué visión de juego tiene #p#!
¡#p# mete el balón entre líneas, qué pase!
#p# encuentra a su compañero solo.
Un pase inteligente de #p# abre la defensa.
== passResultFail
Interceptan el pase de #p#.
#p# se pasa de fuerza y el balón sale por la línea de fondo.
#1# corta el pase de #p#.
Pase impreciso de #p# y se esfuma la ocasión.
#p# no encuentra a ningún compañero.
El pase de #p# va demasiado largo.
== dribbleResultSucess
¡#p# se va de su marcador!
¡Qué juego de pies de #p#!
¡#p# deja sentado al defensa!
¡#p# se marcha de uno y luego de otro!
¡Qué calidad la de #p#!
#p# supera a su par con facilidad.
== dribbleResultFail
Le roban la pelota a #p#.
#p# choca contra un muro de defensas.
Llega la entrada y #p# pierde el balón.
#p# intenta un regate de más.
Una entrada firme frena a #p#.
#p# se la deja demasiado larga.
== preDribble
#p# recibe y encara a la defensa...
#p# solo tiene un defensa por delante...
#p# se la juega solo...
#p# encara a su marcador...
#p# conduce hacia adelante...
#p# arranca en carrera...
== prePass
#p# levanta la cabeza buscando el pase...
Los compañeros de #p# se desmarcan...
#p# busca un resquicio...
#p# espera el desmarque...
#p# tiene opciones por los dos lados...
#p# piensa el pase...
== EXStart
¡Empate, nos vamos a la prórroga!
Comienza la prórroga, treinta minutos más para decidirlo.
Nada los separa, arranca la prórroga.
Piernas cansadas, empieza el tiempo extra.
Otros treinta minutos, empieza la prórroga.
¡Seguimos! Ha comenzado la prórroga.
== EXEnd
Se acabó la prórroga.
El pitido pone fin a la prórroga.
Final del tiempo extra.
Ciento veinte minutos y se terminó.
La prórroga llega a su fin.
El árbitro da por concluida la prórroga.
== sheild
¡Un muro de botas! ¡#1# la saca bajo palos!
¡La defensa de #1# no deja pasar ni el aire!
¡No se sabe cómo, pero #1# lo evita!
¡Un bloqueo imposible de #1#!
¡#0# no se lo cree, #1# lo ha parado!
¡Qué intervención! ¡#1# no se deja batir!
== matchEnd
Se cumplen los noventa minutos y #0# y #1# siguen igualados.
Final del tiempo reglamentario, pero esto no ha terminado.
Empate tras noventa minutos, todavía no hay nada decidido.
Suena el silbato, pero nadie se va al vestuario.
Termina el tiempo reglamentario y la eliminatoria sigue abierta.
Todo igualado al final del tiempo reglamentario.
"""

PT = """
== attack
#0# avança e procura espaço pela esquerda.
#0# recupera no meio-campo e sai rápido no contra-ataque.
Troca de passes paciente de #0#, à procura de uma brecha.
#0# inverte o jogo e de repente surge espaço pela ponta.
#1# fica encurralado enquanto #0# se lança ao ataque.
#0# tabela com qualidade entre as linhas.
Lançamento longo de #0# e #1# tem que voltar correndo.
#0# marca alto e força o erro.
== preShoot
Abre-se espaço na entrada da área para #0#...
#0# tem o gol na mira!
A bola fica na medida para #0#...
#1# recua e #0# prepara a finalização...
Meia chance para #0#...
A defesa se abre para #0#...
== shoot
Pancada de #0#!
#0# arrisca o chute!
Chute rasteiro e forte no cantinho!
Chute colocado de #0#!
#0# solta a bomba de longe!
Gira e bate de primeira!
== shootResultGoal
Entrou! Gol de #0#!
No cantinho, sem chance para o goleiro!
Bum! A bola morre na rede de #1#.
Que finalização! #0# comemora!
Entra depois de bater na trave!
Balançou a rede, gol de #0#!
== shootResultLose
Passou raspando a trave.
Defendeu! O goleiro de #1# se esticou todo.
Por cima do travessão, foi parar na arquibancada.
Bloqueado por um zagueiro corajoso de #1#.
Em cima do goleiro, defesa fácil.
Passa tirando tinta da trave, quase #0#!
== penaltyShoot
A corrida... e a cobrança!
Lá vai o pênalti!
Corrida curta, paradinha e chute!
Todos os olhos na marca da cal!
O batedor vai na força!
A bola sai para a cobrança!
== penaltyGoal
Deslocou o goleiro! Pênalti convertido.
Frieza total na cobrança!
No ângulo, indefensável!
O goleiro acertou o canto, mas a bola foi colocada demais!
Pênalti convertido, a torcida de #0# vai à loucura!
Sem erro na marca da cal!
== penaltyLose
Defendeu! Momento decisivo para #1#!
Na trave! Pênalti perdido!
Por cima do gol na cobrança!
O goleiro leu a batida e espalmou!
Para fora! #0# desperdiça o pênalti.
Muito no meio, e o goleiro defende!
== freekickShoot
Passou por cima da barreira!
A falta é cobrada direto para o gol!
Que cobrança de falta violenta!
Curva por fora da barreira!
Rasteira, por baixo da barreira que salta!
Cobrança feita, a bola cai no ângulo!
== preShootForPenalty
Pênalti! O árbitro aponta para a marca da cal!
Derrubado dentro da área, pênalti para #0#!
Mão na bola! É pênalti!
O apito soa e #1# reclama muito, é pênalti!
Entrada desastrada, pênalti para #0#!
Sem dúvida nenhuma, é pênalti!
== preShotForFreeKick
Falta para #0# em posição perigosa.
Falta na entrada da área!
#1# arma a barreira...
Falta tática, e #0# tem uma bola parada ao alcance.
O árbitro marca falta, dá para bater direto.
Falta para #0# perto da área.
== shootResultLoseForPlayer
#p# não acredita, por muito pouco!
#p# tinha passado pelo goleiro, mas parou na trave.
#p# manda por cima, vai querer essa de volta.
Defendeu! #p# põe as mãos na cabeça.
#p# chuta cruzado demais, chance perdida.
O chute de #p# é bloqueado no último instante.
== matchStart1
Bola rolando! #0# contra #1#.
O árbitro apita e #0# dá a saída.
Começa o jogo! Grande duelo entre #0# e #1#.
A torcida vibra quando #0# e #1# entram em ação.
Vamos lá: #0# recebe #1#.
Começa o confronto entre #0# e #1#.
== matchStart2
Começa o segundo tempo.
Os times voltam e #0# reinicia a partida.
Segundo tempo em andamento, quem vai assumir o controle?
Começam os quarenta e cinco minutos finais.
Os times estão de volta, começa a etapa final.
Segundo tempo: o árbitro apita outra vez.
== firstHalfEnd
O árbitro encerra o primeiro tempo.
Intervalo, os jogadores descem para o vestiário.
Fim do primeiro tempo, muito para os técnicos pensarem.
Acabou o primeiro tempo.
Apito do árbitro, hora de respirar.
Quarenta e cinco minutos jogados, intervalo.
== secondHalfEnd
Fim de jogo! O árbitro apita o final.
Acabou!
O árbitro encerra a partida.
Apito final.
E é isso, acabaram os noventa minutos.
Fim de papo.
== goal
GOOOL! Gol de #0#!
GOL! Que golaço de #0#!
É gol! #1# não acredita!
GOL! O estádio explode!
#0# marca! A torcida de pé!
GOL! Isso muda tudo!
== preShotForCornor
Escanteio para #0#.
A bola desvia e sai pela linha de fundo, escanteio.
#0# ganha um escanteio pela direita.
#1# cede o escanteio sob pressão.
Escanteio, a área cheia de gente.
Escanteio para #0#, hora de encher a área.
== passResultSucess
Passe lindo de #p#, no pé do companheiro.
#p# acha o passe perfeito.
Que visão de jogo de #p#!
#p# enfia a bola, que passe!
#p# encontra o companheiro livre.
Um passe inteligente de #p# abre a defesa.
== passResultFail
O passe de #p# é interceptado.
#p# erra na força, a bola sai pela linha de fundo.
#1# corta o passe de #p#.
Passe errado de #p# e a chance vai embora.
#p# não encontra ninguém.
O passe de #p# sai um pouco longo demais.
== dribbleResultSucess
#p# passa pelo marcador!
Que habilidade de #p#!
#p# deixa o zagueiro no chão!
#p# passa por um, depois por outro!
Que categoria de #p#!
#p# se livra da marcação com facilidade.
== dribbleResultFail
#p# perde a bola.
#p# esbarra numa muralha de zagueiros.
Vem o carrinho e #p# perde a posse.
#p# tenta um drible a mais.
Uma dividida firme para #p#.
#p# empurra a bola longe demais.
== preDribble
#p# pega a bola e parte para cima da defesa...
#p# só tem um zagueiro pela frente...
#p# resolve ir sozinho...
#p# encara o marcador...
#p# conduz a bola para frente...
#p# arranca em velocidade...
== prePass
#p# levanta a cabeça procurando o passe...
Os companheiros de #p# se movimentam...
#p# procura uma brecha...
#p# espera a infiltração...
#p# tem opções dos dois lados...
#p# pensa no passe...
== EXStart
Tudo igual, vamos para a prorrogação!
Começa a prorrogação, mais trinta minutos para decidir.
Nada os separa, começa o tempo extra.
Pernas cansadas, a prorrogação começa.
Mais trinta minutos, começa a prorrogação.
O jogo continua! A prorrogação começou.
== EXEnd
Fim da prorrogação.
O apito encerra a prorrogação.
Acabou o tempo extra.
Cento e vinte minutos, e acabou.
A prorrogação chega ao fim.
O árbitro encerra a prorrogação.
== sheild
Uma muralha! #1# tira em cima da linha!
A defesa de #1# não deixa passar nada!
Não se sabe como, mas #1# evita o gol!
Um bloqueio impossível de #1#!
#0# não acredita, #1# segurou essa!
Que defesa! #1# não se deixa vencer!
== matchEnd
Fim dos noventa minutos e #0# e #1# seguem empatados.
Termina o tempo normal, mas este jogo ainda não acabou.
Empate depois de noventa minutos, nada está decidido.
O apito soa, mas ninguém vai para o vestiário.
Acaba o tempo normal e o confronto continua aberto.
Tudo igual no fim do tempo normal.
"""

IT = """
== attack
#0# avanza, cercando spazio sulla sinistra.
#0# recupera palla a centrocampo e riparte veloce.
Possesso paziente di #0#, alla ricerca del varco.
#0# cambia gioco e all'improvviso c'è spazio sulla fascia.
#1# è schiacciato nella propria metà campo da #0#.
#0# palleggia con qualità tra le linee.
Lancio lungo di #0#, #1# deve rincorrere all'indietro.
#0# pressa alto e costringe all'errore.
== preShoot
Si apre uno spazio al limite dell'area per #0#...
#0# vede la porta!
Il pallone si alza nel modo giusto per #0#...
#1# indietreggia e #0# si prepara al tiro...
Mezza occasione per #0#...
La difesa si apre per #0#...
== shoot
Conclusione potente di #0#!
#0# cerca la porta!
Rasoterra secco verso l'angolino!
Tiro a giro di #0#!
#0# ci prova da lontano!
Si gira e calcia al volo!
== shootResultGoal
È dentro! Segna #0#!
Nell'angolino, il portiere non può arrivarci!
Bum! Il pallone si insacca nella rete di #1#.
Che finalizzazione! #0# festeggia!
Entra dopo aver colpito il palo!
La rete si gonfia, gol di #0#!
== shootResultLose
Di poco a lato del palo.
Parata! Il portiere di #1# si distende bene.
Alto sopra la traversa, finisce in tribuna.
Respinto da un coraggioso difensore di #1#.
Centrale, il portiere blocca senza problemi.
Sfiora il secondo palo, che occasione per #0#!
== penaltyShoot
La rincorsa... e il calcio di rigore!
Ecco il tiro dal dischetto!
Rincorsa breve, pausa e tiro!
Tutti gli occhi sul dischetto!
Il rigorista sceglie la potenza!
Parte il rigore!
== penaltyGoal
Portiere spiazzato! Rigore trasformato.
Freddissimo dal dischetto!
All'incrocio, imparabile!
Il portiere intuisce, ma il tiro è troppo angolato!
Rigore segnato, i tifosi di #0# impazziscono!
Nessun errore dagli undici metri!
== penaltyLose
Parato! Momento decisivo per #1#!
Sul palo! Rigore sbagliato!
Alto sopra la traversa dal dischetto!
Il portiere intuisce e respinge!
Fuori! #0# spreca il rigore.
Troppo centrale, e il portiere lo ferma!
== freekickShoot
Scavalca la barriera!
La punizione va dritta verso la porta!
Che punizione potentissima!
A giro attorno alla barriera!
Rasoterra sotto la barriera che salta!
Calcio di punizione battuto, il pallone scende verso l'incrocio!
== preShootForPenalty
Rigore! L'arbitro indica il dischetto!
Atterrato in area, rigore per #0#!
Mani! È rigore!
Fischia l'arbitro e #1# protesta, è calcio di rigore!
Intervento goffo, rigore per #0#!
Nessun dubbio, è rigore!
== preShotForFreeKick
Punizione per #0# in zona pericolosa.
Fallo al limite dell'area, calcio di punizione!
#1# sistema la barriera...
Fallo tattico e #0# ha un piazzato da buona posizione.
L'arbitro fischia la punizione, si può calciare in porta.
Punizione per #0# appena fuori dall'area.
== shootResultLoseForPlayer
#p# non ci crede, di pochissimo!
#p# aveva battuto il portiere, ma non il palo.
#p# la mette sopra la traversa, vorrà riprovarci.
Parata! #p# si mette le mani nei capelli.
#p# incrocia troppo, occasione sprecata.
Il tiro di #p# viene murato all'ultimo istante.
== matchStart1
Si comincia! #0# contro #1#.
L'arbitro fischia e #0# dà il calcio d'inizio.
Calcio d'inizio! Grande sfida tra #0# e #1#.
Il pubblico esplode mentre #0# e #1# cominciano.
Ci siamo: #0# ospita #1#.
Inizia la sfida tra #0# e #1#.
== matchStart2
Inizia il secondo tempo.
Le squadre rientrano, #0# riprende il gioco.
Secondo tempo in corso, chi prenderà il controllo?
Si riparte per gli ultimi quarantacinque minuti.
Le squadre sono di nuovo in campo, comincia la ripresa.
Ripresa: l'arbitro fischia di nuovo.
== firstHalfEnd
L'arbitro manda le squadre al riposo.
Intervallo, i giocatori rientrano negli spogliatoi.
Fine del primo tempo, tanto su cui riflettere per i due allenatori.
Finisce il primo tempo.
Fischio dell'arbitro, si tira il fiato.
Quarantacinque minuti giocati, intervallo.
== secondHalfEnd
Finita! Triplice fischio.
È tutto finito!
L'arbitro chiude la partita.
Fischio finale.
Ed è finita, i novanta minuti sono terminati.
La partita è finita.
== goal
GOL! Segna #0#!
GOL! Che rete di #0#!
È gol! #1# è incredulo!
GOL! Lo stadio esplode!
Segna #0#! Tifosi in piedi!
GOL! Questo cambia tutto!
== preShotForCornor
Calcio d'angolo per #0#.
Il pallone viene deviato sul fondo, angolo.
#0# conquista un corner sulla destra.
#1# concede un angolo sotto pressione.
Calcio d'angolo, area affollatissima.
Corner per #0#, occasione per riempire l'area.
== passResultSucess
Splendido pallone di #p#, sul piede del compagno.
#p# trova il passaggio perfetto.
Che visione di gioco di #p#!
#p# la infila in mezzo, che passaggio!
#p# trova il compagno smarcato.
Un passaggio intelligente di #p# apre la difesa.
== passResultFail
Il passaggio di #p# viene intercettato.
#p# sbaglia la misura, la palla finisce sul fondo.
#1# chiude il passaggio di #p#.
Appoggio impreciso di #p# e l'occasione sfuma.
#p# non trova nessun compagno.
Il passaggio di #p# è un po' troppo lungo.
== dribbleResultSucess
#p# salta il suo uomo!
Che tecnica di #p#!
#p# manda a terra il difensore!
#p# ne salta uno, poi un altro!
Che classe di #p#!
#p# supera il marcatore con facilità.
== dribbleResultFail
#p# perde palla.
#p# sbatte contro un muro di difensori.
Arriva il tackle e #p# perde il pallone.
#p# prova un dribbling di troppo.
Un intervento deciso ferma #p#.
#p# si allunga troppo il pallone.
== preDribble
#p# riceve e punta la difesa...
#p# ha un solo difensore davanti...
#p# ci prova da solo...
#p# affronta il suo marcatore...
#p# avanza palla al piede...
#p# parte in velocità...
== prePass
#p# alza la testa e cerca il passaggio...
I compagni di #p# si smarcano...
#p# cerca un varco...
#p# aspetta l'inserimento...
#p# ha soluzioni su entrambi i lati...
#p# valuta il passaggio...
== EXStart
Parità, si va ai tempi supplementari!
Iniziano i supplementari, altri trenta minuti per decidere.
Nulla le separa, cominciano i tempi supplementari.
Gambe stanche, si parte con i supplementari.
Altri trenta minuti, iniziano i supplementari.
Si continua! Sono cominciati i supplementari.
== EXEnd
Finiscono i supplementari.
Il fischio chiude i tempi supplementari.
Fine dei tempi supplementari.
Centoventi minuti, ed è finita.
I supplementari giungono al termine.
L'arbitro chiude i supplementari.
== sheild
Un muro! #1# salva sulla linea!
La difesa di #1# non lascia passare nulla!
Non si sa come, ma #1# la tiene fuori!
Un salvataggio impossibile di #1#!
#0# non ci crede, #1# l'ha fermata!
Che intervento! #1# non si lascia battere!
== matchEnd
Finiti i novanta minuti, #0# e #1# sono ancora in parità.
Fine dei tempi regolamentari, ma non è ancora finita.
Parità dopo novanta minuti, è tutto ancora da decidere.
Suona il fischio, ma nessuno va negli spogliatoi.
Finiscono i tempi regolamentari e il confronto resta aperto.
Tutto pari alla fine dei tempi regolamentari.
"""

LINES = {"en": parse(EN), "cn": parse(CN), "es": parse(ES), "pt": parse(PT), "it": parse(IT)}
