<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Mass M1</source>
        <translation>Masa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Masa M2</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Segunda ley de Newton (I)</translation>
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
        <source>Acceleration =</source>
        <translation>Aceleración =</translation>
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
</TS>
