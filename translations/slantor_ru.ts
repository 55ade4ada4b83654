<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
            <numerusform>%1 килограмм</numerusform>
            <numerusform>%1 килограмма</numerusform>
            <numerusform>%1 килограммов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>килограмм</numerusform>
            <numerusform>килограмма</numerusform>
            <numerusform>килограммов</numerusform>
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
            <numerusform>%1 градуса</numerusform>
            <numerusform>%1 градусов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>градус</numerusform>
            <numerusform>градуса</numerusform>
            <numerusform>градусов</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>м/с²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 метр на секунду в квадрате</numerusform>
            <numerusform>%1 метра на секунду в квадрате</numerusform>
            <numerusform>%1 метров на секунду в квадрате</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>метр на секунду в квадрате</numerusform>
            <numerusform>метра на секунду в квадрате</numerusform>
            <numerusform>метров на секунду в квадрате</numerusform>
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
            <numerusform>%1 ньютона</numerusform>
            <numerusform>%1 ньютонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>ньютон</numerusform>
            <numerusform>ньютона</numerusform>
            <numerusform>ньютонов</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>Масса M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Масса M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Угол плоскости 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Угол плоскости 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>сила натяжения %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>С&amp;брос</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Силы и подписи</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Стрелки сил показаны</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Стрелки сил скрыты</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Подписи сил показаны</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Подписи сил скрыты</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Сила натяжения, действующая на M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Сила натяжения, действующая на M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Сила реакции опоры, действующая на M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>сила реакции опоры на M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Сила реакции опоры, действующая на M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>сила реакции опоры на M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Рисунок двух брусков и действующих на них сил</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Составляющая силы тяжести F1 вдоль плоскости 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Составляющая силы тяжести F2 вдоль плоскости 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Сила тяжести W1 бруска M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Сила тяжести W2 бруска M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Рамка ползунка «Масса M1»</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Рамка ползунка «Угол плоскости 1»</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Рамка ползунка «Угол плоскости 2»</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Рамка ползунка «Масса M2»</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Бруски покоятся.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Брусок 1 скользит вверх по плоскости 1, а брусок 2 вниз по плоскости 2 с ускорением %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Брусок 1 скользит вниз по плоскости 1, а брусок 2 вверх по плоскости 2 с ускорением %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Движение окончено: брусок 1 поднялся по плоскости 1, а брусок 2 опустился по плоскости 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Движение окончено: брусок 1 опустился по плоскости 1, а брусок 2 поднялся по плоскости 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>сила тяжести %1 вниз</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>сила тяжести %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>сила реакции опоры %1 от плоскости</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>сила реакции опоры %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>составляющая силы тяжести вдоль плоскости %1, вниз по склону</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>составляющая силы тяжести вдоль плоскости %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>сила натяжения %1 вверх вдоль плоскости к блоку</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Брусок %1, %2, на плоскости %1, которая стоит вертикально: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Брусок %1, %2, на плоскости %1, которая лежит горизонтально: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Брусок %1, %2, на плоскости %1 под углом %3 к вертикали: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Каждая сила изображена стрелкой из центра своего бруска, с подписью у конца стрелки.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Каждая сила изображена стрелкой из центра своего бруска; подписи у концов стрелок скрыты.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Стрелки сил скрыты; показаны только их подписи.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Стрелки сил и их подписи скрыты.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, бруски остаются в покое</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, брусок 1 движется вверх по плоскости 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, брусок 1 движется вниз по плоскости 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Движение окончено, нажмите «Сброс», чтобы продолжить</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Начальные значения восстановлены, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>обе массы %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Масса M1 %1, масса M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>оба угла %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>угол плоскости 1 %1, угол плоскости 2 %2</translation>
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
            <numerusform>%1 метра на секунду в квадрате</numerusform>
            <numerusform>%1 метра на секунду в квадрате</numerusform>
            <numerusform>%1 метра на секунду в квадрате</numerusform>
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
        <translation>Ускорение =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Изменяемый угол наклонной плоскости</translation>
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
        <translation>Сила тяжести бруска M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Сила реакции опоры, действующая на M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Блок и нить невесомы</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Сила реакции опоры, действующая на M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Сила тяжести бруска M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Составляющая силы тяжести F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Составляющая силы тяжести F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Измените значения масс и углы наклонных плоскостей</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Измените массы и углы, затем нажмите «Пуск».</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Нажмите «Сброс», чтобы продолжить...</translation>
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
        <translation>Slantor - Справка</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Эта программа графически показывает движение двух масс по двум наклонным плоскостям. Вы можете изменить начальные условия: значения масс и наклон плоскостей. Нажав кнопку «Пуск», вы увидите, как ведёт себя система. Когда массы остановятся, нажмите кнопку «Сброс», чтобы начать заново. 
Просто следуйте указаниям на экране.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - О программе</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Если вы хотите отправить пожертвование в поддержку этой работы, помочь улучшить качество программ и получать обновления, я буду вам признателен. Предлагаю 10,00 $ чеком или почтовым переводом по адресу:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Любые замечания и предложения приветствуются. Пишите по указанному выше адресу или по электронной почте:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Загрузка Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor нужен WebGL, которого нет в этом браузере: включите в нём аппаратное ускорение или откройте Slantor в другом браузере.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Работа Slantor завершена.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Запустить Slantor снова</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Поверните устройство горизонтально, чтобы увидеть Slantor крупнее.</translation>
    </message>
</context>
</TS>
