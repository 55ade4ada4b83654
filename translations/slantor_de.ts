<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Hangabtriebskraft F1 auf Ebene 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Hangabtriebskraft F2 auf Ebene 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Gewichtskraft W1 von M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Gewichtskraft W2 von M2</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 Kilogramm</numerusform>
            <numerusform>%1 Kilogramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 Grad</numerusform>
            <numerusform>%1 Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 Meter pro Quadratsekunde</numerusform>
            <numerusform>%1 Meter pro Quadratsekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 Newton</numerusform>
            <numerusform>%1 Newton</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>Kilogramm</numerusform>
            <numerusform>Kilogramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>Grad</numerusform>
            <numerusform>Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>Meter pro Quadratsekunde</numerusform>
            <numerusform>Meter pro Quadratsekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>Newton</numerusform>
            <numerusform>Newton</numerusform>
        </translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Die Blöcke sind in Ruhe.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Block 1 gleitet Ebene 1 hinauf und Block 2 Ebene 2 hinab, mit einer Beschleunigung von %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Block 1 gleitet Ebene 1 hinab und Block 2 Ebene 2 hinauf, mit einer Beschleunigung von %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Die Bewegung ist beendet: Block 1 glitt Ebene 1 hinauf und Block 2 Ebene 2 hinab.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Die Bewegung ist beendet: Block 1 glitt Ebene 1 hinab und Block 2 Ebene 2 hinauf.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>Gewichtskraft %1 nach unten</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>Gewichtskraft %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>Normalkraft %1 von der Ebene weg</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>Normalkraft %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>Hangabtriebskraft %1 hangabwärts</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>Hangabtriebskraft %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>Seilkraft %1 hangaufwärts zur Rolle</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>Seilkraft %1</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Block %1, %2, auf Ebene %1, die senkrecht steht: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Block %1, %2, auf Ebene %1, die waagerecht liegt: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Block %1, %2, auf Ebene %1 mit %3 gegen die Senkrechte: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Jede Kraft ist als Pfeil vom Mittelpunkt ihres Blocks gezeichnet, an seiner Spitze benannt.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Jede Kraft ist als Pfeil vom Mittelpunkt ihres Blocks gezeichnet; die Namen an den Spitzen sind ausgeblendet.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Die Kraftpfeile sind ausgeblendet; nur ihre Namen werden angezeigt.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Die Kraftpfeile und ihre Namen sind ausgeblendet.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>Normalkraft auf M1 %1</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>Normalkraft auf M2 %1</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, die Blöcke bleiben in Ruhe</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, Block 1 bewegt sich Ebene 1 hinauf</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, Block 1 bewegt sich Ebene 1 hinab</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Die Bewegung ist beendet, drücken Sie Zurück, um fortzufahren</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Startwerte wiederhergestellt, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>beide Massen %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Masse M1 %1, Masse M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>beide Winkel %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>Winkel von Ebene 1 %1, Winkel von Ebene 2 %2</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Kraftpfeile eingeblendet</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Kraftpfeile ausgeblendet</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Kraftnamen eingeblendet</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Kraftnamen ausgeblendet</translation>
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
        <translation>Masse M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Masse M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Winkel von Ebene 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Winkel von Ebene 2</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Kräfte und Namen</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Seilkraft auf M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Seilkraft auf M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Normalkraft auf M1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Normalkraft auf M2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Bild der beiden Blöcke und ihrer Kräfte</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Rand des Schiebereglers Masse M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Rand des Schiebereglers Winkel von Ebene 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Rand des Schiebereglers Winkel von Ebene 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Rand des Schiebereglers Masse M2</translation>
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
            <numerusform>%1 Meter pro Quadratsekunde</numerusform>
            <numerusform>%1 Meter pro Quadratsekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 Newton</numerusform>
            <numerusform>%1 Newton</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>2. Newtonsches Gesetz (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Beschl. =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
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
        <translation>Gewichtskraft von M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Normalkraft auf M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Rolle und Seil sind masselos</translation>
    </message>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Veränderlicher Neigungswinkel der schiefen Ebene</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Normalkraft auf M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Gewichtskraft von M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Hangabtriebskraft F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Hangabtriebskraft F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Ändern Sie die Werte der Massen und die Winkel der schiefen Ebenen</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Ändern Sie die Massen und die Winkel, dann drücken Sie Starten.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Drücken Sie Zurück, um fortzufahren...</translation>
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
        <translation>Slantor - Hilfe</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Dieses Programm stellt die Bewegung zweier Massen auf zwei schiefen Ebenen grafisch dar. Sie können die Anfangsbedingungen ändern: die Werte der Massen und die Neigung der Ebenen. Wenn Sie die Schaltfläche Starten drücken, sehen Sie, wie sich das System verhält. Wenn die Massen anhalten, drücken Sie die Schaltfläche Zurück, um neu zu beginnen. 
Folgen Sie einfach den Anweisungen auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Info</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Wenn Sie diese Arbeit mit einer Spende unterstützen, die Qualität der Programme verbessern helfen und Aktualisierungen erhalten möchten, freue ich mich darüber. Ich schlage 10,00 $ per Scheck oder Postanweisung vor, an:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Kommentare und Vorschläge sind willkommen. Bitte schreiben Sie an die obige Adresse oder per E-Mail an:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor wird geladen…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor braucht WebGL, das dieser Browser nicht bietet: Schalten Sie seine Hardwarebeschleunigung ein oder öffnen Sie Slantor in einem anderen Browser.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor wurde beendet.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor erneut starten</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Drehen Sie das Gerät quer, um Slantor größer zu sehen.</translation>
    </message>
</context>
</TS>
