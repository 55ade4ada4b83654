<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>кг</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 кілограм</numerusform>
            <numerusform>%1 кілограми</numerusform>
            <numerusform>%1 кілограмів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>кілограм</numerusform>
            <numerusform>кілограми</numerusform>
            <numerusform>кілограмів</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 градус</numerusform>
            <numerusform>%1 градуси</numerusform>
            <numerusform>%1 градусів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>градус</numerusform>
            <numerusform>градуси</numerusform>
            <numerusform>градусів</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>м/с²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 метр на секунду в квадраті</numerusform>
            <numerusform>%1 метри на секунду в квадраті</numerusform>
            <numerusform>%1 метрів на секунду в квадраті</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>метр на секунду в квадраті</numerusform>
            <numerusform>метри на секунду в квадраті</numerusform>
            <numerusform>метрів на секунду в квадраті</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>Н</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 ньютон</numerusform>
            <numerusform>%1 ньютони</numerusform>
            <numerusform>%1 ньютонів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>ньютон</numerusform>
            <numerusform>ньютони</numerusform>
            <numerusform>ньютонів</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>Маса M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Маса M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Кут площини 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Кут площини 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>сила натягу %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Знову</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Сили та підписи</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Сили</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Стрілки сил показано</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Стрілки сил приховано</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Підписи</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Підписи сил показано</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Підписи сил приховано</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Сила натягу, що діє на M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Сила натягу, що діє на M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Сила реакції опори, що діє на M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>сила реакції опори на M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Сила реакції опори, що діє на M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>сила реакції опори на M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Прискорення</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Рисунок двох брусків і сил, що на них діють</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Складова сили тяжіння F1 уздовж площини 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Складова сили тяжіння F2 уздовж площини 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Сила тяжіння W1 бруска M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Сила тяжіння W2 бруска M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Рамка повзунка «Маса M1»</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Рамка повзунка «Кут площини 1»</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Рамка повзунка «Кут площини 2»</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Рамка повзунка «Маса M2»</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Бруски перебувають у спокої.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Брусок 1 ковзає вгору площиною 1, а брусок 2 — униз площиною 2 з прискоренням %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Брусок 1 ковзає вниз площиною 1, а брусок 2 — угору площиною 2 з прискоренням %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Рух завершився: брусок 1 піднявся площиною 1, а брусок 2 спустився площиною 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Рух завершився: брусок 1 спустився площиною 1, а брусок 2 піднявся площиною 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>сила тяжіння %1 вниз</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>сила тяжіння %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>сила реакції опори %1 від площини</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>сила реакції опори %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>складова сили тяжіння вздовж площини %1 униз схилом</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>складова сили тяжіння вздовж площини %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>сила натягу %1 угору схилом до блока</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Брусок %1, %2, на площині %1, яка стоїть вертикально: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Брусок %1, %2, на площині %1, яка лежить горизонтально: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Брусок %1, %2, на площині %1 під кутом %3 до вертикалі: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Кожну силу зображено стрілкою з центра її бруска, з підписом біля кінця стрілки.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Кожну силу зображено стрілкою з центра її бруска; підписи біля кінців стрілок приховано.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Стрілки сил приховано; показано лише їхні підписи.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Стрілки сил та їхні підписи приховано.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, бруски залишаються в спокої</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, брусок 1 рухається вгору площиною 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, брусок 1 рухається вниз площиною 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Рух завершився, натисніть «Знову», щоб продовжити</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Початкові значення відновлено, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>обидві маси %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Маса M1 %1, маса M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>обидва кути %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>кут площини 1 %1, кут площини 2 %2</translation>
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
            <numerusform>%1 метра на секунду в квадраті</numerusform>
            <numerusform>%1 метра на секунду в квадраті</numerusform>
            <numerusform>%1 метра на секунду в квадраті</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 ньютона</numerusform>
            <numerusform>%1 ньютона</numerusform>
            <numerusform>%1 ньютона</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>II закон Ньютона (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Прискорення =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Змінний кут нахилу похилої площини</translation>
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
        <translation>Сила тяжіння бруска M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Сила реакції опори, що діє на M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Блок і нитка невагомі</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Сила реакції опори, що діє на M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Сила тяжіння бруска M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Складова сили тяжіння F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Складова сили тяжіння F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Змініть значення мас і кути похилих площин</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Змініть маси й кути, потім натисніть «Пуск».</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Натисніть «Знову», щоб продовжити...</translation>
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
        <translation>Slantor - Довідка</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Ця програма графічно показує рух двох мас по двох похилих площинах. Ви можете змінити початкові умови: значення мас і нахил площин. Натиснувши кнопку «Пуск», ви побачите, як поводиться система. Коли маси зупиняться, натисніть кнопку «Знову», щоб почати спочатку. 
Просто виконуйте вказівки на екрані.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Про програму</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Якщо ви хочете надіслати пожертву на підтримку цієї роботи, допомогти покращити якість програм і отримувати оновлення, я буду вам вдячний. Пропоную 10,00 $ чеком або поштовим переказом на адресу:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Будь-які зауваження та пропозиції вітаються. Пишіть на адресу, наведену вище, або електронною поштою:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Завантаження Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor потрібен WebGL, якого немає в цьому браузері: увімкніть у ньому апаратне прискорення або відкрийте Slantor в іншому браузері.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Роботу Slantor завершено.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Запустити Slantor знову</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Поверніть пристрій горизонтально, щоб побачити Slantor більшим.</translation>
    </message>
</context>
</TS>
