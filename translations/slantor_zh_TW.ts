<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
            <numerusform>%1 公斤</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>公斤</numerusform>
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
            <numerusform>%1 公尺每平方秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>公尺每平方秒</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 牛頓</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>牛頓</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>質量 M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>質量 M2</translation>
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
        <translation>張力 %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>力與名稱</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>顯示力</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>已顯示力的箭頭</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>已隱藏力的箭頭</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>已顯示力的名稱</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>已隱藏力的名稱</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1 所受張力</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2 所受張力</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1 所受正向力</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1 所受正向力 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2 所受正向力</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2 所受正向力 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>狀態列</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>兩個木塊及其受力的圖</translation>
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
        <translation>M1 的重量 W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2 的重量 W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>「質量 M1」滑桿的邊框</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>「斜面 1 的角度」滑桿的邊框</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>「斜面 2 的角度」滑桿的邊框</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>「質量 M2」滑桿的邊框</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>兩個木塊靜止。</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>木塊 1 沿斜面 1 上滑，木塊 2 沿斜面 2 下滑，加速度為 %1。</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>木塊 1 沿斜面 1 下滑，木塊 2 沿斜面 2 上滑，加速度為 %1。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>運動已結束：木塊 1 沿斜面 1 上滑了，木塊 2 沿斜面 2 下滑了。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>運動已結束：木塊 1 沿斜面 1 下滑了，木塊 2 沿斜面 2 上滑了。</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>重量 %1，鉛直向下</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>重量 %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>正向力 %1，垂直斜面向外</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>正向力 %1</translation>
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
        <translation>張力 %1，沿斜面向上指向滑輪</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>木塊 %1，%2，在鉛直的斜面 %1 上：%3，%4，%5，%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>木塊 %1，%2，在水平的斜面 %1 上：%3，%4，%5，%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>木塊 %1，%2，在與鉛直方向成 %3 的斜面 %1 上：%4，%5，%6，%7。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>每個力都畫成從所在木塊中心出發的箭頭，名稱標在箭頭尖端。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>每個力都畫成從所在木塊中心出發的箭頭；箭頭尖端的名稱已隱藏。</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>力的箭頭已隱藏；只顯示力的名稱。</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>力的箭頭及其名稱都已隱藏。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1，木塊保持靜止</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1，木塊 1 沿斜面 1 向上運動</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1，木塊 1 沿斜面 1 向下運動</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>運動已結束，按「重設」繼續</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>已恢復初始值，%1，%2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>兩個質量都是 %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>質量 M1 %1，質量 M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>兩個角度都是 %1</translation>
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
            <numerusform>%1 公尺每平方秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 牛頓</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>牛頓第二運動定律 (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>加速度 =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>內容(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>斜面的角度可以改變</translation>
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
        <translation>M2 的重量</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2 所受正向力</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>滑輪與繩的質量不計</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1 所受正向力</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1 的重量</translation>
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
        <translation>請改變質量的數值和斜面的角度</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>改變質量和角度，然後按「開始」。</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>按「重設」繼續……</translation>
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
        <translation>Slantor - 說明</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>本程式以圖形呈現兩個質量在兩個斜面上的運動。你可以改變初始條件：質量的數值和斜面的傾斜程度。按下「開始」按鈕，就能看到系統的運動情形。質量停下後，按「重設」按鈕重新開始。 
只要依照畫面上的指示操作即可。</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - 關於</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>如果你願意捐款支持這項工作、幫助提升程式的品質並取得更新，我將不勝感激。建議以支票或匯票寄 $10.00 至：</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>歡迎提出任何意見或建議。請寫信到上面的地址，或寄電子郵件至：  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>正在載入 Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor 需要 WebGL，但此瀏覽器不提供：請開啟它的硬體加速，或在其他瀏覽器中開啟 Slantor。</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor 已結束。</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>重新啟動 Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>將裝置橫過來，即可看到更大的 Slantor。</translation>
    </message>
</context>
</TS>
