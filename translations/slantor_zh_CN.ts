<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
            <numerusform>%1 千克</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>千克</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 度</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>度</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 米每二次方秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>米每二次方秒</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 牛</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>牛</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>质量 M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>质量 M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>斜面 1 的角度</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>斜面 2 的角度</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>拉力 %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>力和名称</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>显示力</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>已显示力的箭头</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>已隐藏力的箭头</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>已显示力的名称</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>已隐藏力的名称</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1 受到的拉力</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2 受到的拉力</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1 受到的支持力</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1 受到的支持力 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2 受到的支持力</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2 受到的支持力 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>两个物块及其受力的图</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>沿斜面 1 的分力 F1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>沿斜面 2 的分力 F2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>M1 的重力 W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2 的重力 W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>“质量 M1”滑动条的边框</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>“斜面 1 的角度”滑动条的边框</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>“斜面 2 的角度”滑动条的边框</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>“质量 M2”滑动条的边框</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>两个物块静止。</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>物块 1 沿斜面 1 上滑，物块 2 沿斜面 2 下滑，加速度为 %1。</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>物块 1 沿斜面 1 下滑，物块 2 沿斜面 2 上滑，加速度为 %1。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>运动已结束：物块 1 沿斜面 1 上滑了，物块 2 沿斜面 2 下滑了。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>运动已结束：物块 1 沿斜面 1 下滑了，物块 2 沿斜面 2 上滑了。</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>重力 %1，竖直向下</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>重力 %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>支持力 %1，垂直于斜面向外</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>支持力 %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>沿斜面的分力 %1，沿斜面向下</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>沿斜面的分力 %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>拉力 %1，沿斜面向上指向滑轮</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>物块 %1，%2，在竖直的斜面 %1 上：%3，%4，%5，%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>物块 %1，%2，在水平的斜面 %1 上：%3，%4，%5，%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>物块 %1，%2，在与竖直方向成 %3 的斜面 %1 上：%4，%5，%6，%7。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>每个力都画成从所在物块中心出发的箭头，名称标在箭头尖端。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>每个力都画成从所在物块中心出发的箭头；箭头尖端的名称已隐藏。</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>力的箭头已隐藏；只显示力的名称。</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>力的箭头及其名称均已隐藏。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1，物块保持静止</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1，物块 1 沿斜面 1 向上运动</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1，物块 1 沿斜面 1 向下运动</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>运动已结束，按“重置”继续</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>已恢复初始值，%1，%2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>两个质量均为 %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>质量 M1 %1，质量 M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>两个角度均为 %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>斜面 1 的角度 %1，斜面 2 的角度 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>slantor::a11y::decimals</name>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 米每二次方秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 牛</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>牛顿第二定律 (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>加速度 =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>内容(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>斜面的角度可以改变</translation>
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
        <translation>M2 的重力</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2 受到的支持力</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>滑轮和绳的质量不计</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1 受到的支持力</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1 的重力</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>沿斜面的分力 F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>沿斜面的分力 F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>请改变质量的数值和斜面的角度</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>改变质量和角度，然后按“开始”。</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>按“重置”继续……</translation>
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
        <translation>Slantor - 帮助</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>本程序用图形演示两个质量在两个斜面上的运动。你可以改变初始条件：质量的数值和斜面的倾斜程度。按下“开始”按钮，就能看到系统的运动情况。质量停下后，按“重置”按钮重新开始。 
只需按照屏幕上的提示操作即可。</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - 关于</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>如果你愿意捐款支持这项工作、帮助提高程序的质量并获得更新，我将不胜感激。建议用支票或汇票寄 $10.00 至：</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>欢迎提出任何意见或建议。请写信到上面的地址，或发电子邮件至：  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>正在加载 Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor 需要 WebGL，但此浏览器不提供：请打开它的硬件加速，或在其他浏览器中打开 Slantor。</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor 已结束。</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>重新启动 Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>将设备横过来，即可看到更大的 Slantor。</translation>
    </message>
</context>
</TS>
