<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>slantor::a11y</name>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Força F1 paralela ao plano 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Força F2 paralela ao plano 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Peso W1 de M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Peso W2 de M2</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 quilograma</numerusform>
            <numerusform>%1 quilogramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 grau</numerusform>
            <numerusform>%1 graus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metro por segundo ao quadrado</numerusform>
            <numerusform>%1 metros por segundo ao quadrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
            <numerusform>%1 newtons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>quilograma</numerusform>
            <numerusform>quilogramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>grau</numerusform>
            <numerusform>graus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>metro por segundo ao quadrado</numerusform>
            <numerusform>metros por segundo ao quadrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>newton</numerusform>
            <numerusform>newtons</numerusform>
        </translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Os blocos estão em repouso.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>O bloco 1 sobe o plano 1 e o bloco 2 desce o plano 2, com aceleração de %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>O bloco 1 desce o plano 1 e o bloco 2 sobe o plano 2, com aceleração de %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>O movimento terminou: o bloco 1 subiu o plano 1 e o bloco 2 desceu o plano 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>O movimento terminou: o bloco 1 desceu o plano 1 e o bloco 2 subiu o plano 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>peso %1 para baixo</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>peso %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>força normal %1 para fora do plano</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>força normal %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>componente do peso paralela ao plano %1 rampa abaixo</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>componente do peso paralela ao plano %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>tração %1 rampa acima em direção à polia</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tração %1</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Bloco %1, %2, no plano %1, que é vertical: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Bloco %1, %2, no plano %1, que é horizontal: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Bloco %1, %2, no plano %1 a %3 da vertical: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Cada força é desenhada como uma seta a partir do centro do seu bloco, com o nome na ponta.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Cada força é desenhada como uma seta a partir do centro do seu bloco; os nomes nas pontas estão ocultos.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>As setas das forças estão ocultas; apenas seus nomes são mostrados.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>As setas das forças e seus nomes estão ocultos.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>força normal sobre M1 %1</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>força normal sobre M2 %1</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, os blocos permanecem em repouso</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, o bloco 1 sobe o plano 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, o bloco 1 desce o plano 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>O movimento terminou, pressione Zerar para continuar</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Valores iniciais restaurados, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>ambas as massas %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Massa M1 %1, Massa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>ambos os ângulos %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>ângulo do plano 1 %1, ângulo do plano 2 %2</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Setas das forças mostradas</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Setas das forças ocultas</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Nomes das forças mostrados</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Nomes das forças ocultos</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>Massa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Massa M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Ângulo do plano 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Ângulo do plano 2</translation>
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
        <source>Tension on M1</source>
        <translation>Tração sobre M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Tração sobre M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Força normal sobre M1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Força normal sobre M2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Imagem dos dois blocos e suas forças</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Borda do controle deslizante Massa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Borda do controle deslizante Ângulo do plano 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Borda do controle deslizante Ângulo do plano 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Borda do controle deslizante Massa M2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>slantor::a11y::decimals</name>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metro por segundo ao quadrado</numerusform>
            <numerusform>%1 metros por segundo ao quadrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
            <numerusform>%1 newtons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Segunda lei de Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Aceleração =</translation>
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
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Carregando o Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>O Slantor precisa de WebGL, que este navegador não oferece: ative a aceleração de hardware dele ou abra o Slantor em outro navegador.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>O Slantor foi encerrado.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Iniciar o Slantor novamente</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Gire o dispositivo na horizontal para ver o Slantor maior.</translation>
    </message>
</context>
</TS>
