// What a screen reader says, built without a window: numbers with their units
// in words, and the picture told in sentences that follow the simulation.
#include "a11y/spoken_text.h"
#include "sim_checks.h"

#include <QTest>

#include <map>

// Checks the wording for screen readers against sentences and numbers written out by hand. Cases
// that depend on the simulation build a fresh FakeWindow, call start(), set sliders, check boxes
// or Start, and then pass the simulation's state, the scene or the shown readings to the a11y
// functions. The other cases call those functions directly with literal values. Each slot with a
// _data twin runs once per row of the table that the twin fills. The metatype declarations let
// these enumerations be table columns, and they have to stand outside any namespace.
Q_DECLARE_METATYPE(slantor::a11y::Unit)
Q_DECLARE_METATYPE(slantor::a11y::Motion)
Q_DECLARE_METATYPE(slantor::a11y::Drawing)
Q_DECLARE_METATYPE(slantor::sim::Slider)

namespace slantor::testing {

using a11y::Motion;
using a11y::Unit;
using sim::CheckBox;

namespace {

// The simulation's state is not asked whether the blocks move; the caller says so through motion.
// A test that builds its window with another decimal separator passes that same format here, so
// that all numbers in the text are written alike.
QString describe(const FakeWindow& w, Motion motion, const sim::NumberFormat& format = sim::NumberFormat())
{
    return QString::fromStdString(a11y::describePicture(w.simulation.state(), w.scene, motion, format));
}

/// One block's forces as the description must give them, in the numbers its
/// boxes show: the words and the boxes may not disagree.
QStringList forcesAsShown(const FakeWindow& w, int block)
{
    // Any block number other than 1 is taken as block 2.
    const bool first = block == 1;
    // The strings stop before the direction words, because a force of zero is described without
    // one. "weight 49.05 newtons" is thus found in "weight 49.05 newtons down", and "weight 0.00
    // newtons" in a sentence that gives no direction.
    return {
        QStringLiteral("weight %1 newtons").arg(shown(first ? w.scene.lblW1 : w.scene.lblW2)),
        QStringLiteral("normal force %1 newtons").arg(shown(w, first ? sim::Caption::lblN1 : sim::Caption::lblN2)),
        QStringLiteral("along-plane force %1 newtons").arg(shown(first ? w.scene.lblF1 : w.scene.lblF2)),
        QStringLiteral("tension %1 newtons").arg(shown(w, first ? sim::Caption::lblRedT : sim::Caption::lblBlueT)),
    };
}

/// The readings a slider's notice compares, as the fake window shows them.
a11y::Readings readings(const FakeWindow& w)
{
    // The fields are filled by position: tension, normal force on M1, normal force on M2. One
    // tension box is enough, since one cord tension acts on both blocks.
    return {w.caption(sim::Caption::lblRedT), w.caption(sim::Caption::lblN1), w.caption(sim::Caption::lblN2)};
}

/// The slider's value as the window reads it out, with its unit.
std::string spokenValue(const FakeWindow& w, sim::Slider slider)
{
    // The two mass sliders read in kilograms and the two angle sliders in degrees. The text goes
    // through withUnit, so a mass of 1 comes out as "1 kilogram".
    const bool mass = slider == sim::Slider::hscM1 || slider == sim::Slider::hscM2;
    return a11y::withUnit(std::to_string(w.sliderValue(slider)), mass ? Unit::Kilograms : Unit::Degrees);
}

} // namespace

// Qt Test calls a _data slot first and then its twin once for each row. wholeDescriptionAtStartUp
// and descriptionFollowsTheLocale have no table and run once. A new slot must be declared under
// private slots to be found and run.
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
    void unitAgreesWithTheNumber_data();
    void unitAgreesWithTheNumber();
    void sliderMoveTellsWhatChanged_data();
    void sliderMoveTellsWhatChanged();
    void startTellsTheAccelerationAndTheMotion_data();
    void startTellsTheAccelerationAndTheMotion();
    void startAtTheThreshold_data();
    void startAtTheThreshold();
    void resetTellsTheStartValues_data();
    void resetTellsTheStartValues();
    void checkBoxTellsWhatIsDrawn_data();
    void checkBoxTellsWhatIsDrawn();
    void descriptionSplitsIntoSentences_data();
    void descriptionSplitsIntoSentences();
    void translationPicksThePluralForm_data();
    void translationPicksThePluralForm();
    void placeholdersTakeTheirArguments_data();
    void placeholdersTakeTheirArguments();
};

// Singular or plural is decided by the text as shown, so these rows pair the same unit with
// different spellings of a number.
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
    // The minus sign is part of the shown text and is passed on unchanged.
    QTest::addRow("a negative acceleration")
        << "-2.31" << Unit::MetresPerSecondSquared << "-2.31 metres per second squared";
    QTest::addRow("a force") << "34.68" << Unit::Newtons << "34.68 newtons";
    // "1" takes the singular but "1.00" the plural, although both have the value one. Parsing the
    // text to a number before choosing the form would break this row.
    QTest::addRow("a force of one newton with decimals is plural") << "1.00" << Unit::Newtons << "1.00 newtons";
    QTest::addRow("a force with a decimal comma") << "34,68" << Unit::Newtons << "34,68 newtons";
    // With no number the unit is dropped too, so that a reader never hears a bare "metres per
    // second squared".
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
    // An empty box leaves the name alone, without the colon that otherwise joins name and value.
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

// addInputColumns() comes first, so each row begins with mass 1, mass 2, angle 1 and angle 2; the
// last row's 7, 3, 30, 60 shows the order. Forces follow from M·g, M·g·sin and M·g·cos of the
// angle from the vertical: 5 kg at 45 degrees gives 5 · 9.81 = 49.05 down and 49.05 · 0.7071 =
// 34.68 both across and along the plane.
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
    // The tension carries the product M1·M2, so one missing mass makes it zero for both blocks,
    // while block 2 keeps its own weight, normal and along-plane force. A zero force must not be
    // given a direction.
    QTest::addRow("block 1 without mass: its forces and the tension are zero and have no direction")
        << 0 << 5 << 45 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 0 kilograms, on plane 1 at 45 degrees from the vertical: weight 0.00 newtons, "
                       "normal force 0.00 newtons, along-plane force 0.00 newtons, tension 0.00 newtons.",
                       "Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: weight 49.05 newtons "
                       "down, normal force 34.68 newtons away from the plane, along-plane force 34.68 newtons "
                       "down the slope, tension 0.00 newtons."};
    // At 0 degrees the sine is 0 and the cosine 1, so the whole weight of 98.10 acts along the
    // plane. The tension is 100 · 9.81 · 2 / 20 = 98.10. Block 2's entry stops at the colon, as it
    // only checks the word for its plane.
    QTest::addRow("both planes vertical, 10 kg each: no normal force")
        << 10 << 10 << 0 << 0 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 10 kilograms, on plane 1, which is vertical: weight 98.10 newtons down, normal "
                       "force 0.00 newtons, along-plane force 98.10 newtons down the slope, tension 98.10 newtons "
                       "up the slope towards the pulley.",
                       "Block 2, 10 kilograms, on plane 2, which is vertical:"};
    // In floating point the cosine of 90 degrees need not come out as exactly zero, yet a force
    // that shows as 0.00 must get no direction. Only plane 2 adds to the tension: 25 · 9.81 ·
    // 0.7071 / 10 = 17.34.
    QTest::addRow("plane 1 horizontal: no force along it")
        << 5 << 5 << 90 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 5 kilograms, on plane 1, which is horizontal: weight 49.05 newtons down, normal "
                       "force 49.05 newtons away from the plane, along-plane force 0.00 newtons, tension 17.34 "
                       "newtons up the slope towards the pulley."};
    QTest::addRow("one kilogram at one degree")
        << 1 << 5 << 1 << 45 << false << Motion::AtRest << false << false
        << QStringList{"Block 1, 1 kilogram, on plane 1 at 1 degree from the vertical:"};
    // The acceleration is (10 − 5) · 9.81 · 0.7071 / 15 = 2.31, and a positive one means that
    // block 1 goes up. The expected text runs on into "Block 1, 5 kilograms," to fix that the
    // motion is told before the blocks.
    QTest::addRow("block 2 heavier, moving: block 1 slides up")
        << 5 << 10 << 45 << 45 << true << Motion::Moving << false << false
        << QStringList{"Block 1 slides up plane 1 and block 2 down plane 2, accelerating at 2.31 metres per "
                       "second squared. Block 1, 5 kilograms,"};
    // With the masses swapped the acceleration is −2.31. The words give only its size, and the
    // direction of the slide carries the sign.
    QTest::addRow("block 1 heavier, negative acceleration: block 1 slides down")
        << 10 << 5 << 45 << 45 << true << Motion::Moving << false << false
        << QStringList{"Block 1 slides down plane 1 and block 2 up plane 2, accelerating at 2.31 metres per "
                       "second squared."};
    // No tick is run here. The state is the one right after Start, and Motion::Stopped alone turns
    // the sentence into the past tense.
    QTest::addRow("after the motion") << 5 << 10 << 45 << 45 << true << Motion::Stopped << false << false
                                      << QStringList{
                                             "The motion has ended: block 1 slid up plane 1 and block 2 down plane 2."};
    // The two check boxes act separately, so each combination has its own closing sentence; hiding
    // the arrows leaves their names on show.
    QTest::addRow("forces hidden") << 5 << 5 << 45 << 45 << false << Motion::AtRest << true << false
                                   << QStringList{"The force arrows are hidden; only their names are shown."};
    QTest::addRow("labels hidden")
        << 5 << 5 << 45 << 45 << false << Motion::AtRest << false << true
        << QStringList{"Each force is drawn as an arrow from its block's centre; the names at the tips are hidden."};
    QTest::addRow("forces and labels hidden") << 5 << 5 << 45 << 45 << false << Motion::AtRest << true << true
                                              << QStringList{"The force arrows and their names are hidden."};
    // Different masses and angles catch values swapped between the blocks. The exact products
    // 34.335 and 14.715 lie halfway between two hundredths, so the expected 34.34 and 14.71 depend
    // on the simulation's own arithmetic; a change to its pi or to the order of its operations can
    // move the last digit.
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

    // The inputs must go in before Start, because a Start that moves the blocks locks the sliders
    // until Reset. Both check boxes are ticked after start(), so one click each hides what they
    // stand for.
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
    // The test is for containment, so a row may give just the beginning of a sentence or a run
    // across two. On failure the whole description is printed beside the missing piece.
    for (const QString& sentence : sentences)
        QVERIFY2(words.contains(sentence), qPrintable(QStringLiteral("missing \"%1\" in \"%2\"").arg(sentence, words)));
    // This also runs for the rows that hide arrows or names: the numbers have to stay in the words
    // even when the drawing leaves them out.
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
    // Comparing the whole text also catches an extra sentence, a changed order or doubled spacing,
    // which the containment checks of pictureDescription would let through.
    QCOMPARE(describe(w, Motion::AtRest),
             "The blocks are at rest. Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: " + block +
                 " Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: " + block +
                 " Each force is drawn as an arrow from its block's centre, named at its tip.");
}

void TestSpoken::descriptionFollowsTheLocale()
{
    // The comma has to be given twice, to the window for the numbers it shows and to describe()
    // for the text built from the state.
    FakeWindow w{sim::NumberFormat(",")};
    w.start();
    w.moveSlider(sim::Slider::hscM2, 10);
    w.simulation.cmdStart_Click();

    const QString words = describe(w, Motion::Moving, sim::NumberFormat(","));
    QVERIFY2(words.contains(QLatin1String("accelerating at 2,31 metres per second squared")), qPrintable(words));
    QVERIFY2(words.contains(QLatin1String("Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: weight "
                                          "49,05 newtons down, normal force 34,68 newtons")),
             qPrintable(words));
    // Block 1 keeps 5 kg at 45 degrees, so its normal force is still 34.68 after M2 has changed; a
    // number written with a point would therefore turn up here.
    QVERIFY2(!words.contains(QLatin1String("34.68")), qPrintable(words));
}

void TestSpoken::rememberedDescriptionFollowsEveryChange_data()
{
    // The row's name is also its data: the test picks the change to make by comparing this text,
    // so a name altered here must be altered there too.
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
    // Unequal masses give Start a motion to tell: (8 − 5) · 9.81 · 0.7071 / 13 is about 1.60. With
    // equal masses and angles the blocks would stay at rest.
    w.moveSlider(sim::Slider::hscM2, 8);
    // One describer is kept across the change, since the test is about what it remembers. Its
    // answers are compared with describe(), which builds the text anew each time, so an outdated
    // remembered text shows as a difference.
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
        // Start changes the simulation's state and the motion argument together, as a window would
        // pass them.
        w.simulation.cmdStart_Click();
        motion = Motion::Moving;
    } else {
        // Here only the argument changes while the state and the scene stay as they were. A
        // describer that compared just those two would wrongly repeat its old text. This branch
        // takes "motion ends" and any name not listed above.
        motion = Motion::Stopped;
    }

    const std::string after = describer.describe(w.simulation.state(), w.scene, motion);
    QCOMPARE(QString::fromStdString(after), describe(w, motion));
    // Without this check a row whose change never reached the words would pass, as both texts
    // would be equal and unchanged.
    QVERIFY2(after != before, "the change must show in the words");
}

// unitWords returns the unit without the number but must follow the same rule as withUnit: the
// shown text "1" takes the singular, and 0 the plural.
void TestSpoken::unitAgreesWithTheNumber_data()
{
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("words");

    QTest::addRow("five kilograms") << "5" << Unit::Kilograms << "kilograms";
    QTest::addRow("one kilogram") << "1" << Unit::Kilograms << "kilogram";
    QTest::addRow("no mass") << "0" << Unit::Kilograms << "kilograms";
    QTest::addRow("ten kilograms") << "10" << Unit::Kilograms << "kilograms";
    QTest::addRow("an angle") << "45" << Unit::Degrees << "degrees";
    QTest::addRow("one degree") << "1" << Unit::Degrees << "degree";
}

void TestSpoken::unitAgreesWithTheNumber()
{
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(a11y::unitWords(shownNumber.toStdString(), unit)), words);
}

void TestSpoken::sliderMoveTellsWhatChanged_data()
{
    // The first two columns set up block 1; the next two are the move under test. M2 and the angle
    // of plane 2 stay at their start values of 5 and 45 unless that move changes them.
    QTest::addColumn<int>("mass1");
    QTest::addColumn<int>("angle1");
    QTest::addColumn<sim::Slider>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QString>("words");

    // Tension (M1·M2)·g·(cos α + cos β)/(M1 + M2), normal force M·g·sin(angle),
    // g = 9.81, angles from the vertical.
    QTest::addRow("Page Down on Mass M2, 9 to 10 kg")
        << 5 << 45 << sim::Slider::hscM2 << 10 << "."
        << "10 kilograms, tension 46.24 newtons, normal force on M2 69.37 newtons";
    // The tension is 35 · 9.81 · 1.4142 / 12 = 40.46 and the normal force on M2 is 68.67 · 0.7071
    // = 48.56. The normal force on M1 keeps its 34.68 and is therefore not spoken.
    QTest::addRow("Page Down on Mass M2, 5 to 7 kg")
        << 5 << 45 << sim::Slider::hscM2 << 7 << "."
        << "7 kilograms, tension 40.46 newtons, normal force on M2 48.56 newtons";
    // An angle changes the tension through its cosine and the normal force through its sine, so
    // one degree more lowers the first from 34.68 to 34.38 and raises the second from 34.68 to
    // 35.28.
    QTest::addRow("angle of plane 2 up by one degree")
        << 5 << 45 << sim::Slider::hscBeta << 46 << "."
        << "46 degrees, tension 34.38 newtons, normal force on M2 35.28 newtons";
    // The slider's own value takes the singular while the forces stay plural. The tension is 5 ·
    // 9.81 · 1.4142 / 6 = 11.56.
    QTest::addRow("mass M1 to one kilogram") << 5 << 45 << sim::Slider::hscM1 << 1 << "."
                                             << "1 kilogram, tension 11.56 newtons, normal force on M1 6.94 newtons";
    // With M1 at 0 the tension and the normal force on M1 are zero before and after the move. No
    // reading differs, so only the slider's value is left to say.
    QTest::addRow("angle of plane 1 with no mass on it: nothing else changes")
        << 0 << 45 << sim::Slider::hscAlpha << 46 << "."
        << "46 degrees";
    QTest::addRow("a decimal comma") << 5 << 45 << sim::Slider::hscM2 << 10 << ","
                                     << "10 kilograms, tension 46,24 newtons, normal force on M2 69,37 newtons";
}

void TestSpoken::sliderMoveTellsWhatChanged()
{
    QFETCH(int, mass1);
    QFETCH(int, angle1);
    QFETCH(sim::Slider, slider);
    QFETCH(int, value);
    QFETCH(QString, decimalSeparator);
    QFETCH(QString, words);

    FakeWindow w{sim::NumberFormat(decimalSeparator.toStdString())};
    w.start();
    w.moveSlider(sim::Slider::hscM1, mass1);
    w.moveSlider(sim::Slider::hscAlpha, angle1);
    // The readings must be taken after the two set-up moves and before the one under test. Taken
    // earlier, the set-up's changes would be announced too; taken later, there would be nothing to
    // compare.
    const a11y::Readings heard = readings(w);
    w.moveSlider(slider, value);
    QCOMPARE(QString::fromStdString(a11y::afterSliderMove(spokenValue(w, slider), heard, readings(w))), words);
}

// A positive acceleration means block 1 goes up, a negative one that it goes down. The spoken
// number is the size without the sign.
void TestSpoken::startTellsTheAccelerationAndTheMotion_data()
{
    addInputColumns();
    QTest::addColumn<QString>("words");

    QTest::addRow("block 2 heavier: block 1 moves up")
        << 5 << 10 << 45 << 45 << "2.31 metres per second squared, block 1 moves up plane 1";
    QTest::addRow("block 1 heavier: the size of the acceleration, and block 1 moves down")
        << 10 << 5 << 45 << 45 << "2.31 metres per second squared, block 1 moves down plane 1";
    QTest::addRow("balanced: nothing moves")
        << 5 << 5 << 45 << 45 << "0.00 metres per second squared, the blocks stay at rest";
    // The divisor M1 + M2 is zero here, and the words must still give 0.00 and rest.
    QTest::addRow("no mass at all") << 0 << 0 << 45 << 45 << "0.00 metres per second squared, the blocks stay at rest";
    // With equal masses the angles decide: 5 · 9.81 · (cos 60° − cos 30°) / 10 = −1.795, spoken as
    // 1.80 with block 1 moving down.
    QTest::addRow("plane 1 steeper: block 1 moves down")
        << 5 << 5 << 30 << 60 << "1.80 metres per second squared, block 1 moves down plane 1";
}

// The words are built from the state's acceleration and then checked against the box. The first
// word, such as "2.31", need only end the box's text, so a minus sign in front of it does no harm.
void TestSpoken::startTellsTheAccelerationAndTheMotion()
{
    QFETCH(QString, words);

    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    w.simulation.cmdStart_Click();
    QCOMPARE(QString::fromStdString(a11y::afterStart(w.simulation.state().accel, sim::NumberFormat())), words);
    // The size said is the size the window shows.
    QVERIFY2(shown(w, sim::Caption::lblAccel).endsWith(words.section(QLatin1Char(' '), 0, 0)),
             qPrintable(shown(w, sim::Caption::lblAccel)));
}

void TestSpoken::startAtTheThreshold_data()
{
    QTest::addColumn<double>("accel");
    QTest::addColumn<QString>("words");

    // The limit itself counts as rest, on both sides of zero; motion begins only beyond 0.0001 in
    // size.
    QTest::addRow("at the threshold: at rest") << 0.0001 << "0.00 metres per second squared, the blocks stay at rest";
    QTest::addRow("at minus the threshold: at rest")
        << -0.0001 << "0.00 metres per second squared, the blocks stay at rest";
    // The choice between rest and motion goes by the acceleration itself and not by its rounded
    // text, so 0.0002 moves although it is spoken as 0.00.
    QTest::addRow("just above: it moves, though it shows as zero")
        << 0.0002 << "0.00 metres per second squared, block 1 moves up plane 1";
    QTest::addRow("just below minus the threshold")
        << -0.0002 << "0.00 metres per second squared, block 1 moves down plane 1";
    // Half a hundredth rounds away from zero here, giving 0.01 rather than 0.00.
    QTest::addRow("rounds up to a hundredth") << 0.005 << "0.01 metres per second squared, block 1 moves up plane 1";
}

void TestSpoken::startAtTheThreshold()
{
    QFETCH(double, accel);
    QFETCH(QString, words);
    // The acceleration is passed in directly, which lets a row sit exactly on the limit without
    // finding slider values that produce it.
    QCOMPARE(QString::fromStdString(a11y::afterStart(accel, sim::NumberFormat())), words);
}

void TestSpoken::resetTellsTheStartValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("words");

    // The values stand in the order mass 1, angle 1, mass 2, angle 2. When both masses agree and
    // both angles agree, each pair is said once with "both".
    QTest::addRow("the start values") << QStringList{"5", "45", "5", "45"}
                                      << "Start values restored, both masses 5 kilograms, both angles 45 degrees";
    // When the sides differ all four are named, the masses before the angles, so the spoken order
    // is not the order of the values. Each number takes its own singular or plural.
    QTest::addRow("sides that differ")
        << QStringList{"7", "30", "1", "45"}
        << "Start values restored, Mass M1 7 kilograms, Mass M2 1 kilogram, angle of plane 1 30 degrees, angle of "
           "plane 2 45 degrees";
}

void TestSpoken::resetTellsTheStartValues()
{
    QFETCH(QStringList, values);
    QFETCH(QString, words);
    const a11y::SliderValues sliders{values[0].toStdString(), values[1].toStdString(), values[2].toStdString(),
                                     values[3].toStdString()};
    QCOMPARE(QString::fromStdString(a11y::afterReset(sliders)), words);

    // Reset itself puts the sliders at the first row's values.
    if (QTest::currentDataTag() != QLatin1String("the start values"))
        return;
    FakeWindow w;
    w.start();
    // One mass and one angle are moved away from their start values, so that Reset has something
    // to restore. Without this the comparison below would hold even if Reset did nothing.
    w.moveSlider(sim::Slider::hscM2, 9);
    w.moveSlider(sim::Slider::hscAlpha, 20);
    w.simulation.Reset_Click();
    const auto value = [&](sim::Slider slider) { return std::to_string(w.sliderValue(slider)); };
    // The fields go by position, each mass followed by the angle of its plane. The sliders are
    // read only now, after Reset has set them.
    const a11y::SliderValues afterReset{value(sim::Slider::hscM1), value(sim::Slider::hscAlpha),
                                        value(sim::Slider::hscM2), value(sim::Slider::hscBeta)};
    QCOMPARE(QString::fromStdString(a11y::afterReset(afterReset)), words);
}

void TestSpoken::checkBoxTellsWhatIsDrawn_data()
{
    QTest::addColumn<a11y::Drawing>("drawing");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("words");

    QTest::addRow("Show Forces unticked") << a11y::Drawing::ForceArrows << false << "Force arrows hidden";
    QTest::addRow("Show Forces ticked") << a11y::Drawing::ForceArrows << true << "Force arrows shown";
    QTest::addRow("Show Labels unticked") << a11y::Drawing::ForceNames << false << "Force names hidden";
    QTest::addRow("Show Labels ticked") << a11y::Drawing::ForceNames << true << "Force names shown";
}

void TestSpoken::checkBoxTellsWhatIsDrawn()
{
    QFETCH(a11y::Drawing, drawing);
    // This local hides the helper shown() for the rest of the function.
    QFETCH(bool, shown);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(a11y::afterCheckBox(drawing, shown)), words);
}

void TestSpoken::descriptionSplitsIntoSentences_data()
{
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QStringList>("beginnings");

    // Both separators share this list, because the beginnings contain only whole numbers. Block 2
    // has 10 kilograms since the test moves M2 before it describes the picture.
    const QStringList atRest{"The blocks are at rest.", "Block 1, 5 kilograms,", "Block 2, 10 kilograms,",
                             "Each force is drawn"};
    QTest::addRow("at rest") << "." << false << atRest;
    QTest::addRow("at rest, decimal comma") << "," << false << atRest;
    // The point in 2.31 is followed by a digit and does not end a sentence. A split at every full
    // stop would give five pieces here instead of four.
    QTest::addRow("moving: the acceleration's decimals stay in its sentence")
        << "." << true
        << QStringList{"Block 1 slides up plane 1 and block 2 down plane 2, accelerating at 2.31 metres per second "
                       "squared.",
                       "Block 1, 5 kilograms,", "Block 2, 10 kilograms,", "Each force is drawn"};
}

void TestSpoken::descriptionSplitsIntoSentences()
{
    QFETCH(QString, decimalSeparator);
    QFETCH(bool, start);
    QFETCH(QStringList, beginnings);

    const sim::NumberFormat format(decimalSeparator.toStdString());
    FakeWindow w{format};
    w.start();
    w.moveSlider(sim::Slider::hscM2, 10);
    if (start)
        w.simulation.cmdStart_Click();
    const std::string words =
        a11y::describePicture(w.simulation.state(), w.scene, start ? Motion::Moving : Motion::AtRest, format);
    // The results are string views, so the text they were cut from is kept in a named variable
    // that outlives them.
    const std::vector<std::string_view> sentences = a11y::sentencesOf(words);
    // A wrong count ends the test here, which keeps the index into beginnings below within its
    // range.
    QCOMPARE(int(sentences.size()), beginnings.size());
    QStringList joined;
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        // A string view need not end in a null character, so its length is passed along with its
        // data.
        const QString sentence = QString::fromUtf8(sentences[index].data(), qsizetype(sentences[index].size()));
        QVERIFY2(sentence.startsWith(beginnings[int(index)]), qPrintable(sentence));
        QVERIFY2(sentence.endsWith(QLatin1Char('.')), qPrintable(sentence));
        joined << sentence;
    }
    // Joining with single spaces must give back the whole description: the split drops just the
    // space between sentences and loses or changes nothing else.
    QCOMPARE(joined.join(QLatin1Char(' ')), QString::fromStdString(words));
}

// The count column is the number the translator is asked about, which need not be the value shown.
void TestSpoken::translationPicksThePluralForm_data()
{
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("one") << "1" << Unit::Kilograms << 1 << "1 kilogramo";
    QTest::addRow("several") << "5" << Unit::Kilograms << 5 << "5 kilogramos";
    QTest::addRow("none") << "0" << Unit::Degrees << 0 << "0 grados";
    // A text with decimals asks with 2, so a language with a separate form for one picks its
    // plural even when the number reads 1,00. The sign does not alter this, as the next row shows.
    QTest::addRow("decimals that show one") << "1,00" << Unit::Newtons << 2 << "1,00 newtons";
    QTest::addRow("a negative one") << "-1,00" << Unit::Newtons << 2 << "-1,00 newtons";
}

void TestSpoken::translationPicksThePluralForm()
{
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(int, count);
    QFETCH(QString, spoken);

    // A catalogue as Spanish has it: the singular for a count of 1.
    int asked = -1;
    QString context;
    const a11y::Translate spanish = [&](const char* from, const char* text, int n) {
        asked = n;
        context = QLatin1String(from);
        const std::map<std::string, std::pair<std::string, std::string>> forms{
            {"%1 kilograms", {"%1 kilogramo", "%1 kilogramos"}},
            {"%1 degrees", {"%1 grado", "%1 grados"}},
            {"%1 newtons", {"%1 newton", "%1 newtons"}},
        };
        // at() throws for a source text that is not listed, so a changed wording in the code under
        // test fails here instead of passing untranslated. The lambda returns by value, so the
        // chosen string outlives the local map.
        const auto& [one, other] = forms.at(text);
        return n == 1 ? one : other;
    };
    QCOMPARE(QString::fromStdString(a11y::withUnit(shownNumber.toStdString(), unit, spanish)), spoken);
    QCOMPARE(asked, count);
    // Qt looks a translation up by context as well as by text, so a different context would miss
    // the catalogue's entries.
    QCOMPARE(context, QStringLiteral("slantor::a11y"));
}

// Every row is filled with the two arguments "a" and "b". A placeholder goes by its number and not
// by its place in the text, which lets a translation change the word order.
void TestSpoken::placeholdersTakeTheirArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");

    QTest::addRow("in order") << "%1, %2"
                              << "a, b";
    QTest::addRow("another word order") << "%2 de %1"
                                        << "b de a";
    QTest::addRow("one placeholder twice") << "Block %1 on plane %1"
                                           << "Block a on plane a";
    // A placeholder beyond the last argument is left standing as it is.
    QTest::addRow("no argument for it") << "%3 stays"
                                        << "%3 stays";
    // A percent sign with no digit after it is plain text.
    QTest::addRow("a percent sign") << "100 % of %1"
                                    << "100 % of a";
}

void TestSpoken::placeholdersTakeTheirArguments()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    QCOMPARE(QString::fromStdString(a11y::fill(text.toStdString(), {"a", "b"})), filled);
}

} // namespace slantor::testing

// This main creates a QCoreApplication and no GUI, so the tests run without a display. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(slantor::testing::TestSpoken)
#include "tst_spoken.moc"
