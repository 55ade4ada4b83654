<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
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
            <numerusform>%1 किलोग्राम</numerusform>
            <numerusform>%1 किलोग्राम</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kilograms</source>
        <translation>
            <numerusform>किलोग्राम</numerusform>
            <numerusform>किलोग्राम</numerusform>
        </translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>°</translation>
    </message>
    <message numerus="yes">
        <source>%1 degrees</source>
        <translation>
            <numerusform>%1 डिग्री</numerusform>
            <numerusform>%1 डिग्री</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>degrees</source>
        <translation>
            <numerusform>डिग्री</numerusform>
            <numerusform>डिग्री</numerusform>
        </translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message numerus="yes">
        <source>%1 metres per second squared</source>
        <translation>
            <numerusform>%1 मीटर प्रति वर्ग सेकंड</numerusform>
            <numerusform>%1 मीटर प्रति वर्ग सेकंड</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>metres per second squared</source>
        <translation>
            <numerusform>मीटर प्रति वर्ग सेकंड</numerusform>
            <numerusform>मीटर प्रति वर्ग सेकंड</numerusform>
        </translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 न्यूटन</numerusform>
            <numerusform>%1 न्यूटन</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newtons</source>
        <translation>
            <numerusform>न्यूटन</numerusform>
            <numerusform>न्यूटन</numerusform>
        </translation>
    </message>
    <message>
        <source>Mass M1</source>
        <translation>द्रव्यमान M1</translation>
    </message>
    <message>
        <source>Mass M2</source>
        <translation>द्रव्यमान M2</translation>
    </message>
    <message>
        <source>Angle of plane 1</source>
        <translation>तल 1 का कोण</translation>
    </message>
    <message>
        <source>Angle of plane 2</source>
        <translation>तल 2 का कोण</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>तनाव %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>आरंभ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>रीसेट(&amp;R)</translation>
    </message>
    <message>
        <source>Forces and Labels</source>
        <translation>बल और नाम</translation>
    </message>
    <message>
        <source>Show Forces</source>
        <translation>बल दिखाएँ</translation>
    </message>
    <message>
        <source>Force arrows shown</source>
        <translation>बलों के तीर दिखाए गए</translation>
    </message>
    <message>
        <source>Force arrows hidden</source>
        <translation>बलों के तीर छिपाए गए</translation>
    </message>
    <message>
        <source>Show Labels</source>
        <translation>नाम दिखाएँ</translation>
    </message>
    <message>
        <source>Force names shown</source>
        <translation>बलों के नाम दिखाए गए</translation>
    </message>
    <message>
        <source>Force names hidden</source>
        <translation>बलों के नाम छिपाए गए</translation>
    </message>
    <message>
        <source>Tension on M1</source>
        <translation>M1 पर तनाव</translation>
    </message>
    <message>
        <source>Tension on M2</source>
        <translation>M2 पर तनाव</translation>
    </message>
    <message>
        <source>Normal force on M1</source>
        <translation>M1 पर अभिलंब बल</translation>
    </message>
    <message>
        <source>normal force on M1 %1</source>
        <translation>M1 पर अभिलंब बल %1</translation>
    </message>
    <message>
        <source>Normal force on M2</source>
        <translation>M2 पर अभिलंब बल</translation>
    </message>
    <message>
        <source>normal force on M2 %1</source>
        <translation>M2 पर अभिलंब बल %1</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>त्वरण</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>स्थिति पंक्ति</translation>
    </message>
    <message>
        <source>Picture of the two blocks and their forces</source>
        <translation>दोनों गुटकों और उन पर लगे बलों का चित्र</translation>
    </message>
    <message>
        <source>Force F1 along plane 1</source>
        <translation>तल 1 के अनुदिश भार-घटक F1</translation>
    </message>
    <message>
        <source>Force F2 along plane 2</source>
        <translation>तल 2 के अनुदिश भार-घटक F2</translation>
    </message>
    <message>
        <source>Weight W1 of M1</source>
        <translation>M1 का भार W1</translation>
    </message>
    <message>
        <source>Weight W2 of M2</source>
        <translation>M2 का भार W2</translation>
    </message>
    <message>
        <source>Border of the slider Mass M1</source>
        <translation>द्रव्यमान M1 वाले स्लाइडर का किनारा</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 1</source>
        <translation>तल 1 के कोण वाले स्लाइडर का किनारा</translation>
    </message>
    <message>
        <source>Border of the slider Angle of plane 2</source>
        <translation>तल 2 के कोण वाले स्लाइडर का किनारा</translation>
    </message>
    <message>
        <source>Border of the slider Mass M2</source>
        <translation>द्रव्यमान M2 वाले स्लाइडर का किनारा</translation>
    </message>
    <message>
        <source>The blocks are at rest.</source>
        <translation>गुटके विराम में हैं।</translation>
    </message>
    <message>
        <source>Block 1 slides up plane 1 and block 2 down plane 2, accelerating at %1.</source>
        <translation>गुटका 1 तल 1 पर ऊपर और गुटका 2 तल 2 पर नीचे फिसलते हैं, %1 के त्वरण से।</translation>
    </message>
    <message>
        <source>Block 1 slides down plane 1 and block 2 up plane 2, accelerating at %1.</source>
        <translation>गुटका 1 तल 1 पर नीचे और गुटका 2 तल 2 पर ऊपर फिसलते हैं, %1 के त्वरण से।</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.</source>
        <translation>गति समाप्त हो गई: गुटका 1 तल 1 पर ऊपर और गुटका 2 तल 2 पर नीचे फिसले।</translation>
    </message>
    <message>
        <source>The motion has ended: block 1 slid down plane 1 and block 2 up plane 2.</source>
        <translation>गति समाप्त हो गई: गुटका 1 तल 1 पर नीचे और गुटका 2 तल 2 पर ऊपर फिसले।</translation>
    </message>
    <message>
        <source>weight %1 down</source>
        <translation>भार %1 नीचे की ओर</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>भार %1</translation>
    </message>
    <message>
        <source>normal force %1 away from the plane</source>
        <translation>अभिलंब बल %1 तल से बाहर की ओर</translation>
    </message>
    <message>
        <source>normal force %1</source>
        <translation>अभिलंब बल %1</translation>
    </message>
    <message>
        <source>along-plane force %1 down the slope</source>
        <translation>तल के अनुदिश भार-घटक %1 ढलान पर नीचे की ओर</translation>
    </message>
    <message>
        <source>along-plane force %1</source>
        <translation>तल के अनुदिश भार-घटक %1</translation>
    </message>
    <message>
        <source>tension %1 up the slope towards the pulley</source>
        <translation>तनाव %1 ढलान पर ऊपर घिरनी की ओर</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is vertical: %3, %4, %5, %6.</source>
        <translation>गुटका %1, %2, तल %1 पर, जो ऊर्ध्वाधर है: %3, %4, %5, %6।</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1, which is horizontal: %3, %4, %5, %6.</source>
        <translation>गुटका %1, %2, तल %1 पर, जो क्षैतिज है: %3, %4, %5, %6।</translation>
    </message>
    <message>
        <source>Block %1, %2, on plane %1 at %3 from the vertical: %4, %5, %6, %7.</source>
        <translation>गुटका %1, %2, तल %1 पर, जो ऊर्ध्वाधर से %3 पर है: %4, %5, %6, %7।</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre, named at its tip.</source>
        <translation>हर बल अपने गुटके के केंद्र से एक तीर के रूप में खींचा गया है, और उसका नाम तीर की नोक पर है।</translation>
    </message>
    <message>
        <source>Each force is drawn as an arrow from its block&apos;s centre; the names at the tips are hidden.</source>
        <translation>हर बल अपने गुटके के केंद्र से एक तीर के रूप में खींचा गया है; नोकों पर लिखे नाम छिपे हैं।</translation>
    </message>
    <message>
        <source>The force arrows are hidden; only their names are shown.</source>
        <translation>बलों के तीर छिपे हैं; केवल उनके नाम दिखाए गए हैं।</translation>
    </message>
    <message>
        <source>The force arrows and their names are hidden.</source>
        <translation>बलों के तीर और उनके नाम छिपे हैं।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the blocks stay at rest</source>
        <translation>%1, गुटके विराम में रहते हैं</translation>
    </message>
    <message>
        <source>%1, block 1 moves up plane 1</source>
        <translation>%1, गुटका 1 तल 1 पर ऊपर चलता है</translation>
    </message>
    <message>
        <source>%1, block 1 moves down plane 1</source>
        <translation>%1, गुटका 1 तल 1 पर नीचे चलता है</translation>
    </message>
    <message>
        <source>The motion has ended, press Reset to continue</source>
        <translation>गति समाप्त हो गई, आगे बढ़ने के लिए रीसेट दबाएँ</translation>
    </message>
    <message>
        <source>Start values restored, %1, %2</source>
        <translation>आरंभिक मान फिर से लगाए गए, %1, %2</translation>
    </message>
    <message>
        <source>both masses %1</source>
        <translation>दोनों द्रव्यमान %1</translation>
    </message>
    <message>
        <source>Mass M1 %1, Mass M2 %2</source>
        <translation>द्रव्यमान M1 %1, द्रव्यमान M2 %2</translation>
    </message>
    <message>
        <source>both angles %1</source>
        <translation>दोनों कोण %1</translation>
    </message>
    <message>
        <source>angle of plane 1 %1, angle of plane 2 %2</source>
        <translation>तल 1 का कोण %1, तल 2 का कोण %2</translation>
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
            <numerusform>%1 मीटर प्रति वर्ग सेकंड</numerusform>
            <numerusform>%1 मीटर प्रति वर्ग सेकंड</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 newtons</source>
        <translation>
            <numerusform>%1 न्यूटन</numerusform>
            <numerusform>%1 न्यूटन</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>slantor::app::VuvaVedIzo1</name>
    <message>
        <source>Newton&apos;s Second Law (I)</source>
        <translation>न्यूटन का द्वितीय नियम (I)</translation>
    </message>
    <message>
        <source>Acceleration =</source>
        <translation>त्वरण =</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>विषय-सूची(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Slantor के बारे में(&amp;A)</translation>
    </message>
</context>
<context>
    <name>slantor::scene</name>
    <message>
        <source>Variable angle of inclined plane</source>
        <translation>आनत तल का परिवर्तनशील कोण</translation>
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
        <translation>M2 का भार</translation>
    </message>
    <message>
        <source>Force normal to M2</source>
        <translation>M2 पर अभिलंब बल</translation>
    </message>
    <message>
        <source>The pulley and the cord are massless</source>
        <translation>घिरनी और डोरी द्रव्यमानरहित हैं</translation>
    </message>
    <message>
        <source>Force normal to M1</source>
        <translation>M1 पर अभिलंब बल</translation>
    </message>
    <message>
        <source>Weight of M1</source>
        <translation>M1 का भार</translation>
    </message>
    <message>
        <source>Force F1=N1+W1</source>
        <translation>तल के अनुदिश भार-घटक F1=N1+W1</translation>
    </message>
    <message>
        <source>Force F2=N2+W2</source>
        <translation>तल के अनुदिश भार-घटक F2=N2+W2</translation>
    </message>
</context>
<context>
    <name>slantor::sim</name>
    <message>
        <source>Change the values of the masses, and the angles of the inclined planes</source>
        <translation>द्रव्यमानों के मान और आनत तलों के कोण बदलें</translation>
    </message>
    <message>
        <source>Change the masses and the angles, then press Start.</source>
        <translation>द्रव्यमान और कोण बदलें, फिर आरंभ दबाएँ।</translation>
    </message>
    <message>
        <source>Press Reset to continue...</source>
        <translation>आगे बढ़ने के लिए रीसेट दबाएँ...</translation>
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
        <translation>Slantor - सहायता</translation>
    </message>
    <message>
        <source>This program represents graphically the movement of two masses in two inclined planes. You can change the initial conditions: the value of the masses, and the slope of the planes. Pressing the button Start you will see the behavior of the system. When the masses stop, press the button Reset to start again. 
Just follow the instructions on the screen.</source>
        <translation>यह प्रोग्राम दो आनत तलों पर दो द्रव्यमानों की गति को चित्र द्वारा दिखाता है। आप आरंभिक स्थितियाँ बदल सकते हैं: द्रव्यमानों के मान और तलों का ढलान। आरंभ बटन दबाने पर आप निकाय का व्यवहार देखेंगे। जब द्रव्यमान रुक जाएँ, तो फिर से शुरू करने के लिए रीसेट बटन दबाएँ। 
बस स्क्रीन पर दिए गए निर्देशों का पालन करें।</translation>
    </message>
    <message>
        <source>Slantor - About</source>
        <translation>Slantor के बारे में</translation>
    </message>
    <message>
        <source>If you want to send a donation to support this effort, help to improve the quality of the programs, and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:</source>
        <translation>यदि आप इस प्रयास के समर्थन के लिए दान भेजना, प्रोग्रामों की गुणवत्ता सुधारने में मदद करना और अपडेट पाना चाहें, तो मैं आभारी रहूँगा। मेरा सुझाव है कि $10.00 चेक या मनी ऑर्डर द्वारा इस पते पर भेजें:</translation>
    </message>
    <message>
        <source>Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1</source>
        <translation>सभी टिप्पणियों और सुझावों का स्वागत है। कृपया ऊपर दिए पते पर लिखें या इस पते पर ईमेल करें:  %1</translation>
    </message>
</context>
<context>
    <name>slantor::web</name>
    <message>
        <source>Loading Slantor…</source>
        <translation>Slantor लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, or open Slantor in another browser.</source>
        <translation>Slantor को WebGL चाहिए, जो यह ब्राउज़र नहीं देता: इसका हार्डवेयर त्वरण चालू करें, या Slantor को किसी दूसरे ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>Slantor has ended.</source>
        <translation>Slantor समाप्त हो गया है।</translation>
    </message>
    <message>
        <source>Start Slantor again</source>
        <translation>Slantor फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Turn the device sideways to see Slantor larger.</source>
        <translation>Slantor को बड़ा देखने के लिए डिवाइस को आड़ा घुमाएँ।</translation>
    </message>
</context>
</TS>
