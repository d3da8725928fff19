<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>%1. verzió</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>A Kovra honlapja:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>A böngésző nem indul el.
Indítsa el kézzel, és látogasson el a honlapunkra.
(A webcímünket a vágólapra másoltuk)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Bekerült a legjobbak közé!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Az eredménye %1 pont!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>A legjobb eredmények fájlja sérült!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Legjobb eredmények</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Biztosan törli az eredményeket?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>kettes</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>hármas</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>négyes</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>ötös</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>hatos</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>hetes</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>nyolcas</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>kilences</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>tízes</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>bubi</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>király</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ász</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Treff</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Káró</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pikk</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Kőr</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: rank (%1) and suit (%2), as in &quot;Queen of hearts&quot;.</extracomment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kártyahátlapok</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>%1. hátlap</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>kiválasztva</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nem sikerült írni: %1</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>GolfKeys</name>
    <message>
        <source>Left, Right: move between the exposed cards and the stock
Return, Space: play the framed card, or turn the stock
1 to 9, 0: play the exposed card of column 1 to 10
S: turn the stock
Backspace: back up
F2: new game
Ctrl+T: statistics
F1: help</source>
        <translation>Balra, Jobbra: lépés a szabad lapok és a talon között
Enter, Szóköz: a keretezett lap kijátszása vagy a talon fordítása
1–9, 0: az 1–10. oszlop szabad lapjának kijátszása
S: a talon fordítása
Backspace: visszalépés
F2: új játék
Ctrl+T: statisztika
F1: súgó</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>szabad a(z) %1. oszlopban</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Sorok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Beállítások</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Biztosan befejezi ezt a játékot, és újat kezd az új beállításokkal?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>%1 oszlop mellett legfeljebb %2 sor lehet</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Győzelmek</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Játékok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Eredmények törlése</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Eredmények</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Oszlopok %1    Sorok %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Biztosan törli az eredményeket?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Ez a leosztás még megnyerhető</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>Legjobb esetben %n lap marad</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Ebben a leosztásban semmilyen út nem hagy kevesebb lapot</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Lépjen vissza %n lépést, hogy nyerhető állásba jusson</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Lépjen vissza %1, hogy csak %2 maradjon</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n lépést</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n lap</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n nyert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n vesztett</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Lejátszott játékok</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Megnyert játékok</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Nyert</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Tippek után nyert</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Megoldással befejezve</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Jelenlegi sorozat</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Leghosszabb nyerő sorozat</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Leghosszabb vesztes sorozat</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Legkevesebb maradék lap</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Játékok a maradék lapok szerint</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Minden elrendezés</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>GolfWindow</name>
    <message>
        <source>Kovra - Golf</source>
        <translation>Kovra - Golf</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Megoldás</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kártyahátlap</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Csak nyerhető leosztások</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tippek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kártyahátlapok</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Biztosan kilép?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Biztosan befejezi ezt a játékot, és újat kezd?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statisztika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Biztosan törli a Golf statisztikáját?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>a(z) %1. oszlopban</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>az alapon</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Talon: %n lap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Vége a játéknak - %n lap maradt</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Nyerhető leosztás keresése...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Nem található időben nyerhető leosztás</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Nincs nyerhető leosztás; legjobb esetben %n lap marad</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>A fájl túl nagy a megjelenítéshez:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>A fájl nem nyitható meg:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Kártyajátékok 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Tizenkettő</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Opens the game</source>
        <translation>Megnyitja a játékot</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>A programnak ez a része legalább 800x600-as felbontást igényel</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Semmi</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Egy pár</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Két pár</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flös</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Színsor</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal flös</translation>
    </message>
</context>
<context>
    <name>PokerKeys</name>
    <message>
        <source>1 to 5: mark or unmark a card, from the left
Left, Right: move between the cards
Space: mark or unmark the framed card
Return: Ok (draw, next hand)
I: Invert
H: hint (the best cards to keep)
F2: new game, F3: open, F4: save
Ctrl+T: statistics
F1: help</source>
        <translation>1–5: lap megjelölése vagy a jel levétele, balról
Balra, Jobbra: lépés a lapok között
Szóköz: a keretezett lap megjelölése vagy a jel levétele
Enter: Ok (csere, következő kéz)
I: Fordít
H: tipp (a legjobb megtartandó lapok)
F2: új játék, F3: megnyitás, F4: mentés
Ctrl+T: statisztika
F1: súgó</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>A fájl nem olvasható</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>A fájl túl nagy</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Olvasás a fájl végén túl</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Póker</translation>
    </message>
</context>
<context>
    <name>PokerStatisticsPages</name>
    <message>
        <source>Games of 1000 hands finished</source>
        <translation>Befejezett 1000 leosztásos játékok</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Átlagos végső pénz</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Legjobb végső pénz</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Lejátszott leosztások</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Feltett pénz</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Visszafizetett pénz</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Megtérülés</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Játékok</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Kéz</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Osztva</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Várható osztáskor</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Elért</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Kezek</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Csere után elért kezek</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Pénz</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>A legjobb játék várható eredménye</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Az Ön pénze</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Legjobb játék, várható</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ez a játék</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Pénz minden leosztás után</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollár</translation>
    </message>
</context>
<context>
    <name>PokerWindow</name>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Póker</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Az Ön pénze:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Fordít</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Legjobb eredmények</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Edző</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Póker - Legjobb eredmények</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Póker - Névtelen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Eldob</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tart</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>%1. lap, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>eldobandó</translation>
    </message>
    <message>
        <source>held</source>
        <translation>megtartva</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>egy lapot sem</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: legjobb tartás %3-ból %2, %4 elengedve</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>A legjobb tartás kiszámítása...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Legjobb: %1 megtartása, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Az Ön jelölése: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ez a játék</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Ez az alkalom</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>Az edző ezt tartaná meg: %1; ez átlagosan %2 hoz, az Ön jelölése %3. Ez a csere %4 veszteség.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Mégis cserélek</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítok</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Eldobásjel a(z) %1. lapon</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Vége a játéknak</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Menti a mostani játékot?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>A(z) %1 fájl már létezik.
Felülírja?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Póker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Póker - Statisztika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Biztosan törli a Póker statisztikáját?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Vége a játéknak</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>A(z) %1 statisztikafájl nem olvasható, ezért egy játék sem számít, amíg meg nem javítják vagy el nem távolítják.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>A statisztikafájl nem volt olvasható, ezért %1 néven félretettük, és új nyilvántartás kezdődik.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Ért.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Körök</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Ez a lap %1 pontot ér Önnek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveKeys</name>
    <message>
        <source>Left, Right: move along your hand, or the middle cards
Return, Space: put or take the framed card
1 to 4: take the middle card of that place
+ or =: +1    5: +5
A: At all costs    N: No more
Return: confirm the end of a round
F2: new game    F1: help
Ctrl+T: statistics</source>
        <translation>Balra, Jobbra: lépés a kézben vagy a középső lapok között
Enter, Szóköz: a keretezett lap lerakása vagy elvétele
1–4: az adott hely középső lapjának elvétele
+ vagy =: +1    5: +5
A: Mindenáron    N: Nem többet
Enter: a kör végének nyugtázása
F2: új játék    F1: súgó
Ctrl+T: statisztika</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>a kezében, %1 / %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>középen, %1. hely / %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Az Ön neve:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>A többiek neve:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Tizenkettő - Nevek</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>A(z) „%1” betű nem menthető egy névben.
Kérjük, írja be a nevet nélküle.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>A neveknek különbözniük kell.</translation>
    </message>
</context>
<context>
    <name>TwelveScoreSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Twelve - Points</source>
        <translation>Tizenkettő - Pontok</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Az eredménye %1 pont!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Tizenkettő - Beállítások</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Gyorsabb (de villódzik)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Mozgás sebessége</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Forgás sebessége</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Licit sebessége</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontozás</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Egyszerű</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Átlagos</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Nehézség</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Nagyon könnyű</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Könnyű</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Nehéz</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Nagyon nehéz</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Játék közben a nehézségi szint nem változtatható.
A változtatáshoz új játékot kell kezdeni.
Megváltoztatja, és új játékot kezd?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Játék közben a pontozás nem változtatható.
A változtatáshoz új játékot kell kezdeni.
Megváltoztatja, és új játékot kezd?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Lejátszott játékok</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Első lett</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Második lett</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Harmadik lett</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Negyedik lett</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Megnyert körök</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Átlagos végeredmény</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>%1. szint, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Átlagos</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Egyszerű</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Körök</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Utolsó játék</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Pontok körönként</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Játékok</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Még nem volt Tizenkettő játék.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>Mindenáron</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Nem többet</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Licitált lap</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>A kör vége</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Vége a játéknak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kártyahátlap</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Helyezés: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>%1 szeretné</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Licit: %n pont</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Eredmény: %1 pont</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>A kör vége</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Vége a játéknak</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Válasszon lerakandó lapot</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Válasszon elveendő lapot</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Licitáljon, vagy kattintson a „Nem többet” gombra</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Tizenkettő</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Legjobb eredmények</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kártyahátlap</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nevek</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Nevek</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Pontok</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kártyahátlapok</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (megőrzött játék)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Nehézség: %2, Pontozás: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Egyszerű</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Átlag alapú</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Legjobb eredmények - Nehézség %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Biztosan kilép?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Biztosan befejezi ezt a játékot, és újat kezd?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>A Tizenkettő a program egy másik ablakában is nyitva van, amely megőrzi a játékát: ez a játék nem lesz megőrizve.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>A befejezetlen játéka folytatódik. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>A megőrzött játék (%1) nem olvasható, ezért új játék kezdődik, a fájl pedig változatlan marad.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>A megőrzött játék nem volt olvasható, ezért %1 néven félretettük, és új játék kezdődik.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>A(z) %1 fájlban megőrzött befejezett játék nem törölhető.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Tizenkettő - Statisztika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Biztosan törli a Tizenkettő statisztikáját?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Döntetlen kör: %n lépés alatt nem volt tizenkettes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Döntetlen kör: minden tizenketteshez olyan lap kell, amelyet %n lépés óta tart.</numerusform>
        </translation>
    </message>
</context>
</TS>
