// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The force diagrams: the eight values shown, the eight arrows drawn from the
// block centres at their scales, the name labels at the tips, and the two
// check boxes that show or hide arrows and names.
#include "sim_checks.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace slantor::testing {

using scene::LabelElement;
using scene::LineElement;
using sim::Caption;
using sim::CheckBox;
using sim::Slider;

namespace {

/// A tip is rounded to whole drawing units (0.5 each way) and the expected
/// force is stated to two decimals [drawing units].
constexpr double kRoundedTip = 0.5 + kHundredth + kSingleRounding;
/// A rounded tail lies within half a drawing unit of the block's centre.
constexpr double kRoundedTail = 0.5;
/// A name label placed from a tip, in single precision [drawing units].
constexpr double kLabelPlacement = 0.001;

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

/// The 24 lines of the eight force arrows.
// clang-format off
const QStringList kForceLines = sorted({
    "lnM1g", "lnAux1M1g", "lnAux2M1g", "lnN1", "lnAux1N1", "lnAux2N1",
    "lnF1", "lnAux1F1", "lnAux2F1", "lnT1", "lnAux1T1", "lnAux2T1",
    "lnM2g", "lnAux1M2g", "lnAux2M2g", "lnN2", "lnAux1N2", "lnAux2N2",
    "lnF2", "lnAux1F2", "lnAux2F2", "lnT2", "lnAux1T2", "lnAux2T2",
});

/// The eight names at the arrow tips.
const QStringList kNameLabels = sorted({
    "lblPictM1g", "lblPictN1", "lblPictF1", "lblPictT1",
    "lblPictM2g", "lblPictN2", "lblPictF2", "lblPictT2",
});
// clang-format on

QString nameOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

/// The names of the lines that are shown, or hidden, in alphabetical order.
QStringList linesShown(const scene::SceneModel& scene, bool visible)
{
    QStringList names;
    for (const scene::ElementRef& element : scene.paintingOrder()) {
        if (const auto* line = std::get_if<const LineElement*>(&element); line && (*line)->visible == visible)
            names << nameOf((*line)->name);
    }
    return sorted(names);
}

/// The names of the labels that are shown, or hidden, in alphabetical order.
QStringList labelsShown(const scene::SceneModel& scene, bool visible)
{
    QStringList names;
    for (const scene::ElementRef& element : scene.paintingOrder()) {
        if (const auto* label = std::get_if<const LabelElement*>(&element); label && (*label)->visible == visible)
            names << nameOf((*label)->name);
    }
    return sorted(names);
}

} // namespace

class TestForces : public QObject {
    Q_OBJECT

private slots:
    void valuesShown_data();
    void valuesShown();
    void tensionBoxesAgreeAfterEveryInput();
    void arrowsFromBlockCentres_data();
    void arrowsFromBlockCentres();
    void nameLabelsAtTips_data();
    void nameLabelsAtTips();
    void noMassOnEitherBlock_data();
    void noMassOnEitherBlock();
    void showForcesHidesOnlyArrows();
    void showLabelsHidesOnlyNames();
};

void TestForces::valuesShown_data()
{
    addInputColumns();
    QTest::addColumn<QString>("W1");
    QTest::addColumn<QString>("F1");
    QTest::addColumn<QString>("N1");
    QTest::addColumn<QString>("W2");
    QTest::addColumn<QString>("F2");
    QTest::addColumn<QString>("N2");
    QTest::addColumn<QString>("T");

    // clang-format off
    QTest::newRow("start-up, 5 kg each at 45 degrees")
        << 5 << 5 << 45 << 45 << "49.05" << "34.68" << "34.68" << "49.05" << "34.68" << "34.68" << "34.68";
    QTest::newRow("2 and 8 kg at 45 degrees")
        << 2 << 8 << 45 << 45 << "19.62" << "13.87" << "13.87" << "78.48" << "55.49" << "55.49" << "22.20";
    QTest::newRow("7 and 3 kg on planes at 30 and 60 degrees")
        << 7 << 3 << 30 << 60 << "68.67" << "59.47" << "34.34" << "29.43" << "14.71" << "25.49" << "28.14";
    QTest::newRow("1 kg each at 60 degrees, cosine just below a half")
        << 1 << 1 << 60 << 60 << "9.81" << "4.90" << "8.50" << "9.81" << "4.90" << "8.50" << "4.90";
    QTest::newRow("10 kg each on vertical planes, normal forces zero, N2 negated zero")
        << 10 << 10 << 0 << 0 << "98.10" << "98.10" << "0.00" << "98.10" << "98.10" << "0.00" << "98.10";
    QTest::newRow("no mass on block 1")
        << 0 << 5 << 45 << 45 << "0.00" << "0.00" << "0.00" << "49.05" << "34.68" << "34.68" << "0.00";
    QTest::newRow("plane 1 horizontal, tiny negative F1")
        << 5 << 5 << 90 << 45 << "49.05" << "0.00" << "49.05" << "49.05" << "34.68" << "34.68" << "17.34";
    QTest::newRow("both planes horizontal, tiny negative F1, F2 and T")
        << 5 << 5 << 90 << 90 << "49.05" << "0.00" << "49.05" << "49.05" << "0.00" << "49.05" << "0.00";
    QTest::newRow("no mass on either block")
        << 0 << 0 << 45 << 45 << "0.00" << "0.00" << "0.00" << "0.00" << "0.00" << "0.00" << "0.00";
    // clang-format on
}

// Guards the value of every box for a set of inputs, including the values
// that round to zero (never "-0.00") and both masses zero (tension 0).
void TestForces::valuesShown()
{
    QFETCH(QString, W1);
    QFETCH(QString, F1);
    QFETCH(QString, N1);
    QFETCH(QString, W2);
    QFETCH(QString, F2);
    QFETCH(QString, N2);
    QFETCH(QString, T);

    FakeWindow w;
    w.start();
    setInputsFromRow(w);

    QCOMPARE(shown(w.scene.lblW1), W1);
    QCOMPARE(shown(w.scene.lblF1), F1);
    QCOMPARE(shown(w, Caption::lblN1), N1);
    QCOMPARE(shown(w.scene.lblW2), W2);
    QCOMPARE(shown(w.scene.lblF2), F2);
    QCOMPARE(shown(w, Caption::lblN2), N2);
    QCOMPARE(shown(w, Caption::lblRedT), T);
    QCOMPARE(shown(w, Caption::lblBlueT), T);
}

// Guards that the two tension boxes show the same number whichever block's
// diagram was drawn last, across masses and angles on both sides.
void TestForces::tensionBoxesAgreeAfterEveryInput()
{
    FakeWindow w;
    w.start();
    // clang-format off
    const QList<std::pair<Slider, int>> moves{
        {Slider::hscM1, 7}, {Slider::hscM2, 2}, {Slider::hscAlpha, 20}, {Slider::hscBeta, 70},
        {Slider::hscM2, 9}, {Slider::hscM1, 1}, {Slider::hscBeta, 5}, {Slider::hscAlpha, 85},
        {Slider::hscM1, 0}, {Slider::hscM2, 10}, {Slider::hscM1, 10}, {Slider::hscM2, 0},
        {Slider::hscAlpha, 0}, {Slider::hscBeta, 90}, {Slider::hscM2, 3},
    };
    // clang-format on
    for (const auto& [slider, value] : moves) {
        w.moveSlider(slider, value);
        QCOMPARE(shown(w, Caption::lblRedT), shown(w, Caption::lblBlueT));
    }
}

void TestForces::arrowsFromBlockCentres_data()
{
    addInputColumns();
    // Magnitudes in newtons; the arrows are drawn at 1 drawing unit per newton.
    QTest::addColumn<double>("N1");
    QTest::addColumn<double>("F1");
    QTest::addColumn<double>("N2");
    QTest::addColumn<double>("F2");
    QTest::addColumn<double>("T");

    // clang-format off
    QTest::newRow("start-up, 5 kg each at 45 degrees")
        << 5 << 5 << 45 << 45 << 34.68 << 34.68 << 34.68 << 34.68 << 34.68;
    QTest::newRow("7 and 3 kg on planes at 30 and 60 degrees")
        << 7 << 3 << 30 << 60 << 34.34 << 59.47 << 25.49 << 14.71 << 28.14;
    QTest::newRow("10 kg each on vertical planes")
        << 10 << 10 << 0 << 0 << 0.0 << 98.10 << 0.0 << 98.10 << 98.10;
    QTest::newRow("no mass on block 1")
        << 0 << 5 << 45 << 45 << 0.0 << 0.0 << 34.68 << 34.68 << 0.0;
    QTest::newRow("plane 1 horizontal")
        << 5 << 5 << 90 << 45 << 49.05 << 0.0 << 34.68 << 34.68 << 17.34;
    // clang-format on
}

// Guards where each arrow runs: from the block's rounded centre, in the
// force's direction, 10 units per kilogram for the weight and 1 unit per
// newton for the others; a zero force collapses all three lines on the centre.
void TestForces::arrowsFromBlockCentres()
{
    QFETCH(int, massM1);
    QFETCH(int, massM2);
    QFETCH(int, alphaDegrees);
    QFETCH(int, betaDegrees);
    QFETCH(double, N1);
    QFETCH(double, F1);
    QFETCH(double, N2);
    QFETCH(double, F2);
    QFETCH(double, T);

    FakeWindow w;
    w.start();
    setInputs(w, massM1, massM2, alphaDegrees, betaDegrees);
    const scene::SceneModel& s = w.scene;

    const double a = radiansOf(alphaDegrees);
    const double b = radiansOf(betaDegrees);
    struct Expected {
        const char* shaft;
        const char* firstBarb;
        const char* secondBarb;
        QPointF centre;
        QPointF direction; ///< unit vector, y downwards
        double length;     ///< [drawing units]
    };
    const QPointF centre1 = blockCentre1(w);
    const QPointF centre2 = blockCentre2(w);
    const Expected arrows[]{
        // Block 1: normal force up and to the left, along-plane force down the
        // slope to the left, tension up the slope towards the pulley.
        {"lnN1", "lnAux1N1", "lnAux2N1", centre1, {-std::cos(a), -std::sin(a)}, N1},
        {"lnF1", "lnAux1F1", "lnAux2F1", centre1, {-std::sin(a), std::cos(a)}, F1},
        {"lnT1", "lnAux1T1", "lnAux2T1", centre1, {std::sin(a), -std::cos(a)}, T},
        // Block 2 is the mirror image.
        {"lnN2", "lnAux1N2", "lnAux2N2", centre2, {std::cos(b), -std::sin(b)}, N2},
        {"lnF2", "lnAux1F2", "lnAux2F2", centre2, {std::sin(b), std::cos(b)}, F2},
        {"lnT2", "lnAux1T2", "lnAux2T2", centre2, {-std::sin(b), -std::cos(b)}, T},
        // The weights hang straight down at 10 units per kilogram.
        {"lnM1g", "lnAux1M1g", "lnAux2M1g", centre1, {0.0, 1.0}, 10.0 * massM1},
        {"lnM2g", "lnAux1M2g", "lnAux2M2g", centre2, {0.0, 1.0}, 10.0 * massM2},
    };

    for (const Expected& arrow : arrows) {
        const LineElement& shaft = *s.findLine(arrow.shaft);
        SLANTOR_COMPARE_POINT(QStringLiteral("%1 tail").arg(arrow.shaft), endOne(shaft), arrow.centre, kRoundedTail);
        SLANTOR_COMPARE_POINT(QStringLiteral("%1 tip").arg(arrow.shaft), endTwo(shaft),
                              arrow.centre + arrow.length * arrow.direction, kRoundedTip);
        // The shaft carries the head: both barbs start at the tip.
        const LineElement& firstBarb = *s.findLine(arrow.firstBarb);
        const LineElement& secondBarb = *s.findLine(arrow.secondBarb);
        SLANTOR_COMPARE_SAME_POINT(arrow.firstBarb, endOne(firstBarb), endTwo(shaft));
        SLANTOR_COMPARE_SAME_POINT(arrow.secondBarb, endOne(secondBarb), endTwo(shaft));
        if (arrow.length == 0.0) {
            SLANTOR_COMPARE_SAME_POINT(QStringLiteral("%1 tip").arg(arrow.shaft), endTwo(shaft), endOne(shaft));
            SLANTOR_COMPARE_SAME_POINT(arrow.firstBarb, endTwo(firstBarb), endOne(shaft));
            SLANTOR_COMPARE_SAME_POINT(arrow.secondBarb, endTwo(secondBarb), endOne(shaft));
        }
    }

    // Tail and tip of a weight are rounded alike, so its length is exact.
    QCOMPARE_EQ(s.lnM1g.x2, s.lnM1g.x1);
    QCOMPARE_EQ(s.lnM1g.y2 - s.lnM1g.y1, 10.0f * massM1);
    QCOMPARE_EQ(s.lnM2g.x2, s.lnM2g.x1);
    QCOMPARE_EQ(s.lnM2g.y2 - s.lnM2g.y1, 10.0f * massM2);
}

void TestForces::nameLabelsAtTips_data()
{
    addInputColumns();

    QTest::newRow("start-up, 5 kg each at 45 degrees") << 5 << 5 << 45 << 45;
    QTest::newRow("7 and 3 kg on planes at 30 and 60 degrees") << 7 << 3 << 30 << 60;
    QTest::newRow("10 kg each on vertical planes") << 10 << 10 << 0 << 0;
}

// Guards the name labels: each weight's name hangs centred just below its tip;
// block 1's other names end at the tip with their lower right corner, block
// 2's start there with their lower left corner.
void TestForces::nameLabelsAtTips()
{
    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    const scene::SceneModel& s = w.scene;

    for (const auto& [label, shaft] : {std::pair{&s.lblPictM1g, &s.lnM1g}, std::pair{&s.lblPictM2g, &s.lnM2g}}) {
        const QPointF topCentre(label->left + label->width / 2, label->top);
        SLANTOR_COMPARE_POINT(nameOf(label->name) + QStringLiteral(" top centre"), topCentre, endTwo(*shaft),
                              kLabelPlacement);
    }
    for (const auto& [label, shaft] :
         {std::pair{&s.lblPictN1, &s.lnN1}, std::pair{&s.lblPictF1, &s.lnF1}, std::pair{&s.lblPictT1, &s.lnT1}}) {
        const QPointF lowerRight(label->left + label->width, label->top + label->height);
        SLANTOR_COMPARE_POINT(nameOf(label->name) + QStringLiteral(" lower right"), lowerRight, endTwo(*shaft),
                              kLabelPlacement);
    }
    for (const auto& [label, shaft] :
         {std::pair{&s.lblPictN2, &s.lnN2}, std::pair{&s.lblPictF2, &s.lnF2}, std::pair{&s.lblPictT2, &s.lnT2}}) {
        const QPointF lowerLeft(label->left, label->top + label->height);
        SLANTOR_COMPARE_POINT(nameOf(label->name) + QStringLiteral(" lower left"), lowerLeft, endTwo(*shaft),
                              kLabelPlacement);
    }
}

void TestForces::noMassOnEitherBlock_data()
{
    QTest::addColumn<Slider>("emptiedFirst");
    QTest::addColumn<Slider>("emptiedLast");

    QTest::newRow("block 2 emptied last, its diagram drawn first") << Slider::hscM1 << Slider::hscM2;
    QTest::newRow("block 1 emptied last, its diagram drawn first") << Slider::hscM2 << Slider::hscM1;
}

// Guards both masses at zero: the tension is 0, not 0/0, so both tension
// arrows have zero length and no coordinate or caption anywhere holds NaN or
// an infinity.
void TestForces::noMassOnEitherBlock()
{
    QFETCH(Slider, emptiedFirst);
    QFETCH(Slider, emptiedLast);

    FakeWindow w;
    w.start();
    w.moveSlider(emptiedFirst, 0);
    w.moveSlider(emptiedLast, 0);

    QCOMPARE_EQ(w.simulation.state().T, 0.0);
    QCOMPARE(shown(w, Caption::lblRedT), QStringLiteral("0.00"));
    QCOMPARE(shown(w, Caption::lblBlueT), QStringLiteral("0.00"));
    SLANTOR_COMPARE_SAME_POINT("lnT1 tip", endTwo(w.scene.lnT1), endOne(w.scene.lnT1));
    SLANTOR_COMPARE_SAME_POINT("lnT2 tip", endTwo(w.scene.lnT2), endOne(w.scene.lnT2));

    for (float value : allCoordinates(w.scene))
        QVERIFY2(std::isfinite(value), "a coordinate in the drawing is not finite");
    QStringList texts;
    for (const scene::ElementRef& element : w.scene.paintingOrder()) {
        if (const auto* label = std::get_if<const LabelElement*>(&element))
            texts << shown(**label);
    }
    for (const auto& [caption, text] : w.captions)
        texts << QString::fromStdString(text);
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(text));
    }
}

// Guards Show Forces: unchecking hides the 24 arrow lines and nothing else;
// hidden arrows still follow the inputs and reappear where the last redraw put them.
void TestForces::showForcesHidesOnlyArrows()
{
    FakeWindow w;
    w.start();
    const QString boxW1Before = shown(w.scene.lblW1);

    w.clickCheckBox(CheckBox::chkForces);
    QVERIFY2(w.log.empty(), "a click on Show Forces wrote a value box");
    QCOMPARE(shown(w.scene.lblW1), boxW1Before);
    QCOMPARE(linesShown(w.scene, false), kForceLines);
    QCOMPARE(labelsShown(w.scene, false), QStringList());

    // A redraw while hidden moves the arrows and names and fills the boxes,
    // and keeps the arrows hidden.
    const float nameTopBefore = w.scene.lblPictM1g.top;
    w.moveSlider(Slider::hscM1, 8);
    QCOMPARE(shown(w.scene.lblW1), QStringLiteral("78.48"));
    QCOMPARE_NE(w.scene.lblPictM1g.top, nameTopBefore);
    QCOMPARE_EQ(w.scene.lnM1g.y2 - w.scene.lnM1g.y1, 80.0f);
    QCOMPARE(linesShown(w.scene, false), kForceLines);

    const QList<float> placesWhileHidden = allCoordinates(w.scene);
    w.clickCheckBox(CheckBox::chkForces);
    QCOMPARE(linesShown(w.scene, false), QStringList());
    QCOMPARE(allCoordinates(w.scene), placesWhileHidden);
}

// Guards Show Labels: unchecking hides only the eight names at the arrow tips;
// every line and every other label, value boxes included, stays shown.
void TestForces::showLabelsHidesOnlyNames()
{
    FakeWindow w;
    w.start();
    const QList<float> placesBefore = allCoordinates(w.scene);

    w.clickCheckBox(CheckBox::chkLabels);
    QVERIFY2(w.log.empty(), "a click on Show Labels wrote a value box");
    QCOMPARE(allCoordinates(w.scene), placesBefore);
    QCOMPARE(labelsShown(w.scene, false), kNameLabels);
    QCOMPARE(linesShown(w.scene, false), QStringList());

    // A later redraw keeps them hidden.
    w.moveSlider(Slider::hscBeta, 60);
    QCOMPARE(labelsShown(w.scene, false), kNameLabels);

    w.clickCheckBox(CheckBox::chkLabels);
    QCOMPARE(labelsShown(w.scene, false), QStringList());
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestForces)
#include "tst_forces.moc"
