// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The sliders' change handlers and Reset: which handlers run, in which order
// they redraw the two diagrams, and the state Reset leaves behind.
#include "sim_checks.h"

#include <QTest>

namespace slantor::testing {

using sim::Caption;
using sim::Lockable;
using sim::Slider;

namespace {

/// The boxes block 1's and block 2's diagrams write, in the order they write them.
const QStringList kDiagram1{"lblN1", "lblRedT"};
const QStringList kDiagram2{"lblN2", "lblBlueT"};

/// What a slider's change handler writes: its value box, then both diagrams,
/// the diagram on the slider's own side first.
QStringList handlerRun(Slider slider)
{
    switch (slider) {
    case Slider::hscAlpha:
        return QStringList{"hscAlpha_Change", "lblAlpha"} + kDiagram1 + kDiagram2;
    case Slider::hscBeta:
        return QStringList{"hscBeta_Change", "lblBeta"} + kDiagram2 + kDiagram1;
    case Slider::hscM1:
        return QStringList{"hscM1_Change", "lblM1"} + kDiagram1 + kDiagram2;
    case Slider::hscM2:
        return QStringList{"hscm2_Change", "lblM2"} + kDiagram2 + kDiagram1;
    }
    return {};
}

/// What Reset writes after the sliders: the acceleration box, the four slider
/// boxes again, both diagrams with block 1's first, and the status line.
const QStringList kResetAfterSliders =
    QStringList{"lblAccel", "lblAlpha", "lblBeta", "lblM1", "lblM2"} + kDiagram1 + kDiagram2 + QStringList{"lblStatus"};

const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// Runs a motion from Start until the timer stops; fails if it never does.
bool runMotionToTheEnd(FakeWindow& w)
{
    w.simulation.cmdStart_Click();
    for (int ticks = 0; ticks < 100; ++ticks) {
        if (!w.tick())
            return ticks > 0;
    }
    return false;
}

} // namespace

class TestInputs : public QObject {
    Q_OBJECT

private slots:
    void sliderRedrawsOwnSideFirst_data();
    void sliderRedrawsOwnSideFirst();
    void resetRunsChangedHandlersInOrder_data();
    void resetRunsChangedHandlersInOrder();
    void resetAtStartValuesRunsNoHandler();
    void resetPutsBlocksHome_data();
    void resetPutsBlocksHome();
};

void TestInputs::sliderRedrawsOwnSideFirst_data()
{
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<Caption>("valueBox");
    QTest::addColumn<QString>("valueShown");

    QTest::newRow("mass 1 to 10, two digits") << Slider::hscM1 << 10 << Caption::lblM1 << "10";
    QTest::newRow("mass 2 to 0") << Slider::hscM2 << 0 << Caption::lblM2 << "0";
    QTest::newRow("plane 1 to 30 degrees") << Slider::hscAlpha << 30 << Caption::lblAlpha << "30";
    QTest::newRow("plane 2 to 90 degrees") << Slider::hscBeta << 90 << Caption::lblBeta << "90";
}

// Guards each slider's handler: it shows the new value, then redraws the
// diagram on its own side before the other one.
void TestInputs::sliderRedrawsOwnSideFirst()
{
    QFETCH(Slider, slider);
    QFETCH(int, value);
    QFETCH(Caption, valueBox);
    QFETCH(QString, valueShown);

    FakeWindow w;
    w.start();
    w.moveSlider(slider, value);

    QCOMPARE(logNames(w), handlerRun(slider));
    QCOMPARE(shown(w, valueBox), valueShown);
}

void TestInputs::resetRunsChangedHandlersInOrder_data()
{
    QTest::addColumn<int>("alphaDegrees");
    QTest::addColumn<int>("betaDegrees");
    QTest::addColumn<int>("massM1");
    QTest::addColumn<int>("massM2");
    QTest::addColumn<QList<Slider>>("handlersRun");

    QTest::newRow("all four inputs changed")
        << 30 << 60 << 7 << 3 << QList<Slider>{Slider::hscAlpha, Slider::hscBeta, Slider::hscM1, Slider::hscM2};
    QTest::newRow("masses 7 and 3 only") << 45 << 45 << 7 << 3 << QList<Slider>{Slider::hscM1, Slider::hscM2};
    QTest::newRow("plane 1 only") << 30 << 45 << 5 << 5 << QList<Slider>{Slider::hscAlpha};
    QTest::newRow("plane 2 and mass 2") << 45 << 0 << 5 << 10 << QList<Slider>{Slider::hscBeta, Slider::hscM2};
}

// Guards Reset's order: the handlers of the sliders that held another value
// run nested, in the order plane 1, plane 2, mass 1, mass 2, each redrawing
// its own side first; then the boxes, both diagrams and the status line.
void TestInputs::resetRunsChangedHandlersInOrder()
{
    QFETCH(int, alphaDegrees);
    QFETCH(int, betaDegrees);
    QFETCH(int, massM1);
    QFETCH(int, massM2);
    QFETCH(QList<Slider>, handlersRun);

    FakeWindow w;
    w.start();
    setInputs(w, massM1, massM2, alphaDegrees, betaDegrees);
    w.log.clear();
    w.simulation.Reset_Click();

    QStringList expected;
    for (Slider slider : handlersRun)
        expected += handlerRun(slider);
    expected += kResetAfterSliders;
    QCOMPARE(logNames(w), expected);

    QCOMPARE(shown(w, Caption::lblAlpha), QStringLiteral("45"));
    QCOMPARE(shown(w, Caption::lblBeta), QStringLiteral("45"));
    QCOMPARE(shown(w, Caption::lblM1), QStringLiteral("5"));
    QCOMPARE(shown(w, Caption::lblM2), QStringLiteral("5"));
    QCOMPARE(shown(w, Caption::lblN1), QStringLiteral("34.68"));
    QCOMPARE(shown(w, Caption::lblBlueT), QStringLiteral("34.68"));
}

// Guards Reset with every slider already at its start value: no slider handler
// runs, yet the acceleration box is emptied, the blocks go home, the inputs
// unlock and the status line asks for Start.
void TestInputs::resetAtStartValuesRunsNoHandler()
{
    FakeWindow w;
    w.start();
    w.simulation.cmdStart_Click(); // balanced: shows 0.00 and stays at rest
    QCOMPARE(shown(w, Caption::lblAccel), QStringLiteral("0.00"));
    // As if a motion had left the blocks elsewhere with the inputs locked.
    for (scene::LineElement* block : {&w.scene.lnM1, &w.scene.lnM2}) {
        block->x1 += 20;
        block->y1 -= 15;
        block->x2 += 20;
        block->y2 -= 15;
    }
    for (auto& [control, enabled] : w.enabled)
        enabled = false;
    w.log.clear();

    w.simulation.Reset_Click();

    QCOMPARE(logNames(w), kResetAfterSliders);
    QCOMPARE(shown(w, Caption::lblAccel), QString());
    const scene::SceneModel design;
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 1", endOne(w.scene.lnM1), endOne(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 2", endTwo(w.scene.lnM1), endTwo(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 1", endOne(w.scene.lnM2), endOne(design.lnM2));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 2", endTwo(w.scene.lnM2), endTwo(design.lnM2));
    QVERIFY(w.enabled.at(Lockable::fmrM1));
    QVERIFY(w.enabled.at(Lockable::fmrM2));
    QVERIFY(w.enabled.at(Lockable::cmdStart));
    QCOMPARE(shown(w, Caption::lblStatus), kReadyText);
}

void TestInputs::resetPutsBlocksHome_data()
{
    QTest::addColumn<int>("alphaDegrees");
    QTest::addColumn<int>("massM2");
    QTest::addColumn<bool>("afterMotion");
    QTest::addColumn<QPointF>("plane1FarEnd");
    QTest::addColumn<QPointF>("cord1PulleyEnd");

    const QPointF designFarEnd(52.19, 260.66);
    const QPointF designPulleyEnd(165.55, 129.29);
    const QPointF turnedFarEnd(52.89, 261.37);
    const QPointF turnedPulleyEnd(164.50, 127.38);
    QTest::newRow("plane 1 turned to 30") << 30 << 5 << false << turnedFarEnd << turnedPulleyEnd;
    QTest::newRow("plane 1 turned to 30, then a finished motion")
        << 30 << 10 << true << turnedFarEnd << turnedPulleyEnd;
    QTest::newRow("planes untouched, a finished motion") << 45 << 10 << true << designFarEnd << designPulleyEnd;
}

// Guards where Reset leaves the scene: both blocks exactly on their home
// positions with the cords on their centres and the arrows drawn from there,
// plane 1 where turning it back to 45 put it (or at its design end if never turned).
void TestInputs::resetPutsBlocksHome()
{
    QFETCH(int, alphaDegrees);
    QFETCH(int, massM2);
    QFETCH(bool, afterMotion);
    QFETCH(QPointF, plane1FarEnd);
    QFETCH(QPointF, cord1PulleyEnd);

    FakeWindow w;
    w.start();
    w.moveSlider(Slider::hscAlpha, alphaDegrees);
    w.moveSlider(Slider::hscM2, massM2);
    if (afterMotion)
        QVERIFY(runMotionToTheEnd(w));

    w.simulation.Reset_Click();

    const scene::SceneModel design;
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 1", endOne(w.scene.lnM1), endOne(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 2", endTwo(w.scene.lnM1), endTwo(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 1", endOne(w.scene.lnM2), endOne(design.lnM2));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 2", endTwo(w.scene.lnM2), endTwo(design.lnM2));
    SLANTOR_COMPARE_POINT("block 1 centre", blockCentre1(w), QPointF(100.77, 190.80), kHundredth);
    SLANTOR_COMPARE_POINT("block 2 centre", blockCentre2(w), QPointF(250.13, 194.97), kHundredth);
    SLANTOR_COMPARE_SAME_POINT("Line8 block end", endTwo(w.scene.Line8), blockCentre1(w));
    SLANTOR_COMPARE_SAME_POINT("Line9 block end", endTwo(w.scene.Line9), blockCentre2(w));
    SLANTOR_COMPARE_POINT("lnM1g tail", endOne(w.scene.lnM1g), blockCentre1(w), 0.5);
    SLANTOR_COMPARE_POINT("lnM2g tail", endOne(w.scene.lnM2g), blockCentre2(w), 0.5);

    SLANTOR_COMPARE_POINT("Line1 far end", endTwo(w.scene.Line1), plane1FarEnd, kHundredth);
    SLANTOR_COMPARE_POINT("Line8 pulley end", endOne(w.scene.Line8), cord1PulleyEnd, kHundredth);
    // The plane keeps its length through the turns.
    SLANTOR_COMPARE_NEAR("length of plane 1", w.simulation.state().lenPlane1, 172.05, kHundredth);
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestInputs)
#include "tst_inputs.moc"
