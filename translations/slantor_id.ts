<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
            <numerusform>%1 derajat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>derajat</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 meter per sekon kuadrat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>meter per sekon kuadrat</numerusform>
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
        <translation>Massa M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Massa M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Sudut bidang 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Sudut bidang 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tegangan tali %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Mulai</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Ulangi</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Gaya dan nama</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Panah gaya ditampilkan</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Panah gaya disembunyikan</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Nama gaya ditampilkan</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Nama gaya disembunyikan</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Tegangan tali pada M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Tegangan tali pada M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Gaya normal pada M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>gaya normal pada M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Gaya normal pada M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>gaya normal pada M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Percepatan</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Baris status</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Gambar kedua balok dan gaya-gaya yang bekerja padanya</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Komponen gaya berat F1 sejajar bidang 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Komponen gaya berat F2 sejajar bidang 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Gaya berat W1 pada M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Gaya berat W2 pada M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Bingkai penggeser Massa M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Bingkai penggeser Sudut bidang 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Bingkai penggeser Sudut bidang 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Bingkai penggeser Massa M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Kedua balok diam.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Balok 1 meluncur naik pada bidang 1 dan balok 2 meluncur turun pada bidang 2, dengan percepatan %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Balok 1 meluncur turun pada bidang 1 dan balok 2 meluncur naik pada bidang 2, dengan percepatan %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Gerak telah berakhir: balok 1 telah meluncur naik pada bidang 1 dan balok 2 turun pada bidang 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Gerak telah berakhir: balok 1 telah meluncur turun pada bidang 1 dan balok 2 naik pada bidang 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>gaya berat %1 ke bawah</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>gaya berat %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>gaya normal %1 menjauhi bidang</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>gaya normal %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>komponen sejajar bidang %1 ke bawah lereng</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>komponen sejajar bidang %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>tegangan tali %1 ke atas lereng menuju katrol</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Balok %1, %2, pada bidang %1 yang tegak: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Balok %1, %2, pada bidang %1 yang mendatar: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Balok %1, %2, pada bidang %1 yang membentuk sudut %3 terhadap vertikal: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Setiap gaya digambar sebagai panah dari pusat baloknya, dengan nama di ujungnya.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Setiap gaya digambar sebagai panah dari pusat baloknya; nama di ujung panah disembunyikan.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Panah gaya disembunyikan; hanya namanya yang ditampilkan.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Panah gaya beserta namanya disembunyikan.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, kedua balok tetap diam</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, balok 1 bergerak naik pada bidang 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, balok 1 bergerak turun pada bidang 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Gerak telah berakhir, tekan Ulangi untuk melanjutkan</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Nilai awal dipulihkan, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>kedua massa %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Massa M1 %1, Massa M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>kedua sudut %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>sudut bidang 1 %1, sudut bidang 2 %2</translation>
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
            <numerusform>%1 meter per sekon kuadrat</numerusform>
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
        <translation>Hukum Kedua Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Percepatan =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Isi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Sudut bidang miring yang dapat diubah</translation>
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
        <translation>Gaya berat M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Gaya normal pada M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Katrol dan tali tidak bermassa</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Gaya normal pada M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Gaya berat M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Komponen gaya berat F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Komponen gaya berat F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Ubah nilai massa dan sudut bidang miring</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Ubah massa dan sudut, lalu tekan Mulai.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Tekan Ulangi untuk melanjutkan...</translation>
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
        <translation>Slantor - Bantuan</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Program ini menggambarkan secara grafis gerak dua massa pada dua bidang miring. Anda dapat mengubah kondisi awal: nilai massa dan kemiringan bidang. Dengan menekan tombol Mulai, Anda akan melihat perilaku sistem. Setelah massa berhenti, tekan tombol Ulangi untuk memulai lagi. 
Cukup ikuti petunjuk di layar.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Tentang</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Jika Anda ingin mengirim donasi untuk mendukung usaha ini, membantu meningkatkan mutu program, dan menerima pembaruan, saya akan sangat menghargainya. Saya menyarankan $10,00 dalam bentuk cek atau wesel pos ke:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Komentar dan saran apa pun sangat diterima. Silakan menulis ke alamat di atas atau kirim e-mail ke:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Memuat Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor memerlukan WebGL, yang tidak disediakan peramban ini: aktifkan akselerasi perangkat kerasnya, atau buka Slantor di peramban lain.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor telah berakhir.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Mulai Slantor lagi</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Putar perangkat ke posisi mendatar untuk melihat Slantor lebih besar.</translation>
    </message>
</context>
</TS>
