// What a screen reader says, built without a window: numbers with their units
// in words, the notices, and the picture told in sentences, all read from the
// simulation's readout as the in-memory window drives it.
#include "a11y/spoken_text.h"
#include "sim_checks.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

// Test tables keep their cells by meta type, so addColumn and QFETCH need these enums declared.
// The macro specialises a Qt template and therefore has to stand at global scope, before the
// namespace opens and before the first table uses the types.
Q_DECLARE_METATYPE(slantor::a11y::Unit)
Q_DECLARE_METATYPE(slantor::sim::Phase)
Q_DECLARE_METATYPE(slantor::sim::Slider)
Q_DECLARE_METATYPE(slantor::sim::CheckBox)

namespace slantor::testing {

using a11y::Unit;
using sim::CheckBox;
using sim::Phase;

namespace {

/// No motion ends later than this many ticks; a bound so that a motion that
/// never ends fails, not hangs.
constexpr int kTickLimit = 100;

/// Ticks the motion timer until it stops; false if it still ticks after kTickLimit.
bool runToTheEnd(FakeWindow& w)
{
    for (int ticks = 0; ticks < kTickLimit; ++ticks) {
        // A false from tick() is taken as the timer standing still, so a motion that never started
        // passes through here at once and counts as run to its end.
        if (!w.tick())
            return true;
    }
    // Reached after 100 ticks that all returned true. Asking the timer itself still lets a motion
    // pass that its 100th tick brought to an end.
    return !w.timerTicking();
}

/// Drives the simulation into `phase`: Start for Moving, and ticks until the
/// timer stops for Ended; false if it did not get there.
bool driveTo(FakeWindow& w, Phase phase)
{
    // Moving and Ended both begin with Start, so the caller has to set masses and angles first.
    if (phase != Phase::AtRest)
        w.simulation.cmdStart_Click();
    // The && keeps Moving from being ticked at all: the ticks run for Ended alone, and a motion
    // that outlasts the bound is reported as a failure to get there.
    if (phase == Phase::Ended && !runToTheEnd(w))
        return false;
    // The phase is read back, not assumed, because Start need not set anything moving: inputs
    // whose acceleration lies below the threshold leave the blocks at rest.
    return w.simulation.readout().phase == phase;
}

// Builds the words afresh from the readout on every call. That makes it the yardstick for
// PictureDescriber, which is kept across a change and must give the same text.
QString describe(const FakeWindow& w)
{
    return QString::fromStdString(a11y::describePicture(w.simulation.readout()));
}

/// How the locales the rows name write numbers, as Qt gives them: "." and ","
/// stand for Western digits with that decimal separator.
sim::NumberFormat formatOf(const QString& locale)
{
    // The arguments are the decimal separator, the digit zero and the minus sign. The other digits
    // count up from that zero: 1 shows as U+0661, and -1 as the letter mark, a hyphen and U+0661.
    if (locale == QLatin1String("ar_EG"))
        return sim::NumberFormat("\u066b", "\u0660", "\u061c-");
    // Persian has a zero of its own, U+06F0, so 90 shows as U+06F9 U+06F0; its minus is a
    // left-to-right mark followed by U+2212.
    if (locale == QLatin1String("fa_IR"))
        return sim::NumberFormat("\u066b", "\u06f0", "\u200e\u2212");
    // Any other text is itself taken as the separator: "," gives 34,68. A new locale name in a
    // table therefore needs a branch above, or the name would be written between the digits.
    return sim::NumberFormat(locale.toStdString());
}

/// `number`, as the simulation holds it ("5", "-2.31"), shown in `locale` as
/// the window shows it: whole, or with two decimals; any other text stands as
/// it is, as the status line's sentences do.
sim::ShownNumber shownIn(const QString& locale, const QString& number)
{
    // The whole number has to be tried first, since "5" parses as a double too and would come out
    // as "5.00". "1.00" is refused by toInt and so keeps its two decimals, which matters because
    // the two take different plural forms.
    bool whole = false;
    const int wholeValue = number.toInt(&whole);
    if (whole)
        return formatOf(locale).whole(wholeValue);
    bool decimal = false;
    const double value = number.toDouble(&decimal);
    if (decimal)
        return formatOf(locale).fixed2(value);
    // Text that is no number, such as "Press Reset to continue...", goes in unformatted, with the
    // remaining members of ShownNumber left at their defaults.
    return sim::ShownNumber{number.toStdString()};
}

/// One block's forces as the description must give them, in the numbers its
/// boxes show: the words and the boxes may not disagree.
QStringList forcesAsShown(const FakeWindow& w, int block)
{
    // Any block other than 1 is read as block 2, so callers pass just 1 or 2.
    const bool first = block == 1;
    // Weight and along-plane force are labels in the picture's scene, normal force and tension are
    // captions of the window, hence the two forms of shown(). Each part stops after "newtons",
    // before any direction, because a force of zero is told without one.
    return {
        QStringLiteral("weight %1 newtons").arg(shown(first ? w.scene.lblW1 : w.scene.lblW2)),
        QStringLiteral("normal force %1 newtons").arg(shown(w, first ? sim::Caption::lblN1 : sim::Caption::lblN2)),
        QStringLiteral("along-plane force %1 newtons").arg(shown(first ? w.scene.lblF1 : w.scene.lblF2)),
        QStringLiteral("tension %1 newtons").arg(shown(w, first ? sim::Caption::lblRedT : sim::Caption::lblBlueT)),
    };
}

/// Fails the running test function unless the picture's words give each
/// block's mass and forces as the boxes show them, and each number a notice
/// can tell is the one its box shows; `when` names the moment in the message.
void checkWordsAgainstTheBoxes(const FakeWindow& w, const QString& when)
{
    const QString words = describe(w);
    const sim::Readout& readout = w.simulation.readout();
    for (int block : {1, 2}) {
        const sim::Caption massBox = block == 1 ? sim::Caption::lblM1 : sim::Caption::lblM2;
        QStringList expected = forcesAsShown(w, block);
        // The mass comes from the readout, not from its box; the loop over the captions below
        // compares the two, which closes the chain from words to box. The comma at the end ties
        // the mass to its block: "Block 1, 5 kilograms,".
        expected << QStringLiteral("Block %1, %2,")
                        .arg(block)
                        .arg(QString::fromStdString(a11y::withUnit(*sim::shownIn(readout, massBox), Unit::Kilograms)));
        for (const QString& part : expected)
            QVERIFY2(words.contains(part),
                     qPrintable(QStringLiteral("%1: missing \"%2\" in \"%3\"").arg(when, part, words)));
    }
    // Each number the words tell of a box, in a notice or a name, is the one
    // the box shows.
    for (const sim::Caption caption :
         {sim::Caption::lblN1, sim::Caption::lblRedT, sim::Caption::lblN2, sim::Caption::lblBlueT, sim::Caption::lblM1,
          sim::Caption::lblAlpha, sim::Caption::lblM2, sim::Caption::lblBeta, sim::Caption::lblAccel}) {
        // sim::shownIn looks up the number the readout holds for a box. It is not the helper
        // shownIn above, which formats a table's number for a locale.
        const sim::ShownNumber* number = sim::shownIn(readout, caption);
        // The null test comes first so that a box without a number in the readout fails with a
        // message and is not dereferenced.
        QVERIFY2(
            number != nullptr && QString::fromStdString(number->text) == shown(w, caption),
            qPrintable(QStringLiteral("%1: %2 shows %3")
                           .arg(when, QString::fromStdString(FakeWindow::captionName(caption)), shown(w, caption))));
    }
    // Each pair joins the scene member that names a label with the window's own label: the first
    // is the key for the lookup, the second holds the text drawn. Both halves must name the same
    // label, or the check compares two different forces.
    for (const auto& [box, label] :
         {std::pair{&scene::SceneModel::lblW1, &w.scene.lblW1}, std::pair{&scene::SceneModel::lblF1, &w.scene.lblF1},
          std::pair{&scene::SceneModel::lblW2, &w.scene.lblW2}, std::pair{&scene::SceneModel::lblF2, &w.scene.lblF2}}) {
        const sim::ShownNumber* number = sim::shownIn(readout, box);
        QVERIFY2(number != nullptr && number->text == label->caption,
                 qPrintable(QStringLiteral("%1: the picture shows %2").arg(when, shown(*label))));
    }
}

// A slider that is not a mass counts as an angle in leadOf, so a slider of a third kind would need
// more than this yes or no.
bool isMass(sim::Slider slider)
{
    return slider == sim::Slider::hscM1 || slider == sim::Slider::hscM2;
}

/// How a slider notice begins.
enum class Lead {
    Value,   ///< the slider's value with its unit: the slider does not have the focus
    Unit,    ///< the unit alone: the reader has said the focused slider's number
    Nothing, ///< nothing
};

/// The lead of a notice for `slider` as the window reads its value out.
std::string leadOf(const FakeWindow& w, sim::Slider slider, Lead lead)
{
    // The default format serves whatever separator the window has, because slider values are whole
    // and show none: a window with decimal commas still leads with "10 kilograms".
    const sim::ShownNumber value = sim::NumberFormat().whole(w.sliderValue(slider));
    const Unit unit = isMass(slider) ? Unit::Kilograms : Unit::Degrees;
    // There is no default label, and Nothing breaks out to the empty text at the end.
    switch (lead) {
    case Lead::Value:
        return a11y::withUnit(value, unit);
    case Lead::Unit:
        // The words still depend on the number that is left out: a slider at 1 gives "kilogram",
        // at 6 "kilograms".
        return a11y::unitWords(value, unit);
    case Lead::Nothing:
        break;
    }
    // With an empty lead the notice begins straight with its first reading, "tension 46.24
    // newtons", and no comma before it.
    return {};
}

} // namespace

} // namespace slantor::testing

// The namespace is closed and opened again around this line because the macro needs global scope,
// while Lead has to be declared already and sliderMoveTellsWhatChanged_data uses it as a column
// type.
Q_DECLARE_METATYPE(slantor::testing::Lead)

namespace slantor::testing {

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills a table,
// and the slot of the same name then runs once for each row. QFETCH finds a column by name and
// type, so the variable must match what addColumn declared, and a row's cells must follow the
// order of the columns. wholeDescriptionAtStartUp and descriptionFollowsTheLocale have no table
// and run once.
class TestWords : public QObject {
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
    void sliderMoveAfterACheckBoxTellsTheNumbersAlone_data();
    void sliderMoveAfterACheckBoxTellsTheNumbersAlone();
    void startTellsTheAccelerationAndTheMotion_data();
    void startTellsTheAccelerationAndTheMotion();
    void resetTellsTheStartValues_data();
    void resetTellsTheStartValues();
    void checkBoxTellsWhatIsDrawn_data();
    void checkBoxTellsWhatIsDrawn();
    void wordsTellTheNumbersTheBoxesShow_data();
    void wordsTellTheNumbersTheBoxesShow();
    void descriptionSplitsIntoSentences_data();
    void descriptionSplitsIntoSentences();
    void sentencesEndAsEachScriptWrites_data();
    void sentencesEndAsEachScriptWrites();
    void translationPicksThePluralForm_data();
    void translationPicksThePluralForm();
    void placeholdersTakeTheirArguments_data();
    void placeholdersTakeTheirArguments();
};

void TestWords::numberWithUnit_data()
{
    /// How the window writes numbers: "." or "," for Western digits with that
    /// separator, or a locale with digits of its own.
    QTest::addColumn<QString>("locale");
    /// The number as the simulation holds it, before it is shown.
    QTest::addColumn<QString>("number");
    // The expected box text is a column of its own, so that a fault in formatting fails before the
    // wording is looked at.
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("a mass") << "."
                            << "5"
                            << "5" << Unit::Kilograms << "5 kilograms";
    // The singular belongs to a whole 1; 0 and 10 in the rows below take the plural.
    QTest::addRow("one kilogram takes the singular") << "."
                                                     << "1"
                                                     << "1" << Unit::Kilograms << "1 kilogram";
    QTest::addRow("no mass is plural") << "."
                                       << "0"
                                       << "0" << Unit::Kilograms << "0 kilograms";
    QTest::addRow("ten kilograms") << "."
                                   << "10"
                                   << "10" << Unit::Kilograms << "10 kilograms";
    QTest::addRow("an angle") << "."
                              << "45"
                              << "45" << Unit::Degrees << "45 degrees";
    QTest::addRow("one degree") << "."
                                << "1"
                                << "1" << Unit::Degrees << "1 degree";
    QTest::addRow("an acceleration") << "."
                                     << "2.31"
                                     << "2.31" << Unit::MetresPerSecondSquared << "2.31 metres per second squared";
    // withUnit keeps the sign. It is the sentences about motion, in describePicture and
    // afterStart, that tell the size alone and put the direction into words.
    QTest::addRow("a negative acceleration")
        << "."
        << "-2.31"
        << "-2.31" << Unit::MetresPerSecondSquared << "-2.31 metres per second squared";
    QTest::addRow("a force") << "."
                             << "34.68"
                             << "34.68" << Unit::Newtons << "34.68 newtons";
    // "1.00" is formatted with two decimals, and decimals take the plural even where the value is
    // one, unlike "1" in "1 kilogram".
    QTest::addRow("a force of one newton with decimals is plural") << "."
                                                                   << "1.00"
                                                                   << "1.00" << Unit::Newtons << "1.00 newtons";
    QTest::addRow("a force with a decimal comma") << ","
                                                  << "34.68"
                                                  << "34,68" << Unit::Newtons << "34,68 newtons";
    QTest::addRow("an empty box stays silent") << "."
                                               << ""
                                               << "" << Unit::MetresPerSecondSquared << "";
    // Unit::None adds nothing, not even a blank, so a sentence shown in a value box is spoken as
    // it stands.
    QTest::addRow("a text without a unit")
        << "."
        << "Press Reset to continue..."
        << "Press Reset to continue..." << Unit::None << "Press Reset to continue...";
}

void TestWords::numberWithUnit()
{
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, spoken);
    // The number goes through the same formatting as in a window, so withUnit gets a ShownNumber
    // made by NumberFormat, not one put together by hand.
    const sim::ShownNumber shown = shownIn(locale, number);
    QCOMPARE(QString::fromStdString(shown.text), shownNumber);
    QCOMPARE(QString::fromStdString(a11y::withUnit(shown, unit)), spoken);
}

void TestWords::valueBoxName_data()
{
    QTest::addColumn<QString>("what");
    /// How the window writes numbers: "." or "," for Western digits with that
    /// separator, or a locale with digits of its own.
    QTest::addColumn<QString>("locale");
    /// The number as the simulation holds it, before it is shown.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    // The name is the label, a colon, and the number with its unit in the wording withUnit gives.
    QTest::addColumn<QString>("name");

    QTest::addRow("a tension") << "Tension on M1"
                               << "."
                               << "34.68"
                               << "34.68" << Unit::Newtons << "Tension on M1: 34.68 newtons";
    QTest::addRow("an angle") << "Angle of plane 2"
                              << "."
                              << "0"
                              << "0" << Unit::Degrees << "Angle of plane 2: 0 degrees";
    QTest::addRow("the acceleration before Start") << "Acceleration"
                                                   << "."
                                                   << ""
                                                   << "" << Unit::MetresPerSecondSquared << "Acceleration";
}

void TestWords::valueBoxName()
{
    QFETCH(QString, what);
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, name);
    const sim::ShownNumber shown = shownIn(locale, number);
    QCOMPARE(QString::fromStdString(shown.text), shownNumber);
    QCOMPARE(QString::fromStdString(a11y::valueName(what.toStdString(), shown, unit)), name);
}

void TestWords::pictureDescription_data()
{
    // Adds the first four cells of a row: mass 1, mass 2, angle 1, angle 2. Cells are matched to
    // columns by position, so this call has to come before the other addColumn calls.
    addInputColumns();
    /// The phase the simulation is driven into: Start for Moving, and a run
    /// to the end for Ended.
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("hideForces");
    QTest::addColumn<bool>("hideLabels");
    /// Sentences the description must contain, each whole.
    QTest::addColumn<QStringList>("sentences");

    const QString atRest = QStringLiteral("The blocks are at rest.");
    // Both blocks share these numbers at 5 kg and 45 degrees: the weight is 5 · 9.81 = 49.05, its
    // sine and cosine parts are both 34.68, and the tension is 25 · 9.81 · 1.4142 / 10 = 34.68.
    const QString block45 = QStringLiteral(
        "weight 49.05 newtons down, normal force 34.68 newtons away from the plane, along-plane force 34.68 "
        "newtons down the slope, tension 34.68 newtons up the slope towards the pulley.");
    const QString drawn = QStringLiteral("Each force is drawn as an arrow from its block's centre, named at its tip.");

    QTest::addRow("start-up inputs")
        << 5 << 5 << 45 << 45 << Phase::AtRest << false << false
        << QStringList{atRest, "Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: " + block45,
                       "Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: " + block45, drawn};
    // With M1 = 0 the product M1·M2 makes the tension zero on both sides, while block 2 keeps its
    // own weight and normal force. Each zero is told without "down" or "up the slope", since it
    // points nowhere.
    QTest::addRow("block 1 without mass: its forces and the tension are zero and have no direction")
        << 0 << 5 << 45 << 45 << Phase::AtRest << false << false
        << QStringList{"Block 1, 0 kilograms, on plane 1 at 45 degrees from the vertical: weight 0.00 newtons, "
                       "normal force 0.00 newtons, along-plane force 0.00 newtons, tension 0.00 newtons.",
                       "Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: weight 49.05 newtons "
                       "down, normal force 34.68 newtons away from the plane, along-plane force 34.68 newtons "
                       "down the slope, tension 0.00 newtons."};
    // At 0 degrees the plane is called vertical and no angle is given. The sine is 0, so the
    // normal force is too; the whole weight runs along the plane, and the tension is 100 · 9.81 ·
    // 2 / 20 = 98.10.
    QTest::addRow("both planes vertical, 10 kg each: no normal force")
        << 10 << 10 << 0 << 0 << Phase::AtRest << false << false
        << QStringList{"Block 1, 10 kilograms, on plane 1, which is vertical: weight 98.10 newtons down, normal "
                       "force 0.00 newtons, along-plane force 98.10 newtons down the slope, tension 98.10 newtons "
                       "up the slope towards the pulley.",
                       "Block 2, 10 kilograms, on plane 2, which is vertical:"};
    // At 90 degrees the weight has no part along the plane, so the tension comes from block 2
    // alone: 25 · 9.81 · 0.7071 / 10 = 17.34. A computed cosine of 90 degrees need not be exactly
    // zero, yet the force must be told as 0.00 without a direction.
    QTest::addRow("plane 1 horizontal: no force along it")
        << 5 << 5 << 90 << 45 << Phase::AtRest << false << false
        << QStringList{"Block 1, 5 kilograms, on plane 1, which is horizontal: weight 49.05 newtons down, normal "
                       "force 49.05 newtons away from the plane, along-plane force 0.00 newtons, tension 17.34 "
                       "newtons up the slope towards the pulley."};
    QTest::addRow("one kilogram at one degree")
        << 1 << 5 << 1 << 45 << Phase::AtRest << false << false
        << QStringList{"Block 1, 1 kilogram, on plane 1 at 1 degree from the vertical:"};
    // The acceleration is 9.81 · (10 - 5) · 0.7071 / 15 = 2.31. The expected text runs on into the
    // next sentence, which pins the order and the single blank between the two.
    QTest::addRow("block 2 heavier, moving: block 1 slides up")
        << 5 << 10 << 45 << 45 << Phase::Moving << false << false
        << QStringList{"Block 1 slides up plane 1 and block 2 down plane 2, accelerating at 2.31 metres per "
                       "second squared. Block 1, 5 kilograms,"};
    // The same masses swapped give -2.31. The sentence drops the sign and says instead that block
    // 1 slides down, so nobody has to know which way counts as positive.
    QTest::addRow("block 1 heavier, negative acceleration: block 1 slides down")
        << 10 << 5 << 45 << 45 << Phase::Moving << false << false
        << QStringList{"Block 1 slides down plane 1 and block 2 up plane 2, accelerating at 2.31 metres per "
                       "second squared."};
    // Once ended, the motion is told in the past tense and without an acceleration.
    QTest::addRow("after the motion") << 5 << 10 << 45 << 45 << Phase::Ended << false << false
                                      << QStringList{
                                             "The motion has ended: block 1 slid up plane 1 and block 2 down plane 2."};
    QTest::addRow("forces hidden") << 5 << 5 << 45 << 45 << Phase::AtRest << true << false
                                   << QStringList{"The force arrows are hidden; only their names are shown."};
    QTest::addRow("labels hidden")
        << 5 << 5 << 45 << 45 << Phase::AtRest << false << true
        << QStringList{"Each force is drawn as an arrow from its block's centre; the names at the tips are hidden."};
    // Hiding both has a sentence of its own; it is not the two sentences of the rows above set one
    // after the other.
    QTest::addRow("forces and labels hidden") << 5 << 5 << 45 << 45 << Phase::AtRest << true << true
                                              << QStringList{"The force arrows and their names are hidden."};
    // Two products fall on a half: 68.67 · 0.5 = 34.335 is expected as 34.34, and 29.43 · 0.5 =
    // 14.715 as 14.71. Their last digit hangs on how the products come out in floating point, so a
    // change to the order of the calculation or to the rounding can upset this row.
    QTest::addRow("masses 7 and 3 kg, planes at 30 and 60 degrees")
        << 7 << 3 << 30 << 60 << Phase::AtRest << false << false
        << QStringList{"Block 1, 7 kilograms, on plane 1 at 30 degrees from the vertical: weight 68.67 newtons "
                       "down, normal force 34.34 newtons away from the plane, along-plane force 59.47 newtons "
                       "down the slope, tension 28.14 newtons up the slope towards the pulley.",
                       "Block 2, 3 kilograms, on plane 2 at 60 degrees from the vertical: weight 29.43 newtons "
                       "down, normal force 25.49 newtons away from the plane, along-plane force 14.71 newtons "
                       "down the slope, tension 28.14 newtons up the slope towards the pulley."};
}

void TestWords::pictureDescription()
{
    QFETCH(Phase, phase);
    QFETCH(bool, hideForces);
    QFETCH(bool, hideLabels);
    QFETCH(QStringList, sentences);

    // The order matters: the inputs are set while the blocks are at rest, then the phase is
    // reached, and the check boxes come last. Both boxes start ticked, so one click hides.
    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    QVERIFY(driveTo(w, phase));
    if (hideForces)
        w.clickCheckBox(CheckBox::chkForces);
    if (hideLabels)
        w.clickCheckBox(CheckBox::chkLabels);

    const QString words = describe(w);
    for (const QString& sentence : sentences)
        QVERIFY2(words.contains(sentence), qPrintable(QStringLiteral("missing \"%1\" in \"%2\"").arg(sentence, words)));
    // Beyond the row's own sentences, the forces of both blocks are looked for in every row. That
    // includes the rows that hide arrows or names: hiding changes the last sentence and must not
    // take the numbers out of the words.
    for (int block : {1, 2}) {
        for (const QString& force : forcesAsShown(w, block))
            QVERIFY2(words.contains(force), qPrintable(QStringLiteral("missing \"%1\" in \"%2\"").arg(force, words)));
    }
}

// Compares the full text, where pictureDescription just looks for parts. It therefore pins the
// order of the sentences and the blanks between them, and fails when a sentence is added or
// repeated.
void TestWords::wholeDescriptionAtStartUp()
{
    FakeWindow w;
    w.start();
    const QString block = QStringLiteral(
        "weight 49.05 newtons down, normal force 34.68 newtons away from the plane, along-plane force 34.68 "
        "newtons down the slope, tension 34.68 newtons up the slope towards the pulley.");
    QCOMPARE(describe(w), "The blocks are at rest. Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: " +
                              block + " Block 2, 5 kilograms, on plane 2 at 45 degrees from the vertical: " + block +
                              " Each force is drawn as an arrow from its block's centre, named at its tip.");
}

void TestWords::descriptionFollowsTheLocale()
{
    // The number format is given when the window is made, so it already holds for the values
    // written by start().
    FakeWindow w{sim::NumberFormat(",")};
    w.start();
    // M1 stays at 5 kg. The unequal masses are needed for a motion, without which no acceleration
    // would be told and driveTo would fail.
    w.moveSlider(sim::Slider::hscM2, 10);
    QVERIFY(driveTo(w, Phase::Moving));

    const QString words = describe(w);
    QVERIFY2(words.contains(QLatin1String("accelerating at 2,31 metres per second squared")), qPrintable(words));
    QVERIFY2(words.contains(QLatin1String("Block 1, 5 kilograms, on plane 1 at 45 degrees from the vertical: weight "
                                          "49,05 newtons down, normal force 34,68 newtons")),
             qPrintable(words));
    // The searches above prove that some numbers carry the comma; this one catches a 34.68 written
    // anywhere in the text without regard to the window's format.
    QVERIFY2(!words.contains(QLatin1String("34.68")), qPrintable(words));
}

void TestWords::rememberedDescriptionFollowsEveryChange_data()
{
    /// The phase the simulation is driven into before the change.
    QTest::addColumn<Phase>("phase");
    // The text picks the branch in the test function. A name without a branch there ends in QFAIL,
    // so a mistyped row cannot pass by changing nothing.
    QTest::addColumn<QString>("change");
    /// Whether the change shows in the words at all.
    QTest::addColumn<bool>("showsInTheWords");

    QTest::newRow("mass M1") << Phase::AtRest << "mass M1" << true;
    QTest::newRow("mass M2") << Phase::AtRest << "mass M2" << true;
    QTest::newRow("angle of plane 1") << Phase::AtRest << "angle of plane 1" << true;
    QTest::newRow("angle of plane 2") << Phase::AtRest << "angle of plane 2" << true;
    QTest::newRow("Show Forces") << Phase::AtRest << "Show Forces" << true;
    QTest::newRow("Show Labels") << Phase::AtRest << "Show Labels" << true;
    QTest::newRow("Start") << Phase::AtRest << "Start" << true;
    QTest::newRow("Show Forces while moving") << Phase::Moving << "Show Forces" << true;
    // A tick moves the blocks but changes no mass, angle, force or phase, so the words must come
    // out equal.
    QTest::newRow("a tick redraws the same forces") << Phase::Moving << "tick" << false;
    QTest::newRow("motion ends") << Phase::Moving << "run to the end" << true;
    QTest::newRow("Reset after the motion") << Phase::Ended << "Reset" << true;
}

void TestWords::rememberedDescriptionFollowsEveryChange()
{
    QFETCH(Phase, phase);
    QFETCH(QString, change);
    QFETCH(bool, showsInTheWords);

    FakeWindow w;
    w.start();
    // With 8 kg against 5 kg, Start gives 9.81 · 3 · 0.7071 / 13 = 1.60 m/s², enough to reach the
    // phases Moving and Ended. The mass M2 row then moves the slider on from this value to 9.
    w.moveSlider(sim::Slider::hscM2, 8);
    QVERIFY(driveTo(w, phase));
    a11y::PictureDescriber describer;
    // This first call gives the describer something to remember before the change. The result is
    // kept in a string of its own, so the next call cannot alter it.
    const std::string before = describer.describe(w.simulation.readout());
    QCOMPARE(QString::fromStdString(before), describe(w));

    // The sliders go to values one away from where they stand: 5 to 6, 8 to 9, 45 to 44 or 46. A
    // branch that set the value already there would leave the words alone and fail the last
    // comparison.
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
    else if (change == QLatin1String("Start"))
        w.simulation.cmdStart_Click();
    else if (change == QLatin1String("tick"))
        QVERIFY(w.tick());
    else if (change == QLatin1String("run to the end"))
        QVERIFY(runToTheEnd(w));
    else if (change == QLatin1String("Reset"))
        w.simulation.Reset_Click();
    else
        QFAIL(qPrintable(QStringLiteral("no such change: ") + change));

    // The same describer is asked again. One that held on to its earlier words would differ here
    // from the text that describe() builds anew.
    const std::string after = describer.describe(w.simulation.readout());
    QCOMPARE(QString::fromStdString(after), describe(w));
    // Checks the row as well as the describer: a change that does not show in the words would
    // prove nothing about remembering them. For the tick row, the two texts must be equal.
    QCOMPARE(after != before, showsInTheWords);
}

// unitWords gives the unit without its number, for a focused slider whose number the reader has
// already said. The numbers are those of the mass and angle rows of numberWithUnit_data, so the
// two functions are held to the same singular and plural.
void TestWords::unitAgreesWithTheNumber_data()
{
    /// How the window writes numbers: "." or "," for Western digits with that
    /// separator, or a locale with digits of its own.
    QTest::addColumn<QString>("locale");
    /// The number as the simulation holds it, before it is shown.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("words");

    QTest::addRow("five kilograms") << "."
                                    << "5"
                                    << "5" << Unit::Kilograms << "kilograms";
    QTest::addRow("one kilogram") << "."
                                  << "1"
                                  << "1" << Unit::Kilograms << "kilogram";
    QTest::addRow("no mass") << "."
                             << "0"
                             << "0" << Unit::Kilograms << "kilograms";
    QTest::addRow("ten kilograms") << "."
                                   << "10"
                                   << "10" << Unit::Kilograms << "kilograms";
    QTest::addRow("an angle") << "."
                              << "45"
                              << "45" << Unit::Degrees << "degrees";
    QTest::addRow("one degree") << "."
                                << "1"
                                << "1" << Unit::Degrees << "degree";
}

void TestWords::unitAgreesWithTheNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(QString, words);
    const sim::ShownNumber shown = shownIn(locale, number);
    QCOMPARE(QString::fromStdString(shown.text), shownNumber);
    QCOMPARE(QString::fromStdString(a11y::unitWords(shown, unit)), words);
}

// mass1 and angle1 are set before the listener's last readout is taken; slider and value are the
// move that is told. What is not set in the row keeps its start value, 5 kg or 45 degrees.
void TestWords::sliderMoveTellsWhatChanged_data()
{
    QTest::addColumn<int>("mass1");
    QTest::addColumn<int>("angle1");
    QTest::addColumn<sim::Slider>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<Lead>("lead");
    QTest::addColumn<QString>("words");

    // Tension (M1·M2)·g·(cos α + cos β)/(M1 + M2), normal force M·g·sin(angle),
    // g = 9.81, angles from the vertical.
    QTest::addRow("Page Down on Mass M2, 9 to 10 kg")
        << 5 << 45 << sim::Slider::hscM2 << 10 << "." << Lead::Value
        << "10 kilograms, tension 46.24 newtons, normal force on M2 69.37 newtons";
    // From M1 = 5: the tension is 35 · 9.81 · 1.4142 / 12 = 40.46 and the normal force 7 · 9.81 ·
    // 0.7071 = 48.56. Weight and along-plane force of block 2 change as well, but a slider notice
    // leaves them out.
    QTest::addRow("Page Down on Mass M2, 5 to 7 kg")
        << 5 << 45 << sim::Slider::hscM2 << 7 << "." << Lead::Value
        << "7 kilograms, tension 40.46 newtons, normal force on M2 48.56 newtons";
    // Both readings depend on the angle: the tension falls from 34.68 to 34.38 and the normal
    // force rises from 34.68 to 35.28. The normal force on M1 does not change and is not told.
    QTest::addRow("angle of plane 2 up by one degree")
        << 5 << 45 << sim::Slider::hscBeta << 46 << "." << Lead::Value
        << "46 degrees, tension 34.38 newtons, normal force on M2 35.28 newtons";
    QTest::addRow("mass M1 to one kilogram") << 5 << 45 << sim::Slider::hscM1 << 1 << "." << Lead::Value
                                             << "1 kilogram, tension 11.56 newtons, normal force on M1 6.94 newtons";
    // With M1 = 0 the tension and the normal force on M1 are zero before and after the move, so
    // the notice is the lead alone, with no comma after it.
    QTest::addRow("angle of plane 1 with no mass on it: nothing else changes")
        << 0 << 45 << sim::Slider::hscAlpha << 46 << "." << Lead::Value << "46 degrees";
    QTest::addRow("a decimal comma") << 5 << 45 << sim::Slider::hscM2 << 10 << "," << Lead::Value
                                     << "10 kilograms, tension 46,24 newtons, normal force on M2 69,37 newtons";
    QTest::addRow("Mass M2 with the focus, 5 to 6 kg: the unit alone leads")
        << 5 << 45 << sim::Slider::hscM2 << 6 << "." << Lead::Unit
        << "kilograms, tension 37.84 newtons, normal force on M2 41.62 newtons";
    QTest::addRow("angle of plane 1 with the focus and no mass on it: the unit alone")
        << 0 << 45 << sim::Slider::hscAlpha << 46 << "." << Lead::Unit << "degrees";
    // The slider is set to the 5 kg it already has, so the two readouts agree, and with no lead
    // there is nothing to say.
    QTest::addRow("nothing led and nothing changed: silence")
        << 5 << 45 << sim::Slider::hscM1 << 5 << "." << Lead::Nothing << "";
    QTest::addRow("nothing led: the readings alone") << 5 << 45 << sim::Slider::hscM2 << 10 << "." << Lead::Nothing
                                                     << "tension 46.24 newtons, normal force on M2 69.37 newtons";
}

void TestWords::sliderMoveTellsWhatChanged()
{
    QFETCH(int, mass1);
    QFETCH(int, angle1);
    QFETCH(sim::Slider, slider);
    QFETCH(int, value);
    QFETCH(QString, decimalSeparator);
    QFETCH(Lead, lead);
    QFETCH(QString, words);

    const sim::NumberFormat format(decimalSeparator.toStdString());
    FakeWindow w{format};
    w.start();
    // These moves come before the readout below, so what they change counts as already heard and
    // must not turn up in the notice.
    w.moveSlider(sim::Slider::hscM1, mass1);
    w.moveSlider(sim::Slider::hscAlpha, angle1);
    // Has to be a copy. A reference to the simulation's readout would follow the next move, and
    // the comparison would find nothing changed.
    const sim::Readout heard = w.simulation.readout();
    w.moveSlider(slider, value);
    // leadOf reads the slider after the move, so the lead tells the new value, not the one heard
    // before.
    QCOMPARE(QString::fromStdString(a11y::afterSliderMove(leadOf(w, slider, lead), heard, w.simulation.readout())),
             words);
}

void TestWords::sliderMoveAfterACheckBoxTellsTheNumbersAlone_data()
{
    QTest::addColumn<CheckBox>("box");

    QTest::addRow("Show Forces unticked") << CheckBox::chkForces;
    QTest::addRow("Show Labels unticked") << CheckBox::chkLabels;
}

// A check box tells what it shows in a notice of its own: a slider moved
// after it tells the numbers it changed, and no words of the box.
void TestWords::sliderMoveAfterACheckBoxTellsTheNumbersAlone()
{
    QFETCH(CheckBox, box);

    FakeWindow w;
    w.start();
    // Taken before the click on purpose: the two readouts then differ by the check box as well as
    // by the slider, and afterSliderMove has to pass over the first difference.
    const sim::Readout heard = w.simulation.readout();
    w.clickCheckBox(box);
    w.moveSlider(sim::Slider::hscM2, 6);
    QCOMPARE(QString::fromStdString(
                 a11y::afterSliderMove(leadOf(w, sim::Slider::hscM2, Lead::Value), heard, w.simulation.readout())),
             "6 kilograms, tension 37.84 newtons, normal force on M2 41.62 newtons");
}

void TestWords::startTellsTheAccelerationAndTheMotion_data()
{
    addInputColumns();
    QTest::addColumn<QString>("words");

    QTest::addRow("block 2 heavier: block 1 moves up")
        << 5 << 10 << 45 << 45 << "2.31 metres per second squared, block 1 moves up plane 1";
    // The acceleration is -2.31 here. The sign is dropped, and the direction is told from block
    // 1's side: down plane 1.
    QTest::addRow("block 1 heavier: the size of the acceleration, and block 1 moves down")
        << 10 << 5 << 45 << 45 << "2.31 metres per second squared, block 1 moves down plane 1";
    QTest::addRow("balanced: nothing moves")
        << 5 << 5 << 45 << 45 << "0.00 metres per second squared, the blocks stay at rest";
    // The formula divides by M1 + M2, which is zero in this row; the notice must still give 0.00
    // and a rest, not the outcome of that division.
    QTest::addRow("no mass at all") << 0 << 0 << 45 << 45 << "0.00 metres per second squared, the blocks stay at rest";
    // Equal masses, so the angles decide: 4.905 · (cos 60° - cos 30°) = -1.80. Angles are taken
    // from the vertical, which makes the plane at 30 degrees the steeper one.
    QTest::addRow("plane 1 steeper: block 1 moves down")
        << 5 << 5 << 30 << 60 << "1.80 metres per second squared, block 1 moves down plane 1";

    // Around the threshold of 0.0001 m/s^2, below which Start leaves the
    // blocks at rest: g·(M2·cos β − M1·cos α)/(M1 + M2).
    QTest::addRow("below the threshold, upwards (5.2e-5): at rest")
        << 1 << 3 << 87 << 89 << "0.00 metres per second squared, the blocks stay at rest";
    // The row above mirrored: the threshold has to hold for the size of the acceleration, not just
    // for positive values.
    QTest::addRow("below the threshold, downwards (-5.2e-5): at rest")
        << 3 << 1 << 89 << 87 << "0.00 metres per second squared, the blocks stay at rest";
    // g · (1 - cos 1°) / 2 is about 7.5e-4, over the threshold but still 0.00 with two decimals.
    // The words about motion must therefore come from the acceleration itself, not from the number
    // shown.
    QTest::addRow("above it (7.5e-4): it moves, though it shows as zero")
        << 1 << 1 << 1 << 0 << "0.00 metres per second squared, block 1 moves up plane 1";
    QTest::addRow("beyond minus the threshold (-7.5e-4)")
        << 1 << 1 << 0 << 1 << "0.00 metres per second squared, block 1 moves down plane 1";
    QTest::addRow("rounds up to a hundredth (6.0e-3)")
        << 1 << 1 << 3 << 1 << "0.01 metres per second squared, block 1 moves up plane 1";
}

// After the whole notice is compared, its first word, such as "2.31", is looked for at the end of
// the acceleration box. The end is enough because the box keeps the sign the notice drops: "-2.31"
// ends with "2.31".
void TestWords::startTellsTheAccelerationAndTheMotion()
{
    QFETCH(QString, words);

    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    w.simulation.cmdStart_Click();
    QCOMPARE(QString::fromStdString(a11y::afterStart(w.simulation.readout())), words);
    // The size said is the size the window shows.
    QVERIFY2(shown(w, sim::Caption::lblAccel).endsWith(words.section(QLatin1Char(' '), 0, 0)),
             qPrintable(shown(w, sim::Caption::lblAccel)));
}

void TestWords::resetTellsTheStartValues_data()
{
    addInputColumns();
    // When false, the row's inputs are told as they are, without pressing Reset. Reset makes both
    // sides equal, so this is how the wording for unequal sides is reached.
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("words");

    // M2 = 9 and an angle of 20 degrees are both away from the start values, so the words come out
    // right only if Reset puts them back. Equal values are told once, as "both masses" and "both
    // angles".
    QTest::addRow("the start values, after a run and Reset")
        << 5 << 9 << 20 << 45 << true << "Start values restored, both masses 5 kilograms, both angles 45 degrees";
    // Where the sides differ each value is named on its own, and each takes its own plural: "7
    // kilograms" but "1 kilogram".
    QTest::addRow("sides that differ")
        << 7 << 1 << 30 << 45 << false
        << "Start values restored, Mass M1 7 kilograms, Mass M2 1 kilogram, angle of plane 1 30 degrees, angle of "
           "plane 2 45 degrees";
}

void TestWords::resetTellsTheStartValues()
{
    QFETCH(bool, reset);
    QFETCH(QString, words);

    FakeWindow w;
    w.start();
    setInputsFromRow(w);
    if (reset) {
        // Reset is pressed after a finished run, so the row covers more than sliders put back. The
        // inputs must give a motion, as 5 and 9 kg at 20 and 45 degrees do.
        QVERIFY(driveTo(w, Phase::Ended));
        w.simulation.Reset_Click();
    }
    QCOMPARE(QString::fromStdString(a11y::afterReset(w.simulation.readout())), words);
}

void TestWords::checkBoxTellsWhatIsDrawn_data()
{
    QTest::addColumn<QString>("objectName");
    // The state after the click, not before it: false goes with "hidden".
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("words");

    QTest::addRow("Show Forces unticked") << "chkForces" << false << "Force arrows hidden";
    QTest::addRow("Show Forces ticked") << "chkForces" << true << "Force arrows shown";
    QTest::addRow("Show Labels unticked") << "chkLabels" << false << "Force names hidden";
    QTest::addRow("Show Labels ticked") << "chkLabels" << true << "Force names shown";
}

void TestWords::checkBoxTellsWhatIsDrawn()
{
    QFETCH(QString, objectName);
    QFETCH(bool, shown);
    QFETCH(QString, words);

    // The words for a check box are looked up by its object name, and a null result means there is
    // no such row. It is checked before the dereference below. No window is needed, as
    // afterCheckBox takes the row and the new state.
    const a11y::ControlWords* row = a11y::findControl(objectName.toStdString());
    QVERIFY(row != nullptr);
    QCOMPARE(QString::fromStdString(a11y::afterCheckBox(*row, shown)), words);
}

void TestWords::wordsTellTheNumbersTheBoxesShow_data()
{
    addInputColumns();
    QTest::addColumn<QString>("decimalSeparator");

    QTest::addRow("start-up inputs") << 5 << 5 << 45 << 45 << ".";
    QTest::addRow("block 2 heavier") << 5 << 10 << 45 << 45 << ".";
    // The comma rows check that words and boxes use one and the same format, the one the window
    // was made with.
    QTest::addRow("block 1 heavier, decimal comma") << 10 << 5 << 45 << 45 << ",";
    QTest::addRow("masses 7 and 3 kg, planes at 30 and 60 degrees") << 7 << 3 << 30 << 60 << ".";
    QTest::addRow("one kilogram at one degree") << 1 << 9 << 1 << 89 << ".";
    QTest::addRow("no mass on block 1") << 0 << 5 << 45 << 45 << ".";
    QTest::addRow("no mass at all") << 0 << 0 << 30 << 70 << ".";
    QTest::addRow("both planes vertical") << 10 << 10 << 0 << 0 << ".";
    // Both ends of the angle range at once: block 1 has no force along its plane, block 2 no
    // normal force, and the tension is 24 · 9.81 · 1 / 10 = 23.54.
    QTest::addRow("plane 1 horizontal, plane 2 vertical") << 4 << 6 << 90 << 0 << ",";
    // Both cosines vanish, so tension, along-plane forces and acceleration are all zero, and Start
    // leaves the blocks where they are.
    QTest::addRow("both planes horizontal") << 3 << 8 << 90 << 90 << ".";
    QTest::addRow("the heaviest on the steepest") << 10 << 1 << 5 << 85 << ".";
    QTest::addRow("angles that are not multiples of 5") << 6 << 2 << 17 << 73 << ",";
}

// The words read the simulation's readout, the boxes show what the handlers
// wrote: across the inputs, and through a whole run, both give the same numbers.
void TestWords::wordsTellTheNumbersTheBoxesShow()
{
    QFETCH(QString, decimalSeparator);

    const sim::NumberFormat format(decimalSeparator.toStdString());
    FakeWindow w{format};
    w.start();
    setInputsFromRow(w);

    checkWordsAgainstTheBoxes(w, QStringLiteral("at rest"));
    // A failed QVERIFY2 inside the helper returns from the helper alone. Without this test the
    // function would go on and report later failures on top of the first.
    if (QTest::currentTestFailed())
        return;
    w.simulation.cmdStart_Click();
    // The notice tells the size, so a leading minus is cut from the box's text before the two are
    // compared. A plain hyphen is enough here, because the table uses no locale with a minus sign
    // of its own.
    QString accel = shown(w, sim::Caption::lblAccel);
    if (accel.startsWith(QLatin1Char('-')))
        accel.remove(0, 1);
    const QString started = QString::fromStdString(a11y::afterStart(w.simulation.readout()));
    // The blank after the number makes the match exact: without it "2.3" would also be found at
    // the start of "2.31 metres".
    QVERIFY2(started.startsWith(accel + QLatin1Char(' ')), qPrintable(started));
    // Asks just that the timer has stopped, so rows whose blocks stay at rest pass too; driveTo
    // would also insist on the phase Ended.
    QVERIFY(runToTheEnd(w));
    // The second check finds forces that the motion or its end altered in the boxes but not in the
    // readout, or the other way round.
    checkWordsAgainstTheBoxes(w, QStringLiteral("after the motion"));
}

void TestWords::descriptionSplitsIntoSentences_data()
{
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<bool>("start");
    // One entry per sentence, in order, so the length of the list is also the number of sentences
    // expected.
    QTest::addColumn<QStringList>("beginnings");

    // Serves both separators, because none of these beginnings reaches as far as a number with
    // decimals.
    const QStringList atRest{"The blocks are at rest.", "Block 1, 5 kilograms,", "Block 2, 10 kilograms,",
                             "Each force is drawn"};
    QTest::addRow("at rest") << "." << false << atRest;
    QTest::addRow("at rest, decimal comma") << "," << false << atRest;
    // The first entry is the full sentence, so a split at the point in "2.31" would fail both the
    // count and the beginning.
    QTest::addRow("moving: the acceleration's decimals stay in its sentence")
        << "." << true
        << QStringList{"Block 1 slides up plane 1 and block 2 down plane 2, accelerating at 2.31 metres per second "
                       "squared.",
                       "Block 1, 5 kilograms,", "Block 2, 10 kilograms,", "Each force is drawn"};
}

void TestWords::descriptionSplitsIntoSentences()
{
    QFETCH(QString, decimalSeparator);
    QFETCH(bool, start);
    QFETCH(QStringList, beginnings);

    const sim::NumberFormat format(decimalSeparator.toStdString());
    FakeWindow w{format};
    w.start();
    w.moveSlider(sim::Slider::hscM2, 10);
    QVERIFY(driveTo(w, start ? Phase::Moving : Phase::AtRest));
    // Kept in a variable because sentencesOf returns views, not copies: the string has to live as
    // long as the sentences are read.
    const std::string words = a11y::describePicture(w.simulation.readout());
    const std::vector<std::string_view> sentences = a11y::sentencesOf(words);
    // Compared before the loop, which uses the same index for both lists; with more sentences than
    // beginnings it would read past the end.
    QCOMPARE(int(sentences.size()), beginnings.size());
    QStringList joined;
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        // A view has no terminating zero, so its length is passed along with the pointer.
        const QString sentence = QString::fromUtf8(sentences[index].data(), qsizetype(sentences[index].size()));
        QVERIFY2(sentence.startsWith(beginnings[int(index)]), qPrintable(sentence));
        QVERIFY2(sentence.endsWith(QLatin1Char('.')), qPrintable(sentence));
        joined << sentence;
    }
    // Joining with single blanks must give back the whole text. This shows that no sentence is
    // lost, doubled or cut, and that the blank between two sentences belongs to neither.
    QCOMPARE(joined.join(QLatin1Char(' ')), QString::fromStdString(words));
}

void TestWords::sentencesEndAsEachScriptWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sentences");

    // A full stop ends a sentence when a blank or the end of the text follows, so the one in
    // "2.31" does not. The stop at the very end must not leave an empty sentence behind it.
    QTest::addRow("full stops and blanks; decimals stay in")
        << "It moves at 2.31 m. It stops. Last." << QStringList{"It moves at 2.31 m.", "It stops.", "Last."};
    QTest::addRow("decimal commas stay in") << "Es 34,68 N. Ende." << QStringList{"Es 34,68 N.", "Ende."};
    // Text left over without a closing stop is still returned as a sentence.
    QTest::addRow("one sentence without a stop") << "Block 1" << QStringList{"Block 1"};
    // The danda, U+0964, closes a sentence as a full stop does, both before a blank and at the end
    // of the text.
    QTest::addRow("Hindi danda") << "\u0917\u0941\u091f\u0915\u0947 \u0967\u0964 \u0924\u0932 \u0968\u0964"
                                 << QStringList{"\u0917\u0941\u091f\u0915\u0947 \u0967\u0964",
                                                "\u0924\u0932 \u0968\u0964"};
    // U+3002 ends a sentence with no blank after it, as Japanese writes none. The ordinary point
    // in "2.31" between two of them still has to stay inside its sentence.
    QTest::addRow("Japanese full stops, two in one translation")
        << "\u7269\u4f53\u3002\u52a0\u901f\u5ea6\u306f 2.31 \u3067\u3059\u3002\u7d42\u308f\u308a\u3002"
        << QStringList{"\u7269\u4f53\u3002", "\u52a0\u901f\u5ea6\u306f 2.31 \u3067\u3059\u3002",
                       "\u7d42\u308f\u308a\u3002"};
    // If a blank does follow the ideographic stop, it is dropped and does not become the start of
    // the next sentence.
    QTest::addRow("ideographic full stop and a blank") << "\u7269\u4f53\u3002 \u7d42\u308f\u308a\u3002"
                                                       << QStringList{"\u7269\u4f53\u3002", "\u7d42\u308f\u308a\u3002"};
}

// The picture's review lines: a sentence to a line in every script.
void TestWords::sentencesEndAsEachScriptWrites()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sentences);

    // The string needs a name: the views point into it, and a temporary made inside the loop's
    // range expression could be gone before the first sentence is read.
    const std::string words = text.toStdString();
    QStringList split;
    for (const std::string_view sentence : a11y::sentencesOf(words))
        split << QString::fromUtf8(sentence.data(), qsizetype(sentence.size()));
    QCOMPARE(split, sentences);
}

void TestWords::translationPicksThePluralForm_data()
{
    /// How the window writes numbers: "." or "," for Western digits with that
    /// separator, or a locale with digits of its own.
    QTest::addColumn<QString>("locale");
    /// The number as the simulation holds it, before it is shown.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shownNumber");
    QTest::addColumn<Unit>("unit");
    // The number the translation function is asked with. For decimals it is the whole part without
    // its sign: 0.50 asks with 0 and -1.00 with 1.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("one") << "."
                         << "1"
                         << "1" << Unit::Kilograms << 1 << "1 kilogramo";
    QTest::addRow("several") << "."
                             << "5"
                             << "5" << Unit::Kilograms << 5 << "5 kilogramos";
    QTest::addRow("none") << "."
                          << "0"
                          << "0" << Unit::Degrees << 0 << "0 grados";
    // Decimals take the form the language gives them, by their whole part:
    // Spanish the plural.
    QTest::addRow("decimals that show one") << ","
                                            << "1.00"
                                            << "1,00" << Unit::Newtons << 1 << "1,00 newtons";
    QTest::addRow("decimals below one") << ","
                                        << "0.50"
                                        << "0,50" << Unit::Newtons << 0 << "0,50 newtons";
    QTest::addRow("a negative one") << ","
                                    << "-1.00"
                                    << "-1,00" << Unit::Newtons << 1 << "-1,00 newtons";
    // Arabic and Persian locales show their own digits: a whole number still
    // counts as itself.
    QTest::addRow("one in Arabic-Indic digits") << "ar_EG"
                                                << "1"
                                                << "\u0661" << Unit::Kilograms << 1 << "\u0661 kilogramo";
    // The count has to be 10 although the text holds no Western digit, since the plural form is
    // chosen by the value and not by how it is written.
    QTest::addRow("ten in Arabic-Indic digits") << "ar_EG"
                                                << "10"
                                                << "\u0661\u0660" << Unit::Kilograms << 10 << "\u0661\u0660 kilogramos";
    QTest::addRow("ninety in Persian digits") << "fa_IR"
                                              << "90"
                                              << "\u06f9\u06f0" << Unit::Degrees << 90 << "\u06f9\u06f0 grados";
    // The count is 1, yet the plural is expected: decimals are asked for in a context of their
    // own, where this catalogue has no singular.
    QTest::addRow("Arabic decimals that show one")
        << "ar_EG"
        << "1.00"
        << "\u0661\u066b\u0660\u0660" << Unit::Newtons << 1 << "\u0661\u066b\u0660\u0660 newtons";
    // A negative whole number is expected to ask with 2, not 1, so that it takes the plural.
    // Compare -1.00 above, which asks with 1 but in the context for decimals.
    QTest::addRow("a digit after an Arabic letter mark and minus")
        << "ar_EG"
        << "-1"
        << "\u061c-\u0661" << Unit::Newtons << 2 << "\u061c-\u0661 newtons";
}

void TestWords::translationPicksThePluralForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, number);
    QFETCH(QString, shownNumber);
    QFETCH(Unit, unit);
    QFETCH(int, count);
    QFETCH(QString, spoken);
    const sim::ShownNumber shown = shownIn(locale, number);
    QCOMPARE(QString::fromStdString(shown.text), shownNumber);

    // A catalogue as Spanish has it: the singular for a count of 1, and the
    // plural for every number with decimals.
    int asked = -1;
    QString context;
    // Takes the place of a loaded catalogue and notes the count and context it is asked with, so
    // the test can check the question as well as the answer.
    const a11y::Translate spanish = [&](const char* from, const char* text, int n) {
        asked = n;
        context = QLatin1String(from);
        // Keyed by the English source text with its %1 still in place; withUnit fills in the
        // number after the translation. A text not listed makes at() throw, so a row with another
        // unit needs an entry here.
        const std::map<std::string, std::pair<std::string, std::string>> forms{
            {"%1 kilograms", {"%1 kilogramo", "%1 kilogramos"}},
            {"%1 degrees", {"%1 grado", "%1 grados"}},
            {"%1 newtons", {"%1 newton", "%1 newtons"}},
        };
        const auto& [one, other] = forms.at(text);
        // The singular needs both a count of 1 and the context for whole numbers. The lambda
        // returns a std::string by value, so the text is copied out before the local map is
        // destroyed.
        return n == 1 && context == QLatin1String(a11y::kContext) ? one : other;
    };
    QCOMPARE(QString::fromStdString(a11y::withUnit(shown, unit, spanish)), spoken);
    // No row expects the -1 that asked starts with, so a withUnit that never called the
    // translation would fail here.
    QCOMPARE(asked, count);
    // Tells decimals by a separator between two digits. The Unicode option is needed for \d to
    // match Arabic-Indic and Persian digits. The point is not among the separators, so a row with
    // decimals has to use "," or a locale with U+066B.
    const bool decimals = shownNumber.contains(
        QRegularExpression(QStringLiteral("\\d[,\u066b]\\d"), QRegularExpression::UseUnicodePropertiesOption));
    QCOMPARE(context, QLatin1String(decimals ? a11y::kDecimalsContext : a11y::kContext));
}

void TestWords::placeholdersTakeTheirArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");

    QTest::addRow("in order") << "%1, %2"
                              << "a, b";
    QTest::addRow("another word order") << "%2 de %1"
                                        << "b de a";
    // Every occurrence of a placeholder is filled, not just the first.
    QTest::addRow("one placeholder twice") << "Block %1 on plane %1"
                                           << "Block a on plane a";
    // The test passes two arguments, so %3 has none and stays in the text as written.
    QTest::addRow("no argument for it") << "%3 stays"
                                        << "%3 stays";
    // A percent sign without a digit right after it is ordinary text and must survive.
    QTest::addRow("a percent sign") << "100 % of %1"
                                    << "100 % of a";
}

void TestWords::placeholdersTakeTheirArguments()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    // The arguments are the same in all rows: "a" goes to %1 and "b" to %2, whatever order the
    // text names them in. A translation may therefore rearrange its sentence freely.
    QCOMPARE(QString::fromStdString(a11y::fill(text.toStdString(), {"a", "b"})), filled);
}

} // namespace slantor::testing

// Runs with a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(slantor::testing::TestWords)
#include "tst_words.moc"
