<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
            <numerusform>%1 kilogramy</numerusform>
            <numerusform>%1 kilogramów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>kilogram</numerusform>
            <numerusform>kilogramy</numerusform>
            <numerusform>kilogramów</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 stopień</numerusform>
            <numerusform>%1 stopnie</numerusform>
            <numerusform>%1 stopni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>stopień</numerusform>
            <numerusform>stopnie</numerusform>
            <numerusform>stopni</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metr na sekundę do kwadratu</numerusform>
            <numerusform>%1 metry na sekundę do kwadratu</numerusform>
            <numerusform>%1 metrów na sekundę do kwadratu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>metr na sekundę do kwadratu</numerusform>
            <numerusform>metry na sekundę do kwadratu</numerusform>
            <numerusform>metrów na sekundę do kwadratu</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 niuton</numerusform>
            <numerusform>%1 niutony</numerusform>
            <numerusform>%1 niutonów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>niuton</numerusform>
            <numerusform>niutony</numerusform>
            <numerusform>niutonów</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>Masa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Masa M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Kąt równi 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Kąt równi 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>siła naciągu %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Uruchom</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Resetuj</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Siły i nazwy</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Pokaż siły</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Strzałki sił widoczne</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Strzałki sił ukryte</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Pokaż nazwy</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Nazwy sił widoczne</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Nazwy sił ukryte</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Siła naciągu nici działająca na M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Siła naciągu nici działająca na M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Siła reakcji podłoża działająca na M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>siła reakcji podłoża na M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Siła reakcji podłoża działająca na M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>siła reakcji podłoża na M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Wiersz stanu</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Rysunek dwóch klocków i działających na nie sił</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Siła zsuwająca F1 na równi 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Siła zsuwająca F2 na równi 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Ciężar W1 klocka M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Ciężar W2 klocka M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Ramka suwaka Masa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Ramka suwaka Kąt równi 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Ramka suwaka Kąt równi 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Ramka suwaka Masa M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Klocki są w spoczynku.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Klocek 1 przesuwa się w górę równi 1, a klocek 2 zsuwa się w dół równi 2, z przyspieszeniem %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Klocek 1 zsuwa się w dół równi 1, a klocek 2 przesuwa się w górę równi 2, z przyspieszeniem %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Ruch się zakończył: klocek 1 przesunął się w górę równi 1, a klocek 2 zsunął się w dół równi 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Ruch się zakończył: klocek 1 zsunął się w dół równi 1, a klocek 2 przesunął się w górę równi 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>ciężar %1 w dół</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>ciężar %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>siła reakcji podłoża %1 prostopadle od równi</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>siła reakcji podłoża %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>siła zsuwająca %1 w dół równi</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>siła zsuwająca %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>siła naciągu %1 w górę równi, w stronę bloczka</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Klocek %1, %2, na równi %1, która jest pionowa: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Klocek %1, %2, na równi %1, która jest pozioma: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Klocek %1, %2, na równi %1, kąt od pionu %3: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Każda siła jest narysowana jako strzałka od środka jej klocka, z nazwą przy grocie.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Każda siła jest narysowana jako strzałka od środka jej klocka; nazwy przy grotach są ukryte.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Strzałki sił są ukryte; widoczne są tylko ich nazwy.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Strzałki sił i ich nazwy są ukryte.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, klocki pozostają w spoczynku</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, klocek 1 porusza się w górę równi 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, klocek 1 porusza się w dół równi 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Ruch się zakończył, naciśnij Resetuj, aby kontynuować</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Przywrócono wartości początkowe, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>obie masy %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Masa M1 %1, masa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>oba kąty %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>kąt równi 1 %1, kąt równi 2 %2</translation>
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
            <numerusform>%1 metra na sekundę do kwadratu</numerusform>
            <numerusform>%1 metra na sekundę do kwadratu</numerusform>
            <numerusform>%1 metra na sekundę do kwadratu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 niutona</numerusform>
            <numerusform>%1 niutona</numerusform>
            <numerusform>%1 niutona</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Druga zasada Newtona (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Przysp. =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Zmienny kąt nachylenia równi pochyłej</translation>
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
        <translation>Ciężar klocka M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Siła reakcji podłoża działająca na M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Bloczek i nić są nieważkie</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Siła reakcji podłoża działająca na M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Ciężar klocka M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Siła zsuwająca F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Siła zsuwająca F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Zmień wartości mas i kąty nachylenia równi pochyłych</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Zmień masy i kąty, a potem naciśnij Uruchom.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Naciśnij Resetuj, aby kontynuować...</translation>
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
        <translation>Slantor - Pomoc</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Ten program przedstawia graficznie ruch dwóch mas na dwóch równiach pochyłych. Możesz zmienić warunki początkowe: wartości mas i nachylenie równi. Po naciśnięciu przycisku Uruchom zobaczysz, jak zachowuje się układ. Gdy masy się zatrzymają, naciśnij przycisk Resetuj, aby zacząć od nowa. 
Wystarczy postępować zgodnie z instrukcjami na ekranie.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - O programie</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Jeśli chcesz przesłać darowiznę, aby wesprzeć tę pracę, pomóc poprawić jakość programów i otrzymywać aktualizacje, będę wdzięczny. Proponuję 10,00 $ czekiem lub przekazem pocztowym na adres:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Wszelkie uwagi i sugestie są mile widziane. Napisz na powyższy adres lub wyślij e-mail na:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Wczytywanie Slantora…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor potrzebuje WebGL, którego ta przeglądarka nie oferuje: włącz jej akcelerację sprzętową lub otwórz Slantora w innej przeglądarce.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor zakończył działanie.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Uruchom Slantora ponownie</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Obróć urządzenie poziomo, aby zobaczyć Slantora w większym rozmiarze.</translation>
    </message>
</context>
</TS>
