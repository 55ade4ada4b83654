// What a screen reader says, built without a window: numbers with their units
// in words, and the picture told in sentences that follow the simulation.
#include "a11y/spoken_text.h"
#include "sim_checks.h"

#include <QTest>

Q_DECLARE_METATYPE(slantor::a11y::Unit)
Q_DECLARE_METATYPE(slantor::a11y::Motion)

namespace slantor::testing {

using a11y::Motion;
using a11y::Unit;
using sim::CheckBox;

namespace {

QString describe(const FakeWindow& w, Motion motion, const sim::NumberFormat& format = sim::NumberFormat())
{
    return QString::fromStdString(a11y::describePicture(w.simulation.state(), w.scene, motion, format));
}

/// One block's forces as the description must give them, in the numbers its
/// boxes show: the words and the boxes may not disagree.
QStringList forcesAsShown(const FakeWindow& w, int block)
{
    const bool first = block == 1;
    return {
        QStringLiteral("weight %1 newtons").arg(shown(first ? w.scene.lblW1 : w.scene.lblW2)),
        QStringLiteral("normal force %1 newtons").arg(shown(w, first ? sim::Caption::lblN1 : sim::Caption::lblN2)),
        QStringLiteral("along-plane force %1 newtons").arg(shown(first ? w.scene.lblF1 : w.scene.lblF2)),
        QStringLiteral("tension %1 newtons").arg(shown(w, first ? sim::Caption::lblRedT : sim::Caption::lblBlueT)),
    };
}

} // namespace

class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    void numberWithUnit_data();
    void numberWithUnit();
    void valueBoxName_data();
    void valueBoxName();
    void pictureDescription_data();
    void pictureDescription();
    void wholeDescriptionAtStartUp();
    void descriptionFollowsTheLocale();
    void rememberedDescriptionFollowsEveryChange_data();
    void rememberedDescriptionFollowsEveryChange();
};

void TestSpoken::numberWithUnit_data()
{
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("a mass") << "5" << Unit::Kilograms << "5 kilograms";
    QTest::addRow("one kilogram takes the singular") << "1" << Unit::Kilograms << "1 kilogram";
    QTest::addRow("no mass is plural") << "0" << Unit::Kilograms << "0 kilograms";
    QTest::addRow("ten kilograms") << "10" << Unit::Kilograms << "10 kilograms";
    QTest::addRow("an angle") << "45" << Unit::Degrees << "45 degrees";
    QTest::addRow("one degree") << "1" << Unit::Degrees << "1 degree";
    QTest::addRow("an acceleration") << "2.31" << Unit::MetresPerSecondSquared << "2.31 metres per second squared";
    QTest::addRow("a negative acceleration")
        << "-2.31" << Unit::MetresPerSecondSquared << "-2.31 metres per second squared";
    QTest::addRow("a force") << "34.68" << Unit::Newtons << "34.68 newtons";
    QTest::addRow("a force of one newton with decimals is plural") << "1.00" << Unit::Newtons << "1.00 newtons";
    QTest::addRow("a force with a decimal comma") << "34,68" << Unit::Newtons << "34,68 newtons";
    QTest::addRow("an empty box stays silent") << "" << Unit::MetresPerSecondSquared << "";
    QTest::addRow("a text without a unit")
        << "Press Reset to continue..." << Unit::None << "Press Reset to continue...";
}

void TestSpoken::numberWithUnit()
{
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(a11y::withUnit(shownNumber.toStdString(), unit)), spoken);
}

void TestSpoken::valueBoxName_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("name");

    QTest::addRow("a tension") << "Tension on M1"
                               << "34.68" << Unit::Newtons << "Tension on M1: 34.68 newtons";
    QTest::addRow("an angle") << "Angle of plane 2"
                              << "0" << Unit::Degrees << "Angle of plane 2: 0 degrees";
    QTest::addRow("the acceleration before Start") << "Acceleration"
                                                   << "" << Unit::MetresPerSecondSquared << "Acceleration";
}

void TestSpoken::valueBoxName()
{
    QFETCH(QString, what);
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(a11y::valueName(what.toStdString(), shownNumber.toStdString(), unit)), name);
}

void TestSpoken::pictureDescription_data()
{
    addInputColumns();
    QTest::addColumn<bool>("start");
    QTest::addColumn<Motion>("motion");
    QTest::addColumn<bool>("hideForces");
    QTest::addColumn<bool>("hideLabels");
    /// Sentences the description must contain, each whole.
    QTest::addColumn<QStringList>("sentences");

    const QString atRest = QStringLiteral("The blocks are at rest.");
    const QString block45 = QStringLiteral(
        "weight 49.05 newtons down, normal force 34.68 newtons away from the plane, along-plane force 34.68 "
        "newtons down the slope, tension 34.68 newtons up the slope towards the pulley.");
    const QString drawn = QStringLiteral("Each force is drawn as an arrow from its block's centre, named at its tip.");

    QTest::addRow("start-up inputs")
        << 5 << 5 << 45 << 45 << false << Motion::AtRest << false << false
        << QStringList{atRest, "Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: " + block45,
                       "Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: " + block45, drawn};
    QTest::addRow("block 1 without mass: its forces and the tension are zero and have no direction")
        << 0 << 5 << 45 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 0 kilograms, on plane 1 at 45 degrees from the vertical: weight 0.00 newtons, "
                       "normal force 0.00 newtons, along-plane force 0.00 newtons, tension 0.00 newtons.",
                       "Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: weight 49.05 newtons "
                       "down, normal force 34.68 newtons away from the plane, along-plane force 34.68 newtons "
                       "down the slope, tension 0.00 newtons."};
    QTest::addRow("both planes vertical, 10 kg each: no normal force")
        << 10 << 10 << 0 << 0 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 10 kilograms, on plane 1, which is vertical: weight 98.10 newtons down, normal "
                       "force 0.00 newtons, along-plane force 98.10 newtons down the slope, tension 98.10 newtons "
                       "up the slope towards the pulley.",
                       "Block 2, 10 kilograms, on plane 2, which is vertical:"};
    QTest::addRow("plane 1 horizontal: no force along it")
        << 5 << 5 << 90 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 5 kilograms, on plane 1, which is horizontal: weight 49.05 newtons down, normal "
                       "force 49.05 newtons away from the plane, along-plane force 0.00 newtons, tension 17.34 "
                       "newtons up the slope towards the pulley."};
    QTest::addRow("one kilogram at one degree")
        << 1 << 5 << 1 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 1 kilogram, on plane 1 at 1 degree from the vertical:"};
    QTest::addRow("block 2 heavier, moving: block 1 slides up")
        << 5 << 10 << 45 << 45 << true << Motion::Moving << false << false
        << QStringList{"Block 1 slides up plane 1 and block 2 down plane 2, accelerating at 2.31 metres per "
                       "second squared. Block 1, 5 kilograms,"};
    QTest::addRow("block 1 heavier, negative acceleration: block 1 slides down")
        << 10 << 5 << 45 << 45 << true << Motion::Moving << false << false
        << QStringList{"Block 1 slides down plane 1 and block 2 up plane 2, accelerating at 2.31 metres per "
                       "second squared."};
    QTest::addRow("after the motion") << 5 << 10 << 45 << 45 << true << Motion::Stopped << false << false
                                      << QStringList{
                                             "The motion has ended: block 1 slid up plane 1 and block 2 down plane 2."};
    QTest::addRow("forces hidden") << 5 << 5 << 45 << 45 << false << Motion::AtRest << true << false
                                   << QStringList{"The force arrows are hidden; only their names are shown."};
    QTest::addRow("labels hidden")
        << 5 << 5 << 45 << 45 << false << Motion::AtRest << false << true
        << QStringList{"Each force is drawn as an arrow from its block's centre; the names at the tips are hidden."};
    QTest::addRow("forces and labels hidden") << 5 << 5 << 45 << 45 << false << Motion::AtRest << true << true
                                              << QStringList{"The force arrows and their names are hidden."};
    QTest::addRow("masses 7 and 3 kg, planes at 30 and 60 degrees")
        << 7 << 3 << 30 << 60 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 7 kilograms, on plane 1 at 30 degrees from the vertical: weight 68.67 newtons "
                       "down, normal force 34.34 newtons away from the plane, along-plane force 59.47 newtons "
                       "down the slope, tension 28.14 newtons up the slope towards the pulley.",
                       "Block 2, 3 kilograms, on plane 2 at 60 degrees from the vertical: weight 29.43 newtons "
                       "down, normal force 25.49 newtons away from the plane, along-plane force 14.71 newtons "
                       "down the slope, tension 28.14 newtons up the slope towards the pulley."};
}

void TestSpoken::pictureDescription()
{
    QFETCH(bool, start);
    QFETCH(Motion, motion);
    QFETCH(bool, hideForces);
    QFETCH(bool, hideLabels);
    QFETCH(QStringList, sentences);

    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    if (start)
        w.simulation.cmdStart_Click();
    if (hideForces)
        w.clickCheckBox(CheckBox::chkForces);
    if (hideLabels)
        w.clickCheckBox(CheckBox::chkLabels);

    const QString words = describe(w, motion);
    for (const QString& sentence : sentences)
        QVERIFY2(words.contains(sentence), qPrintable(QStringLiteral("missing \"%1\" in \"%2\"").arg(sentence, words)));
    for (int block : {1, 2}) {
        for (const QString& force : forcesAsShown(w, block))
            QVERIFY2(words.contains(force), qPrintable(QStringLiteral("missing \"%1\" in \"%2\"").arg(force, words)));
    }
}

void TestSpoken::wholeDescriptionAtStartUp()
{
    FakeWindow w;
    w.start();
    const QString block = QStringLiteral(
        "weight 49.05 newtons down, normal force 34.68 newtons away from the plane, along-plane force 34.68 "
        "newtons down the slope, tension 34.68 newtons up the slope towards the pulley.");
    QCOMPARE(describe(w, Motion::AtRest),
             "The blocks are at rest. Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: " + block +
                 " Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: " + block +
                 " Each force is drawn as an arrow from its block's centre, named at its tip.");
}

void TestSpoken::descriptionFollowsTheLocale()
{
    FakeWindow w{sim::NumberFormat(",")};
    w.start();
    w.moveSlider(sim::Slider::hscM2, 10);
    w.simulation.cmdStart_Click();

    const QString words = describe(w, Motion::Moving, sim::NumberFormat(","));
    QVERIFY2(words.contains(QLatin1String("accelerating at 2,31 metres per second squared")), qPrintable(words));
    QVERIFY2(words.contains(QLatin1String("Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: weight "
                                          "49,05 newtons down, normal force 34,68 newtons")),
             qPrintable(words));
    QVERIFY2(!words.contains(QLatin1String("34.68")), qPrintable(words));
}

void TestSpoken::rememberedDescriptionFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"mass M1", "mass M2", "angle of plane 1", "angle of plane 2", "Show Forces",
                               "Show Labels", "Start", "motion ends"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestSpoken::rememberedDescriptionFollowsEveryChange()
{
    QFETCH(QString, change);

    FakeWindow w;
    w.start();
    w.moveSlider(sim::Slider::hscM2, 8);
    a11y::PictureDescriber describer{sim::NumberFormat()};
    Motion motion = Motion::AtRest;
    const std::string before = describer.describe(w.simulation.state(), w.scene, motion);
    QCOMPARE(QString::fromStdString(before), describe(w, motion));

    if (change == QLatin1String("mass M1"))
        w.moveSlider(sim::Slider::hscM1, 6);
    else if (change == QLatin1String("mass M2"))
        w.moveSlider(sim::Slider::hscM2, 9);
    else if (change == QLatin1String("angle of plane 1"))
        w.moveSlider(sim::Slider::hscAlpha, 44);
    else if (change == QLatin1String("angle of plane 2"))
        w.moveSlider(sim::Slider::hscBeta, 46);
    else if (change == QLatin1String("Show Forces"))
        w.clickCheckBox(CheckBox::chkForces);
    else if (change == QLatin1String("Show Labels"))
        w.clickCheckBox(CheckBox::chkLabels);
    else if (change == QLatin1String("Start")) {
        w.simulation.cmdStart_Click();
        motion = Motion::Moving;
    } else {
        motion = Motion::Stopped;
    }

    const std::string after = describer.describe(w.simulation.state(), w.scene, motion);
    QCOMPARE(QString::fromStdString(after), describe(w, motion));
    QVERIFY2(after != before, "the change must show in the words");
}

} // namespace slantor::testing

QTEST_GUILESS_MAIN(slantor::testing::TestSpoken)
#include "tst_spoken.moc"
