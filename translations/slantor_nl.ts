<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
            <numerusform>%1 kilogram</numerusform>
            <numerusform>%1 kilogram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>kilogram</numerusform>
            <numerusform>kilogram</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 graad</numerusform>
            <numerusform>%1 graden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>graad</numerusform>
            <numerusform>graden</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 meter per seconde kwadraat</numerusform>
            <numerusform>%1 meter per seconde kwadraat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>meter per seconde kwadraat</numerusform>
            <numerusform>meter per seconde kwadraat</numerusform>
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
        <translation>Hoek van vlak 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Hoek van vlak 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>spankracht %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>He&amp;rstel</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Krachten en namen</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Krachten tonen</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Krachtpijlen getoond</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Krachtpijlen verborgen</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Namen tonen</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Namen van de krachten getoond</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Namen van de krachten verborgen</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Spankracht op M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Spankracht op M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Normaalkracht op M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>normaalkracht op M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Normaalkracht op M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>normaalkracht op M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Versnelling</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Afbeelding van de twee blokken en de krachten erop</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Zwaartekrachtcomponent F1 langs vlak 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Zwaartekrachtcomponent F2 langs vlak 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Zwaartekracht W1 op M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Zwaartekracht W2 op M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Rand van de schuifregelaar Massa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Rand van de schuifregelaar Hoek van vlak 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Rand van de schuifregelaar Hoek van vlak 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Rand van de schuifregelaar Massa M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>De blokken zijn in rust.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Blok 1 glijdt vlak 1 op en blok 2 glijdt vlak 2 af, met een versnelling van %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Blok 1 glijdt vlak 1 af en blok 2 glijdt vlak 2 op, met een versnelling van %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>De beweging is voorbij: blok 1 gleed vlak 1 op en blok 2 gleed vlak 2 af.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>De beweging is voorbij: blok 1 gleed vlak 1 af en blok 2 gleed vlak 2 op.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>zwaartekracht %1 omlaag</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>zwaartekracht %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>normaalkracht %1 van het vlak af</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>normaalkracht %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>zwaartekrachtcomponent %1 de helling af</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>zwaartekrachtcomponent %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>spankracht %1 de helling op naar de katrol</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Blok %1, %2, op vlak %1, dat verticaal staat: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Blok %1, %2, op vlak %1, dat horizontaal ligt: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Blok %1, %2, op vlak %1, onder %3 met de verticaal: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Elke kracht is getekend als een pijl vanuit het midden van haar blok, met de naam bij de punt.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Elke kracht is getekend als een pijl vanuit het midden van haar blok; de namen bij de punten zijn verborgen.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>De krachtpijlen zijn verborgen; alleen hun namen worden getoond.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>De krachtpijlen en hun namen zijn verborgen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, de blokken blijven in rust</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, blok 1 beweegt langs vlak 1 omhoog</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, blok 1 beweegt langs vlak 1 omlaag</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>De beweging is voorbij, druk op Herstel om verder te gaan</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Beginwaarden hersteld, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>beide massa&apos;s %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Massa M1 %1, massa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>beide hoeken %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>hoek van vlak 1 %1, hoek van vlak 2 %2</translation>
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
            <numerusform>%1 meter per seconde kwadraat</numerusform>
            <numerusform>%1 meter per seconde kwadraat</numerusform>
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
        <translation>Tweede wet van Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Versnelling =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Instelbare hellingshoek van het hellend vlak</translation>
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
        <translation>Zwaartekracht op M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Normaalkracht op M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>De katrol en het touw zijn massaloos</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Normaalkracht op M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Zwaartekracht op M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Zwaartekrachtcomponent F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Zwaartekrachtcomponent F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Verander de waarden van de massa&apos;s en de hoeken van de hellende vlakken</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Verander de massa&apos;s en de hoeken en druk dan op Starten.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Druk op Herstel om verder te gaan...</translation>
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
        <translation>Slantor - Hulp</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Dit programma geeft de beweging van twee massa&apos;s op twee hellende vlakken grafisch weer. U kunt de beginvoorwaarden veranderen: de waarden van de massa&apos;s en de helling van de vlakken. Als u op de knop Starten drukt, ziet u hoe het systeem zich gedraagt. Als de massa&apos;s stilstaan, drukt u op de knop Herstel om opnieuw te beginnen. 
Volg gewoon de aanwijzingen op het scherm.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Over</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Als u een donatie wilt sturen om dit werk te steunen, de kwaliteit van de programma&apos;s te helpen verbeteren en updates te ontvangen, stel ik dat zeer op prijs. Ik stel $ 10,00 voor, per cheque of postwissel, aan:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Opmerkingen en suggesties zijn welkom. Schrijf naar het adres hierboven of e-mail naar:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor wordt geladen…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor heeft WebGL nodig, dat deze browser niet biedt: zet de hardwareversnelling aan of open Slantor in een andere browser.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor is beëindigd.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor opnieuw starten</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Draai het apparaat een kwartslag om Slantor groter te zien.</translation>
    </message>
</context>
</TS>
