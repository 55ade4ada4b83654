<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
            <numerusform>%1 kilogram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>kilogram</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 derece</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>derece</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 metre bölü saniye kare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>metre bölü saniye kare</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>newton</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>M1 kütlesi</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>M2 kütlesi</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Düzlem 1 açısı</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Düzlem 2 açısı</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>ip gerilmesi %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Sıfırla</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Kuvvetler ve adlar</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Kuvvetler</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Kuvvet okları gösteriliyor</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Kuvvet okları gizlendi</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Adlar</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Kuvvet adları gösteriliyor</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Kuvvet adları gizlendi</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1&apos;e etkiyen ip gerilmesi</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2&apos;ye etkiyen ip gerilmesi</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1&apos;e etkiyen normal kuvvet</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1&apos;e etkiyen normal kuvvet %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2&apos;ye etkiyen normal kuvvet</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2&apos;ye etkiyen normal kuvvet %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>İvme</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Durum satırı</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>İki blok ve onlara etkiyen kuvvetlerin resmi</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Düzlem 1&apos;e paralel ağırlık bileşeni F1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Düzlem 2&apos;ye paralel ağırlık bileşeni F2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>M1&apos;in ağırlığı W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2&apos;nin ağırlığı W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>M1 kütlesi kaydırıcısının çerçevesi</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Düzlem 1 açısı kaydırıcısının çerçevesi</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Düzlem 2 açısı kaydırıcısının çerçevesi</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>M2 kütlesi kaydırıcısının çerçevesi</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Bloklar durgun.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Blok 1 düzlem 1&apos;de yukarı, blok 2 düzlem 2&apos;de aşağı %1 ivmeyle kayıyor.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Blok 1 düzlem 1&apos;de aşağı, blok 2 düzlem 2&apos;de yukarı %1 ivmeyle kayıyor.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Hareket sona erdi: blok 1 düzlem 1&apos;de yukarı, blok 2 düzlem 2&apos;de aşağı kaydı.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Hareket sona erdi: blok 1 düzlem 1&apos;de aşağı, blok 2 düzlem 2&apos;de yukarı kaydı.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>ağırlık %1 aşağı doğru</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>ağırlık %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>normal kuvvet %1 düzlemden dışarı doğru</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>normal kuvvet %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>paralel bileşen %1 eğim boyunca aşağı doğru</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>paralel bileşen %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>ip gerilmesi %1 eğim boyunca yukarı, makaraya doğru</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Blok %1, %2, düşey duran düzlem %1 üzerinde: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Blok %1, %2, yatay duran düzlem %1 üzerinde: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Blok %1, %2, düşeyle %3 açı yapan düzlem %1 üzerinde: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Her kuvvet, bloğunun merkezinden çıkan bir okla çizilir; adı okun ucunda yazar.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Her kuvvet, bloğunun merkezinden çıkan bir okla çizilir; okların ucundaki adlar gizlidir.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Kuvvet okları gizli; yalnızca adları gösteriliyor.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Kuvvet okları ve adları gizli.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, bloklar durgun kalıyor</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, blok 1 düzlem 1&apos;de yukarı hareket ediyor</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, blok 1 düzlem 1&apos;de aşağı hareket ediyor</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Hareket sona erdi, devam etmek için Sıfırla&apos;ya basın</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Başlangıç değerleri geri yüklendi, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>iki kütle de %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>M1 kütlesi %1, M2 kütlesi %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>iki açı da %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>düzlem 1 açısı %1, düzlem 2 açısı %2</translation>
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
            <numerusform>%1 metre bölü saniye kare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 newton</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Newton&apos;un İkinci Yasası (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>İvme =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>İçeri&amp;k</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Eğik düzlemin ayarlanabilir açısı</translation>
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
        <translation>M2&apos;nin ağırlığı</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2&apos;ye etkiyen normal kuvvet</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Makara ve ip kütlesizdir</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1&apos;e etkiyen normal kuvvet</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1&apos;in ağırlığı</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Paralel ağırlık bileşeni F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Paralel ağırlık bileşeni F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Kütlelerin değerlerini ve eğik düzlemlerin açılarını değiştirin</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Kütleleri ve açıları değiştirin, sonra Başlat&apos;a basın.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Devam etmek için Sıfırla&apos;ya basın...</translation>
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
        <translation>Slantor - Yardım</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Bu program, iki eğik düzlem üzerindeki iki kütlenin hareketini grafik olarak gösterir. Başlangıç koşullarını değiştirebilirsiniz: kütlelerin değerlerini ve düzlemlerin eğimini. Başlat düğmesine bastığınızda sistemin nasıl davrandığını görürsünüz. Kütleler durduğunda, yeniden başlamak için Sıfırla düğmesine basın. 
Ekrandaki yönergeleri izlemeniz yeterli.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Hakkında</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Bu çalışmayı desteklemek, programların kalitesini artırmaya yardım etmek ve güncellemeleri almak için bağış göndermek isterseniz minnettar olurum. Çek ya da posta havalesiyle 10,00 $ öneririm, şu adrese:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Her türlü yorum ve öneriye açığım. Lütfen yukarıdaki adrese yazın ya da şu adrese e-posta gönderin:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor yükleniyor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor, bu tarayıcının sunmadığı WebGL&apos;e ihtiyaç duyar: tarayıcının donanım hızlandırmasını açın ya da Slantor&apos;u başka bir tarayıcıda açın.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor sona erdi.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor&apos;u yeniden başlat</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Slantor&apos;u daha büyük görmek için cihazı yan çevirin.</translation>
    </message>
</context>
</TS>
