<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Kovra&apos;s website:</source>
        <translation>Site web de Kovra :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The web-browser cannot start.
Start it manually and visit our website.
(Our webaddress had copied to the clipboard)</source>
        <translation>Le navigateur web ne peut pas démarrer.
Lancez-le vous-même et visitez notre site.
(Notre adresse a été copiée dans le presse-papiers)</translation>
    </message>
</context>
<context>
    <name>BestScoreNameDialog</name>
    <message>
        <source>You are in the top scores!</source>
        <translation>Vous êtes parmi les meilleurs scores !</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Votre score est de %1 point !</numerusform>
            <numerusform>Votre score est de %1 points !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestScoresWindow</name>
    <message>
        <source>The top score list file is damaged!</source>
        <translation>Le fichier des meilleurs scores est endommagé !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source> - Best scores</source>
        <translation> - Meilleurs scores</translation>
    </message>
    <message>
        <source>Are you sure you want to clear scores?</source>
        <translation>Voulez-vous vraiment effacer les scores ?</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dos de cartes</translation>
    </message>
    <message>
        <source>Card back %1</source>
        <translation>Dos de carte %1</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>choisi</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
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
        <translation>Annuler</translation>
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
        <translation>Gauche, Droite : passer d&apos;une carte découverte à l&apos;autre et au talon
Entrée, Espace : jouer la carte encadrée ou retourner le talon
1 à 9, 0 : jouer la carte découverte de la colonne 1 à 10
S : retourner le talon
Retour arrière : annuler un coup
F2 : nouvelle partie
Ctrl+T : statistiques
F1 : aide</translation>
    </message>
    <message>
        <source>exposed in column %1</source>
        <translation>découverte dans la colonne %1</translation>
    </message>
</context>
<context>
    <name>GolfLayoutDialog</name>
    <message>
        <source>Colons</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Golf - Settings</source>
        <translation>Golf - Réglages</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one with new settings?</source>
        <translation>Voulez-vous vraiment quitter cette partie et en commencer une nouvelle avec les nouveaux réglages ?</translation>
    </message>
    <message>
        <source>If colons are %1 then maximum rows are %2</source>
        <translation>Avec %1 colonnes, il y a au plus %2 rangées</translation>
    </message>
</context>
<context>
    <name>GolfResultsDialog</name>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Effacer les résultats</translation>
    </message>
    <message>
        <source>Kovra - Golf - Results</source>
        <translation>Kovra - Golf - Résultats</translation>
    </message>
    <message>
        <source>Colons %1    Rows %2</source>
        <translation>Colonnes %1    Rangées %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results?</source>
        <translation>Voulez-vous vraiment effacer les résultats ?</translation>
    </message>
</context>
<context>
    <name>GolfSolverStatus</name>
    <message>
        <source>This deal can still be won</source>
        <translation>Cette donne peut encore être gagnée</translation>
    </message>
    <message numerus="yes">
        <source>At best %n cards can be left</source>
        <translation>
            <numerusform>Au mieux, il peut rester %n carte</numerusform>
            <numerusform>Au mieux, il peut rester %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>No line of this deal leaves fewer cards</source>
        <translation>Aucune suite de coups de cette donne ne laisse moins de cartes</translation>
    </message>
    <message numerus="yes">
        <source>Back up %n moves to reach a winnable position</source>
        <translation>
            <numerusform>Annulez %n coup pour revenir à une position gagnable</numerusform>
            <numerusform>Annulez %n coups pour revenir à une position gagnable</numerusform>
        </translation>
    </message>
    <message>
        <source>Back up %1 to leave only %2</source>
        <translation>Annulez %1 pour ne laisser que %2</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GolfStatisticsPages</name>
    <message numerus="yes">
        <source>%n won</source>
        <translation>
            <numerusform>%n gagnée</numerusform>
            <numerusform>%n gagnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lost</source>
        <translation>
            <numerusform>%n perdue</numerusform>
            <numerusform>%n perdues</numerusform>
        </translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Won after hints</source>
        <translation>Gagnées après des conseils</translation>
    </message>
    <message>
        <source>Finished by Solve</source>
        <translation>Terminées par Résoudre</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Plus longue série de défaites</translation>
    </message>
    <message>
        <source>Fewest cards left</source>
        <translation>Moins de cartes restantes</translation>
    </message>
    <message>
        <source>Games by the cards they left</source>
        <translation>Parties selon les cartes restantes</translation>
    </message>
    <message>
        <source>All layouts</source>
        <translation>Toutes les dispositions</translation>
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
        <translation>Partie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Dos de cartes</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <translation>Donnes gagnables seulement</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dos de cartes</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Voulez-vous vraiment quitter cette partie et en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source> - Statistics</source>
        <translation> - Statistiques</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Golf statistics?</source>
        <translation>Voulez-vous vraiment remettre à zéro les statistiques du Golf ?</translation>
    </message>
    <message>
        <source>in column %1</source>
        <translation>dans la colonne %1</translation>
    </message>
    <message>
        <source>on the foundation</source>
        <translation>sur la pile</translation>
    </message>
    <message numerus="yes">
        <source>Stock: %n cards</source>
        <translation>
            <numerusform>Talon : %n carte</numerusform>
            <numerusform>Talon : %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game Over - %n cards left</source>
        <translation>
            <numerusform>Partie terminée - %n carte restante</numerusform>
            <numerusform>Partie terminée - %n cartes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for a winnable deal...</source>
        <translation>Recherche d&apos;une donne gagnable...</translation>
    </message>
    <message>
        <source>No winnable deal found in time</source>
        <translation>Aucune donne gagnable trouvée à temps</translation>
    </message>
    <message numerus="yes">
        <source>No winnable deal found; at best %n cards can be left</source>
        <translation>
            <numerusform>Aucune donne gagnable trouvée ; au mieux, il peut rester %n carte</numerusform>
            <numerusform>Aucune donne gagnable trouvée ; au mieux, il peut rester %n cartes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>File too large to show:
%1</source>
        <translation>Fichier trop grand pour être affiché :
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier :
%1</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>Kovra - Card Games 1</source>
        <translation>Kovra - Jeux de cartes 1</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Douze</translation>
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
        <translation>Ouvre le jeu</translation>
    </message>
    <message>
        <source>This part of the program works only with minimum resolution 800x600</source>
        <translation>Cette partie du programme exige une résolution d&apos;au moins 800x600</translation>
    </message>
</context>
<context>
    <name>PokerHand</name>
    <message>
        <source>Runt</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Une paire</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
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
        <translation>1 à 5 : marquer ou démarquer une carte, depuis la gauche
Gauche, Droite : passer d&apos;une carte à l&apos;autre
Espace : marquer ou démarquer la carte encadrée
Entrée : Ok (tirer, main suivante)
I : Inverser
H : conseil (les meilleures cartes à garder)
F2 : nouvelle partie, F3 : ouvrir, F4 : enregistrer
Ctrl+T : statistiques
F1 : aide</translation>
    </message>
</context>
<context>
    <name>PokerSave</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Cannot read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop grand</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
</context>
<context>
    <name>PokerSpeedDialog</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Parties de 1000 mains terminées</translation>
    </message>
    <message>
        <source>Average final bank</source>
        <translation>Avoir final moyen</translation>
    </message>
    <message>
        <source>Best final bank</source>
        <translation>Meilleur avoir final</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Money staked</source>
        <translation>Argent misé</translation>
    </message>
    <message>
        <source>Money paid back</source>
        <translation>Argent rendu</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Servie</translation>
    </message>
    <message>
        <source>Expected when dealt</source>
        <translation>Attendu à la donne</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Obtenue</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Hands made after the draw</source>
        <translation>Mains obtenues après l&apos;échange</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Best play could expect</source>
        <translation>Le meilleur jeu pouvait espérer</translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation>Votre avoir</translation>
    </message>
    <message>
        <source>Best play, expected</source>
        <translation>Meilleur jeu, espéré</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Bank after each hand</source>
        <translation>Avoir après chaque main</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Your score is:</source>
        <translation>Votre avoir :</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kovra - Poker - Best scores</source>
        <translation>Kovra - Poker - Meilleurs scores</translation>
    </message>
    <message>
        <source>Kovra - Poker - Untitled</source>
        <translation>Kovra - Poker - Sans titre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jeter</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>card %1, %2</source>
        <translation>carte %1, %2</translation>
    </message>
    <message>
        <source>to discard</source>
        <translation>à jeter</translation>
    </message>
    <message>
        <source>held</source>
        <translation>gardée</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1: best hold %2 of %3, %4 given away</source>
        <translation>%1 : meilleur choix %2 sur %3, %4 perdus</translation>
    </message>
    <message>
        <source>Working out the best hold...</source>
        <translation>Calcul du meilleur choix...</translation>
    </message>
    <message>
        <source>Best: keep %1, %2</source>
        <translation>Le mieux : garder %1, %2</translation>
    </message>
    <message>
        <source>Your marks: %1</source>
        <translation>Votre choix : %1</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>The coach would keep %1: that pays %2 on average, your marks %3. This draw gives away %4.</source>
        <translation>L&apos;entraîneur garderait %1 : cela rapporte %2 en moyenne, votre choix %3. Cet échange perd %4.</translation>
    </message>
    <message>
        <source>Draw anyway</source>
        <translation>Échanger quand même</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Discard mark on card %1</source>
        <translation>Marque de rejet sur la carte %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Would you like to save the current game?</source>
        <translation>Voulez-vous enregistrer la partie en cours ?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Kovra - Poker - %1</source>
        <translation>Kovra - Poker - %1</translation>
    </message>
    <message>
        <source>Kovra - Poker - Statistics</source>
        <translation>Kovra - Poker - Statistiques</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Poker statistics?</source>
        <translation>Voulez-vous vraiment remettre à zéro les statistiques du Poker ?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>StatisticsFile</name>
    <message>
        <source>The statistics file %1 cannot be read, so no game is counted until it is mended or removed.</source>
        <translation>Le fichier de statistiques %1 est illisible : aucune partie n&apos;est comptée tant qu&apos;il n&apos;est pas réparé ou supprimé.</translation>
    </message>
    <message>
        <source>The statistics file could not be read, so it was put aside as %1 and a new record begins.</source>
        <translation>Le fichier de statistiques était illisible : il a été mis de côté sous le nom %1 et un nouveau relevé commence.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Tours</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>En tout</translation>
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
            <numerusform>Cette carte vaut %1 point pour vous.</numerusform>
            <numerusform>Cette carte vaut %1 points pour vous.</numerusform>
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
        <translation>Gauche, Droite : parcourir votre main ou les cartes du milieu
Entrée, Espace : poser ou prendre la carte encadrée
1 à 4 : prendre la carte du milieu à cette place
+ ou = : +1    5 : +5
A : À tout prix    N : Plus rien
Entrée : confirmer la fin d&apos;un tour
F2 : nouvelle partie    F1 : aide
Ctrl+T : statistiques</translation>
    </message>
    <message>
        <source>in your hand, %1 of %2</source>
        <translation>dans votre main, %1 sur %2</translation>
    </message>
    <message>
        <source>in the middle, place %1 of %2</source>
        <translation>au milieu, place %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TwelveNamesDialog</name>
    <message>
        <source>Your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Other names:</source>
        <translation>Autres noms :</translation>
    </message>
    <message>
        <source>Twelve - Names</source>
        <translation>Douze - Noms</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; cannot be saved in a name.
Please type the name without it.</source>
        <translation>La lettre « %1 » ne peut pas être enregistrée dans un nom.
Veuillez saisir le nom sans elle.</translation>
    </message>
    <message>
        <source>Names must be different.</source>
        <translation>Les noms doivent être différents.</translation>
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
        <translation>Douze - Points</translation>
    </message>
    <message numerus="yes">
        <source>Your score is %1 points!</source>
        <translation>
            <numerusform>Votre score est de %1 point !</numerusform>
            <numerusform>Votre score est de %1 points !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwelveSettingsDialog</name>
    <message>
        <source>Twelve - Settings</source>
        <translation>Douze - Réglages</translation>
    </message>
    <message>
        <source>Faster (but with flickering)</source>
        <translation>Plus rapide (mais avec scintillement)</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Vitesse des mouvements</translation>
    </message>
    <message>
        <source>Rotation speed</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message>
        <source>Bidding speed</source>
        <translation>Vitesse des enchères</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Very easy</source>
        <translation>Très facile</translation>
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
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change difficulty level.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>En cours de partie, la difficulté ne peut pas être changée.
Pour la changer, commencez une nouvelle partie.
Voulez-vous la changer et commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>While playing you can&apos;t change scoring system.
To change it start a new game.
Do you want to change it and start a new game?</source>
        <translation>En cours de partie, le décompte ne peut pas être changé.
Pour le changer, commencez une nouvelle partie.
Voulez-vous le changer et commencer une nouvelle partie ?</translation>
    </message>
</context>
<context>
    <name>TwelveStatisticsPages</name>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Finished first</source>
        <translation>Terminé premier</translation>
    </message>
    <message>
        <source>Finished second</source>
        <translation>Terminé deuxième</translation>
    </message>
    <message>
        <source>Finished third</source>
        <translation>Terminé troisième</translation>
    </message>
    <message>
        <source>Finished fourth</source>
        <translation>Terminé quatrième</translation>
    </message>
    <message>
        <source>Rounds won</source>
        <translation>Tours gagnés</translation>
    </message>
    <message>
        <source>Average final score</source>
        <translation>Score final moyen</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <translation>Niveau %1, %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Points after each round</source>
        <translation>Points après chaque tour</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>No game of Twelve has been played yet.</source>
        <translation>Aucune partie de Douze n&apos;a encore été jouée.</translation>
    </message>
</context>
<context>
    <name>TwelveTable</name>
    <message>
        <source>At all costs</source>
        <translation>À tout prix</translation>
    </message>
    <message>
        <source>No more</source>
        <translation>Plus rien</translation>
    </message>
    <message>
        <source>Card on sale</source>
        <translation>Carte aux enchères</translation>
    </message>
    <message>
        <source>End of round</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos de carte</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Place : %1</translation>
    </message>
    <message>
        <source>Wanted by %1</source>
        <translation>Voulue par %1</translation>
    </message>
    <message numerus="yes">
        <source>Bid: %n points</source>
        <translation>
            <numerusform>Enchère : %n point</numerusform>
            <numerusform>Enchère : %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 points</source>
        <translation>
            <numerusform>Score : %1 point</numerusform>
            <numerusform>Score : %1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>TwelveTurn</name>
    <message>
        <source>Choose a card to put</source>
        <translation>Choisissez une carte à poser</translation>
    </message>
    <message>
        <source>Choose a card to take</source>
        <translation>Choisissez une carte à prendre</translation>
    </message>
    <message>
        <source>Bid or click &quot;No more&quot;</source>
        <translation>Enchérissez ou cliquez sur « Plus rien »</translation>
    </message>
</context>
<context>
    <name>TwelveWindow</name>
    <message>
        <source>Twelve</source>
        <translation>Douze</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Dos de cartes</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source> - Names</source>
        <translation> - Noms</translation>
    </message>
    <message>
        <source> - Points</source>
        <translation> - Points</translation>
    </message>
    <message>
        <source> - Card Decks</source>
        <translation> - Dos de cartes</translation>
    </message>
    <message>
        <source> (kept game)</source>
        <translation> (partie gardée)</translation>
    </message>
    <message>
        <source>%1 - Difficulty: %2, Scoring: %3%4</source>
        <translation>%1 - Difficulté : %2, Décompte : %3%4</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Average based</source>
        <translation>Par moyenne</translation>
    </message>
    <message>
        <source>%1 - Best scores - Diff. %2/%3</source>
        <translation>%1 - Meilleurs scores - Diff. %2/%3</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Are you sure to quit this game and start a new one?</source>
        <translation>Voulez-vous vraiment quitter cette partie et en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Twelve is open in another window of this program, which keeps its game: this game will not be kept.</source>
        <translation>Douze est ouvert dans une autre fenêtre de ce programme, qui garde sa partie : cette partie ne sera pas gardée.</translation>
    </message>
    <message>
        <source>Your unfinished game continues. %1</source>
        <translation>Votre partie inachevée continue. %1</translation>
    </message>
    <message>
        <source>The kept game %1 cannot be read, so a new game starts and the file stays as it is.</source>
        <translation>La partie gardée %1 est illisible : une nouvelle partie commence et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The kept game could not be read, so it was put aside as %1 and a new game starts.</source>
        <translation>La partie gardée était illisible : elle a été mise de côté sous le nom %1 et une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The finished game kept in %1 could not be removed.</source>
        <translation>La partie terminée gardée dans %1 n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Twelve - Statistics</source>
        <translation>Douze - Statistiques</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Twelve statistics?</source>
        <translation>Voulez-vous vraiment remettre à zéro les statistiques du Douze ?</translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: no twelve in %n turns.</source>
        <translation>
            <numerusform>Tour nul : aucun douze en %n coup.</numerusform>
            <numerusform>Tour nul : aucun douze en %n coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawn round: every twelve needs a card you have kept %n turns.</source>
        <translation>
            <numerusform>Tour nul : chaque douze exige une carte que vous gardez depuis %n coup.</numerusform>
            <numerusform>Tour nul : chaque douze exige une carte que vous gardez depuis %n coups.</numerusform>
        </translation>
    </message>
</context>
</TS>
