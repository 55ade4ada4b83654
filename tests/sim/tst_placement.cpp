// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Where the planes, blocks and cords stand: after start-up, and after an angle
// slider has turned a plane about the apex and carried its block and cord.
#include "sim_checks.h"

#include <QList>
#include <QTest>

namespace slantor::testing {

using scene::LineElement;
using sim::Caption;
using sim::Slider;

namespace {

/// A point of the scene, named as in the layout, and where it should be.
struct ExpectedPoint {
    QString point;
    QPointF at;
};
using ExpectedPoints = QList<ExpectedPoint>;

/// The named point of the scene: "<line> end 1", "<line> end 2" or
/// "block 1 centre" / "block 2 centre".
QPointF pointNamed(const FakeWindow& w, const QString& name)
{
    if (name == QStringLiteral("block 1 centre"))
        return blockCentre1(w);
    if (name == QStringLiteral("block 2 centre"))
        return blockCentre2(w);
    const QStringList parts = name.split(QLatin1Char(' '));
    const LineElement* line = w.scene.findLine(parts.front().toStdString());
    if (line == nullptr || parts.size() != 3)
        qFatal("no point called %s", qPrintable(name));
    return parts.back() == QStringLiteral("1") ? endOne(*line) : endTwo(*line);
}

/// Every coordinate of one side of the scene: its plane, block and cord, and
/// the block's centre.
QList<float> sideOf(const FakeWindow& w, int block)
{
    const sim::SceneState& s = w.simulation.state();
    const scene::SceneModel& m = w.scene;
    const LineElement& plane = block == 1 ? m.Line1 : m.Line2;
    const LineElement& blockLine = block == 1 ? m.lnM1 : m.lnM2;
    const LineElement& cord = block == 1 ? m.Line8 : m.Line9;
    QList<float> values;
    for (const LineElement* line : {&plane, &blockLine, &cord})
        values << line->x1 << line->y1 << line->x2 << line->y2;
    if (block == 1)
        values << s.xM1 << s.yM1;
    else
        values << s.xM2 << s.yM2;
    return values;
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void sceneAfterStartUp();
    void angleHeldInSinglePrecision_data();
    void angleHeldInSinglePrecision();
    void turningPlanes_data();
    void turningPlanes();
    void otherSideStaysPut_data();
    void otherSideStaysPut();
    void turningBackRestoresBlock_data();
    void turningBackRestoresBlock();
};

// Guards start-up: the planes keep their design layout, the apex and plane
// lengths are read from it, and the cords are joined to the blocks' home centres.
void TestPlacement::sceneAfterStartUp()
{
    FakeWindow w;
    w.start();
    const sim::SceneState& s = w.simulation.state();
    const scene::SceneModel& m = w.scene;

    SLANTOR_COMPARE_POINT("apex", QPointF(s.xApex, s.yApex), QPointF(174.55, 139.71), kHundredth);
    SLANTOR_COMPARE_NEAR("length of plane 1", s.lenPlane1, 172.05, kHundredth);
    SLANTOR_COMPARE_NEAR("length of plane 2", s.lenPlane2, 175.01, kHundredth);
    SLANTOR_COMPARE_POINT("Line1 far end", endTwo(m.Line1), QPointF(52.19, 260.66), kHundredth);
    SLANTOR_COMPARE_POINT("Line2 far end", endTwo(m.Line2), QPointF(296.92, 264.83), kHundredth);
    SLANTOR_COMPARE_POINT("block 1 centre", blockCentre1(w), QPointF(100.77, 190.80), kHundredth);
    SLANTOR_COMPARE_POINT("block 2 centre", blockCentre2(w), QPointF(250.13, 194.97), kHundredth);
    SLANTOR_COMPARE_SAME_POINT("Line8 block end", endTwo(m.Line8), blockCentre1(w));
    SLANTOR_COMPARE_SAME_POINT("Line9 block end", endTwo(m.Line9), blockCentre2(w));
    SLANTOR_COMPARE_POINT("Line8 pulley end", endOne(m.Line8), QPointF(165.55, 129.29), kHundredth);
    SLANTOR_COMPARE_POINT("Line9 pulley end", endOne(m.Line9), QPointF(185.35, 129.29), kHundredth);

    // The sliders' 45 degrees, built from single-precision pi.
    QCOMPARE_EQ(s.alpha, 0.78539819f);
    QCOMPARE_EQ(s.beta, -0.78539819f);
    QCOMPARE(shown(w, Caption::lblAlpha), QStringLiteral("45"));
    QCOMPARE(shown(w, Caption::lblBeta), QStringLiteral("45"));
    QCOMPARE(shown(w, Caption::lblM1), QStringLiteral("5"));
    QCOMPARE(shown(w, Caption::lblM2), QStringLiteral("5"));
}

void TestPlacement::angleHeldInSinglePrecision_data()
{
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<float>("radians");
    QTest::addColumn<Caption>("valueBox");

    QTest::newRow("plane 1 at 30 degrees") << Slider::hscAlpha << 30 << 0.52359879f << Caption::lblAlpha;
    QTest::newRow("plane 2 at 30 degrees, held negated") << Slider::hscBeta << 30 << -0.52359879f << Caption::lblBeta;
}

// Guards the degree-to-radian conversion of a turned plane: single-precision
// pi, the result rounded to single precision, plane 2 negated; the box shows
// the slider's degrees.
void TestPlacement::angleHeldInSinglePrecision()
{
    QFETCH(Slider, slider);
    QFETCH(int, degrees);
    QFETCH(float, radians);
    QFETCH(Caption, valueBox);

    FakeWindow w;
    w.start();
    w.moveSlider(slider, degrees);

    const sim::SceneState& s = w.simulation.state();
    QCOMPARE_EQ(slider == Slider::hscAlpha ? s.alpha : s.beta, radians);
    QCOMPARE(shown(w, valueBox), QString::number(degrees));
}

void TestPlacement::turningPlanes_data()
{
    QTest::addColumn<QList<int>>("alphaMoves");
    QTest::addColumn<QList<int>>("betaMoves");
    QTest::addColumn<ExpectedPoints>("expected");

    // clang-format off
    QTest::newRow("plane 1 turned to 30 degrees") << QList<int>{30} << QList<int>{}
        << ExpectedPoints{{"Line1 end 2", {88.53, 288.71}},
                          {"lnM1 end 1", {123.54, 197.45}},
                          {"lnM1 end 2", {110.60, 219.83}},
                          {"block 1 centre", {117.07, 208.64}},
                          {"Line8 end 1", {162.14, 130.45}}};
    QTest::newRow("plane 2 turned to 30 degrees") << QList<int>{} << QList<int>{30}
        << ExpectedPoints{{"Line2 end 2", {262.05, 291.27}},
                          {"lnM2 end 1", {228.08, 200.31}},
                          {"lnM2 end 2", {240.95, 222.91}},
                          {"block 2 centre", {234.52, 211.61}},
                          {"Line9 end 1", {187.86, 130.45}}};
    QTest::newRow("plane 1 back at 45 after 30, off its design end") << QList<int>{30, 45} << QList<int>{}
        << ExpectedPoints{{"Line1 end 2", {52.89, 261.37}},
                          {"lnM1 end 1", {110.33, 182.28}},
                          {"lnM1 end 2", {92.04, 200.55}},
                          {"block 1 centre", {101.19, 191.42}},
                          {"Line8 end 1", {164.50, 127.38}}};
    QTest::newRow("plane 1 hanging straight down") << QList<int>{0} << QList<int>{}
        << ExpectedPoints{{"Line1 end 2", {174.55, 311.76}},
                          {"block 1 centre", {159.24, 228.15}},
                          {"Line8 end 1", {160.15, 137.88}}};
    QTest::newRow("both planes hanging straight down") << QList<int>{0} << QList<int>{0}
        << ExpectedPoints{{"Line1 end 2", {174.55, 311.76}},
                          {"Line2 end 2", {174.55, 314.72}},
                          {"block 1 centre", {159.24, 228.15}},
                          {"block 2 centre", {190.54, 231.96}}};
    QTest::newRow("plane 1 horizontal") << QList<int>{90} << QList<int>{}
        << ExpectedPoints{{"Line1 end 2", {2.50, 139.71}},
                          {"block 1 centre", {86.11, 124.40}},
                          {"Line8 end 1", {175.00, 123.03}}};
    QTest::newRow("plane 2 horizontal, at the drawing's right edge") << QList<int>{} << QList<int>{90}
        << ExpectedPoints{{"Line2 end 2", {349.56, 139.71}}};
    // clang-format on
}

// Guards the turn of a plane about the apex: its far end, its block's ends and
// centre, and the cord from the pulley's rim to the block's centre.
void TestPlacement::turningPlanes()
{
    QFETCH(QList<int>, alphaMoves);
    QFETCH(QList<int>, betaMoves);
    QFETCH(ExpectedPoints, expected);

    FakeWindow w;
    w.start();
    for (int degrees : alphaMoves)
        w.moveSlider(Slider::hscAlpha, degrees);
    for (int degrees : betaMoves)
        w.moveSlider(Slider::hscBeta, degrees);

    for (const ExpectedPoint& e : expected)
        SLANTOR_COMPARE_POINT(e.point, pointNamed(w, e.point), e.at, kHundredth);

    // The centre is the midpoint of the block as written, and the cord ends on it.
    SLANTOR_COMPARE_POINT("block 1 centre", blockCentre1(w), midpoint(w.scene.lnM1), kSingleRounding);
    SLANTOR_COMPARE_POINT("block 2 centre", blockCentre2(w), midpoint(w.scene.lnM2), kSingleRounding);
    SLANTOR_COMPARE_SAME_POINT("Line8 block end", endTwo(w.scene.Line8), blockCentre1(w));
    SLANTOR_COMPARE_SAME_POINT("Line9 block end", endTwo(w.scene.Line9), blockCentre2(w));
}

void TestPlacement::otherSideStaysPut_data()
{
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("untouchedBlock");

    QTest::newRow("plane 1 turned, plane 2's side stays") << Slider::hscAlpha << 2;
    QTest::newRow("plane 2 turned, plane 1's side stays") << Slider::hscBeta << 1;
}

// Guards that turning one plane moves nothing on the other side: its plane,
// block, cord and block centre keep every coordinate.
void TestPlacement::otherSideStaysPut()
{
    QFETCH(Slider, slider);
    QFETCH(int, untouchedBlock);

    FakeWindow w;
    w.start();
    const QList<float> before = sideOf(w, untouchedBlock);
    w.moveSlider(slider, 30);
    w.moveSlider(slider, 0);
    w.moveSlider(slider, 90);
    QCOMPARE(sideOf(w, untouchedBlock), before);
}

void TestPlacement::turningBackRestoresBlock_data()
{
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("block");

    QTest::newRow("plane 1 via 70 and 5 back to 30") << Slider::hscAlpha << 1;
    QTest::newRow("plane 2 via 70 and 5 back to 30") << Slider::hscBeta << 2;
}

// Guards that a block keeps its distances from the apex from turn to turn:
// once turned, coming back to an angle puts it where it stood at that angle.
void TestPlacement::turningBackRestoresBlock()
{
    QFETCH(Slider, slider);
    QFETCH(int, block);

    FakeWindow w;
    w.start();
    w.moveSlider(slider, 30);
    const QList<float> atThirty = sideOf(w, block);
    w.moveSlider(slider, 70);
    w.moveSlider(slider, 5);
    w.moveSlider(slider, 30);
    const QList<float> again = sideOf(w, block);

    QCOMPARE(again.size(), atThirty.size());
    for (qsizetype i = 0; i < again.size(); ++i)
        SLANTOR_COMPARE_NEAR(QStringLiteral("coordinate %1 of the side").arg(i), again[i], atThirty[i],
                             kSingleRounding);
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestPlacement)
#include "tst_placement.moc"
