<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Web Kovry:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>Webový prohlížeč nelze spustit.
Spusťte jej sami a navštivte náš web.
(Naše adresa byla zkopírována do schránky)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Jste mezi nejlepšími!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Váš výsledek je %1 bod!</numerusform>
            <numerusform>Váš výsledek je %1 body!</numerusform>
            <numerusform>Váš výsledek je %1 bodů!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Soubor nejlepších výsledků je poškozen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Opravdu smazat výsledky?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>dvojka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trojka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>čtyřka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>pětka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>šestka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sedmička</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>osmička</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>devítka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>desítka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>kluk</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>King</source>
        <translation>král</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>eso</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Křížová</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Kárová</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Piková</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Srdcová</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rubové strany karet</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Rub karty %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>vybráno</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapsat do %1</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Vlevo, Vpravo: přechod mezi odkrytými kartami a talonem
Enter, Mezerník: zahrání orámované karty nebo otočení talonu
1 až 9, 0: zahrání odkryté karty ze sloupce 1 až 10
S: otočení talonu
Backspace: vrácení tahu
F2: nová hra
Ctrl+T: statistika
F1: nápověda</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>odkrytá ve sloupci %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Řady</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Nastavení</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Opravdu ukončit tuto hru a začít novou s novým nastavením?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Při %1 sloupcích může být nejvýše %2 řad</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Smazat výsledky</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Výsledky</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Sloupce %1    Řady %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Opravdu smazat výsledky?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Tuto hru lze ještě vyhrát</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>V nejlepším případě zůstane %n karta</numerusform>
            <numerusform>V nejlepším případě zůstanou %n karty</numerusform>
            <numerusform>V nejlepším případě zůstane %n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Žádný průběh této hry nenechá méně karet</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Vraťte %n tah a dostanete se do vyhratelné pozice</numerusform>
            <numerusform>Vraťte %n tahy a dostanete se do vyhratelné pozice</numerusform>
            <numerusform>Vraťte %n tahů a dostanete se do vyhratelné pozice</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Vraťte %1 a zůstane jen %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n tah</numerusform>
            <numerusform>%n tahy</numerusform>
            <numerusform>%n tahů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n karet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n výhra</numerusform>
            <numerusform>%n výhry</numerusform>
            <numerusform>%n výher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n prohra</numerusform>
            <numerusform>%n prohry</numerusform>
            <numerusform>%n proher</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Odehrané hry</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Vyhrané hry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vyhráno</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Vyhráno po radách</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Dokončeno Vyřešit</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Současná série</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Nejdelší série výher</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Nejdelší série proher</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Nejméně zbylých karet</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Hry podle zbylých karet</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Všechna rozložení</translation>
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
        <translation>Hra</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Vyřešit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Rub karet</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Jen vyhratelné hry</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Rady</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rubové strany karet</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Opravdu skončit?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Opravdu ukončit tuto hru a začít novou?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statistika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Opravdu vynulovat statistiku Golfu?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>ve sloupci %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>na základně</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Talon: %n karta</numerusform>
            <numerusform>Talon: %n karty</numerusform>
            <numerusform>Talon: %n karet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Konec hry - zbyla %n karta</numerusform>
            <numerusform>Konec hry - zbyly %n karty</numerusform>
            <numerusform>Konec hry - zbylo %n karet</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Hledá se vyhratelná hra...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Vyhratelná hra nebyla včas nalezena</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Vyhratelná hra nenalezena; v nejlepším případě zůstane %n karta</numerusform>
            <numerusform>Vyhratelná hra nenalezena; v nejlepším případě zůstanou %n karty</numerusform>
            <numerusform>Vyhratelná hra nenalezena; v nejlepším případě zůstane %n karet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Soubor je příliš velký k zobrazení:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Soubor nelze otevřít:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Karetní hry 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Dvanáct</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Opens the game</source>
        <translation>Otevře hru</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Tato část programu vyžaduje rozlišení alespoň 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Pár</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Dva páry</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trojice</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Postupka</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Čistá postupka</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Královská postupka</translation>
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
        <translation>1 až 5: označení nebo zrušení označení karty, zleva
Vlevo, Vpravo: přechod mezi kartami
Mezerník: označení nebo zrušení označení orámované karty
Enter: Ok (výměna, další rozdání)
I: Obrátit
H: rada (nejlepší karty k ponechání)
F2: nová hra, F3: otevřít, F4: uložit
Ctrl+T: statistika
F1: nápověda</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Soubor nelze přečíst</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Čtení za koncem souboru</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Poker</translation>
    </message>
</context>
<context>
    <name>PokerStatisticsPages</name>
    <message>
        <source>Games of 1000 hands finished</source>
        <translation>Dokončené hry o 1000 rozdáních</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Průměrná konečná pokladna</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Nejlepší konečná pokladna</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Odehraná rozdání</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Vsazené peníze</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Vyplacené peníze</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Návratnost</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Kombinace</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Rozdáno</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Očekáváno při rozdání</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Dosaženo</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Kombinace</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Kombinace dosažené po výměně</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Pokladna</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Nejlepší hra mohla očekávat</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Vaše pokladna</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Nejlepší hra, očekávaná</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Tato hra</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Pokladna po každém rozdání</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dolary</translation>
    </message>
</context>
<context>
    <name>PokerWindow</name>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Poker</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Vaše pokladna:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Bez názvu</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odhodit</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Držet</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>karta %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>k odhození</translation>
    </message>
    <message>
        <source>held</source>
        <translation>držená</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>žádnou kartu</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: nejlepší volba %2 z %3, ztraceno %4</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Počítá se nejlepší volba...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Nejlépe: ponechat %1, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Vaše volba: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Tato hra</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Toto sezení</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>Trenér by ponechal %1: to vynese průměrně %2, vaše volba %3. Tato výměna ztrácí %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Přesto vyměnit</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Značka odhození na kartě %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Chcete uložit rozehranou hru?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statistika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Opravdu vynulovat statistiku Pokeru?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>Soubor statistiky %1 nelze přečíst, proto se žádná hra nepočítá, dokud nebude opraven nebo odstraněn.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Soubor statistiky nešel přečíst, proto byl odložen jako %1 a začíná nový záznam.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Hodn.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rozdání</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Součet</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Tato karta má pro vás cenu %1 bodu.</numerusform>
            <numerusform>Tato karta má pro vás cenu %1 bodů.</numerusform>
            <numerusform>Tato karta má pro vás cenu %1 bodů.</numerusform>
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
        <translation>Vlevo, Vpravo: pohyb po kartách v ruce nebo uprostřed
Enter, Mezerník: položení nebo vzetí orámované karty
1 až 4: vzetí karty uprostřed z tohoto místa
+ nebo =: +1    5: +5
A: Za každou cenu    N: Dost
Enter: potvrzení konce kola
F2: nová hra    F1: nápověda
Ctrl+T: statistika</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>ve vaší ruce, %1 z %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>uprostřed, místo %1 z %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Ostatní jména:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Dvanáct - Jména</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>Písmeno „%1“ nelze ve jméně uložit.
Napište prosím jméno bez něj.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>Jména se musí lišit.</translation>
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
        <translation>Dvanáct - Body</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Váš výsledek je %1 bod!</numerusform>
            <numerusform>Váš výsledek je %1 body!</numerusform>
            <numerusform>Váš výsledek je %1 bodů!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Dvanáct - Nastavení</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Rychleji (ale s blikáním)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Rychlost pohybu</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Rychlost otáčení</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Rychlost dražby</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Bodování</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosté</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměrné</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Obtížnost</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Velmi snadná</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Snadná</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Velmi těžká</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Během hry nelze měnit obtížnost.
Chcete-li ji změnit, začněte novou hru.
Chcete ji změnit a začít novou hru?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Během hry nelze měnit bodování.
Chcete-li je změnit, začněte novou hru.
Chcete je změnit a začít novou hru?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Odehrané hry</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Skončil první</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Skončil druhý</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Skončil třetí</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Skončil čtvrtý</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Vyhraná kola</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Průměrný konečný výsledek</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Úroveň %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměrné</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosté</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rozdání</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Poslední hra</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Body po každém kole</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Zatím nebyla odehrána žádná hra Dvanáct.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>Za každou cenu</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Dost</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Karta v dražbě</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Konec kola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Rub karty</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Pořadí: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Chce ji %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Nabídka: %n bod</numerusform>
            <numerusform>Nabídka: %n body</numerusform>
            <numerusform>Nabídka: %n bodů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Výsledek: %1 bod</numerusform>
            <numerusform>Výsledek: %1 body</numerusform>
            <numerusform>Výsledek: %1 bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Konec kola</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Vyberte kartu k položení</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Vyberte kartu k vzetí</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Přihazujte, nebo klikněte na „Dost“</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Dvanáct</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Rub karet</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Roztáhnout</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Jména</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Jména</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Body</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rubové strany karet</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (uchovaná hra)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Obtížnost: %2, Bodování: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosté</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Podle průměru</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Nejlepší výsledky - Obt. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Opravdu skončit?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Opravdu ukončit tuto hru a začít novou?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Dvanáct je otevřeno v jiném okně tohoto programu, které si svou hru uchovává: tato hra uchována nebude.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Vaše nedokončená hra pokračuje. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>Uchovanou hru %1 nelze přečíst, proto začíná nová hra a soubor zůstává, jak je.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>Uchovanou hru nešlo přečíst, proto byla odložena jako %1 a začíná nová hra.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>Dokončenou hru uchovanou v %1 nešlo odstranit.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Dvanáct - Statistika</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Opravdu vynulovat statistiku hry Dvanáct?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Nerozhodné kolo: žádná dvanáctka za %n tah.</numerusform>
            <numerusform>Nerozhodné kolo: žádná dvanáctka za %n tahy.</numerusform>
            <numerusform>Nerozhodné kolo: žádná dvanáctka za %n tahů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Nerozhodné kolo: každá dvanáctka potřebuje kartu, kterou držíte %n tah.</numerusform>
            <numerusform>Nerozhodné kolo: každá dvanáctka potřebuje kartu, kterou držíte %n tahy.</numerusform>
            <numerusform>Nerozhodné kolo: každá dvanáctka potřebuje kartu, kterou držíte %n tahů.</numerusform>
        </translation>
    </message>
</context>
</TS>
