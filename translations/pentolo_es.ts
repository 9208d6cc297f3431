<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Tira los dados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TDatelbl</name>
    <message>
        <source>January</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>February</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>June</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>September</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>November</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dic</translation>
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
        <translation>Puntos: suma de los 1 - siempre puntúa</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Puntos: suma de los 2 - siempre puntúa</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Puntos: suma de los 3 - siempre puntúa</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Puntos: suma de los 4 - siempre puntúa</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Puntos: suma de los 5 - siempre puntúa</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Puntos: suma de los 6 - siempre puntúa</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Puntos: suma de los dados,<byte value="xd"/>
al menos tres dados iguales</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Puntos: suma de los dados,<byte value="xd"/>
al menos cuatro dados iguales</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Puntos: 25 - hace falta un<byte value="xd"/>
trío y una pareja</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>Esc. corta</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Puntos: 30 - cuatro dados<byte value="xd"/>
seguidos (p. ej. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Esc. larga</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Puntos: 40 - cinco dados<byte value="xd"/>
seguidos (12345 o 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>¡Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Puntos: 50 - los cinco<byte value="xd"/>
dados iguales</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Puntos: suma de los dados<byte value="xd"/>
- siempre puntúa</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>¡Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Azar</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>You&apos;ve found it!<byte value="xd"/>
Try again...</source>
        <translation>¡Lo encontraste!<byte value="xd"/>
Prueba otra vez...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>Los ganadores no se dopan</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>¡Mándame una postal!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>¡Te estás quedando<byte value="xd"/>
sin memoria!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>Y ahora formatea<byte value="xd"/>
tu disco duro</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Atención:<byte value="xd"/>
¡virus detectado!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Ahora no se me ocurre nada,<byte value="xd"/>
prueba más tarde...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>Se han borrado<byte value="xd"/>
los récords</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Se alquila este espacio</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>¡¡¡Deja de hacer clic!!!</translation>
    </message>
    <message>
        <source>Mph!</source>
        <translation>¡Bah!</translation>
    </message>
</context>
<context>
    <name>TfrmEnterTop</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>¡Estás entre los diez mejores!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Total %1, puesto %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Puntos: suma de los 1@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Puntos: suma de los 2@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Puntos: suma de los 3@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Puntos: suma de los 4@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Puntos: suma de los 5@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Puntos: suma de los 6@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Puntos: suma de los dados, <byte value="xd"/>
Al menos tres dados iguales</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Puntos: suma de los dados<byte value="xd"/>
Al menos cuatro dados iguales</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Puntos: 25@Hace falta un trío y una pareja</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>Esc. corta</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Puntos: 30@Una escalera corta@(cuatro dados seguidos)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Esc. larga</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Puntos: 40@Una escalera larga@(12345 o 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>¡Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Puntos: 50@Los cinco dados deben ser iguales</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Puntos: suma de los dados@Vale cualquier tirada</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Tirada %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>¡Primero tienes que tirar los dados!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>posible %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>Queda %n tirada.</numerusform>
            <numerusform>Quedan %n tiradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 fijo</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>No quedan tiradas. Tab hasta una categoría.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>No quedan tiradas.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Dado %1: %2, fijado.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Dado %1: %2, soltado.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Anotado: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Daría %1. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <comment>spoken</comment>
        <translation>¡Pentolo!</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>spoken</comment>
        <translation>Azar</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The rating&apos;s per cent, with the language&apos;s spacing before the sign.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 above par</source>
        <translation>%1 por encima de la media</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>%1 por debajo de la media</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>justo en la media</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Total %1. Nota %2 por ciento.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>Anotado: %1, %2.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Sección superior: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bono %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Sin bono.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Aún no hay nada anotado.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Sección superior %1, bono %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Sección superior %1, sin bono.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Sección superior %1: %2, faltan %3 para el bono.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Sección superior %1: %2, suficiente para el bono.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Nueva partida. La anterior terminó con %n punto.</numerusform>
            <numerusform>Nueva partida. La anterior terminó con %n puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>¿Seguro que quieres borrar la lista de récords?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Nueva entrada: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>La lista está vacía.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>La lista ya está vacía.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>Acerca de Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo versión 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Web de Orvek Software</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmEnterTop</name>
    <message>
        <source>Top player registration</source>
        <translation>Registro de récords</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>¡Estás entre los diez mejores!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Escribe aquí tu nombre</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Rank:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Quote:</source>
        <translation>Frase:</translation>
    </message>
    <message>
        <source>Enter your cool quote here</source>
        <translation>Escribe aquí tu frase célebre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Score sheet for the current game</source>
        <translation>Hoja de puntos de la partida en curso</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Hoja de puntos</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Your current score</source>
        <translation>Tus puntos hasta ahora</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Parte de la mejor puntuación posible</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>Ver la lista de récords</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>A trabajar...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>Pulsa si viene el jefe... (modo camuflaje)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>&amp;Jefe</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>Acerca de «Pentolo»</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Tira los dados</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Haz clic para fijar o soltar el dado</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Lista de récords</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
</context>
</TS>
