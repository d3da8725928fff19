<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Sitio web de Kovra:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>El navegador web no puede iniciarse.
Ábralo usted mismo y visite nuestro sitio.
(Nuestra dirección se ha copiado al portapapeles)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>¡Está entre las mejores puntuaciones!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>¡Su puntuación es %1 punto!</numerusform>
            <numerusform>¡Su puntuación es %1 puntos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>¡El archivo de mejores puntuaciones está dañado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>¿Seguro que quiere borrar las puntuaciones?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: rank (%1) and suit (%2), as in &quot;Queen of hearts&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Reversos</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Reverso %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>elegido</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>FormParts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Izquierda, Derecha: moverse entre las cartas descubiertas y el mazo
Intro, Espacio: jugar la carta enmarcada o voltear el mazo
1 a 9, 0: jugar la carta descubierta de la columna 1 a 10
S: voltear el mazo
Retroceso: deshacer
F2: partida nueva
Ctrl+T: estadísticas
F1: ayuda</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>descubierta en la columna %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Ajustes</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>¿Seguro que quiere dejar esta partida y empezar otra con los nuevos ajustes?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Con %1 columnas caben como mucho %2 filas</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar resultados</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Resultados</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Columnas %1    Filas %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>¿Seguro que quiere borrar los resultados?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Esta partida aún se puede ganar</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>En el mejor caso puede quedar %n carta</numerusform>
            <numerusform>En el mejor caso pueden quedar %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Ningún camino de esta partida deja menos cartas</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Deshaga %n jugada para llegar a una posición ganable</numerusform>
            <numerusform>Deshaga %n jugadas para llegar a una posición ganable</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Deshaga %1 para dejar solo %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n ganada</numerusform>
            <numerusform>%n ganadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n perdida</numerusform>
            <numerusform>%n perdidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Ganadas tras pistas</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Terminadas con Resolver</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Racha ganadora más larga</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Racha perdedora más larga</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Menos cartas restantes</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Partidas según las cartas restantes</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Todas las disposiciones</translation>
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
        <translation>Partida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Solo partidas ganables</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Reversos</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>¿Seguro que quiere dejar esta partida y empezar otra?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Estadísticas</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>¿Seguro que quiere reiniciar las estadísticas de Golf?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>en la columna %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>en la base</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Mazo: %n carta</numerusform>
            <numerusform>Mazo: %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Fin de la partida - queda %n carta</numerusform>
            <numerusform>Fin de la partida - quedan %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Buscando una partida ganable...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>No se encontró a tiempo una partida ganable</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>No se encontró una partida ganable; en el mejor caso puede quedar %n carta</numerusform>
            <numerusform>No se encontró una partida ganable; en el mejor caso pueden quedar %n cartas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Archivo demasiado grande para mostrarlo:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>No se puede abrir el archivo:
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Juegos de cartas 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Doce</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Opens the game</source>
        <translation>Abre el juego</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Esta parte del programa necesita una resolución mínima de 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Escalera real</translation>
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
        <translation>1 a 5: marcar o desmarcar una carta, desde la izquierda
Izquierda, Derecha: moverse entre las cartas
Espacio: marcar o desmarcar la carta enmarcada
Intro: Ok (cambiar, mano siguiente)
I: Invertir
H: pista (las mejores cartas para guardar)
F2: partida nueva, F3: abrir, F4: guardar
Ctrl+T: estadísticas
F1: ayuda</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Póquer</translation>
    </message>
</context>
<context>
    <name>PokerStatisticsPages</name>
    <message>
        <source>Games of 1000 hands finished</source>
        <translation>Partidas de 1000 manos terminadas</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Saldo final medio</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Mejor saldo final</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Manos jugadas</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Dinero apostado</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Dinero devuelto</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Repartida</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Esperado al repartir</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Lograda</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Manos logradas tras el cambio</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>El mejor juego podía esperar</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Su saldo</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Mejor juego, esperado</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Saldo tras cada mano</translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation>Dólares</translation>
    </message>
</context>
<context>
    <name>PokerWindow</name>
    <message>
        <source>Kovra - Poker</source>
        <translation>Kovra - Póquer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Su saldo:</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Póquer - Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Póquer - Sin título</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>carta %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>para descartar</translation>
    </message>
    <message>
        <source>held</source>
        <translation>guardada</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>ninguna carta</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1: mejor elección %2 de %3, %4 perdidos</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Calculando la mejor elección...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Lo mejor: guardar %1, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Su elección: %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>El entrenador guardaría %1: eso paga %2 de media, su elección %3. Este cambio pierde %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Cambiar igualmente</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Marca de descarte en la carta %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>¿Quiere guardar la partida actual?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Quiere sobrescribirlo?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Póquer - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Póquer - Estadísticas</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>¿Seguro que quiere reiniciar las estadísticas de Póquer?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>No se puede leer el archivo de estadísticas %1, así que no se cuenta ninguna partida hasta que se repare o se quite.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>No se pudo leer el archivo de estadísticas, así que se apartó como %1 y empieza un registro nuevo.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TwelveHintView</name>
    <message numerus="yes">
        <source>This card is worth %1 points to you.</source>
        <translation>
            <numerusform>Esta carta vale %1 punto para usted.</numerusform>
            <numerusform>Esta carta vale %1 puntos para usted.</numerusform>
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
        <translation>Izquierda, Derecha: recorrer su mano o las cartas del centro
Intro, Espacio: poner o tomar la carta enmarcada
1 a 4: tomar la carta del centro de ese lugar
+ o =: +1    5: +5
A: A toda costa    N: No más
Intro: confirmar el final de una ronda
F2: partida nueva    F1: ayuda
Ctrl+T: estadísticas</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>en su mano, %1 de %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>en el centro, lugar %1 de %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Otros nombres:</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Doce - Nombres</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>La letra «%1» no se puede guardar en un nombre.
Escriba el nombre sin ella.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>Los nombres deben ser distintos.</translation>
    </message>
</context>
<context>
    <name>TwelveScoreSheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Twelve - Points</source>
        <translation>Doce - Puntos</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>¡Su puntuación es %1 punto!</numerusform>
            <numerusform>¡Su puntuación es %1 puntos!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Doce - Ajustes</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Más rápido (pero con parpadeo)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Velocidad de movimiento</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Velocidad de giro</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Velocidad de puja</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Very hard</source>
        <translation>Muy difícil</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Durante la partida no se puede cambiar la dificultad.
Para cambiarla, empiece una partida nueva.
¿Quiere cambiarla y empezar una partida nueva?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>Durante la partida no se puede cambiar la puntuación.
Para cambiarla, empiece una partida nueva.
¿Quiere cambiarla y empezar una partida nueva?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Terminó primero</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Terminó segundo</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Terminó tercero</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Terminó cuarto</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Rondas ganadas</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Puntuación final media</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Nivel %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Puntos tras cada ronda</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Aún no se ha jugado ninguna partida de Doce.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>A toda costa</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>No más</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Carta en subasta</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Fin de la ronda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Puesto: %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>La quiere %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Puja: %n punto</numerusform>
            <numerusform>Puja: %n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Puntuación: %1 punto</numerusform>
            <numerusform>Puntuación: %1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Fin de la ronda</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Elija una carta para poner</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Elija una carta para tomar</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Puje o pulse «No más»</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Doce</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Nombres</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Puntos</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Reversos</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (partida guardada)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Dificultad: %2, Puntuación: %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Por media</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Mejores puntuaciones - Dif. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>¿Seguro que quiere dejar esta partida y empezar otra?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Doce está abierto en otra ventana de este programa, que guarda su partida: esta partida no se guardará.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Su partida sin terminar continúa. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>No se puede leer la partida guardada %1, así que empieza una partida nueva y el archivo queda como está.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>No se pudo leer la partida guardada, así que se apartó como %1 y empieza una partida nueva.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>No se pudo quitar la partida terminada guardada en %1.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Doce - Estadísticas</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>¿Seguro que quiere reiniciar las estadísticas de Doce?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Ronda en tablas: ningún doce en %n turno.</numerusform>
            <numerusform>Ronda en tablas: ningún doce en %n turnos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Ronda en tablas: todo doce necesita una carta que usted guarda desde hace %n turno.</numerusform>
            <numerusform>Ronda en tablas: todo doce necesita una carta que usted guarda desde hace %n turnos.</numerusform>
        </translation>
    </message>
</context>
</TS>
