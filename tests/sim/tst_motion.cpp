// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Start and the motion: the acceleration shown, the threshold below which the
// scene stays at rest, the blocks' tick-by-tick travel, the stop after 50
// drawing units, and the inputs locked until Reset, which ends any motion.
#include "sim/physics.h"
#include "sim_checks.h"

#include <QTest>

#include <cmath>

namespace slantor::testing {

using sim::Caption;
using sim::Lockable;
using sim::Slider;

namespace {

const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// The motion stops once block 1 is this far from where it started [drawing units].
constexpr double kStopDistance = 50.0;
/// No motion stops later than this; a bound so that a broken stop fails, not hangs.
constexpr int kTickLimit = 100;

bool inputsLocked(const FakeWindow& w)
{
    return !w.enabled.at(Lockable::fmrM1) && !w.enabled.at(Lockable::fmrM2) && !w.enabled.at(Lockable::cmdStart);
}

bool inputsUnlocked(const FakeWindow& w)
{
    return w.enabled.at(Lockable::fmrM1) && w.enabled.at(Lockable::fmrM2) && w.enabled.at(Lockable::cmdStart);
}

/// The eight force boxes, which no tick may change.
QStringList forceBoxes(const FakeWindow& w)
{
    return {shown(w.scene.lblW1), shown(w.scene.lblF1), shown(w, Caption::lblN1), shown(w, Caption::lblRedT),
            shown(w.scene.lblW2), shown(w.scene.lblF2), shown(w, Caption::lblN2), shown(w, Caption::lblBlueT)};
}

} // namespace

class TestMotion : public QObject {
    Q_OBJECT

private slots:
    void negligibleAcceleration_data();
    void negligibleAcceleration();
    void startLeavesBalancedSceneAtRest_data();
    void startLeavesBalancedSceneAtRest();
    void motionTickByTick_data();
    void motionTickByTick();
    void inputsLockedUntilReset();
    void resetStopsTheMotion_data();
    void resetStopsTheMotion();
};

void TestMotion::negligibleAcceleration_data()
{
    QTest::addColumn<double>("accel");
    QTest::addColumn<bool>("negligible");

    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("exactly the threshold") << 0.0001 << true;
    QTest::newRow("just above the threshold") << std::nextafter(0.0001, 1.0) << false;
    QTest::newRow("exactly the threshold, negative") << -0.0001 << true;
    QTest::newRow("just beyond the threshold, negative") << std::nextafter(-0.0001, -1.0) << false;
    QTest::newRow("a shown acceleration") << 2.31 << false;
    QTest::newRow("a shown acceleration, negative") << -2.31 << false;
}

// Guards the threshold: a magnitude up to and including 0.0001 m/s^2 does not
// start the motion, anything above it does, on either side of zero.
void TestMotion::negligibleAcceleration()
{
    QFETCH(double, accel);
    QFETCH(bool, negligible);

    QCOMPARE(sim::isNegligible(accel), negligible);
}

void TestMotion::startLeavesBalancedSceneAtRest_data()
{
    addInputColumns();

    QTest::newRow("start-up inputs, forces balanced") << 5 << 5 << 45 << 45;
    QTest::newRow("no mass on either block") << 0 << 0 << 45 << 45;
    QTest::newRow("no mass on either block, planes at 30 and 70") << 0 << 0 << 30 << 70;
}

// Guards Start with nothing to accelerate: it shows "0.00" and changes nothing
// else; with both masses zero that holds too, with no 0/0.
void TestMotion::startLeavesBalancedSceneAtRest()
{
    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    const QList<float> sceneBefore = allCoordinates(w.scene);
    w.log.clear();

    w.simulation.cmdStart_Click();

    QCOMPARE(logEntries(w), QStringList{"lblAccel=0.00"});
    QVERIFY(!w.timerTicking());
    QVERIFY(!w.tick());
    QVERIFY(inputsUnlocked(w));
    QCOMPARE(allCoordinates(w.scene), sceneBefore);
}

void TestMotion::motionTickByTick_data()
{
    addInputColumns();
    QTest::addColumn<QString>("accelShown");
    // +1 when block 1 goes up its plane, -1 when down.
    QTest::addColumn<int>("sense");
    // Block 1's distance from where it stood at Start, after the ticks named.
    QTest::addColumn<QList<int>>("afterTick");
    QTest::addColumn<QList<double>>("distance");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("stopsOnTick");

    const QList<int> sixTicks{1, 2, 3, 4, 5, 6};
    const QList<double> sixDistances{0.0, 1.16, 5.78, 16.19, 34.68, 63.59};
    QTest::newRow("5 and 10 kg at 45 degrees, block 1 up its plane")
        << 5 << 10 << 45 << 45 << "2.31" << 1 << sixTicks << sixDistances << kHundredth << 6;
    QTest::newRow("10 and 5 kg at 45 degrees, block 1 down its plane")
        << 10 << 5 << 45 << 45 << "-2.31" << -1 << sixTicks << sixDistances << kHundredth << 6;
    QTest::newRow("5 and 9 kg, plane 1 horizontal, plane 2 vertical, past the planes' ends")
        << 5 << 9 << 90 << 0 << "6.31" << 1 << QList<int>{4, 5} << QList<double>{44.1, 94.6} << kTenth << 5;
    // 0.5 * 3.735 * (0 + 1 + 4 + 9) = 26.1 and then 56.0: the stop at 50 shows
    // apart from any threshold between 26 and 56.
    QTest::newRow("3 and 10 kg at 45 degrees, 50 passed on the fifth tick")
        << 3 << 10 << 45 << 45 << "3.74" << 1 << QList<int>{} << QList<double>{} << kHundredth << 5;
}

// Guards the motion: the acceleration shown, each tick's travel of both blocks
// along their planes by the same length, the tick that stops it (still
// completed in full), and the cords and arrows travelling with the blocks
// while the value boxes keep their numbers.
void TestMotion::motionTickByTick()
{
    QFETCH(int, massM1);
    QFETCH(int, massM2);
    QFETCH(int, alphaDegrees);
    QFETCH(int, betaDegrees);
    QFETCH(QString, accelShown);
    QFETCH(int, sense);
    QFETCH(QList<int>, afterTick);
    QFETCH(QList<double>, distance);
    QFETCH(double, tolerance);
    QFETCH(int, stopsOnTick);

    FakeWindow w;
    w.start();
    setInputs(w, massM1, massM2, alphaDegrees, betaDegrees);
    const QStringList boxesBefore = forceBoxes(w);
    const QPointF start1 = blockCentre1(w);
    const QPointF start2 = blockCentre2(w);

    w.simulation.cmdStart_Click();
    QCOMPARE(shown(w, Caption::lblAccel), accelShown);
    QVERIFY(w.timerTicking());
    QCOMPARE(w.timerInterval, 40);

    // Block 1 up plane 1 is towards the apex; block 2 then goes down plane 2.
    const double a = radiansOf(alphaDegrees);
    const double b = radiansOf(betaDegrees);
    const QPointF direction1 = sense * QPointF(std::sin(a), -std::cos(a));
    const QPointF direction2 = sense * QPointF(std::sin(b), std::cos(b));

    QList<double> travelled{0.0}; // index: ticks run
    while (w.tick()) {
        QVERIFY2(travelled.size() <= kTickLimit, "the motion does not stop");
        const double d1 = distanceBetween(blockCentre1(w), start1);
        const double d2 = distanceBetween(blockCentre2(w), start2);
        travelled << d1;
        const QString when = QStringLiteral("after tick %1").arg(travelled.size() - 1);
        SLANTOR_COMPARE_NEAR(QStringLiteral("block 2's travel ") + when, d2, d1, kHundredth);
        SLANTOR_COMPARE_POINT(QStringLiteral("block 1 ") + when, blockCentre1(w), start1 + d1 * direction1, kHundredth);
        SLANTOR_COMPARE_POINT(QStringLiteral("block 2 ") + when, blockCentre2(w), start2 + d1 * direction2, kHundredth);
    }

    // It stops on the first tick that leaves block 1 50 units or more from its start.
    QCOMPARE_GE(travelled.back(), kStopDistance);
    QCOMPARE_LT(travelled.value(travelled.size() - 2), kStopDistance);
    QCOMPARE(travelled.size() - 1, stopsOnTick);
    QCOMPARE_EQ(w.simulation.state().tick, float(stopsOnTick));
    for (qsizetype i = 0; i < afterTick.size(); ++i) {
        SLANTOR_COMPARE_NEAR(QStringLiteral("block 1's travel after tick %1").arg(afterTick[i]),
                             travelled.value(afterTick[i], qQNaN()), distance[i], tolerance);
    }

    // Where the last tick left them: centres on the blocks, cords and arrows on the centres.
    SLANTOR_COMPARE_POINT("block 1 centre", blockCentre1(w), midpoint(w.scene.lnM1), kSingleRounding);
    SLANTOR_COMPARE_POINT("block 2 centre", blockCentre2(w), midpoint(w.scene.lnM2), kSingleRounding);
    SLANTOR_COMPARE_SAME_POINT("Line8 block end", endTwo(w.scene.Line8), blockCentre1(w));
    SLANTOR_COMPARE_SAME_POINT("Line9 block end", endTwo(w.scene.Line9), blockCentre2(w));
    for (const scene::LineElement* shaft : {&w.scene.lnM1g, &w.scene.lnN1, &w.scene.lnF1, &w.scene.lnT1})
        SLANTOR_COMPARE_POINT(shaft->name.data(), endOne(*shaft), blockCentre1(w), 0.5);
    for (const scene::LineElement* shaft : {&w.scene.lnM2g, &w.scene.lnN2, &w.scene.lnF2, &w.scene.lnT2})
        SLANTOR_COMPARE_POINT(shaft->name.data(), endOne(*shaft), blockCentre2(w), 0.5);
    QCOMPARE(forceBoxes(w), boxesBefore);
}

// Guards the lock: Start locks both mass frames and itself and says so; they
// stay locked through the motion and after it ends, until Reset.
void TestMotion::inputsLockedUntilReset()
{
    FakeWindow w;
    w.start();
    w.moveSlider(Slider::hscM2, 10);
    QVERIFY(inputsUnlocked(w));

    w.simulation.cmdStart_Click();
    QVERIFY(inputsLocked(w));
    QCOMPARE(shown(w, Caption::lblStatus), kMovingText);

    int ticks = 0;
    while (w.tick() && ticks < kTickLimit) {
        ++ticks;
        QVERIFY(inputsLocked(w));
    }
    QVERIFY(!w.timerTicking());
    QVERIFY(inputsLocked(w));
    QCOMPARE(shown(w, Caption::lblStatus), kMovingText);

    w.simulation.Reset_Click();
    QVERIFY(inputsUnlocked(w));
    QCOMPARE(shown(w, Caption::lblStatus), kReadyText);
}

void TestMotion::resetStopsTheMotion_data()
{
    QTest::addColumn<int>("ticksBeforeReset");

    QTest::newRow("Reset straight after Start") << 0;
    QTest::newRow("Reset after the first, motionless tick") << 1;
    QTest::newRow("Reset on the tick before the stop") << 5;
}

// Guards Reset during a motion: the timer stops, the blocks go home and stay
// there, the scene is ready again, and a new Start moves from home afresh.
void TestMotion::resetStopsTheMotion()
{
    QFETCH(int, ticksBeforeReset);

    FakeWindow w;
    w.start();
    const QPointF home1 = blockCentre1(w);
    const scene::SceneModel design;
    w.moveSlider(Slider::hscM2, 10);
    w.simulation.cmdStart_Click();
    for (int i = 0; i < ticksBeforeReset; ++i)
        QVERIFY(w.tick());

    w.simulation.Reset_Click();

    QVERIFY(!w.timerTicking());
    QVERIFY(!w.tick());
    QVERIFY(!w.tick());
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 1", endOne(w.scene.lnM1), endOne(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM1 end 2", endTwo(w.scene.lnM1), endTwo(design.lnM1));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 1", endOne(w.scene.lnM2), endOne(design.lnM2));
    SLANTOR_COMPARE_SAME_POINT("lnM2 end 2", endTwo(w.scene.lnM2), endTwo(design.lnM2));
    QVERIFY(inputsUnlocked(w));
    QCOMPARE(shown(w, Caption::lblStatus), kReadyText);
    QCOMPARE(shown(w, Caption::lblAccel), QString());

    // A new Start runs the whole motion again from home.
    w.moveSlider(Slider::hscM2, 10);
    w.simulation.cmdStart_Click();
    QCOMPARE_EQ(w.simulation.state().tick, 0.0f);
    QVERIFY(w.tick());
    SLANTOR_COMPARE_NEAR("travel after tick 1", distanceBetween(blockCentre1(w), home1), 0.0, kHundredth);
    QVERIFY(w.tick());
    SLANTOR_COMPARE_NEAR("travel after tick 2", distanceBetween(blockCentre1(w), home1), 1.16, kHundredth);
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestMotion)
#include "tst_motion.moc"
