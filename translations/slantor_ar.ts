<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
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
            <numerusform>%1 كيلوغرام</numerusform>
            <numerusform>%1 كيلوغرام</numerusform>
            <numerusform>%1 كيلوغرامان</numerusform>
            <numerusform>%1 كيلوغرامات</numerusform>
            <numerusform>%1 كيلوغرامًا</numerusform>
            <numerusform>%1 كيلوغرام</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>كيلوغرام</numerusform>
            <numerusform>كيلوغرام</numerusform>
            <numerusform>كيلوغرامان</numerusform>
            <numerusform>كيلوغرامات</numerusform>
            <numerusform>كيلوغرامًا</numerusform>
            <numerusform>كيلوغرام</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 درجة</numerusform>
            <numerusform>%1 درجة</numerusform>
            <numerusform>%1 درجتان</numerusform>
            <numerusform>%1 درجات</numerusform>
            <numerusform>%1 درجةً</numerusform>
            <numerusform>%1 درجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>درجة</numerusform>
            <numerusform>درجة</numerusform>
            <numerusform>درجتان</numerusform>
            <numerusform>درجات</numerusform>
            <numerusform>درجةً</numerusform>
            <numerusform>درجة</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 أمتار لكل ثانية تربيع</numerusform>
            <numerusform>%1 مترًا لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>متر لكل ثانية تربيع</numerusform>
            <numerusform>متر لكل ثانية تربيع</numerusform>
            <numerusform>متر لكل ثانية تربيع</numerusform>
            <numerusform>أمتار لكل ثانية تربيع</numerusform>
            <numerusform>مترًا لكل ثانية تربيع</numerusform>
            <numerusform>متر لكل ثانية تربيع</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتنات</numerusform>
            <numerusform>%1 نيوتنًا</numerusform>
            <numerusform>%1 نيوتن</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>نيوتن</numerusform>
            <numerusform>نيوتن</numerusform>
            <numerusform>نيوتن</numerusform>
            <numerusform>نيوتنات</numerusform>
            <numerusform>نيوتنًا</numerusform>
            <numerusform>نيوتن</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>الكتلة M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>الكتلة M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>زاوية المستوى 1</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>زاوية المستوى 2</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>قوة الشد %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>ابدأ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>رجوع(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>القوى والأسماء</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>إظهار القوى</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>أسهم القوى ظاهرة</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>أسهم القوى مخفية</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>إظهار الأسماء</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>أسماء القوى ظاهرة</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>أسماء القوى مخفية</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>قوة الشد على M1</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>قوة الشد على M2</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>القوة العمودية على M1</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>القوة العمودية على M1 %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>القوة العمودية على M2</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>القوة العمودية على M2 %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>التسارع</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>سطر الحالة</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>صورة الجسمين والقوى المؤثرة فيهما</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>مركبة الوزن F1 الموازية للمستوى 1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>مركبة الوزن F2 الموازية للمستوى 2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>الوزن W1 للكتلة M1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>الوزن W2 للكتلة M2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>إطار منزلق الكتلة M1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>إطار منزلق زاوية المستوى 1</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>إطار منزلق زاوية المستوى 2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>إطار منزلق الكتلة M2</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>الجسمان ساكنان.</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>ينزلق الجسم 1 صعودًا على المستوى 1 والجسم 2 نزولًا على المستوى 2، بتسارع %1.</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>ينزلق الجسم 1 نزولًا على المستوى 1 والجسم 2 صعودًا على المستوى 2، بتسارع %1.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>انتهت الحركة: انزلق الجسم 1 صعودًا على المستوى 1 والجسم 2 نزولًا على المستوى 2.</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>انتهت الحركة: انزلق الجسم 1 نزولًا على المستوى 1 والجسم 2 صعودًا على المستوى 2.</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>الوزن %1 نحو الأسفل</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>الوزن %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>القوة العمودية %1 بعيدًا عن المستوى</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>القوة العمودية %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>مركبة الوزن الموازية %1 نحو أسفل المستوى</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>مركبة الوزن الموازية %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>قوة الشد %1 نحو أعلى المستوى باتجاه البكرة</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>الجسم %1، %2، على المستوى %1، وهو رأسي: %3، %4، %5، %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>الجسم %1، %2، على المستوى %1، وهو أفقي: %3، %4، %5، %6.</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>الجسم %1، %2، على المستوى %1 المائل بزاوية %3 عن الرأسي: %4، %5، %6، %7.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>تُرسم كل قوة سهمًا يبدأ من مركز جسمها، واسمها عند رأس السهم.</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>تُرسم كل قوة سهمًا يبدأ من مركز جسمها؛ والأسماء عند رؤوس الأسهم مخفية.</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>أسهم القوى مخفية؛ ولا تظهر إلا أسماؤها.</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>أسهم القوى وأسماؤها مخفية.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1، يبقى الجسمان ساكنين</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1، يتحرك الجسم 1 صعودًا على المستوى 1</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1، يتحرك الجسم 1 نزولًا على المستوى 1</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>انتهت الحركة، اضغط رجوع للمتابعة</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>استُعيدت القيم الابتدائية، %1، %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>كلتا الكتلتين %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>الكتلة M1 %1، الكتلة M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>كلتا الزاويتين %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>زاوية المستوى 1 %1، زاوية المستوى 2 %2</translation>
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
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
            <numerusform>%1 متر لكل ثانية تربيع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
            <numerusform>%1 نيوتن</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>قانون نيوتن الثاني (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>التسارع =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>المحتوى(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حول(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>زاوية المستوى المائل متغيرة</translation>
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
        <translation>القوة العمودية على M2</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>البكرة والحبل مهملا الكتلة</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>القوة العمودية على M1</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>وزن M1</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>مركبة الوزن الموازية F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>مركبة الوزن الموازية F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>غيّر قيم الكتلتين وزاويتي المستويين المائلين</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>غيّر الكتلتين والزاويتين، ثم اضغط ابدأ.</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>اضغط رجوع للمتابعة...</translation>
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
        <translation>Slantor - مساعدة</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>يعرض هذا البرنامج بالرسم حركة كتلتين على مستويين مائلين. يمكنك تغيير الشروط الابتدائية: قيمتي الكتلتين، وميل المستويين. عند الضغط على زر ابدأ سترى سلوك النظام. وعندما تتوقف الكتلتان، اضغط زر رجوع للبدء من جديد. 
ما عليك إلا اتباع التعليمات على الشاشة.</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor - حول</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>إذا أردت إرسال تبرع لدعم هذا الجهد، والمساعدة في تحسين جودة البرامج، وتلقي التحديثات، فسأكون ممتنًا لك. أقترح $10.00 بشيك أو حوالة بريدية إلى:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>أرحب بأي تعليقات أو اقتراحات. يُرجى الكتابة إلى العنوان أعلاه أو المراسلة بالبريد الإلكتروني على:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>جارٍ تحميل Slantor…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>يحتاج Slantor إلى WebGL الذي لا يوفّره هذا المتصفح: شغّل تسريع العتاد فيه، أو افتح Slantor في متصفح آخر.</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>انتهى Slantor.</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>شغّل Slantor من جديد</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>أدِر الجهاز أفقيًا لترى Slantor أكبر.</translation>
    </message>
</context>
</TS>
