<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>ScoreFrm</name>
    <message>
        <source>SCORING</source>
        <translation>DÉCOMPTE</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lance les dés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDatelbl</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The date: %1 the day without a leading zero, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1</source>
        <comment>the first of a month</comment>
        <extracomment>The first of a month&apos;s day number in the date, as the language writes it (&quot;1er&quot;).</extracomment>
        <translation>1er</translation>
    </message>
</context>
<context>
    <name>TScoreFrm</name>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 1 - toujours jouable</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Points&#xa0;: somme des 2 - toujours jouable</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 3 - toujours jouable</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 4 - toujours jouable</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 5 - toujours jouable</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 6 - toujours jouable</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Points&#xa0;: somme des dés,<byte value="xd"/>
au moins trois dés identiques</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Points&#xa0;: somme des dés,<byte value="xd"/>
au moins quatre dés identiques</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Points&#xa0;: 25 - il faut un brelan<byte value="xd"/>
et une paire</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>P. suite</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Points&#xa0;: 30 - quatre dés qui<byte value="xd"/>
se suivent (p. ex. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>G. suite</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Points&#xa0;: 40 - cinq dés qui<byte value="xd"/>
se suivent (12345 ou 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Points&#xa0;: 50 - les cinq dés<byte value="xd"/>
identiques</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Points&#xa0;: somme des dés<byte value="xd"/>
- toujours jouable</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>You&apos;ve found it!<byte value="xd"/>
Try again...</source>
        <translation>Trouvé&#xa0;!<byte value="xd"/>
Encore une fois...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>Les gagnants ne se dopent pas</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>Envoyez-moi<byte value="xd"/>
une carte postale&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>Mémoire bientôt épuisée&#xa0;!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>Et maintenant, formatez<byte value="xd"/>
votre disque dur</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Attention&#xa0;:<byte value="xd"/>
virus détecté&#xa0;!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Pas de message rigolo,<byte value="xd"/>
réessayez plus tard...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>Le palmarès<byte value="xd"/>
a été effacé</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Votre publicité ici</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>Arrêtez de cliquer&#xa0;!!!</translation>
    </message>
    <message>
        <source>Mph!</source>
        <translation>Pff&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TfrmEnterTop</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Vous entrez au palmarès&#xa0;!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Total %1, rang %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>Fixé</translation>
    </message>
    <message>
        <source>One</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Points&#xa0;: somme des 1@Toujours jouable</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Points&#xa0;: somme des 2@Toujours jouable</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Points&#xa0;: somme des 3@Toujours jouable</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Points&#xa0;: somme des 4@Toujours jouable</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Points&#xa0;: somme des 5@Toujours jouable</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Points&#xa0;: somme des 6@Toujours jouable</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Points&#xa0;: somme des dés, <byte value="xd"/>
Au moins trois dés identiques</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Points&#xa0;: somme des dés<byte value="xd"/>
Au moins quatre dés identiques</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Points&#xa0;: 25@Il faut un brelan et une paire</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>P. suite</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Points&#xa0;: 30@Il faut une petite suite@(quatre dés à la suite)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>G. suite</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Points&#xa0;: 40@Il faut une grande suite (12345 ou 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Points&#xa0;: 50@Les cinq dés doivent être identiques</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Points&#xa0;: somme des dés@Toujours jouable</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Jet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>Vous devez d&apos;abord lancer les dés&#xa0;!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>Vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>possible %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>%n jet restant.</numerusform>
            <numerusform>%n jets restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 fixé</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>Aucun jet restant. Tab vers une catégorie.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>Aucun jet restant.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Dé %1&#xa0;: %2, fixé.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Dé %1&#xa0;: %2, libéré.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Inscrit&#xa0;: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Rapporterait %1. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Six</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The rating&apos;s per cent, with the language&apos;s spacing before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 above par</source>
        <translation>solde positif de %1</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>solde négatif de %1</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>solde nul</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Total %1. Note %2 pour cent.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>Inscrit&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Section supérieure&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bonus %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Pas de bonus.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Rien d&apos;inscrit pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Section supérieure %1, bonus %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Section supérieure %1, pas de bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Section supérieure %1&#xa0;: %2, il manque %3 pour le bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Section supérieure %1&#xa0;: %2, bonus assuré.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Nouvelle partie. La précédente s&apos;est arrêtée à %n point.</numerusform>
            <numerusform>Nouvelle partie. La précédente s&apos;est arrêtée à %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>Voulez-vous vraiment effacer le palmarès&#xa0;?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Nouvelle entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>La liste est vide.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>La liste est maintenant vide.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>À propos de Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo version 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Le site d&apos;Orvek Software</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmEnterTop</name>
    <message>
        <source>Top player registration</source>
        <translation>Inscription au palmarès</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Vous entrez au palmarès&#xa0;!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Saisissez votre nom ici</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Rank:</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your cool quote here</source>
        <translation>Saisissez ici votre petit mot</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Score sheet for the current game</source>
        <translation>Feuille de marque de la partie en cours</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Your current score</source>
        <translation>Vos points jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Part du meilleur score possible</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Palmarès</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>Retour au travail...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>À presser si le patron arrive...@(mode camouflage)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>Pa&amp;tron</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>À propos de «&#xa0;Pentolo&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lance les dés</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Cliquer pour fixer ou libérer le dé</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
</context>
</TS>
