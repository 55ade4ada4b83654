// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Runs through the real window as a user makes them: set the masses, press
// Start, watch the blocks move on the real motion timer until they stop, and
// press Reset, after the motion or while it runs.
#include "app/main_window.h"
#include "scene/picture_box.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <numbers>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// The motion timer's period [ms].
constexpr int kTickPeriodMs = 40;
/// How long an idle timer is watched for ticks that must not come [ms].
constexpr int kIdleWatchMs = 200;
/// How long a motion of a few ticks may take on a loaded machine [ms].
constexpr int kMotionPatienceMs = 15000;
/// A tick may come up to a millisecond early through rounding [ms per tick].
constexpr int kTimerSlackMs = 1;
/// Block positions after a few ticks, through single-precision coordinates [drawing units].
constexpr double kPositionTolerance = 0.01;

const QString kStartUpText = QStringLiteral("Change the values of the masses, and the angles of the inclined planes");
const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// A block's centre, the midpoint of its line [drawing units].
QPointF centreOf(const scene::LineElement& block)
{
    return {(block.x1 + block.x2) / 2, (block.y1 + block.y2) / 2};
}

/// A block's line as a whole, to compare positions exactly.
QLineF endsOf(const scene::LineElement& line)
{
    return {line.x1, line.y1, line.x2, line.y2};
}

/// Masses 5 and 10 kg on planes at 45 degrees: (F2 - F1) / (M1 + M2) [m/s^2].
double typicalAcceleration()
{
    constexpr double g = 9.81;
    return (10 - 5) * g * std::sin(std::numbers::pi / 4) / (5 + 10);
}

/// How far each block has gone after `ticks` ticks: the tick with count k
/// adds half the acceleration times k squared [drawing units].
double travelAfter(int ticks)
{
    double sumOfSquares = 0.0;
    for (int k = 0; k < ticks; ++k)
        sumOfSquares += double(k) * k;
    return 0.5 * typicalAcceleration() * sumOfSquares;
}

/// Block 1 goes up plane 1 (to the right and up), block 2 down plane 2 (to
/// the right and down), both along 45 degrees.
QPointF upPlane1(double travel)
{
    return {travel * std::numbers::sqrt2 / 2, -travel * std::numbers::sqrt2 / 2};
}
QPointF downPlane2(double travel)
{
    return {travel * std::numbers::sqrt2 / 2, travel * std::numbers::sqrt2 / 2};
}

bool near(QPointF actual, QPointF expected, double tolerance)
{
    return std::abs(actual.x() - expected.x()) <= tolerance && std::abs(actual.y() - expected.y()) <= tolerance;
}

QString describe(QPointF point)
{
    return QStringLiteral("(%1, %2)").arg(point.x(), 0, 'f', 3).arg(point.y(), 0, 'f', 3);
}

/// Hides the arrows and their names, which lie over the blocks, as a user
/// does with the two check boxes.
void hideForcesAndLabels(VuvaVedIzo1& window)
{
    for (const char* name : {"chkForces", "chkLabels"}) {
        auto* box = control<QCheckBox>(window, name);
        QVERIFY2(box && box->isEnabled(), name);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY2(!box->isChecked(), name);
    }
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void init();
    void cleanup();
    void timerIsIdleUntilStart();
    void startWithBalancedMassesOnlyShowsTheAcceleration();
    void typicalRunThenReset();
    void resetDuringTheMotionStopsIt();

private:
    QString caption(const char* name) const
    {
        const auto* label = control<QLabel>(*window_, name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool enabled(const char* name) const
    {
        const QWidget* widget = control(*window_, name);
        return widget && widget->isEnabled();
    }
    void clickButton(const char* name)
    {
        auto* button = control<QPushButton>(*window_, name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    /// What Reset leaves: the sliders at their start values, the blocks home,
    /// the acceleration box empty and the inputs unlocked, the timer still.
    void verifyReady(const QLineF& home1, const QLineF& home2);

    std::unique_ptr<VuvaVedIzo1> window_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<QSignalSpy> ticksSinceCreated_;
};

void TestRun::init()
{
    window_ = std::make_unique<VuvaVedIzo1>();
    timer_ = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer_);
    // From before the window first handles an event.
    ticksSinceCreated_ = std::make_unique<QSignalSpy>(timer_, &QTimer::timeout);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestRun::cleanup()
{
    ticksSinceCreated_.reset();
    window_.reset();
    timer_ = nullptr;
}

void TestRun::verifyReady(const QLineF& home1, const QLineF& home2)
{
    const scene::SceneModel& scene = window_->scene();
    QCOMPARE(endsOf(scene.lnM1), home1);
    QCOMPARE(endsOf(scene.lnM2), home2);
    QCOMPARE(QPointF(scene.Line8.x2, scene.Line8.y2), centreOf(scene.lnM1));
    QCOMPARE(QPointF(scene.Line9.x2, scene.Line9.y2), centreOf(scene.lnM2));
    for (const char* name : {"hscM1", "hscM2"})
        QCOMPARE(control<QScrollBar>(*window_, name)->value(), 5);
    for (const char* name : {"hscAlpha", "hscBeta"})
        QCOMPARE(control<QScrollBar>(*window_, name)->value(), 45);
    QCOMPARE(caption("lblM2"), QStringLiteral("5"));
    QCOMPARE(caption("lblAccel"), QString());
    QCOMPARE(caption("lblStatus"), kReadyText);
    for (const char* name : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(enabled(name), name);
    QVERIFY(!timer_->isActive());
}

void TestRun::timerIsIdleUntilStart()
{
    QVERIFY(!timer_->isActive());
    QTest::qWait(kIdleWatchMs);
    QCOMPARE(ticksSinceCreated_->count(), 0);
}

void TestRun::startWithBalancedMassesOnlyShowsTheAcceleration()
{
    const QLineF home1 = endsOf(window_->scene().lnM1);
    QSignalSpy ticks(timer_, &QTimer::timeout);

    clickButton("cmdStart");
    QCOMPARE(caption("lblAccel"), shownNumber("0.00"));
    QCOMPARE(caption("lblStatus"), kStartUpText);
    for (const char* name : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(enabled(name), name);
    QVERIFY(!timer_->isActive());
    QTest::qWait(kIdleWatchMs);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(endsOf(window_->scene().lnM1), home1);
}

void TestRun::typicalRunThenReset()
{
    const scene::SceneModel& scene = window_->scene();
    const QLineF home1 = endsOf(scene.lnM1);
    const QLineF home2 = endsOf(scene.lnM2);
    const QPointF start1 = centreOf(scene.lnM1);
    const QPointF start2 = centreOf(scene.lnM2);
    QVERIFY2(near(start1, {100.77, 190.80}, kPositionTolerance), qPrintable(describe(start1)));
    QVERIFY2(near(start2, {250.13, 194.97}, kPositionTolerance), qPrintable(describe(start2)));

    auto* massM2 = control<QScrollBar>(*window_, "hscM2");
    QVERIFY(massM2);
    massM2->setValue(10);
    QCOMPARE(caption("lblM2"), QStringLiteral("10"));

    // Where both blocks stand after each tick, noted right after the window's
    // own handler has run (it was connected first).
    QList<QPointF> after1;
    QList<QPointF> after2;
    QList<qint64> tickTimes;
    QElapsedTimer sinceStart;
    connect(timer_, &QTimer::timeout, this, [&] {
        after1.append(centreOf(scene.lnM1));
        after2.append(centreOf(scene.lnM2));
        tickTimes.append(sinceStart.elapsed());
    });

    sinceStart.start();
    clickButton("cmdStart");
    QCOMPARE(caption("lblAccel"), shownNumber("2.31"));
    QCOMPARE(caption("lblStatus"), kMovingText);
    for (const char* name : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(timer_->isActive());
    QCOMPARE(timer_->interval(), kTickPeriodMs);

    QTRY_VERIFY_WITH_TIMEOUT(!timer_->isActive(), kMotionPatienceMs);
    // Block 1 passes 50 drawing units on the sixth tick, which still completes.
    QCOMPARE(after1.size(), 6);
    QVERIFY2(tickTimes.last() >= 6 * (kTickPeriodMs - kTimerSlackMs),
             qPrintable(QStringLiteral("six ticks in %1 ms").arg(tickTimes.last())));
    for (int tick = 1; tick <= 6; ++tick) {
        const double travel = travelAfter(tick);
        QVERIFY2(near(after1[tick - 1], start1 + upPlane1(travel), kPositionTolerance),
                 qPrintable(QStringLiteral("block 1 after tick %1 at %2").arg(tick).arg(describe(after1[tick - 1]))));
        QVERIFY2(near(after2[tick - 1], start2 + downPlane2(travel), kPositionTolerance),
                 qPrintable(QStringLiteral("block 2 after tick %1 at %2").arg(tick).arg(describe(after2[tick - 1]))));
    }
    const QPointF end1 = centreOf(scene.lnM1);
    QVERIFY(std::abs(QLineF(start1, end1).length() - travelAfter(6)) <= kPositionTolerance);
    QVERIFY(std::abs(QLineF(start1, end1).length() - 63.59) <= kPositionTolerance);

    // No tick follows the last one.
    QTest::qWait(3 * kTickPeriodMs);
    QCOMPARE(after1.size(), 6);

    // The arrows and the cords have travelled with the blocks: every shaft
    // starts on its block's centre rounded to whole drawing units.
    const QPointF end2 = centreOf(scene.lnM2);
    const auto rounded = [](QPointF p) { return QPointF(std::nearbyint(p.x()), std::nearbyint(p.y())); };
    for (const scene::LineElement* shaft : {&scene.lnM1g, &scene.lnN1, &scene.lnF1, &scene.lnT1})
        QCOMPARE(QPointF(shaft->x1, shaft->y1), rounded(end1));
    for (const scene::LineElement* shaft : {&scene.lnM2g, &scene.lnN2, &scene.lnF2, &scene.lnT2})
        QCOMPARE(QPointF(shaft->x1, shaft->y1), rounded(end2));
    QCOMPARE(QPointF(scene.Line8.x2, scene.Line8.y2), end1);
    QCOMPARE(QPointF(scene.Line9.x2, scene.Line9.y2), end2);

    // Finished: the inputs stay locked and ignore the user.
    QCOMPARE(caption("lblStatus"), kMovingText);
    for (const char* name : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(!enabled(name), name);
    QTest::keyClick(massM2, Qt::Key_Left);
    QTest::mouseClick(massM2, Qt::LeftButton, {}, QPoint(2, massM2->height() / 2));
    QCOMPARE(massM2->value(), 10);

    // The picture shows both blocks where they now stand. Near block 1's new
    // place is the red angle symbol: what is red there in a picture of the
    // start does not count.
    hideForcesAndLabels(*window_);
    auto* picture = control<scene::PictureBox>(*window_, "Picture1");
    QVERIFY(picture);
    const QImage moved = rendered(*picture);
    VuvaVedIzo1 atStart;
    atStart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&atStart));
    hideForcesAndLabels(atStart);
    const QImage reference = rendered(*control(atStart, "Picture1"));
    for (const auto& [centre, colour] : {std::pair{end1, kRed}, std::pair{end2, kBlue}}) {
        const QPointF expected = pictureSpot(picture->size(), centre);
        const ColourPatch patch = blockPatch(moved, colour, expected, &reference);
        QVERIFY2(
            near(patch.centroid, expected, kPixel),
            qPrintable(
                QStringLiteral("block drawn at %1, expected at %2").arg(describe(patch.centroid), describe(expected))));
    }

    clickButton("Reset");
    verifyReady(home1, home2);
    // The check boxes keep their states, and the redrawn arrows stay hidden.
    QVERIFY(!control<QCheckBox>(*window_, "chkForces")->isChecked());
    QVERIFY(!scene.lnM1g.visible);
}

void TestRun::resetDuringTheMotionStopsIt()
{
    const scene::SceneModel& scene = window_->scene();
    const QLineF home1 = endsOf(scene.lnM1);
    const QLineF home2 = endsOf(scene.lnM2);
    control<QScrollBar>(*window_, "hscM2")->setValue(10);

    // Reset is pressed between two ticks, once block 1 has left home: right
    // after the window has handled the second tick.
    QSignalSpy ticks(timer_, &QTimer::timeout);
    bool movedWhenReset = false;
    connect(timer_, &QTimer::timeout, this, [&] {
        if (ticks.count() == 2) {
            movedWhenReset = endsOf(scene.lnM1) != home1;
            clickButton("Reset");
        }
    });
    clickButton("cmdStart");
    QVERIFY(timer_->isActive());

    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, kMotionPatienceMs);
    QVERIFY(movedWhenReset);
    QVERIFY(!timer_->isActive());
    QTest::qWait(3 * kTickPeriodMs);
    QCOMPARE(ticks.count(), 2);
    verifyReady(home1, home2);
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestRun)
#include "tst_run.moc"
