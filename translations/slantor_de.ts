<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Mass M1</source>
        <translation>Masse M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Masse M2</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>2. Newtonsches Gesetz (I)</translation>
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
        <source>Acceleration =</source>
        <translation>Beschl. =</translation>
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
</TS>
