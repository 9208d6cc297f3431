<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>ScoreFrm</name>
    <message>
        <source>SCORING</source>
        <translation>PUNTEN</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Gooit de stenen</translation>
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
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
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
        <translation>1</translation>
    </message>
</context>
<context>
    <name>TScoreFrm</name>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punten: som van de enen - elke worp telt</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Punten: som van de tweeën - elke worp telt</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Punten: som van de drieën - elke worp telt</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Punten: som van de vieren - elke worp telt</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Punten: som van de vijven - elke worp telt</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Punten: som van de zessen - elke worp telt</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punten: som van alle ogen,<byte value="xd"/>
minstens drie gelijke stenen</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punten: som van alle ogen,<byte value="xd"/>
minstens vier gelijke stenen</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Punten: 25 - drie gelijke<byte value="xd"/>
en een paar</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Punten: 30 - vier stenen op<byte value="xd"/>
een rij (bijv. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Punten: 40 - vijf stenen op<byte value="xd"/>
een rij (12345 of 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Punten: 50 - alle stenen<byte value="xd"/>
gelijk</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Punten: som van alle ogen<byte value="xd"/>
- elke worp telt</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full house</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Kans</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>You&apos;ve found it!<byte value="xd"/>
Try again...</source>
        <translation>Gevonden!<byte value="xd"/>
Probeer het nog eens...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>Winnaars gebruiken geen drugs</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>Stuur me een ansichtkaart!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>Je geheugen raakt op!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>En formatteer nu<byte value="xd"/>
je harde schijf</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Waarschuwing:<byte value="xd"/>
virus gevonden!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Nu geen leuk bericht,<byte value="xd"/>
probeer het later...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>De toplijst<byte value="xd"/>
is gewist</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Hier had uw reclame<byte value="xd"/>
kunnen staan</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>Hou op met klikken!!!</translation>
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
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Je staat in de top tien!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Score %1, plek %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Enen</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punten: som van de enen@Elke worp telt</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Punten: som van de tweeën@Elke worp telt</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Punten: som van de drieën@Elke worp telt</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Punten: som van de vieren@Elke worp telt</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Punten: som van de vijven@Elke worp telt</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Punten: som van de zessen@Elke worp telt</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Drie gelijk</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punten: som van alle ogen, <byte value="xd"/>
Minstens drie gelijke stenen</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punten: som van alle ogen<byte value="xd"/>
Minstens vier gelijke stenen</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Punten: 25@Drie gelijke stenen en een paar</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>Kl. straat</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Punten: 30@Een kleine straat@(vier stenen op een rij)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gr. straat</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Punten: 40@Een grote straat@(12345 of 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Punten: 50@Alle stenen moeten gelijk zijn</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Punten: som van alle ogen@Elke worp telt</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Steen %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Worp: %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>Je moet eerst gooien!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>Echt stoppen?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>mogelijk %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Cijfer</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>Nog %n worp.</numerusform>
            <numerusform>Nog %n worpen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 vast</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>Geen worp meer. Tab naar een categorie.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>Geen worp meer.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Steen %1: %2, vast.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Steen %1: %2, los.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Ingevuld: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Levert %1 op. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>Enen</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full house</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Kans</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The rating&apos;s per cent, with the language&apos;s spacing before the sign.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 above par</source>
        <translation>positief saldo van %1</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>negatief saldo van %1</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>saldo nul</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Score %1. Cijfer %2 procent.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>%1: %2 ingevuld.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Bovenste deel: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bonus %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Geen bonus.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spel voorbij.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Nog niets ingevuld.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Bovenste deel %1, bonus %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Bovenste deel %1, geen bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Bovenste deel %1: %2, nog %3 tot de bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Bovenste deel %1: %2, genoeg voor de bonus.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Nieuw spel. Het vorige eindigde met %n punt.</numerusform>
            <numerusform>Nieuw spel. Het vorige eindigde met %n punten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>Weet je zeker dat je de toplijst wilt wissen?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Nieuwe score: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>De lijst is leeg.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>De lijst is nu leeg.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>Over Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo versie 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Site van Orvek Software</translation>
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
        <translation>Inschrijving in de toplijst</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Je staat in de top tien!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Typ hier je naam</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Rank:</source>
        <translation>Plek:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Motto:</translation>
    </message>
    <message>
        <source>Enter your cool quote here</source>
        <translation>Typ hier je motto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Score sheet for the current game</source>
        <translation>Scoreblok van het huidige spel</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Scoreblok</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Cijfer:</translation>
    </message>
    <message>
        <source>Your current score</source>
        <translation>Je punten tot nu toe</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Deel van de best mogelijke score</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Een nieuw spel beginnen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>De lijst met topscores tonen</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Toplijst</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>Weer aan het werk...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>Indrukken als de baas eraan komt... (camouflagestand)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>&amp;Baas</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>Over Pentolo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Gooit de stenen</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Gooien</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Stenen</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Klik om de steen vast te houden of los te laten</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Toplijst</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
</context>
</TS>
