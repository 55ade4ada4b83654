<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Deuxième loi de Newton (I)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Accélération =</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Forces et noms</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Voir les forces</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Voir les noms</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Contenu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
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
        <translation>Poids de M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Force normale sur M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>La poulie et la corde sont sans masse</translation>
    </message>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Angle variable du plan incliné</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Force normale sur M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Poids de M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Composante du poids parallèle au plan F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Composante du poids parallèle au plan F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Modifiez les valeurs des masses et les angles des plans inclinés</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Modifiez les masses et les angles, puis appuyez sur Démarrer.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Appuyez sur Rétablir pour continuer...</translation>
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
        <translation>Slantor - Aide</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Ce programme représente graphiquement le mouvement de deux masses sur deux plans inclinés. Vous pouvez modifier les conditions initiales&#xa0;: la valeur des masses et la pente des plans. En appuyant sur le bouton Démarrer, vous verrez le comportement du système. Quand les masses s&apos;arrêtent, appuyez sur le bouton Rétablir pour recommencer. 
Il suffit de suivre les instructions à l&apos;écran.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - À propos</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Si vous souhaitez envoyer un don pour soutenir cet effort, aider à améliorer la qualité des programmes et recevoir les mises à jour, je vous en serai reconnaissant. Je suggère 10,00&#xa0;$ par chèque ou mandat postal à&#xa0;:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Tous les commentaires et suggestions sont les bienvenus. Veuillez écrire à l&apos;adresse ci-dessus ou par courriel à&#xa0;:  %1</translation>
    </message>
</context>
</TS>
