<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 chilogrammo</numerusform>
            <numerusform>%1 chilogrammi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>chilogrammo</numerusform>
            <numerusform>chilogrammi</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 grado</numerusform>
            <numerusform>%1 gradi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>grado</numerusform>
            <numerusform>gradi</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metro al secondo quadrato</numerusform>
            <numerusform>%1 metri al secondo quadrato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>metro al secondo quadrato</numerusform>
            <numerusform>metri al secondo quadrato</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
            <numerusform>%1 newton</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>newton</numerusform>
            <numerusform>newton</numerusform>
        </translation>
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
        <translation>Angolo del piano 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Angolo del piano 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tensione %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Forze e nomi</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Mostra forze</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Frecce delle forze visibili</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Frecce delle forze nascoste</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Mostra nomi</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Nomi delle forze visibili</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Nomi delle forze nascosti</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Tensione della fune su M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Tensione della fune su M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Forza normale su M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>forza normale su M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Forza normale su M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>forza normale su M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Figura dei due blocchi e delle forze che agiscono su di essi</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Componente parallela F1 lungo il piano 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Componente parallela F2 lungo il piano 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Forza peso W1 di M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Forza peso W2 di M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Bordo del cursore Massa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Bordo del cursore Angolo del piano 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Bordo del cursore Angolo del piano 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Bordo del cursore Massa M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>I blocchi sono in quiete.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Il blocco 1 sale lungo il piano 1 e il blocco 2 scende lungo il piano 2, con un&apos;accelerazione di %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Il blocco 1 scende lungo il piano 1 e il blocco 2 sale lungo il piano 2, con un&apos;accelerazione di %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Il moto è terminato: il blocco 1 è salito lungo il piano 1 e il blocco 2 è sceso lungo il piano 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Il moto è terminato: il blocco 1 è sceso lungo il piano 1 e il blocco 2 è salito lungo il piano 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>forza peso %1 verso il basso</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>forza peso %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>forza normale %1 uscente dal piano</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>forza normale %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>componente parallela %1 verso il basso lungo il piano</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>componente parallela %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>tensione %1 verso l&apos;alto lungo il piano, verso la carrucola</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Blocco %1, %2, sul piano %1, che è verticale: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Blocco %1, %2, sul piano %1, che è orizzontale: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Blocco %1, %2, sul piano %1 inclinato di %3 rispetto alla verticale: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Ogni forza è disegnata come una freccia che parte dal centro del suo blocco, con il nome sulla punta.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Ogni forza è disegnata come una freccia che parte dal centro del suo blocco; i nomi sulle punte sono nascosti.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Le frecce delle forze sono nascoste; sono mostrati solo i loro nomi.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Le frecce delle forze e i loro nomi sono nascosti.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, i blocchi restano in quiete</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, il blocco 1 sale lungo il piano 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, il blocco 1 scende lungo il piano 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Il moto è terminato, premere Indietro per continuare</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Valori iniziali ripristinati, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>entrambe le masse %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Massa M1 %1, Massa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>entrambi gli angoli %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>angolo del piano 1 %1, angolo del piano 2 %2</translation>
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
            <numerusform>%1 metri al secondo quadrato</numerusform>
            <numerusform>%1 metri al secondo quadrato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
            <numerusform>%1 newton</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>II legge di Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Accelerazione =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Angolo variabile del piano inclinato</translation>
    </message>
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
        <translation>Forza peso di M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Forza normale su M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>La carrucola e la fune hanno massa trascurabile</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Forza normale su M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Forza peso di M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Componente parallela F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Componente parallela F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Modificare i valori delle masse e gli angoli dei piani inclinati</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Modificare le masse e gli angoli, poi premere Avvia.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Premere Indietro per continuare...</translation>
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
        <translation>Slantor - Aiuto</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Questo programma rappresenta graficamente il moto di due masse su due piani inclinati. Si possono modificare le condizioni iniziali: il valore delle masse e l&apos;inclinazione dei piani. Premendo il pulsante Avvia si vede come si comporta il sistema. Quando le masse si fermano, premere il pulsante Indietro per ricominciare. 
Basta seguire le istruzioni sullo schermo.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Informazioni</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Se desiderate inviare una donazione per sostenere questo lavoro, contribuire a migliorare la qualità dei programmi e ricevere gli aggiornamenti, ve ne sarò grato. Suggerisco 10,00 $ con assegno o vaglia postale a:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Commenti e suggerimenti sono benvenuti. Scrivete all&apos;indirizzo qui sopra o per e-mail a:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Caricamento di Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor ha bisogno di WebGL, che questo browser non offre: attivane l’accelerazione hardware o apri Slantor in un altro browser.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor è terminato.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Avvia di nuovo Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Ruota il dispositivo in orizzontale per vedere Slantor più grande.</translation>
    </message>
</context>
</TS>
