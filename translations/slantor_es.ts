<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>slantor::a11y</name>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Fuerza F1 paralela al plano 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Fuerza F2 paralela al plano 2</translation>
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
            <numerusform>%1 kilogramo</numerusform>
            <numerusform>%1 kilogramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 grado</numerusform>
            <numerusform>%1 grados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metro por segundo al cuadrado</numerusform>
            <numerusform>%1 metros por segundo al cuadrado</numerusform>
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
            <numerusform>kilogramo</numerusform>
            <numerusform>kilogramos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>grado</numerusform>
            <numerusform>grados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>metro por segundo al cuadrado</numerusform>
            <numerusform>metros por segundo al cuadrado</numerusform>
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
        <translation>Los bloques están en reposo.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>El bloque 1 sube por el plano 1 y el bloque 2 baja por el plano 2, con una aceleración de %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>El bloque 1 baja por el plano 1 y el bloque 2 sube por el plano 2, con una aceleración de %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>El movimiento ha terminado: el bloque 1 subió por el plano 1 y el bloque 2 bajó por el plano 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>El movimiento ha terminado: el bloque 1 bajó por el plano 1 y el bloque 2 subió por el plano 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>peso %1 hacia abajo</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>peso %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>fuerza normal %1 hacia fuera del plano</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>fuerza normal %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>componente del peso paralela al plano %1 pendiente abajo</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>componente del peso paralela al plano %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>tensión %1 pendiente arriba hacia la polea</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tensión %1</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Bloque %1, %2, sobre el plano %1, que es vertical: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Bloque %1, %2, sobre el plano %1, que es horizontal: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Bloque %1, %2, sobre el plano %1 a %3 de la vertical: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Cada fuerza se dibuja como una flecha desde el centro de su bloque, con su nombre en la punta.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Cada fuerza se dibuja como una flecha desde el centro de su bloque; los nombres de las puntas están ocultos.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Las flechas de las fuerzas están ocultas; solo se muestran sus nombres.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Las flechas de las fuerzas y sus nombres están ocultos.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>fuerza normal sobre M1 %1</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>fuerza normal sobre M2 %1</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, los bloques siguen en reposo</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, el bloque 1 sube por el plano 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, el bloque 1 baja por el plano 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>El movimiento ha terminado, pulse Volver para continuar</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Valores iniciales restablecidos, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>ambas masas %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Masa M1 %1, Masa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>ambos ángulos %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>ángulo del plano 1 %1, ángulo del plano 2 %2</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Flechas de las fuerzas visibles</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Flechas de las fuerzas ocultas</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Nombres de las fuerzas visibles</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Nombres de las fuerzas ocultos</translation>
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
        <translation>Masa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Masa M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Ángulo del plano 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Ángulo del plano 2</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Fuerzas y nombres</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Ver fuerzas</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Ver nombres</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Tensión sobre M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Tensión sobre M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Fuerza normal sobre M1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Fuerza normal sobre M2</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Imagen de los dos bloques y sus fuerzas</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Borde del deslizador Masa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Borde del deslizador Ángulo del plano 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Borde del deslizador Ángulo del plano 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Borde del deslizador Masa M2</translation>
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
            <numerusform>%1 metros por segundo al cuadrado</numerusform>
            <numerusform>%1 metros por segundo al cuadrado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newtons</numerusform>
            <numerusform>%1 newtons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Segunda ley de Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Aceleración =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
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
        <translation>Fuerza normal sobre M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>La polea y la cuerda no tienen masa</translation>
    </message>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Ángulo variable del plano inclinado</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Fuerza normal sobre M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Peso de M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Componente del peso paralela al plano F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Componente del peso paralela al plano F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Cambie los valores de las masas y los ángulos de los planos inclinados</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Cambie las masas y los ángulos, y luego pulse Iniciar.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Pulse Volver para continuar...</translation>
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
        <translation>Slantor - Ayuda</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Este programa representa gráficamente el movimiento de dos masas sobre dos planos inclinados. Puede cambiar las condiciones iniciales: el valor de las masas y la inclinación de los planos. Al pulsar el botón Iniciar verá el comportamiento del sistema. Cuando las masas se detengan, pulse el botón Volver para empezar de nuevo. 
Simplemente siga las instrucciones de la pantalla.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Acerca de</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Si desea enviar un donativo para apoyar este esfuerzo, ayudar a mejorar la calidad de los programas y recibir actualizaciones, se lo agradeceré. Le sugiero 10,00 $ en cheque o giro postal a:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Cualquier comentario o sugerencia es bienvenido. Por favor, escriba a la dirección anterior o por correo electrónico a:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Cargando Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor necesita WebGL, que este navegador no ofrece: active su aceleración por hardware o abra Slantor en otro navegador.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor ha terminado.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Iniciar Slantor de nuevo</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Gire el dispositivo de lado para ver Slantor más grande.</translation>
    </message>
</context>
</TS>
