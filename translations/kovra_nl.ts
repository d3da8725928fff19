<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Website van Kovra:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>De webbrowser kan niet starten.
Start hem zelf en bezoek onze website.
(Ons webadres is naar het klembord gekopieerd)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>U staat in de topscores!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Uw score is %1 punt!</numerusform>
            <numerusform>Uw score is %1 punten!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Het bestand met topscores is beschadigd!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Topscores</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Weet u zeker dat u de scores wilt wissen?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zes</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Negen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Tien</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Heer</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Aas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Harten</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kaartruggen</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Kaartrug %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gekozen</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Links, Rechts: tussen de open kaarten en de stapel gaan
Enter, Spatie: de omlijste kaart spelen of de stapel omdraaien
1 tot 9, 0: de open kaart van kolom 1 tot 10 spelen
S: de stapel omdraaien
Backspace: zet terugnemen
F2: nieuw spel
Ctrl+T: statistieken
F1: help</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>open in kolom %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Instellingen</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Weet u zeker dat u dit spel wilt stoppen en een nieuw wilt beginnen met nieuwe instellingen?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Bij %1 kolommen zijn er hooguit %2 rijen</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Resultaten wissen</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Resultaten</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Kolommen %1    Rijen %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Weet u zeker dat u de resultaten wilt wissen?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Dit spel is nog te winnen</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>In het beste geval blijft er %n kaart over</numerusform>
            <numerusform>In het beste geval blijven er %n kaarten over</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Geen verloop van dit spel laat minder kaarten over</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Neem %n zet terug om een winbare stand te bereiken</numerusform>
            <numerusform>Neem %n zetten terug om een winbare stand te bereiken</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Neem %1 terug om maar %2 over te laten</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n zet</numerusform>
            <numerusform>%n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kaart</numerusform>
            <numerusform>%n kaarten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n gewonnen</numerusform>
            <numerusform>%n gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n verloren</numerusform>
            <numerusform>%n verloren</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Gewonnen na tips</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Beëindigd met Oplossen</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Huidige reeks</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Langste winstreeks</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Langste verliesreeks</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Minste kaarten over</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Spellen naar overgebleven kaarten</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Alle opstellingen</translation>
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
        <translation>Spel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kaartrug</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Alleen winbare spellen</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kaartruggen</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Weet u zeker dat u dit spel wilt stoppen en een nieuw wilt beginnen?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statistieken</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Weet u zeker dat u de statistieken van Golf wilt wissen?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>in kolom %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>op de aflegstapel</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Stapel: %n kaart</numerusform>
            <numerusform>Stapel: %n kaarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Spel voorbij - %n kaart over</numerusform>
            <numerusform>Spel voorbij - %n kaarten over</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Zoeken naar een winbaar spel...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Geen winbaar spel op tijd gevonden</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Geen winbaar spel gevonden; in het beste geval blijft er %n kaart over</numerusform>
            <numerusform>Geen winbaar spel gevonden; in het beste geval blijven er %n kaarten over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Bestand te groot om te tonen:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Kan bestand niet openen:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Kaartspellen 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Twaalf</translation>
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
        <translation>Opent het spel</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Dit deel van het programma vraagt een resolutie van minstens 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Niets</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Eén paar</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Twee paar</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vier gelijke</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight flush</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal flush</translation>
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
        <translation>1 tot 5: een kaart markeren of de markering weghalen, van links
Links, Rechts: tussen de kaarten gaan
Spatie: de omlijste kaart markeren of de markering weghalen
Enter: Ok (ruilen, volgende hand)
I: Omkeren
H: tip (de beste kaarten om te houden)
F2: nieuw spel, F3: openen, F4: opslaan
Ctrl+T: statistieken
F1: help</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Kan bestand niet lezen</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Voltooide spellen van 1000 handen</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Gemiddelde eindkas</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Beste eindkas</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespeelde handen</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Ingezet geld</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Uitbetaald geld</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Gedeeld</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Verwacht bij het delen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Behaald</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Handen</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Behaalde handen na het ruilen</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Beste spel kon verwachten</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Uw kas</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Beste spel, verwacht</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dit spel</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Kas na elke hand</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollars</translation>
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
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Uw kas:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Omkeren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Topscores</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Naamloos</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ruilen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Houden</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>kaart %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>wordt geruild</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gehouden</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>geen kaart</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: beste keuze %2 van %3, %4 weggegeven</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Beste keuze berekenen...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Beste: %1 houden, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Uw keuze: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dit spel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Deze sessie</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>De coach zou %1 houden: dat levert gemiddeld %2 op, uw keuze %3. Deze ruil geeft %4 weg.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Toch ruilen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Ruilteken op kaart %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Wilt u het huidige spel opslaan?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Bestand %1 bestaat al.
Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statistieken</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Weet u zeker dat u de statistieken van Poker wilt wissen?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>Het statistiekbestand %1 is onleesbaar, dus er wordt geen spel geteld tot het hersteld of verwijderd is.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Het statistiekbestand was onleesbaar, dus het is opzijgezet als %1 en een nieuwe telling begint.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Samen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Deze kaart is voor u %1 punt waard.</numerusform>
            <numerusform>Deze kaart is voor u %1 punten waard.</numerusform>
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
        <translation>Links, Rechts: langs uw hand of de kaarten in het midden gaan
Enter, Spatie: de omlijste kaart leggen of nemen
1 tot 4: de kaart in het midden op die plaats nemen
+ of =: +1    5: +5
A: Koste wat het kost    N: Niet meer
Enter: het einde van een ronde bevestigen
F2: nieuw spel    F1: help
Ctrl+T: statistieken</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>in uw hand, %1 van %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>in het midden, plaats %1 van %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Uw naam:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Andere namen:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Twaalf - Namen</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>De letter &quot;%1&quot; kan niet in een naam worden opgeslagen.
Typ de naam zonder deze letter.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>De namen moeten verschillen.</translation>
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
        <translation>Twaalf - Punten</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Uw score is %1 punt!</numerusform>
            <numerusform>Uw score is %1 punten!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Twaalf - Instellingen</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Sneller (maar met flikkeren)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Bewegingssnelheid</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Draaisnelheid</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Biedsnelheid</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Telling</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Heel makkelijk</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Heel moeilijk</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Tijdens het spel kunt u de moeilijkheid niet wijzigen.
Begin daarvoor een nieuw spel.
Wilt u haar wijzigen en een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Tijdens het spel kunt u de telling niet wijzigen.
Begin daarvoor een nieuw spel.
Wilt u haar wijzigen en een nieuw spel beginnen?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Als eerste geëindigd</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Als tweede geëindigd</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Als derde geëindigd</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Als vierde geëindigd</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Gewonnen rondes</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Gemiddelde eindscore</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Niveau %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Laatste spel</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Punten na elke ronde</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Er is nog geen spel Twaalf gespeeld.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>Koste wat het kost</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Niet meer</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Kaart in de veiling</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Einde van de ronde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kaartrug</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Plaats: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Gewild door %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Bod: %n punt</numerusform>
            <numerusform>Bod: %n punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Score: %1 punt</numerusform>
            <numerusform>Score: %1 punten</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Einde van de ronde</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Kies een kaart om te leggen</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Kies een kaart om te nemen</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Bied of klik op &quot;Niet meer&quot;</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Twaalf</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kaartrug</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Namen</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Punten</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kaartruggen</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (bewaard spel)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Moeilijkheid: %2, Telling: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Op gemiddelde</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Topscores - Moeil. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Weet u zeker dat u dit spel wilt stoppen en een nieuw wilt beginnen?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Twaalf is open in een ander venster van dit programma, dat zijn spel bewaart: dit spel wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Uw onafgemaakte spel gaat verder. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>Het bewaarde spel %1 is onleesbaar, dus een nieuw spel begint en het bestand blijft zoals het is.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>Het bewaarde spel was onleesbaar, dus het is opzijgezet als %1 en een nieuw spel begint.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>Het afgelopen spel dat in %1 bewaard is, kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Twaalf - Statistieken</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Weet u zeker dat u de statistieken van Twaalf wilt wissen?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Een onbesliste ronde: geen twaalf in %n beurt.</numerusform>
            <numerusform>Een onbesliste ronde: geen twaalf in %n beurten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Een onbesliste ronde: elke twaalf vraagt een kaart die u al %n beurt houdt.</numerusform>
            <numerusform>Een onbesliste ronde: elke twaalf vraagt een kaart die u al %n beurten houdt.</numerusform>
        </translation>
    </message>
</context>
</TS>
