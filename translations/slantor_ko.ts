<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
            <numerusform>%1 킬로그램</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>킬로그램</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 도</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>도</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 미터 매 제곱초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>미터 매 제곱초</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 뉴턴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>뉴턴</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>질량 M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>질량 M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>빗면 1의 각도</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>빗면 2의 각도</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>장력 %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>리셋(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>힘과 이름</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>힘 표시</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>힘 화살표 표시됨</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>힘 화살표 숨김</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>이름 표시</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>힘 이름 표시됨</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>힘 이름 숨김</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1에 작용하는 장력</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2에 작용하는 장력</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1에 작용하는 수직항력</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1에 작용하는 수직항력 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2에 작용하는 수직항력</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2에 작용하는 수직항력 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>가속도</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>두 물체와 물체에 작용하는 힘의 그림</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>빗면 1 방향의 무게 성분 F1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>빗면 2 방향의 무게 성분 F2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>M1의 무게 W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2의 무게 W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>&apos;질량 M1&apos; 슬라이더의 테두리</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>&apos;빗면 1의 각도&apos; 슬라이더의 테두리</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>&apos;빗면 2의 각도&apos; 슬라이더의 테두리</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>&apos;질량 M2&apos; 슬라이더의 테두리</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>두 물체는 정지해 있습니다.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>물체 1은 빗면 1을 따라 미끄러져 올라가고 물체 2는 빗면 2를 따라 미끄러져 내려가며, 가속도는 %1입니다.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>물체 1은 빗면 1을 따라 미끄러져 내려가고 물체 2는 빗면 2를 따라 미끄러져 올라가며, 가속도는 %1입니다.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>운동이 끝났습니다: 물체 1은 빗면 1을 따라 올라갔고 물체 2는 빗면 2를 따라 내려갔습니다.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>운동이 끝났습니다: 물체 1은 빗면 1을 따라 내려갔고 물체 2는 빗면 2를 따라 올라갔습니다.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>무게 %1, 연직 아래 방향</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>무게 %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>수직항력 %1, 빗면에서 바깥 방향</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>수직항력 %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>빗면 방향 무게 성분 %1, 빗면 아래 방향</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>빗면 방향 무게 성분 %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>장력 %1, 빗면 위쪽 도르래 방향</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>물체 %1, %2, 연직인 빗면 %1 위: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>물체 %1, %2, 수평인 빗면 %1 위: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>물체 %1, %2, 연직에서 %3 기울어진 빗면 %1 위: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>각 힘은 물체의 중심에서 나가는 화살표로 그려지고, 화살표 끝에 이름이 붙어 있습니다.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>각 힘은 물체의 중심에서 나가는 화살표로 그려집니다. 화살표 끝의 이름은 숨겨져 있습니다.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>힘 화살표는 숨겨져 있고 이름만 표시됩니다.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>힘 화살표와 이름이 모두 숨겨져 있습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, 물체는 정지 상태 유지</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, 물체 1이 빗면 1을 따라 올라감</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, 물체 1이 빗면 1을 따라 내려감</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>운동이 끝났습니다. 계속하려면 리셋을 누르세요</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>처음 값으로 되돌림, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>두 질량 모두 %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>질량 M1 %1, 질량 M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>두 각도 모두 %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>빗면 1의 각도 %1, 빗면 2의 각도 %2</translation>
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
            <numerusform>%1 미터 매 제곱초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 뉴턴</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>뉴턴 운동 제2법칙 (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>가속도 =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>빗면의 각도를 바꿀 수 있음</translation>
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
        <translation>M2의 무게</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2에 작용하는 수직항력</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>도르래와 실의 질량은 무시합니다</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1에 작용하는 수직항력</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1의 무게</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>빗면 방향 무게 성분 F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>빗면 방향 무게 성분 F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>질량 값과 빗면의 각도를 바꾸세요</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>질량과 각도를 바꾼 다음 시작을 누르세요.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>계속하려면 리셋을 누르세요...</translation>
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
        <translation>Slantor - 도움말</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>이 프로그램은 두 빗면 위에서 두 질량이 움직이는 모습을 그림으로 보여 줍니다. 초기 조건, 즉 질량 값과 빗면의 기울기를 바꿀 수 있습니다. 시작 버튼을 누르면 계가 어떻게 움직이는지 볼 수 있습니다. 질량이 멈추면 리셋 버튼을 눌러 다시 시작하세요. 
화면의 안내를 따르기만 하면 됩니다.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - 정보</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>기부금을 보내 이 작업을 지원하고, 프로그램의 품질 향상을 돕고, 업데이트를 받고 싶으시다면 감사하겠습니다. 수표나 우편환으로 $10.00 정도를 다음 주소로 보내 주시기를 제안합니다:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>의견이나 제안은 언제든 환영합니다. 위 주소로 편지를 보내시거나 다음 주소로 이메일을 보내 주세요:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor를 불러오는 중…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor에는 WebGL이 필요하지만 이 브라우저에는 없습니다. 하드웨어 가속을 켜거나 다른 브라우저에서 Slantor를 여세요.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor 다시 시작</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Slantor를 더 크게 보려면 기기를 가로로 돌리세요.</translation>
    </message>
</context>
</TS>
