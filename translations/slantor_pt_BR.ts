<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Mass M1</source>
        <translation>Massa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Massa M2</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Segunda lei de Newton (I)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Aceleração =</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Forças e nomes</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Ver forças</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Ver nomes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>F2=N2+W2</source>
        <translation>F2=N2+W2</translation>
    </message>
    <message>
        <source>F1=N1+W1</source>
        <translation>F1=N1+W1</translation>
    </message>
    <message>
        <source>W2=M2*g</source>
        <translation>W2=M2*g</translation>
    </message>
    <message>
        <source>W1=M1*g</source>
        <translation>W1=M1*g</translation>
    </message>
    <message>
        <source>Weight of M2</source>
        <translation>Peso de M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Força normal sobre M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>A polia e o fio não têm massa</translation>
    </message>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Ângulo variável do plano inclinado</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Força normal sobre M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Peso de M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Componente do peso paralela ao plano F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Componente do peso paralela ao plano F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Altere os valores das massas e os ângulos dos planos inclinados</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Altere as massas e os ângulos e depois pressione Iniciar.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Pressione Zerar para continuar...</translation>
    </message>
</context>
<context>
    <name>slantor::ui</name>
    <message>
        <source>%1 - Slantor.  %2</source>
        <translation>%1 - Slantor.  %2</translation>
    </message>
    <message>
        <source>Slantor - Help</source>
        <translation>Slantor - Ajuda</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Este programa representa graficamente o movimento de duas massas em dois planos inclinados. Você pode alterar as condições iniciais: o valor das massas e a inclinação dos planos. Pressionando o botão Iniciar, você verá o comportamento do sistema. Quando as massas pararem, pressione o botão Zerar para começar de novo. 
Basta seguir as instruções na tela.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Sobre</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Se você quiser enviar uma doação para apoiar este esforço, ajudar a melhorar a qualidade dos programas e receber atualizações, ficarei grato. Sugiro US$ 10,00 em cheque ou vale postal para:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Comentários e sugestões são bem-vindos. Por favor, escreva para o endereço acima ou por e-mail para:  %1</translation>
    </message>
</context>
</TS>
