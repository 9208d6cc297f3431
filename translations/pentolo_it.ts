<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>ScoreFrm</name>
    <message>
        <source>SCORING</source>
        <translation>PUNTEGGIO</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lancia i dadi</translation>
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
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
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
        <translation>1º</translation>
    </message>
</context>
<context>
    <name>TScoreFrm</name>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punti: somma degli 1 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Punti: somma dei 2 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Punti: somma dei 3 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Punti: somma dei 4 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Punti: somma dei 5 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Punti: somma dei 6 - vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punti: somma dei dadi,<byte value="xd"/>
almeno tre dadi uguali</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punti: somma dei dadi,<byte value="xd"/>
almeno quattro dadi uguali</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Punti: 25 - servono un tris<byte value="xd"/>
e una coppia</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>Scala corta</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Punti: 30 - quattro dadi in<byte value="xd"/>
fila (per es. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala lunga</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Punti: 40 - cinque dadi in<byte value="xd"/>
fila (12345 o 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Punti: 50 - tutti i dadi<byte value="xd"/>
uguali</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Punti: somma dei dadi<byte value="xd"/>
- vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Scala corta</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Scala lunga</translation>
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
        <translation>L&apos;hai trovato!<byte value="xd"/>
Riprova...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>I vincenti non si drogano</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>Mandami una cartolina!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>La memoria sta finendo!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>E ora formatta<byte value="xd"/>
il disco fisso</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Attenzione:<byte value="xd"/>
virus rilevato!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Niente messaggio ora,<byte value="xd"/>
riprova più tardi...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>La classifica<byte value="xd"/>
è stata azzerata</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Spazio in affitto</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>Smettila di cliccare!!!</translation>
    </message>
    <message>
        <source>Mph!</source>
        <translation>Uff!</translation>
    </message>
</context>
<context>
    <name>TfrmEnterTop</name>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Sei tra i primi dieci!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Punti %1, posizione %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Punti: somma degli 1@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Punti: somma dei 2@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Punti: somma dei 3@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Punti: somma dei 4@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Punti: somma dei 5@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Punti: somma dei 6@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Punti: somma dei dadi, <byte value="xd"/>
Almeno tre dadi uguali</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Punti: somma dei dadi<byte value="xd"/>
Almeno quattro dadi uguali</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Punti: 25@Servono un tris e una coppia</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>Sc. corta</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Punti: 30@Serve una scala corta (quattro dadi in fila)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Sc. lunga</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Punti: 40@Serve una scala lunga (12345 o 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Punti: 50@Tutti i dadi devono essere uguali</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Punti: somma dei dadi@Vale qualsiasi tiro</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Tiro: %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>Prima devi lanciare i dadi!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>possibile %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Voto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>Resta %n tiro.</numerusform>
            <numerusform>Restano %n tiri.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 tenuto</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>Tiri finiti. Tab per una categoria.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>Tiri finiti.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Dado %1: %2, tenuto.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Dado %1: %2, liberato.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Segnato: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Darebbe %1. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Scala corta</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Scala lunga</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 above par</source>
        <translation>%1 sopra la media</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>%1 sotto la media</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>pari alla media</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Punti %1. Voto %2 per cento.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>Segnato: %1, %2.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Sezione superiore: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bonus %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Nessun bonus.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partita finita.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Ancora niente di segnato.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Sezione superiore %1, bonus %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Sezione superiore %1, nessun bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Sezione superiore %1: %2, mancano %3 al bonus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Sezione superiore %1: %2, basta per il bonus.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Nuova partita. La precedente si è fermata a %n punto.</numerusform>
            <numerusform>Nuova partita. La precedente si è fermata a %n punti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>Vuoi davvero azzerare la classifica?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Nuova voce: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>La lista è vuota.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>Ora la lista è vuota.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>Informazioni su Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo versione 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Sito di Orvek Software</translation>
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
        <translation>Iscrizione in classifica</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Sei tra i primi dieci!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Scrivi qui il tuo nome</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Rank:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Motto:</translation>
    </message>
    <message>
        <source>Enter your cool quote here</source>
        <translation>Scrivi qui il tuo motto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Score sheet for the current game</source>
        <translation>Segnapunti della partita in corso</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Voto:</translation>
    </message>
    <message>
        <source>Your current score</source>
        <translation>I tuoi punti finora</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Quota del miglior punteggio possibile</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>Mostra la classifica dei migliori</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>Torna al lavoro...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>Premi se arriva il capo... (modalità mimetica)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>Ca&amp;po</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>Informazioni su «Pentolo»</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancia</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Fai clic per tenere o liberare il dado</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Azzera</translation>
    </message>
</context>
</TS>
