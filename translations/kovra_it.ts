<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Sito web di Kovra:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>Il browser web non si avvia.
Avviatelo a mano e visitate il nostro sito.
(Il nostro indirizzo è stato copiato negli appunti)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Siete tra i migliori punteggi!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Il vostro punteggio è %1 punto!</numerusform>
            <numerusform>Il vostro punteggio è %1 punti!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Il file dei migliori punteggi è danneggiato!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Migliori punteggi</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Cancellare davvero i punteggi?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: rank (%1) and suit (%2), as in &quot;Queen of hearts&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dorsi delle carte</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Dorso %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>scelto</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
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
        <translation>Annulla</translation>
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
        <translation>Sinistra, Destra: spostarsi tra le carte scoperte e il tallone
Invio, Spazio: giocare la carta incorniciata o girare il tallone
Da 1 a 9, 0: giocare la carta scoperta della colonna da 1 a 10
S: girare il tallone
Backspace: annullare una mossa
F2: nuova partita
Ctrl+T: statistiche
F1: guida</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>scoperta nella colonna %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Impostazioni</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Lasciare davvero questa partita e iniziarne una nuova con le nuove impostazioni?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Con %1 colonne le righe sono al massimo %2</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Cancella i risultati</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Risultati</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Colonne %1    Righe %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Cancellare davvero i risultati?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Questa smazzata si può ancora vincere</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>Al meglio può restare %n carta</numerusform>
            <numerusform>Al meglio possono restare %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Nessuna sequenza di questa smazzata lascia meno carte</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Annullate %n mossa per tornare a una posizione vincibile</numerusform>
            <numerusform>Annullate %n mosse per tornare a una posizione vincibile</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Annullate %1 per lasciare solo %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n mossa</numerusform>
            <numerusform>%n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n carte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n vinta</numerusform>
            <numerusform>%n vinte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n persa</numerusform>
            <numerusform>%n perse</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Vinte dopo suggerimenti</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Concluse con Risolvi</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Serie attuale</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Serie di vittorie più lunga</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Serie di sconfitte più lunga</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Meno carte rimaste</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Partite per carte rimaste</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Tutte le disposizioni</translation>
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
        <translation>Partita</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Solo smazzate vincibili</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dorsi delle carte</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Lasciare davvero questa partita e iniziarne una nuova?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statistiche</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Azzerare davvero le statistiche del Golf?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>nella colonna %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>sulla pila base</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Tallone: %n carta</numerusform>
            <numerusform>Tallone: %n carte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Partita finita - resta %n carta</numerusform>
            <numerusform>Partita finita - restano %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Ricerca di una smazzata vincibile...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Nessuna smazzata vincibile trovata in tempo</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Nessuna smazzata vincibile trovata; al meglio può restare %n carta</numerusform>
            <numerusform>Nessuna smazzata vincibile trovata; al meglio possono restare %n carte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>File troppo grande da mostrare:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossibile aprire il file:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Giochi di carte 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Dodici</translation>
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
        <translation>Apre il gioco</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Questa parte del programma richiede una risoluzione di almeno 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Scala colore</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Scala reale</translation>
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
        <translation>Da 1 a 5: segnare o togliere il segno a una carta, da sinistra
Sinistra, Destra: spostarsi tra le carte
Spazio: segnare o togliere il segno alla carta incorniciata
Invio: Ok (cambiare, mano successiva)
I: Inverti
H: suggerimento (le carte migliori da tenere)
F2: nuova partita, F3: apri, F4: salva
Ctrl+T: statistiche
F1: guida</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Partite da 1000 mani concluse</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Cassa finale media</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Migliore cassa finale</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Mani giocate</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Denaro puntato</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Denaro restituito</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Resa</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Servita</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Attesa alla distribuzione</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Ottenuta</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mani</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Mani ottenute dopo il cambio</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Cassa</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Il gioco migliore poteva attendersi</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>La vostra cassa</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Gioco migliore, atteso</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Cassa dopo ogni mano</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dollari</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>La vostra cassa:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Migliori punteggi</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Senza titolo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>carta %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>da scartare</translation>
    </message>
    <message>
        <source>held</source>
        <translation>tenuta</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>nessuna carta</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: scelta migliore %2 su %3, %4 perduti</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Calcolo della scelta migliore...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Meglio: tenere %1, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>La vostra scelta: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>L&apos;allenatore terrebbe %1: rende in media %2, la vostra scelta %3. Questo cambio perde %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Cambia comunque</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Segno di scarto sulla carta %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Salvare la partita in corso?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Il file %1 esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statistiche</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Azzerare davvero le statistiche del Poker?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>Il file delle statistiche %1 non è leggibile: nessuna partita viene contata finché non è riparato o rimosso.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Il file delle statistiche non era leggibile: è stato messo da parte come %1 e inizia una nuova registrazione.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Val.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>In tutto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Questa carta vale per voi %1 punto.</numerusform>
            <numerusform>Questa carta vale per voi %1 punti.</numerusform>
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
        <translation>Sinistra, Destra: scorrere la mano o le carte al centro
Invio, Spazio: posare o prendere la carta incorniciata
Da 1 a 4: prendere la carta al centro in quel posto
+ o =: +1    5: +5
A: A ogni costo    N: Basta
Invio: confermare la fine di un giro
F2: nuova partita    F1: guida
Ctrl+T: statistiche</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>nella vostra mano, %1 di %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>al centro, posto %1 di %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Il vostro nome:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Altri nomi:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Dodici - Nomi</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>La lettera «%1» non può essere salvata in un nome.
Scrivete il nome senza di essa.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>I nomi devono essere diversi.</translation>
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
        <translation>Dodici - Punti</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Il vostro punteggio è %1 punto!</numerusform>
            <numerusform>Il vostro punteggio è %1 punti!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Dodici - Impostazioni</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Più veloce (ma con sfarfallio)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Velocità di movimento</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Velocità di rotazione</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Velocità d&apos;asta</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Molto facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Molto difficile</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Durante la partita non si può cambiare la difficoltà.
Per cambiarla iniziate una nuova partita.
Cambiarla e iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Durante la partita non si può cambiare il punteggio.
Per cambiarlo iniziate una nuova partita.
Cambiarlo e iniziare una nuova partita?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Arrivato primo</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Arrivato secondo</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Arrivato terzo</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Arrivato quarto</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Giri vinti</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Punteggio finale medio</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Livello %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Punti dopo ogni giro</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Non è ancora stata giocata nessuna partita a Dodici.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>A ogni costo</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Basta</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Carta all&apos;asta</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Fine del giro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Posto: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Voluta da %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Offerta: %n punto</numerusform>
            <numerusform>Offerta: %n punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Punteggio: %1 punto</numerusform>
            <numerusform>Punteggio: %1 punti</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Fine del giro</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Scegliete una carta da posare</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Scegliete una carta da prendere</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Offrite o fate clic su «Basta»</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Dodici</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Dorso</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Allarga</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Nomi</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Punti</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dorsi delle carte</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (partita conservata)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Difficoltà: %2, Punteggio: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Sulla media</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Migliori punteggi - Diff. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Lasciare davvero questa partita e iniziarne una nuova?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Dodici è aperto in un&apos;altra finestra di questo programma, che conserva la sua partita: questa partita non sarà conservata.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>La vostra partita non finita continua. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>La partita conservata %1 non è leggibile: inizia una nuova partita e il file resta com&apos;è.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>La partita conservata non era leggibile: è stata messa da parte come %1 e inizia una nuova partita.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>Non è stato possibile rimuovere la partita finita conservata in %1.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Dodici - Statistiche</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Azzerare davvero le statistiche del Dodici?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Giro pari: nessun dodici in %n turno.</numerusform>
            <numerusform>Giro pari: nessun dodici in %n turni.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Giro pari: ogni dodici richiede una carta che tenete da %n turno.</numerusform>
            <numerusform>Giro pari: ogni dodici richiede una carta che tenete da %n turni.</numerusform>
        </translation>
    </message>
</context>
</TS>
