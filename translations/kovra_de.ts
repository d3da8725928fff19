<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Kovras Website:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>Der Webbrowser kann nicht starten.
Starten Sie ihn selbst und besuchen Sie unsere Website.
(Unsere Webadresse wurde in die Zwischenablage kopiert)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Sie sind in der Bestenliste!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Sie haben %1 Punkt!</numerusform>
            <numerusform>Sie haben %1 Punkte!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Die Datei der Bestenliste ist beschädigt!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Bestenliste</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Wollen Sie die Bestenliste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kartenrücken</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Kartenrücken %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>gewählt</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kann nicht in %1 schreiben</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Links, Rechts: zwischen den offenen Karten und dem Talon wechseln
Eingabe, Leertaste: die umrahmte Karte spielen oder den Talon aufdecken
1 bis 9, 0: die offene Karte der Spalte 1 bis 10 spielen
S: den Talon aufdecken
Rücktaste: Zug zurücknehmen
F2: neues Spiel
Strg+T: Statistik
F1: Hilfe</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>offen in Spalte %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Einstellungen</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Wollen Sie dieses Spiel wirklich beenden und ein neues mit neuen Einstellungen beginnen?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Bei %1 Spalten sind höchstens %2 Reihen möglich</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Ergebnisse</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Spalten %1    Reihen %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Wollen Sie die Ergebnisse wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Dieses Spiel ist noch zu gewinnen</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>Bestenfalls bleibt %n Karte übrig</numerusform>
            <numerusform>Bestenfalls bleiben %n Karten übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Kein Weg in diesem Spiel lässt weniger Karten übrig</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Nehmen Sie %n Zug zurück, um eine gewinnbare Stellung zu erreichen</numerusform>
            <numerusform>Nehmen Sie %n Züge zurück, um eine gewinnbare Stellung zu erreichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Nehmen Sie %1 zurück, um nur %2 übrig zu lassen</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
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
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Gewonnen nach Tipps</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Durch Lösen beendet</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Gewinnserie</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Längste Verlustserie</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Wenigste übrige Karten</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Spiele nach übrigen Karten</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Alle Auslagen</translation>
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
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Nur gewinnbare Spiele</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kartenrücken</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Wollen Sie wirklich aufhören?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Wollen Sie dieses Spiel wirklich beenden und ein neues beginnen?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statistik</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Wollen Sie die Golf-Statistik wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>in Spalte %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>auf der Ablage</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Talon: %n Karte</numerusform>
            <numerusform>Talon: %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Spielende - %n Karte übrig</numerusform>
            <numerusform>Spielende - %n Karten übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Suche ein gewinnbares Spiel...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Kein gewinnbares Spiel rechtzeitig gefunden</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Kein gewinnbares Spiel gefunden; bestenfalls bleibt %n Karte übrig</numerusform>
            <numerusform>Kein gewinnbares Spiel gefunden; bestenfalls bleiben %n Karten übrig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Datei zu groß zum Anzeigen:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Datei kann nicht geöffnet werden:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Kartenspiele 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Zwölf</translation>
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
        <translation>Öffnet das Spiel</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Dieser Teil des Programms läuft erst ab einer Auflösung von 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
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
        <translation>1 bis 5: eine Karte markieren oder freigeben, von links
Links, Rechts: zwischen den Karten wechseln
Leertaste: die umrahmte Karte markieren oder freigeben
Eingabe: Ok (tauschen, nächstes Blatt)
I: Umkehren
H: Tipp (die besten Karten zum Halten)
F2: neues Spiel, F3: öffnen, F4: speichern
Strg+T: Statistik
F1: Hilfe</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Beendete Spiele zu 1000 Blättern</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Durchschnittliches Endguthaben</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Bestes Endguthaben</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Blätter</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Eingesetztes Geld</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Ausgezahltes Geld</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rückfluss</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Erwartet beim Austeilen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erzielt</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Erzielte Blätter nach dem Tausch</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Bestes Spiel hätte erwartet</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Ihr Guthaben</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Bestes Spiel, erwartet</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Guthaben nach jedem Blatt</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollar</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Ihr Stand:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Bestenliste</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Unbenannt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>Karte %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>wird abgelegt</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gehalten</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: beste Wahl %2 von %3, %4 verschenkt</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Berechne die beste Wahl...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Am besten: %1 halten, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Ihre Wahl: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>Der Trainer würde %1 halten: das bringt im Mittel %2, Ihre Wahl %3. Dieser Tausch verschenkt %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Trotzdem tauschen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Ablegezeichen auf Karte %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Möchten Sie das laufende Spiel speichern?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 gibt es schon.
Wollen Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statistik</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Wollen Sie die Poker-Statistik wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Die Statistikdatei %1 kann nicht gelesen werden, daher wird kein Spiel gezählt, bis sie repariert oder entfernt ist.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Die Statistikdatei konnte nicht gelesen werden; sie wurde als %1 beiseitegelegt, und eine neue Aufzeichnung beginnt.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Diese Karte ist Ihnen %1 Punkt wert.</numerusform>
            <numerusform>Diese Karte ist Ihnen %1 Punkte wert.</numerusform>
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
        <translation>Links, Rechts: durch Ihre Hand oder die Karten der Mitte gehen
Eingabe, Leertaste: die umrahmte Karte legen oder nehmen
1 bis 4: die Karte der Mitte an diesem Platz nehmen
+ oder =: +1    5: +5
A: Um jeden Preis    N: Nicht mehr
Eingabe: das Rundenende bestätigen
F2: neues Spiel    F1: Hilfe
Strg+T: Statistik</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>in Ihrer Hand, %1 von %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>in der Mitte, Platz %1 von %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Andere Namen:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Zwölf - Namen</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>Der Buchstabe „%1“ kann in einem Namen nicht gespeichert werden.
Bitte geben Sie den Namen ohne ihn ein.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>Die Namen müssen verschieden sein.</translation>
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
        <translation>Zwölf - Punkte</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Sie haben %1 Punkt!</numerusform>
            <numerusform>Sie haben %1 Punkte!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Zwölf - Einstellungen</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Schneller (aber mit Flackern)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Bieten</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Während des Spiels kann die Spielstufe nicht geändert werden.
Dazu ist ein neues Spiel nötig.
Wollen Sie sie ändern und ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Während des Spiels kann die Wertung nicht geändert werden.
Dazu ist ein neues Spiel nötig.
Wollen Sie sie ändern und ein neues Spiel beginnen?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Als Erster beendet</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Als Zweiter beendet</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Als Dritter beendet</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Als Vierter beendet</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Durchschnittliche Endpunktzahl</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Stufe %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Punkte nach jeder Runde</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Es wurde noch kein Spiel Zwölf gespielt.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>Um jeden Preis</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Nicht mehr</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Karte in der Versteigerung</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Platz: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Gewünscht von %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Gebot: %n Punkt</numerusform>
            <numerusform>Gebot: %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Stand: %1 Punkt</numerusform>
            <numerusform>Stand: %1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Wählen Sie eine Karte zum Legen</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Wählen Sie eine Karte zum Nehmen</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Bieten Sie oder klicken Sie auf „Nicht mehr“</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Zwölf</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Namen</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Punkte</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Kartenrücken</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (gespeichertes Spiel)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Stufe: %2, Wertung: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Nach Mittelwert</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Bestenliste - Stufe %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Wollen Sie wirklich aufhören?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Wollen Sie dieses Spiel wirklich beenden und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Zwölf ist in einem anderen Fenster dieses Programms offen, das sein Spiel aufbewahrt: dieses Spiel wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Ihr unbeendetes Spiel geht weiter. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>Das aufbewahrte Spiel %1 kann nicht gelesen werden; ein neues Spiel beginnt, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>Das aufbewahrte Spiel konnte nicht gelesen werden; es wurde als %1 beiseitegelegt, und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>Das beendete Spiel in %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Zwölf - Statistik</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Wollen Sie die Zwölf-Statistik wirklich zurücksetzen?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Eine unentschiedene Runde: kein Zwölfer in %n Zug.</numerusform>
            <numerusform>Eine unentschiedene Runde: kein Zwölfer in %n Zügen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Eine unentschiedene Runde: jeder Zwölfer braucht eine Karte, die Sie seit %n Zug halten.</numerusform>
            <numerusform>Eine unentschiedene Runde: jeder Zwölfer braucht eine Karte, die Sie seit %n Zügen halten.</numerusform>
        </translation>
    </message>
</context>
</TS>
