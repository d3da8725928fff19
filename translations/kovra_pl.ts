<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Strona Kovry:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>Nie można uruchomić przeglądarki.
Uruchom ją samodzielnie i odwiedź naszą stronę.
(Nasz adres skopiowano do schowka)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Jesteś wśród najlepszych wyników!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Twój wynik to %1 punkt!</numerusform>
            <numerusform>Twój wynik to %1 punkty!</numerusform>
            <numerusform>Twój wynik to %1 punktów!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Plik najlepszych wyników jest uszkodzony!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Czy na pewno wyczyścić wyniki?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Dwójka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Czwórka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Piątka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Szóstka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siódemka</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ósemka</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewiątka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dziesiątka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Król</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: rank (%1) and suit (%2), as in &quot;Queen of hearts&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rewersy kart</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Rewers %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>wybrany</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Lewo, Prawo: przejście między odkrytymi kartami a talią
Enter, Spacja: zagranie karty w ramce lub odkrycie karty z talii
1 do 9, 0: zagranie odkrytej karty z kolumny 1 do 10
S: odkrycie karty z talii
Backspace: cofnięcie ruchu
F2: nowa gra
Ctrl+T: statystyki
F1: pomoc</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>odkryta w kolumnie %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rzędy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Ustawienia</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Czy na pewno przerwać tę grę i zacząć nową z nowymi ustawieniami?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Przy %1 kolumnach może być najwyżej %2 rzędów</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Wyczyść wyniki</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Wyniki</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Kolumny %1    Rzędy %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Czy na pewno wyczyścić wyniki?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>To rozdanie można jeszcze wygrać</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>W najlepszym razie zostanie %n karta</numerusform>
            <numerusform>W najlepszym razie zostaną %n karty</numerusform>
            <numerusform>W najlepszym razie zostanie %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Żaden przebieg tego rozdania nie zostawia mniej kart</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Cofnij %n ruch, aby dojść do wygrywającej pozycji</numerusform>
            <numerusform>Cofnij %n ruchy, aby dojść do wygrywającej pozycji</numerusform>
            <numerusform>Cofnij %n ruchów, aby dojść do wygrywającej pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Cofnij %1, aby zostawić tylko %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n kartę</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n wygrana</numerusform>
            <numerusform>%n wygrane</numerusform>
            <numerusform>%n wygranych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n przegrana</numerusform>
            <numerusform>%n przegrane</numerusform>
            <numerusform>%n przegranych</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Wygrane gry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Wygrane po podpowiedziach</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Zakończone przez Rozwiąż</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Obecna seria</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Najdłuższa seria wygranych</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Najdłuższa seria przegranych</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Najmniej pozostałych kart</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Gry według pozostałych kart</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Wszystkie układy</translation>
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
        <translation>Gra</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Rewers</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Tylko wygrywalne rozdania</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rewersy kart</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Czy na pewno przerwać tę grę i zacząć nową?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statystyki</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Czy na pewno wyzerować statystyki Golfa?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>w kolumnie %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>na stosie bazowym</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Talia: %n karta</numerusform>
            <numerusform>Talia: %n karty</numerusform>
            <numerusform>Talia: %n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Koniec gry - została %n karta</numerusform>
            <numerusform>Koniec gry - zostały %n karty</numerusform>
            <numerusform>Koniec gry - zostało %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Szukanie wygrywalnego rozdania...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Nie znaleziono na czas wygrywalnego rozdania</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Nie znaleziono wygrywalnego rozdania; w najlepszym razie zostanie %n karta</numerusform>
            <numerusform>Nie znaleziono wygrywalnego rozdania; w najlepszym razie zostaną %n karty</numerusform>
            <numerusform>Nie znaleziono wygrywalnego rozdania; w najlepszym razie zostanie %n kart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Plik jest za duży, by go pokazać:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Nie można otworzyć pliku:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Gry karciane 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Dwanaście</translation>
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
        <translation>Otwiera grę</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Ta część programu wymaga rozdzielczości co najmniej 800x600</translation>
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
        <translation>Para</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Strit</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Poker królewski</translation>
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
        <translation>1 do 5: zaznaczenie lub odznaczenie karty, od lewej
Lewo, Prawo: przejście między kartami
Spacja: zaznaczenie lub odznaczenie karty w ramce
Enter: Ok (wymiana, następne rozdanie)
I: Odwróć
H: podpowiedź (najlepsze karty do zatrzymania)
F2: nowa gra, F3: otwórz, F4: zapisz
Ctrl+T: statystyki
F1: pomoc</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Ukończone gry po 1000 rozdań</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Średnia kasa końcowa</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Najlepsza kasa końcowa</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Rozegrane rozdania</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Postawione pieniądze</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Wypłacone pieniądze</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zwrot</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Rozdane</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Oczekiwane przy rozdaniu</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Uzyskane</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Układy</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Układy uzyskane po wymianie</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Najlepsza gra mogła oczekiwać</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Twoja kasa</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Najlepsza gra, oczekiwana</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Kasa po każdym rozdaniu</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Twoja kasa:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Bez nazwy</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>karta %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>do wymiany</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zatrzymana</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>żadnej karty</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: najlepszy wybór %2 z %3, stracono %4</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Obliczanie najlepszego wyboru...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Najlepiej: zatrzymać %1, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Twój wybór: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Ta gra</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Ta sesja</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>Trener zatrzymałby %1: to daje średnio %2, twój wybór %3. Ta wymiana traci %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Wymień mimo to</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Znak wymiany na karcie %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Czy zapisać bieżącą grę?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy go zastąpić?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statystyki</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Czy na pewno wyzerować statystyki Pokera?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>Nie można odczytać pliku statystyk %1, więc żadna gra nie będzie liczona, dopóki nie zostanie naprawiony lub usunięty.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Nie udało się odczytać pliku statystyk, więc odłożono go jako %1 i zaczyna się nowy zapis.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>StatsTable</name>
    <message>
        <source>Val.</source>
        <translation>Wart.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rozdania</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Ta karta jest dla ciebie warta %1 punkt.</numerusform>
            <numerusform>Ta karta jest dla ciebie warta %1 punkty.</numerusform>
            <numerusform>Ta karta jest dla ciebie warta %1 punktów.</numerusform>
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
        <translation>Lewo, Prawo: przejście po kartach w ręce lub na środku
Enter, Spacja: położenie lub wzięcie karty w ramce
1 do 4: wzięcie karty ze środka z tego miejsca
+ lub =: +1    5: +5
A: Za wszelką cenę    N: Pas
Enter: potwierdzenie końca rundy
F2: nowa gra    F1: pomoc
Ctrl+T: statystyki</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>w twojej ręce, %1 z %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>na środku, miejsce %1 z %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Pozostałe imiona:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Dwanaście - Imiona</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>Litery „%1” nie można zapisać w imieniu.
Wpisz imię bez niej.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>Imiona muszą być różne.</translation>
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
        <translation>Dwanaście - Punkty</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Twój wynik to %1 punkt!</numerusform>
            <numerusform>Twój wynik to %1 punkty!</numerusform>
            <numerusform>Twój wynik to %1 punktów!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Dwanaście - Ustawienia</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Szybciej (ale z migotaniem)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Szybkość ruchu</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Szybkość obrotu</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Szybkość licytacji</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Bardzo łatwy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Bardzo trudny</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>W trakcie gry nie można zmienić poziomu trudności.
Aby go zmienić, zacznij nową grę.
Czy zmienić go i zacząć nową grę?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>W trakcie gry nie można zmienić punktacji.
Aby ją zmienić, zacznij nową grę.
Czy zmienić ją i zacząć nową grę?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Pierwsze miejsce</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Drugie miejsce</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Trzecie miejsce</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Czwarte miejsce</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Wygrane rundy</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Średni wynik końcowy</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Poziom %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rozdania</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Punkty po każdej rundzie</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Nie rozegrano jeszcze żadnej gry w Dwanaście.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>Za wszelką cenę</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Karta na licytacji</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Koniec rundy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Rewers</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Miejsce: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Chce jej %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Oferta: %n punkt</numerusform>
            <numerusform>Oferta: %n punkty</numerusform>
            <numerusform>Oferta: %n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Wynik: %1 punkt</numerusform>
            <numerusform>Wynik: %1 punkty</numerusform>
            <numerusform>Wynik: %1 punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Koniec rundy</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Wybierz kartę do położenia</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Wybierz kartę do wzięcia</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Licytuj albo kliknij „Pas”</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Dwanaście</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Rewers</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Imiona</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Punkty</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Rewersy kart</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (zachowana gra)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Trudność: %2, Punktacja: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Według średniej</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Najlepsze wyniki - Trudn. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Czy na pewno przerwać tę grę i zacząć nową?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Dwanaście jest otwarte w innym oknie tego programu, które zachowuje swoją grę: ta gra nie zostanie zachowana.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Twoja niedokończona gra trwa dalej. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>Nie można odczytać zachowanej gry %1, więc zaczyna się nowa gra, a plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>Nie udało się odczytać zachowanej gry, więc odłożono ją jako %1 i zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>Nie udało się usunąć zakończonej gry zachowanej w %1.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Dwanaście - Statystyki</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Czy na pewno wyzerować statystyki Dwanaście?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Runda nierozstrzygnięta: brak dwunastki w %n turze.</numerusform>
            <numerusform>Runda nierozstrzygnięta: brak dwunastki w %n turach.</numerusform>
            <numerusform>Runda nierozstrzygnięta: brak dwunastki w %n turach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Runda nierozstrzygnięta: każda dwunastka wymaga karty, którą trzymasz od %n tury.</numerusform>
            <numerusform>Runda nierozstrzygnięta: każda dwunastka wymaga karty, którą trzymasz od %n tur.</numerusform>
            <numerusform>Runda nierozstrzygnięta: każda dwunastka wymaga karty, którą trzymasz od %n tur.</numerusform>
        </translation>
    </message>
</context>
</TS>
