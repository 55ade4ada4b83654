// Numbers in the user's locale: run by CTest with an Italian locale, where the
// decimal separator is a comma and no catalogue changes the words. Every box of the window and of the drawing
// area shows its number that way; whole numbers stay as they are.
#include "app/main_window.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace slantor::testing {

using app::VuvaVedIzo1;

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesShowADecimalComma();
};

void TestLocale::initTestCase()
{
    startUpLikeTheProgram();
    // CTest runs this with LC_ALL=it_IT.UTF-8; anything else tests nothing here.
    QCOMPARE(QLocale::system().name(), QStringLiteral("it_IT"));
}

void TestLocale::boxesShowADecimalComma()
{
    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto caption = [&window](const char* name) { return control<QLabel>(window, name)->text(); };
    auto pictureBox = [&window](const char* name) {
        return QString::fromStdString(window.scene().findLabel(name)->caption);
    };

    QCOMPARE(caption("lblN1"), QStringLiteral("34,68"));
    QCOMPARE(caption("lblRedT"), QStringLiteral("34,68"));
    QCOMPARE(pictureBox("lblW1"), QStringLiteral("49,05"));
    QCOMPARE(pictureBox("lblF2"), QStringLiteral("34,68"));
    QCOMPARE(caption("lblM1"), QStringLiteral("5"));
    QCOMPARE(caption("lblAlpha"), QStringLiteral("45"));

    // Block 1 heavier: a negative acceleration keeps its minus before the comma.
    control<QScrollBar>(window, "hscM1")->setValue(10);
    control<QPushButton>(window, "cmdStart")->click();
    QCOMPARE(caption("lblAccel"), QStringLiteral("-2,31"));
    QCOMPARE(caption("lblN1"), QStringLiteral("69,37"));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestLocale)
#include "tst_locale.moc"
