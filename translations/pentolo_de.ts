<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ScoreFrm</name>
    <message>
        <source>SCORING</source>
        <translation>WERTUNG</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Wirft die Würfel</translation>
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
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The date: %1 the day without a leading zero, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>1</source>
        <comment>the first of a month</comment>
        <extracomment>The first of a month&apos;s day number in the date, as the language writes it (&quot;1er&quot;).</extracomment>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>TScoreFrm</name>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punkte: Summe der Einser - passt immer</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Punkte: Summe der Zweier - passt immer</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Punkte: Summe der Dreier - passt immer</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Punkte: Summe der Vierer - passt immer</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Punkte: Summe der Fünfer - passt immer</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Punkte: Summe der Sechser - passt immer</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punkte: Summe aller Augen,<byte value="xd"/>
mindestens drei gleiche Würfel</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punkte: Summe aller Augen,<byte value="xd"/>
mindestens vier gleiche Würfel</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Punkte: 25 - ein Dreier-<byte value="xd"/>
und ein Zweierpasch</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>Kl. Straße</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Punkte: 30 - vier Würfel<byte value="xd"/>
in Folge (z. B. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gr. Straße</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Punkte: 40 - fünf Würfel<byte value="xd"/>
in Folge (12345 oder 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Punkte: 50 - alle Würfel<byte value="xd"/>
zeigen dieselbe Zahl</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Punkte: Summe aller Augen<byte value="xd"/>
- passt immer</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Große Straße</translation>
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
        <translation>Gefunden!<byte value="xd"/>
Noch einmal...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>Sieger brauchen kein Doping</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>Schick mir eine Postkarte!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>Der Speicher wird knapp!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>Und jetzt die Festplatte<byte value="xd"/>
formatieren</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Achtung:<byte value="xd"/>
Virus gefunden!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Gerade kein Spruch,<byte value="xd"/>
später wieder...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>Die Rangliste<byte value="xd"/>
wurde gelöscht</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Hier könnte Ihre<byte value="xd"/>
Werbung stehen</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>Hör auf zu klicken!!!</translation>
    </message>
    <message>
        <source>Mph!</source>
        <translation>Pff!</translation>
    </message>
</context>
<context>
    <name>TfrmEnterTop</name>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Du bist unter den besten zehn!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Stand %1, Platz %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punkte: Summe der Einser@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Punkte: Summe der Zweier@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Punkte: Summe der Dreier@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Punkte: Summe der Vierer@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Punkte: Summe der Fünfer@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Punkte: Summe der Sechser@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>3er-Pasch</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punkte: Summe aller Augen, <byte value="xd"/>
Mindestens drei gleiche Würfel</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>4er-Pasch</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punkte: Summe aller Augen<byte value="xd"/>
Mindestens vier gleiche Würfel</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Punkte: 25@Ein Dreier- und ein Zweierpasch</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>Kl. Straße</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Punkte: 30@Eine kleine Straße@(vier Würfel in Folge)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gr. Straße</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Punkte: 40@Eine große Straße@(12345 oder 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Punkte: 50@Alle Würfel zeigen dieselbe Zahl</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Punkte: Summe aller Augen@Passt zu jedem Wurf</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Wurf: %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>Du musst zuerst würfeln!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>möglich %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>Noch %n Wurf.</numerusform>
            <numerusform>Noch %n Würfe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 fest</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>Kein Wurf mehr. Tab zu einer Kategorie.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>Kein Wurf mehr.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Würfel %1: %2, festgehalten.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Würfel %1: %2, freigegeben.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Eingetragen: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Ergibt %1. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Große Straße</translation>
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
        <translation>%1 über dem Schnitt</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>%1 unter dem Schnitt</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>genau im Schnitt</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Stand %1. Quote %2 Prozent.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>%1: %2 eingetragen.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Oberer Teil: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bonus %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Kein Bonus.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie zu Ende.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Noch nichts eingetragen.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Oberer Teil %1, Bonus %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Oberer Teil %1, kein Bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Oberer Teil %1: %2, noch %3 bis zum Bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Oberer Teil %1: %2, reicht für den Bonus.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Neue Partie. Die vorige endete mit %n Punkt.</numerusform>
            <numerusform>Neue Partie. Die vorige endete mit %n Punkten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>Soll die Rangliste wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Neuer Eintrag: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Die Liste ist leer.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>Die Liste ist jetzt leer.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>Über Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo Version 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Orvek Software im Web</translation>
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
        <translation>Eintrag in die Rangliste</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Du bist unter den besten zehn!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Gib hier deinen Namen ein</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Rank:</source>
        <translation>Platz:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Motto:</translation>
    </message>
    <message>
        <source>Enter your cool quote here</source>
        <translation>Gib hier dein Motto ein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Score sheet for the current game</source>
        <translation>Spielzettel der laufenden Partie</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Spielzettel</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Quote:</translation>
    </message>
    <message>
        <source>Your current score</source>
        <translation>Deine Punkte bisher</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Anteil an den bestmöglichen Punkten</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Eine neue Partie beginnen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>Die Rangliste zeigen</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Rangliste</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>Zurück an die Arbeit...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>Drücken, wenn der Chef kommt... (Tarnmodus)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>&amp;Chef</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>Über »Pentolo«</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Wirft die Würfel</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Klicken, um den Würfel festzuhalten oder freizugeben</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
</TS>
