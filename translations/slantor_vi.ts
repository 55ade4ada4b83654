<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
            <numerusform>%1 kilôgam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>kilôgam</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 độ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>độ</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 mét trên giây bình phương</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>mét trên giây bình phương</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 niutơn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>niutơn</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>Khối lượng M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>Khối lượng M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>Góc mặt phẳng 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>Góc mặt phẳng 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>lực căng dây %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Bắt đầu</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Đặt &amp;lại</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>Lực và tên</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>Hiện lực</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>Đã hiện mũi tên lực</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>Đã ẩn mũi tên lực</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>Hiện tên</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>Đã hiện tên lực</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>Đã ẩn tên lực</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>Lực căng dây tác dụng lên M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>Lực căng dây tác dụng lên M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>Phản lực tác dụng lên M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>phản lực tác dụng lên M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>Phản lực tác dụng lên M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>phản lực tác dụng lên M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Gia tốc</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Dòng trạng thái</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>Hình vẽ hai vật và các lực tác dụng lên chúng</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>Thành phần trọng lực F1 dọc mặt phẳng 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>Thành phần trọng lực F2 dọc mặt phẳng 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>Trọng lực W1 của M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>Trọng lực W2 của M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>Khung thanh trượt Khối lượng M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>Khung thanh trượt Góc mặt phẳng 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>Khung thanh trượt Góc mặt phẳng 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>Khung thanh trượt Khối lượng M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>Các vật đang đứng yên.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>Vật 1 trượt lên mặt phẳng 1 và vật 2 trượt xuống mặt phẳng 2 với gia tốc %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>Vật 1 trượt xuống mặt phẳng 1 và vật 2 trượt lên mặt phẳng 2 với gia tốc %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>Chuyển động đã kết thúc: vật 1 đã trượt lên mặt phẳng 1 và vật 2 đã trượt xuống mặt phẳng 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>Chuyển động đã kết thúc: vật 1 đã trượt xuống mặt phẳng 1 và vật 2 đã trượt lên mặt phẳng 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>trọng lực %1 hướng xuống</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>trọng lực %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>phản lực %1 hướng ra khỏi mặt phẳng</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>phản lực %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>thành phần dọc mặt phẳng %1 hướng xuống dốc</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>thành phần dọc mặt phẳng %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>lực căng dây %1 hướng lên dốc về phía ròng rọc</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>Vật %1, %2, trên mặt phẳng %1 thẳng đứng: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>Vật %1, %2, trên mặt phẳng %1 nằm ngang: %3, %4, %5, %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>Vật %1, %2, trên mặt phẳng %1 lệch %3 so với phương thẳng đứng: %4, %5, %6, %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>Mỗi lực được vẽ bằng một mũi tên từ tâm vật của nó, có tên ở đầu mũi tên.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>Mỗi lực được vẽ bằng một mũi tên từ tâm vật của nó; tên ở đầu các mũi tên bị ẩn.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>Các mũi tên lực bị ẩn; chỉ hiện tên của chúng.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>Các mũi tên lực và tên của chúng bị ẩn.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, các vật vẫn đứng yên</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, vật 1 chuyển động lên mặt phẳng 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, vật 1 chuyển động xuống mặt phẳng 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>Chuyển động đã kết thúc, nhấn Đặt lại để tiếp tục</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>Đã khôi phục giá trị ban đầu, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>cả hai khối lượng %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>Khối lượng M1 %1, khối lượng M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>cả hai góc %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>góc mặt phẳng 1 %1, góc mặt phẳng 2 %2</translation>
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
            <numerusform>%1 mét trên giây bình phương</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 niutơn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>Định luật II Newton (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>Gia tốc =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Nội dung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>Góc nghiêng thay đổi được của mặt phẳng nghiêng</translation>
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
        <translation>Trọng lực của M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>Phản lực tác dụng lên M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>Ròng rọc và dây có khối lượng không đáng kể</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>Phản lực tác dụng lên M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>Trọng lực của M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>Thành phần trọng lực F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>Thành phần trọng lực F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>Thay đổi giá trị các khối lượng và góc của các mặt phẳng nghiêng</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>Thay đổi khối lượng và góc, rồi nhấn Bắt đầu.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>Nhấn Đặt lại để tiếp tục...</translation>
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
        <translation>Slantor - Trợ giúp</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>Chương trình này biểu diễn bằng đồ họa chuyển động của hai vật trên hai mặt phẳng nghiêng. Bạn có thể thay đổi điều kiện ban đầu: giá trị các khối lượng và độ nghiêng của các mặt phẳng. Khi nhấn nút Bắt đầu, bạn sẽ thấy hệ chuyển động như thế nào. Khi các vật dừng lại, nhấn nút Đặt lại để bắt đầu lại. 
Chỉ cần làm theo hướng dẫn trên màn hình.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - Giới thiệu</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>Nếu bạn muốn gửi tiền ủng hộ công việc này, giúp nâng cao chất lượng các chương trình và nhận các bản cập nhật, tôi xin chân thành cảm ơn. Tôi đề nghị 10,00 $ bằng séc hoặc phiếu chuyển tiền qua bưu điện, gửi tới:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>Mọi ý kiến và góp ý đều được hoan nghênh. Vui lòng viết thư tới địa chỉ trên hoặc gửi e-mail tới:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Đang tải Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor cần WebGL, mà trình duyệt này không có: hãy bật tăng tốc phần cứng của trình duyệt, hoặc mở Slantor trong một trình duyệt khác.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor đã kết thúc.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Khởi động lại Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Hãy xoay ngang thiết bị để xem Slantor lớn hơn.</translation>
    </message>
</context>
</TS>
