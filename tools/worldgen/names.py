"""Player names by naming culture: (given names, family names). Names are common in their
country; combinations are drawn at random, and a short list of famous footballers' names is
refused so that no real star turns up. `family_first` cultures write the family name first."""

CULTURES = {
    "english": (
        "Jack Harry Oliver George Charlie Jacob Thomas Oscar James William Joshua Alfie Henry "
        "Leo Archie Ethan Joseph Freddie Samuel Max Lewis Daniel Ryan Callum Kieran Connor Liam "
        "Jamie Ben Tom".split(),
        "Ashworth Brennan Carver Dawson Ellery Fairclough Gibbs Hartley Iveson Jessop Kitchen "
        "Lowther Marsden Nuttall Ormerod Pickering Quigley Rowntree Sheldon Thackeray Upton "
        "Varley Whitlock Yardley Bramall Cottam Dunstan Fenwick Greaves Hollis Lomax Midgley "
        "Prescott Radcliffe Sutcliffe Tolley Wainwright Birtles Cragg Haworth".split(),
    ),
    "celtic": (
        "Callum Ewan Fraser Rhys Dylan Owen Gareth Sean Cian Niall Ciaran Lachlan Euan Aled "
        "Darragh Ruairi".split(),
        "MacLeod Docherty Fergusson Baird Kinnear Lennox Mulgrew Gallacher Pritchard Llewellyn "
        "Vaughan Prosser Gwynne Brannigan Keogh Donnelly Moran Quinlan Tierney Costello".split(),
    ),
    "american": (
        "Tyler Brandon Austin Cody Logan Mason Hunter Chase Landon Wyatt Colton Brett".split(),
        "Whitaker Lindqvist Duarte Kowalczyk Bradshaw Carrington Holloway Pruitt Stanton "
        "McAllister Ridley Sorensen Vance Galloway".split(),
    ),
    "caribbean": (
        "Andre Dwayne Ricardo Shamar Kemar Javon Omari Damion Tyrese ".split(),
        "Campbell Brown Reid Grant Morrison Francis Wint Bailey Lawrence Palmer Thompson".split(),
    ),
    "spanish": (
        "Alejandro Pablo Daniel Adrián Álvaro Sergio Javier Iker Hugo Mario Rubén Diego Marcos "
        "Raúl Jorge Víctor Alberto Gonzalo Iván Borja Unai Aitor Asier Íñigo Rodrigo Nacho "
        "Andrés Miguel Carlos Dani".split(),
        "Arrieta Belmonte Cabello Doncel Escudero Ferrándiz Galindo Herrero Iturralde Jurado "
        "Labrador  Madrigal Navarrete Olmedo Pacheco Quesada Roldán Salcedo Tabernero "
        "Urquiza  Zamorano Aranda Bermejo Carmona Espejo Gallardo Lozano Montero "
        "Orozco Palomares Requena Sepúlveda Toledano".split(),
    ),
    "latam": (
        "Matías Sebastián Nicolás Santiago Felipe Andrés Juan Diego Cristian Brayan Kevin "
        "Jhon Luis Jorge Franco Emiliano Rodrigo Esteban Gustavo Wilmer".split(),
        "Cárdenas Quintero Benítez Mosquera Valencia Zambrano Ortiz Arboleda  Palacios "
        "Riquelme Sandoval Quispe Mamani Villalba Acuña Escobar Bustos Cuéllar Ibarra Montiel "
        " Tapia Urrutia".split(),
    ),
    "argentine": (
        "Facundo Gonzalo Lautaro Matías Ezequiel Franco Nahuel Agustín Lucas Thiago Maximiliano "
        "Julián Leandro Emanuel Tomás Joaquín Nicolás Bruno Ramiro Federico Mauro Cristian "
        "Germán Santiago Valentín Ignacio Alan Braian Lisandro Marcos".split(),
        "Barrientos Bianchi Cabral Castagno Domínguez Echeverría Ferraro Giménez Ibáñez "
        "Ledesma Maidana Manzur Nardoni Ojeda Pereyra Quiroga Rinaldi Sosa Toranzo Vázquez "
        "Zárate Aguirre Bordón Coronel Farías Galván Lucero  Peralta Rossetti Sarmiento "
        " Villarruel Gorosito".split(),
    ),
    "italian": (
        "Alessandro Lorenzo Matteo Andrea Gabriele Riccardo Tommaso Davide Federico Simone "
        "Luca Marco Giacomo Pietro Nicolò Filippo Stefano Daniele Manuel Cristian Mattia "
        "Samuele Jacopo Emanuele Gianluca Fabio Enrico Valerio Dario Michele".split(),
        "Abbondanza Bellandi Capuano Donadoni Esposito Ferrandino Gallo Iacobelli Lombardo "
        "Mancuso Nardella Orlandini Pellegrino Quaranta Ricciardi Sartori Tedeschi Urbani "
        "Vitale  Barone Caruso De Santis Fontana Greco Marchetti Moretti Palumbo "
        "Rinaldi Serra Testa Villa Colombo Benedetti".split(),
    ),
    "german": (
        "Lukas Jonas  Finn Niklas Maximilian Felix Tim Jan Paul Elias Moritz Julian Tobias "
        "Florian Fabian Dominik Marvin Kevin Marco Dennis Patrick Sebastian Philipp Lars "
        "Johannes Benedikt Kilian Malte Nils".split(),
        "Achterberg Brandl Dietrich Eichhorn Fleischer Gutmann Hasselbach Imhof Jäger Kessler "
        "Lindemann Mertens  Oberle Pfeiffer Reinhardt Schaller  Ullrich "
        "Vogt Weidner Zimmermann Bachmann Danner Engel Frank Grabowski Huber Kaiser Lorenz "
        "Maier Neubauer Ritter Seidel Winkler".split(),
    ),
    "french": (
        "Lucas Hugo Théo Nathan Louis Enzo Mathis Maxime Clément Baptiste Quentin Antoine "
        "Romain Kylian Yanis Bastien Florian Julien Alexis Adrien Corentin Valentin Dylan "
        "Jordan Mehdi Axel Loïc Gaëtan Rayan Samuel".split(),
        "Aubert Bonnet Chevalier Delmas Ferrand Garnier Hébert Joubert Lacombe Marchand "
        "Navarre Olivier Perrin Renaud Sauvage Tessier Vasseur  Colin Dufour Fabre "
        "Gauthier Lemaire Mallet Picard Roussel Texier Leclerc Brunet Caron Guérin Lambert "
        "Rolland".split(),
    ),
    "portuguese": (
        "João Tiago Rui Diogo Gonçalo Rodrigo Martim Duarte Afonso Nuno Pedro Bruno Ricardo "
        "André Vítor Hugo Miguel Fábio Sérgio Filipe Luís Daniel Rafael Renato Simão Tomás "
        "Henrique Marco Bernardo Vasco".split(),
        "Abrantes Barroso Carvalhal Domingues Esteves Figueiredo Gouveia Henriques Lobato "
        "Machado Nogueira Oliveira Pinheiro Quintela Rebelo Sequeira Teixeira Valente Amaral "
        "Brandão Cardoso  Falcão Garrido Lourenço Magalhães Monteiro  Queirós "
        "Rocha Serrão Tavares Viana".split(),
    ),
    "brazilian": (
        "Gabriel Lucas Matheus Pedro Guilherme Rafael Felipe Gustavo Vinícius Thiago Bruno "
        "Leandro Caio Igor Rodrigo Everton Wellington Anderson Douglas Fabrício Renan Wesley "
        "Jefferson Diego Marcelo Luan Davi Arthur Heitor Otávio".split(),
        "Albuquerque  Cavalcanti Damasceno Espíndola Fagundes Gusmão Holanda Jardim "
        "Lacerda Macedo Nascimento Oliveira Pimentel Queiroz Rezende Sampaio Toledo Uchoa "
        "Vasconcelos Xavier Andrade Bezerra Campos Dantas Freitas Guimarães Leite Moraes "
        "Peixoto  Siqueira Teles ".split(),
    ),
    "dutch": (
        "Daan Sem Lucas Milan Levi Luuk Bram Jesse Thijs Stijn Ruben Jens Tim Niels Joris "
        "Wout Sven Koen Jasper Mats Teun Gijs Rik Bart Dries Jelle Joost Pim Roel Siem".split(),
        "Bakker Brouwer Claessen de_Graaf Dekker Elzinga Geurts Hendriks Hoekstra Jansma "
        "Kuipers Mulder Nijland Oosterhuis Postma Rietveld Schouten Terpstra van_Dam "
        "van_Leeuwen Verbeek Vos Wouters Zwart  de_Wit Hermans Koster Peeters Smits "
        "van_Dijkhuis Verhoeven Willems".split(),
    ),
    "japanese": (
        "Haruto Sota Yuto Riku Kaito Ren Hinata Takumi Yuki Daiki Kenta Shota Ryota Kazuki "
        "Tsubasa Hayato Naoki Takeru Yusuke Shun Ryo Kota Sho Keisuke Taiga Yamato Itsuki "
        "Hiroki Masato Kohei".split(),
        "Aoki Endo Fujimura Goto Hayashi Ishikawa Kaneko Kobayashi Matsuda Morimoto Nakagawa "
        "Nishimura Ogawa Sakamoto Shimizu Takahashi Ueda Watanabe Yamaguchi Yoshida Arai "
        "Hasegawa Ikeda Kimura Maeda Noguchi Okamoto Sasaki Tanabe Uchiyama".split(),
    ),
    "chinese": (
        "Hao Wei Lei Jie Yang Peng Bo Chen Tao Xin Yu Kai Rui Hang Zhen Yifan Zihao Junjie "
        "Haoran Yuxuan Tianyu Mingze Jiahao Shuo Liang Qiang Ning Fei Long Zhiwei".split(),
        "Wang Li Zhang Liu Chen Yang Zhao Huang Zhou Wu Xu Sun Hu Zhu Gao Lin He Guo Ma Luo "
        "Liang Song Zheng Xie Han Tang Feng Yu Dong Xiao".split(),
    ),
    "korean": (
        "Min-jun Seo-jun Do-yoon Ji-ho Joon-young Hyun-woo Sung-min Jae-won Tae-hyun "
        "Dong-hyun".split(),
        "Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Shin".split(),
    ),
    "nordic": (
        "Mads Oskar Emil Magnus Viktor Anton Lasse Jonas Elias Filip Sander Kasper".split(),
        "Lindgren Halvorsen  Sandvik Bergström Nyberg Dahl Holm Engqvist Solberg "
        "Vestergaard Lundqvist  Strand".split(),
    ),
    "icelandic": (
        "Gunnar Aron Jón Birkir Rúnar Sverrir Ólafur Einar Haukur Stefán Atli".split(),
        "Gunnarsson Ólafsson Halldórsson Jónsson Sigurðsson Árnason Einarsson Magnússon "
        "Friðriksson Þórsson".split(),
    ),
    "finnish": (
        "Eero Joona Lauri Mikko Onni Tuomas Veeti Aleksi Juho Ville".split(),
        "Korhonen Laaksonen Mäkinen Nieminen Heikkinen Virtanen Salonen Lehtinen Hämäläinen "
        "Rantanen".split(),
    ),
    "polish": (
        "Jakub Kacper Szymon Mateusz Bartosz Kamil Piotr Michał Łukasz Damian Paweł".split(),
        "Nowicki Wróblewski Kaczmarek  Jabłoński  Grabowiecki Pawlak "
        "Wiśniewski Kowalczyk Sobczak Mazur".split(),
    ),
    "czech": (
        "Jakub Tomáš Ondřej Matěj Lukáš Filip Adam Martin Patrik Marek".split(),
        "Novotný Dvořák Procházka Kučera Veselý Horák Němec Marek Pokorný Hrubý Šimek".split(),
    ),
    "southslavic": (
        "Luka Ivan Marko Nikola Filip Petar Josip Stefan Mateo Dario Dušan Tin".split(),
        "Kovačević Babić Jurić Marić Horvat Perić Novak Vuković Marković Radić Pavlović "
        "Knežević Božić".split(),
    ),
    "eastslavic": (
        "Artem Dmitri Maksim Ivan Nikita Andriy Oleksandr Sergei Roman Yaroslav Denys".split(),
        "Volkov Morozov Lebedev Sokolov Kovalenko Bondarenko Savchuk Tkachenko Orlov "
        "Zaitsev Melnyk Kuznetsov".split(),
    ),
    "turkish": (
        "Emre Burak Mert Arda Kerem Yusuf Can Ozan Cenk Hakan Umut".split(),
        "Yılmaz Demir Şahin Çelik Aydın Öztürk Arslan Doğan Kılıç Aslan Korkmaz Kaya".split(),
    ),
    "greek": (
        "Giorgos Dimitris Nikos Kostas Panagiotis Vasilis Christos Giannis Thanasis "
        "Stavros".split(),
        "Papadopoulos Georgiou Nikolaidis Karagiannis Vlachos Anagnostou Makris Dimitriou "
        "Oikonomou Stathopoulos".split(),
    ),
    "romanian": (
        "Andrei Alexandru Ionuț Florin Răzvan Bogdan Mihai Cristian Vlad Cosmin".split(),
        "Popescu Ionescu Dumitrescu Stan Munteanu Constantin Marinescu Tudor Dragomir "
        "Bălan".split(),
    ),
    "hungarian": (
        "Bence Máté Levente Dániel Ádám Balázs Gergő Péter Zsolt Attila".split(),
        "Nagy Kovács Tóth Szabó Horváth Varga Kiss Molnár Németh Farkas".split(),
    ),
    "albanian": (
        "Arben Ermir Klodian Elseid Taulant Besnik Endrit Armando Ledian Odise".split(),
        "Hoxha Shehu Dervishi Kastrati Berisha Gashi Krasniqi Lika Basha Veliu".split(),
    ),
    "georgian": (
        "Giorgi Levan Davit Nika Luka Otar Zurab Saba Irakli Tornike".split(),
        "Beridze Kapanadze Lomidze Gelashvili Tsiklauri Japaridze Kobakhidze Mchedlidze "
        "Chikhradze Gogia".split(),
    ),
    "bulgarian": (
        "Georgi Ivaylo Martin Dimitar Stoyan Plamen Kiril Todor Valentin Radoslav".split(),
        "Petrov Georgiev Dimitrov Todorov Stoyanov Iliev Kolev Marinov Angelov Hristov".split(),
    ),
    "persian": (
        "Ali Mehdi Reza Saeed Amir Hossein Milad Omid Karim Vahid".split(),
        "Karimi Rahimi Hosseini Ahmadi Moradi Jafari Rezaei Ghasemi Mohammadi Sadeghi "
        "Nouri".split(),
    ),
    "arabic": (
        "Mohammed Ahmed Ali Omar Khalid Yousef Hassan Abdullah Saleh Faisal Tariq Nasser "
        "Hamad Salem Ibrahim Karim".split(),
        "Al-Harbi Al-Qahtani Al-Mansouri Haddad Nasser Saleh Al-Amiri Mahmoud Khalil "
        "Al-Hashimi Farouk Al-Rawi Said Al-Shamsi Suleiman Darwish".split(),
    ),
    "maghreb": (
        "Youssef Achraf Hakim Sofiane Riyad Ismaël Walid Nabil Karim Amine Bilal".split(),
        "Benali Amrani Bennani Haddadi Ziani Belkacem Mansouri Tazi Ferhat Bouzid "
        "Chakroun".split(),
    ),
    "uzbek": (
        "Jasur Otabek Sardor Bekzod Rustam Eldor Sherzod Aziz Dilshod Timur".split(),
        "Rakhimov Tashkentov Yusupov Karimov Sultonov Akhmedov Nazarov Ergashev Umarov "
        "Khamidov".split(),
    ),
    "thai": (
        "Somchai Kittisak Anucha   Pansa Weerathep Suphan Narubadin "
        "Sarach".split(),
        "Srisuk Chaiyaphum Wongsa Boonmee Thongdee Kaewkla Rattanakul Saengthong "
        "Phromma Intharat".split(),
    ),
    "vietnamese": (
        "Minh Tuấn Hùng Dũng Quang Hải  Thành Văn Đức".split(),
        "Nguyễn Trần Lê Phạm Hoàng Vũ Đặng Bùi Đỗ Phan".split(),
    ),
    "indian": (
        "Anirudh Rahul Pritam Lallian Arjun Vikram Rohit Karan Aman Nikhil".split(),
        "Thapa Singh Kumar Pandey Bose Fernandes Menon Nair Gurung ".split(),
    ),
    "westafrican": (
        "Moussa Ibrahima Cheikh Samuel Emmanuel Kwame Kofi Wilfried Serge Yaya Chidi Obinna "
        "Seydou Ismaila".split(),
        "Diallo Ndiaye Sarr Okafor Adeyemi Mensah Boateng Kouassi Traoré Camara  Nwosu "
        "Asante Koné".split(),
    ),
    "southafrican": (
        "Thabo Sipho Lebo Bongani  Percy  Kagiso Lyle Siyabonga".split(),
        "Nkosi Dlamini Mokoena Zwane Khumalo Ntuli Mahlangu Molefe Ngcobo Mthembu".split(),
    ),
}

def _spaced(lists):
    return tuple([n.replace("_", " ") for n in names] for names in lists)


CULTURES = {k: _spaced(v) for k, v in CULTURES.items()}

FAMILY_FIRST = {"chinese", "korean", "vietnamese"}

# Names that belong to famous real players; drawn combinations equal to these are refused.
REFUSED = {
    "Harry Kane", "Luka Modrić", "Ivan Rakitić", "Thiago Silva", "Bruno Fernandes",
    "Gabriel Jesus", "Diego Costa", "Lucas Moura", "Marco Reus", "Kevin Kampl",
    "Lee Kang", "Kim Min-jae", "Wu Lei", "Zhang Linpeng", "Mohammed Salah", "Ali Daei",
    "Lautaro Martínez", "Julián Álvarez", "Federico Chiesa", "Lorenzo Insigne",
    "Ciro Immobile", "Burak Yılmaz", "Martin Petrov", "Aron Gunnarsson",
    "Ismaila Sarr", "Felipe Caicedo", "Everton Ribeiro", "Marcos Llorente", "Kylian Mbappé", "Moussa Sissoko", "Samuel ",
}
