<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>kg</translation>
    </message>
    <message numerus="yes">
        <source>%1 kilograms</source>
        <translation>
            <numerusform>%1 キログラム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>キログラム</numerusform>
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
            <numerusform>%1 メートル毎秒毎秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>メートル毎秒毎秒</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 ニュートン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>ニュートン</numerusform>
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
        <translation>斜面 1 の角度</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>斜面 2 の角度</translation>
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
        <translation>戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>力と名前</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>力を表示</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>力の矢印を表示しました</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>力の矢印を隠しました</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>名前を表示</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>力の名前を表示しました</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>力の名前を隠しました</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1 にはたらく張力</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2 にはたらく張力</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1 にはたらく垂直抗力</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1 にはたらく垂直抗力 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2 にはたらく垂直抗力</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2 にはたらく垂直抗力 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>2つの物体とそれらにはたらく力の図</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>斜面 1 に平行な分力 F1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>斜面 2 に平行な分力 F2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>M1 の重力 W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2 の重力 W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>スライダー「質量 M1」の枠</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>スライダー「斜面 1 の角度」の枠</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>スライダー「斜面 2 の角度」の枠</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>スライダー「質量 M2」の枠</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>物体は静止しています。</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>物体 1 は斜面 1 を滑り上がり、物体 2 は斜面 2 を滑り下りています。加速度は %1 です。</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>物体 1 は斜面 1 を滑り下り、物体 2 は斜面 2 を滑り上がっています。加速度は %1 です。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>運動が終わりました：物体 1 は斜面 1 を滑り上がり、物体 2 は斜面 2 を滑り下りました。</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>運動が終わりました：物体 1 は斜面 1 を滑り下り、物体 2 は斜面 2 を滑り上がりました。</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>重力 %1、鉛直下向き</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>重力 %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>垂直抗力 %1、斜面から離れる向き</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>垂直抗力 %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>斜面に平行な分力 %1、斜面に沿って下向き</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>斜面に平行な分力 %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>張力 %1、斜面に沿って上向き、滑車の方へ</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>物体 %1、%2、鉛直な斜面 %1 の上：%3、%4、%5、%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>物体 %1、%2、水平な斜面 %1 の上：%3、%4、%5、%6。</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>物体 %1、%2、鉛直から %3 傾いた斜面 %1 の上：%4、%5、%6、%7。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>各力は物体の中心から出る矢印で描かれ、矢印の先に名前が付いています。</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>各力は物体の中心から出る矢印で描かれています。矢印の先の名前は隠れています。</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>力の矢印は隠れています。名前だけが表示されています。</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>力の矢印も名前も隠れています。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1、物体は静止したまま</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1、物体 1 は斜面 1 を上る</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1、物体 1 は斜面 1 を下る</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>運動が終わりました。続けるには「戻す」を押してください</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>初期値に戻しました、%1、%2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>質量はどちらも %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>質量 M1 %1、質量 M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>角度はどちらも %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>斜面 1 の角度 %1、斜面 2 の角度 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>slantor::a11y::decimals</name>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 メートル毎秒毎秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 ニュートン</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>ニュートンの第2法則 (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>加速度 =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Slantor について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>斜面の角度は変えられます</translation>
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
        <translation>M2 の重力</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2 にはたらく垂直抗力</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>滑車と糸の質量は無視できます</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1 にはたらく垂直抗力</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1 の重力</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>斜面に平行な分力 F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>斜面に平行な分力 F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>質量の値と斜面の角度を変えてください</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>質量と角度を変えてから「開始」を押してください。</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>続けるには「戻す」を押してください...</translation>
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
        <translation>Slantor - ヘルプ</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>このプログラムは、2つの斜面上の2つの質量の運動を図で表します。初期条件（質量の値と斜面の傾き）を変えることができます。「開始」ボタンを押すと、系のふるまいが見られます。質量が止まったら、「戻す」ボタンを押してやり直してください。 
あとは画面の指示に従うだけです。</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor について</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>この取り組みを寄付で支援し、プログラムの品質向上に協力して更新版を受け取りたいとお考えでしたら、ありがたく存じます。小切手または郵便為替で $10.00 を次の宛先へお送りいただければ幸いです：</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>ご意見・ご提案を歓迎します。上記の住所へお便りいただくか、次の宛先へ電子メールをお送りください：  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor を読み込んでいます…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor には WebGL が必要ですが、このブラウザーにはありません。ハードウェア アクセラレーションをオンにするか、別のブラウザーで Slantor を開いてください。</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor は終了しました。</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor をもう一度起動</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Slantor を大きく表示するには、デバイスを横向きにしてください。</translation>
    </message>
</context>
</TS>
