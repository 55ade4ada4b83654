<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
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
            <numerusform>%1 کیلوگرم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>کیلوگرم</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 درجه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>درجه</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 متر بر مجذور ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>متر بر مجذور ثانیه</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 نیوتون</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>نیوتون</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>جرم M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>جرم M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>زاویهٔ سطح 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>زاویهٔ سطح 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>نیروی کشش نخ %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>شروع(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>از نو(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>نیروها و نام‌ها</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>نمایش نیروها</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>پیکان‌های نیرو نمایان شد</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>پیکان‌های نیرو پنهان شد</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>نمایش نام‌ها</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>نام نیروها نمایان شد</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>نام نیروها پنهان شد</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>نیروی کشش نخ بر M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>نیروی کشش نخ بر M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>نیروی عمودی سطح بر M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>نیروی عمودی سطح بر M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>نیروی عمودی سطح بر M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>نیروی عمودی سطح بر M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>شتاب</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>نوار وضعیت</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>تصویر دو جسم و نیروهای وارد بر آن‌ها</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>مؤلفهٔ وزن F1 در راستای سطح 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>مؤلفهٔ وزن F2 در راستای سطح 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>وزن W1 جسم M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>وزن W2 جسم M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>قاب لغزندهٔ جرم M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>قاب لغزندهٔ زاویهٔ سطح 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>قاب لغزندهٔ زاویهٔ سطح 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>قاب لغزندهٔ جرم M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>دو جسم ساکن‌اند.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>جسم 1 روی سطح 1 بالا و جسم 2 روی سطح 2 پایین می‌لغزد، با شتاب %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>جسم 1 روی سطح 1 پایین و جسم 2 روی سطح 2 بالا می‌لغزد، با شتاب %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>حرکت پایان یافت: جسم 1 روی سطح 1 بالا و جسم 2 روی سطح 2 پایین لغزید.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>حرکت پایان یافت: جسم 1 روی سطح 1 پایین و جسم 2 روی سطح 2 بالا لغزید.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>وزن %1 رو به پایین</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>وزن %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>نیروی عمودی سطح %1 رو به بیرون از سطح</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>نیروی عمودی سطح %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>مؤلفهٔ وزن %1 در راستای سطح، رو به پایین سطح</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>مؤلفهٔ وزن %1 در راستای سطح</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>نیروی کشش نخ %1 رو به بالای سطح به سوی قرقره</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>جسم %1، %2، روی سطح %1 که قائم است: %3، %4، %5، %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>جسم %1، %2، روی سطح %1 که افقی است: %3، %4، %5، %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>جسم %1، %2، روی سطح %1 با زاویهٔ %3 نسبت به راستای قائم: %4، %5، %6، %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>هر نیرو به شکل پیکانی از مرکز جسم خود رسم شده و نامش کنار نوک پیکان آمده است.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>هر نیرو به شکل پیکانی از مرکز جسم خود رسم شده است؛ نام‌های کنار نوک پیکان‌ها پنهان‌اند.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>پیکان‌های نیرو پنهان‌اند؛ فقط نامشان نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>پیکان‌های نیرو و نامشان پنهان‌اند.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1، دو جسم ساکن می‌مانند</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1، جسم 1 روی سطح 1 بالا می‌رود</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1، جسم 1 روی سطح 1 پایین می‌آید</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>حرکت پایان یافت، برای ادامه «از نو» را بزنید</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>مقادیر آغازین برگردانده شد، %1، %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>هر دو جرم %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>جرم M1 %1، جرم M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>هر دو زاویه %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>زاویهٔ سطح 1 %1، زاویهٔ سطح 2 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>slantor::a11y::decimals</name>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 متر بر مجذور ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 نیوتون</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>قانون دوم نیوتون (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>شتاب =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>پرونده(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>محتوا(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>درباره(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>زاویهٔ متغیر سطح شیب‌دار</translation>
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
        <translation>وزن M2</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>نیروی عمودی سطح بر M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>قرقره و نخ بی‌جرم‌اند</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>نیروی عمودی سطح بر M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>وزن M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>مؤلفهٔ وزن در راستای سطح F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>مؤلفهٔ وزن در راستای سطح F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>مقدار جرم‌ها و زاویهٔ سطح‌های شیب‌دار را تغییر دهید</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>جرم‌ها و زاویه‌ها را تغییر دهید، سپس «شروع» را بزنید.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>برای ادامه «از نو» را بزنید...</translation>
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
        <translation>Slantor - راهنما</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>این برنامه حرکت دو جرم روی دو سطح شیب‌دار را به شکل گرافیکی نشان می‌دهد. می‌توانید شرایط اولیه را تغییر دهید: مقدار جرم‌ها و شیب سطح‌ها. با زدن دکمهٔ «شروع»، رفتار دستگاه را خواهید دید. وقتی جرم‌ها ایستادند، برای شروع دوباره دکمهٔ «از نو» را بزنید. 
کافی است دستورهای روی صفحه را دنبال کنید.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - درباره</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>اگر بخواهید برای پشتیبانی از این کار کمک مالی بفرستید، به بهتر شدن کیفیت برنامه‌ها کمک کنید و نسخه‌های تازه را دریافت کنید، سپاسگزار خواهم بود. پیشنهاد من $10.00 با چک یا حوالهٔ پستی است، به نشانی:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>از هر نظر یا پیشنهادی استقبال می‌کنم. لطفاً به نشانی بالا بنویسید یا ایمیل بفرستید به:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>در حال بارگذاری Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor به WebGL نیاز دارد که این مرورگر ندارد: شتاب‌دهی سخت‌افزاری آن را روشن کنید یا Slantor را در مرورگر دیگری باز کنید.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor پایان یافت.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>اجرای دوبارهٔ Slantor</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>دستگاه را افقی بچرخانید تا Slantor را بزرگ‌تر ببینید.</translation>
    </message>
</context>
</TS>
