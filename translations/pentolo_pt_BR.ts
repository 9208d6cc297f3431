<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>ScoreFrm</name>
    <message>
        <source>SCORING</source>
        <translation>PONTUAÇÃO</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lança os dados</translation>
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
        <translation>jan.</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fev.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai.</translation>
    </message>
    <message>
        <source>June</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>July</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ago.</translation>
    </message>
    <message>
        <source>September</source>
        <translation>set.</translation>
    </message>
    <message>
        <source>October</source>
        <translation>out.</translation>
    </message>
    <message>
        <source>November</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dez.</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>The date: %1 the day without a leading zero, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 de %2 de %3</translation>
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
        <translation>Pontos: soma dos 1 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s-  Always available</source>
        <translation>Pontos: soma dos 2 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s - Always available</source>
        <translation>Pontos: soma dos 3 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s - Always available</source>
        <translation>Pontos: soma dos 4 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s - Always available</source>
        <translation>Pontos: soma dos 5 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s - Always available</source>
        <translation>Pontos: soma dos 6 - vale qualquer lance</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Pontos: soma dos dados,<byte value="xd"/>
pelo menos três dados iguais</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Pontos: soma dos dados,<byte value="xd"/>
pelo menos quatro dados iguais</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Score: 25 - You must have a tris <byte value="xd"/>
and a deuce to use this</source>
        <translation>Pontos: 25 - é preciso uma<byte value="xd"/>
trinca e um par</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>Seq. de 4</translation>
    </message>
    <message>
        <source>Score: 30 - Must have a small <byte value="xd"/>
straight (i.e. four dice in a row)</source>
        <translation>Pontos: 30 - quatro dados em<byte value="xd"/>
sequência (p. ex. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Seq. de 5</translation>
    </message>
    <message>
        <source>Score: 40 - Must have a full <byte value="xd"/>
straight (i.e. 12345 or 23456)</source>
        <translation>Pontos: 40 - cinco dados em<byte value="xd"/>
sequência (12345 ou 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50 - All dice must <byte value="xd"/>
be the same</source>
        <translation>Pontos: 50 - todos os dados<byte value="xd"/>
iguais</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice <byte value="xd"/>
- Always available</source>
        <translation>Pontos: soma dos dados<byte value="xd"/>
- vale qualquer lance</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>spoken</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <comment>spoken</comment>
        <translation>Sequência de 4</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Sequência de 5</translation>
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
        <translation>Você achou!<byte value="xd"/>
Tente de novo...</translation>
    </message>
    <message>
        <source>Winners do not use drugs</source>
        <translation>Vencedores não usam drogas</translation>
    </message>
    <message>
        <source>Please, send me a postcard!</source>
        <translation>Me mande um cartão-postal!</translation>
    </message>
    <message>
        <source>You&apos;re running out of memory!</source>
        <translation>A memória está acabando!</translation>
    </message>
    <message>
        <source>And now format your Harddisk</source>
        <translation>E agora formate<byte value="xd"/>
o seu disco rígido</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
virus detected!</source>
        <translation>Atenção:<byte value="xd"/>
vírus detectado!</translation>
    </message>
    <message>
        <source>No cool message now, try later...</source>
        <translation>Sem mensagem legal agora,<byte value="xd"/>
tente mais tarde...</translation>
    </message>
    <message>
        <source>The top-ten list has been reset</source>
        <translation>Os recordes<byte value="xd"/>
foram apagados</translation>
    </message>
    <message>
        <source>This space for rent</source>
        <translation>Anuncie aqui</translation>
    </message>
    <message>
        <source>Please stop clicking!!!</source>
        <translation>Pare de clicar!!!</translation>
    </message>
    <message>
        <source>Mph!</source>
        <translation>Hunf!</translation>
    </message>
</context>
<context>
    <name>TfrmEnterTop</name>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Você está entre os dez melhores!</translation>
    </message>
    <message>
        <source>Total %1, rank %2.</source>
        <translation>Total %1, posição %2.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hold</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Score: sum of all 1&apos;s - Always available</source>
        <translation>Pontos: soma dos 1@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Score: sum of all 2&apos;s@Always available</source>
        <translation>Pontos: soma dos 2@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Score: sum of all 3&apos;s@Always available</source>
        <translation>Pontos: soma dos 3@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Score: sum of all 4&apos;s@Always available</source>
        <translation>Pontos: soma dos 4@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Score: sum of all 5&apos;s@Always available</source>
        <translation>Pontos: soma dos 5@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Score: sum of all 6&apos;s@Always available</source>
        <translation>Pontos: soma dos 6@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Score: sum of all dice, <byte value="xd"/>
At least three dice must be equal</source>
        <translation>Pontos: soma dos dados, <byte value="xd"/>
Pelo menos três dados iguais</translation>
    </message>
    <message>
        <source>Poker</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Score: sum of all dice<byte value="xd"/>
At least four dice must be equal</source>
        <translation>Pontos: soma dos dados<byte value="xd"/>
Pelo menos quatro dados iguais</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Score: 25@You must have a tris and a deuce to use this</source>
        <translation>Pontos: 25@É preciso uma trinca e um par</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <translation>Seq. de 4</translation>
    </message>
    <message>
        <source>Score: 30@Must have a small straight (i.e. four dice in a row)</source>
        <translation>Pontos: 30@Uma sequência de 4@(p. ex. 2345)</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Seq. de 5</translation>
    </message>
    <message>
        <source>Score: 40@Must have a full straight (i.e. 12345 or 23456)</source>
        <translation>Pontos: 40@Uma sequência de 5@(12345 ou 23456)</translation>
    </message>
    <message>
        <source>Pentolo!</source>
        <translation>Pentolo!</translation>
    </message>
    <message>
        <source>Score: 50@All dice must be the same</source>
        <translation>Pontos: 50@Todos os dados devem ser iguais</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score: sum of all dice@Always available</source>
        <translation>Pontos: soma dos dados@Vale qualquer lance</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Roll: %1</source>
        <translation>Lance %1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>You must roll your dice first!</source>
        <translation>Primeiro você precisa lançar os dados!</translation>
    </message>
    <message>
        <source>Really quit?</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>possible %1</source>
        <translation>possível %1</translation>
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
        <translation>Categoria</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left.</source>
        <translation>
            <numerusform>Resta %n lance.</numerusform>
            <numerusform>Restam %n lances.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 fixo</translation>
    </message>
    <message>
        <source>No throw left. Tab to a category.</source>
        <translation>Sem lances. Tab até uma categoria.</translation>
    </message>
    <message>
        <source>No throw left.</source>
        <translation>Sem lances.</translation>
    </message>
    <message>
        <source>Die %1: %2, held.</source>
        <translation>Dado %1: %2, fixado.</translation>
    </message>
    <message>
        <source>Die %1: %2, released.</source>
        <translation>Dado %1: %2, solto.</translation>
    </message>
    <message>
        <source>Entered %1. </source>
        <translation>Marcado: %1. </translation>
    </message>
    <message>
        <source>Would score %1. </source>
        <translation>Daria %1. </translation>
    </message>
    <message>
        <source>One</source>
        <comment>spoken</comment>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <comment>spoken</comment>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <comment>spoken</comment>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <comment>spoken</comment>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Five</source>
        <comment>spoken</comment>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <comment>spoken</comment>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Tris</source>
        <comment>spoken</comment>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>spoken</comment>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>spoken</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>4 in a row</source>
        <comment>spoken</comment>
        <translation>Sequência de 4</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>spoken</comment>
        <translation>Sequência de 5</translation>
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
        <translation>%1 acima da média</translation>
    </message>
    <message>
        <source>%1 below par</source>
        <translation>%1 abaixo da média</translation>
    </message>
    <message>
        <source>at par</source>
        <translation>na média</translation>
    </message>
    <message>
        <source>Points %1. Rating %2 percent.</source>
        <translation>Total %1. Nota %2 por cento.</translation>
    </message>
    <message>
        <source>%1: %2 entered.</source>
        <translation>Marcado: %1, %2.</translation>
    </message>
    <message>
        <source>Upper section %1.</source>
        <translation>Seção superior: %1.</translation>
    </message>
    <message>
        <source>Bonus %1.</source>
        <translation>Bônus %1.</translation>
    </message>
    <message>
        <source>No bonus.</source>
        <translation>Sem bônus.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fim de jogo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing entered yet.</source>
        <translation>Nada marcado ainda.</translation>
    </message>
    <message>
        <source>Upper section %1, bonus %2.</source>
        <translation>Seção superior %1, bônus %2.</translation>
    </message>
    <message>
        <source>Upper section %1, no bonus.</source>
        <translation>Seção superior %1, sem bônus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, %3 short of the bonus.</source>
        <translation>Seção superior %1: %2, faltam %3 para o bônus.</translation>
    </message>
    <message>
        <source>Upper section %1: %2, enough for the bonus.</source>
        <translation>Seção superior %1: %2, o bastante para o bônus.</translation>
    </message>
    <message numerus="yes">
        <source>New game. The last game ended at %n points.</source>
        <translation>
            <numerusform>Novo jogo. Total do anterior: %n.</numerusform>
            <numerusform>Novo jogo. Total do anterior: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmTop10</name>
    <message>
        <source>Are you sure you want to clear the top ten list?</source>
        <translation>Tem certeza de que quer apagar a lista de recordes?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <source>New entry: %1</source>
        <translation>Nova entrada: %1</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>A lista está vazia.</translation>
    </message>
    <message>
        <source>The list is now empty.</source>
        <translation>Agora a lista está vazia.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Pentolo</source>
        <translation>Sobre o Pentolo</translation>
    </message>
    <message>
        <source>Pentolo Version 2.0</source>
        <translation>Pentolo versão 2.0</translation>
    </message>
    <message>
        <source>Orvek Software Website</source>
        <translation>Site da Orvek Software</translation>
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
        <translation>Registro de recorde</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You&apos;ve entered the top ten!</source>
        <translation>Você está entre os dez melhores!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Digite aqui o seu nome</translation>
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
        <translation>Digite aqui a sua frase de efeito</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Folha de pontos da partida atual</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Folha de pontos</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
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
        <translation>Seus pontos até agora</translation>
    </message>
    <message>
        <source>Rating relative to the best possible score</source>
        <translation>Parte da melhor pontuação possível</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Começar uma nova partida</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Show the top scores list</source>
        <translation>Mostrar a lista de recordes</translation>
    </message>
    <message>
        <source>&amp;Top ten</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>Back to work...</source>
        <translation>De volta ao trabalho...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Push if boss is coming... (enables stealth mode)</source>
        <translation>Aperte se o chefe vier... (modo disfarce)</translation>
    </message>
    <message>
        <source>&amp;Boss</source>
        <translation>&amp;Chefe</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>About &quot;Pentolo&quot;</source>
        <translation>Sobre o Pentolo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Rolls the dice</source>
        <translation>Lança os dados</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lançar</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Click to toggle &quot;hold&quot; mode</source>
        <translation>Clique para fixar ou soltar o dado</translation>
    </message>
</context>
<context>
    <name>frmTop10</name>
    <message>
        <source>Top players list</source>
        <translation>Lista de recordes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Apagar</translation>
    </message>
</context>
</TS>
