<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Force F1 parallèle au plan 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Force F2 parallèle au plan 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Poids W1 de M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Poids W2 de M2</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 kilogramme</numerusform>
            <numerusform>%1 kilogrammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 degré</numerusform>
            <numerusform>%1 degrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 mètre par seconde carrée</numerusform>
            <numerusform>%1 mètres par seconde carrée</numerusform>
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
            <numerusform>kilogramme</numerusform>
            <numerusform>kilogrammes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>degré</numerusform>
            <numerusform>degrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>mètre par seconde carrée</numerusform>
            <numerusform>mètres par seconde carrée</numerusform>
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
        <translation>Les blocs sont au repos.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Le bloc 1 monte le plan 1 et le bloc 2 descend le plan 2, avec une accélération de %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Le bloc 1 descend le plan 1 et le bloc 2 monte le plan 2, avec une accélération de %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Le mouvement est terminé&#xa0;: le bloc 1 a monté le plan 1 et le bloc 2 a descendu le plan 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Le mouvement est terminé&#xa0;: le bloc 1 a descendu le plan 1 et le bloc 2 a monté le plan 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>poids %1 vers le bas</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>poids %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>force normale %1 dirigée hors du plan</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>force normale %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>composante du poids parallèle au plan %1 vers le bas de la pente</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>composante du poids parallèle au plan %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>tension %1 vers le haut de la pente en direction de la poulie</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tension %1</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Bloc %1, %2, sur le plan %1, qui est vertical&#xa0;: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Bloc %1, %2, sur le plan %1, qui est horizontal&#xa0;: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Bloc %1, %2, sur le plan %1 incliné de %3 par rapport à la verticale&#xa0;: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Chaque force est dessinée comme une flèche partant du centre de son bloc, nommée à sa pointe.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Chaque force est dessinée comme une flèche partant du centre de son bloc&#xa0;; les noms aux pointes sont masqués.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Les flèches des forces sont masquées&#xa0;; seuls leurs noms sont affichés.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Les flèches des forces et leurs noms sont masqués.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>force normale sur M1 %1</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>force normale sur M2 %1</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, les blocs restent au repos</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, le bloc 1 monte le plan 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, le bloc 1 descend le plan 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Le mouvement est terminé, appuyez sur Rétablir pour continuer</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Valeurs de départ rétablies, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>les deux masses %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Masse M1 %1, Masse M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>les deux angles %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>angle du plan 1 %1, angle du plan 2 %2</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Flèches des forces affichées</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Flèches des forces masquées</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Noms des forces affichés</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Noms des forces masqués</translation>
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
        <translation>Angle du plan 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Angle du plan 2</translation>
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
        <source>Tension on M1</source>
        <translation>Tension sur M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Tension sur M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Force normale sur M1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Force normale sur M2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Image des deux blocs et de leurs forces</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Bord du curseur Masse M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Bord du curseur Angle du plan 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Bord du curseur Angle du plan 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Bord du curseur Masse M2</translation>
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
            <numerusform>%1 mètre par seconde carrée</numerusform>
            <numerusform>%1 mètres par seconde carrée</numerusform>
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
        <translation>Deuxième loi de Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Accélération =</translation>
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
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Chargement de Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor a besoin de WebGL, que ce navigateur n’offre pas : activez son accélération matérielle ou ouvrez Slantor dans un autre navigateur.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor est terminé.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Relancer Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Tournez l’appareil à l’horizontale pour voir Slantor en plus grand.</translation>
    </message>
</context>
</TS>
