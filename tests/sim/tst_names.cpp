// The tables of the window's controls: each control called by its design name
// through its enum, and as many of each kind as the window has.
#include "sim/window_controls.h"

#include <QTest>

#include <string_view>

namespace slantor::testing {

namespace {

/// The kinds of control that have an enum, for the rows of the tests.
enum class Kind { Slider, CheckBox, Caption, Lockable };

/// The objectName of the control of `kind` whose enum value is `value`.
std::string_view nameOf(Kind kind, int value)
{
    // The cast undoes the int() made in the data rows, so value must come from an enumerator of
    // the same kind. The same number under another kind would be looked up in a different enum.
    switch (kind) {
    case Kind::Slider:
        return sim::objectName(static_cast<sim::Slider>(value));
    case Kind::CheckBox:
        return sim::objectName(static_cast<sim::CheckBox>(value));
    case Kind::Caption:
        return sim::objectName(static_cast<sim::Caption>(value));
    case Kind::Lockable:
        return sim::objectName(static_cast<sim::Lockable>(value));
    }
    // Reached only when kind is none of the four enumerators. The empty name then fails the
    // comparison, since each row expects a non-empty one.
    return {};
}

QString toQString(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills the rows for the test of
// the same name, which then runs once per row.
class TestNames : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsDesignName_data();
    void everyControlHasItsDesignName();
    void everyKindHasAsManyControlsAsTheWindow_data();
    void everyKindHasAsManyControlsAsTheWindow();
    void partsWithoutAnEnumAreNotAmongThem();
};

// One value column serves four enum types by holding plain ints, with the kind beside each saying
// which enum to cast back to. The expected names are written out as literals, so a changed name in
// the tables cannot change the expectation with it.
void TestNames::everyControlHasItsDesignName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("objectName");

    // addRow takes a printf-style format, so a percent sign in a row name would have to be
    // doubled.
    QTest::addRow("slider Mass M1") << Kind::Slider << int(sim::Slider::hscM1) << "hscM1";
    QTest::addRow("slider Angle of plane 1") << Kind::Slider << int(sim::Slider::hscAlpha) << "hscAlpha";
    QTest::addRow("slider Mass M2") << Kind::Slider << int(sim::Slider::hscM2) << "hscM2";
    QTest::addRow("slider Angle of plane 2") << Kind::Slider << int(sim::Slider::hscBeta) << "hscBeta";
    QTest::addRow("check box Show Forces") << Kind::CheckBox << int(sim::CheckBox::chkForces) << "chkForces";
    QTest::addRow("check box Show Labels") << Kind::CheckBox << int(sim::CheckBox::chkLabels) << "chkLabels";
    QTest::addRow("box of M1's mass") << Kind::Caption << int(sim::Caption::lblM1) << "lblM1";
    QTest::addRow("box of plane 1's angle") << Kind::Caption << int(sim::Caption::lblAlpha) << "lblAlpha";
    QTest::addRow("box of M1's normal force") << Kind::Caption << int(sim::Caption::lblN1) << "lblN1";
    QTest::addRow("box of M1's tension") << Kind::Caption << int(sim::Caption::lblRedT) << "lblRedT";
    QTest::addRow("box of M2's mass") << Kind::Caption << int(sim::Caption::lblM2) << "lblM2";
    QTest::addRow("box of plane 2's angle") << Kind::Caption << int(sim::Caption::lblBeta) << "lblBeta";
    QTest::addRow("box of M2's normal force") << Kind::Caption << int(sim::Caption::lblN2) << "lblN2";
    QTest::addRow("box of M2's tension") << Kind::Caption << int(sim::Caption::lblBlueT) << "lblBlueT";
    QTest::addRow("box of the acceleration") << Kind::Caption << int(sim::Caption::lblAccel) << "lblAccel";
    QTest::addRow("status line") << Kind::Caption << int(sim::Caption::lblStatus) << "lblStatus";
    QTest::addRow("frame Mass M1") << Kind::Lockable << int(sim::Lockable::fmrM1) << "fmrM1";
    QTest::addRow("frame Mass M2") << Kind::Lockable << int(sim::Lockable::fmrM2) << "fmrM2";
    QTest::addRow("button Start") << Kind::Lockable << int(sim::Lockable::cmdStart) << "cmdStart";
}

// Checks both directions of the lookup. For the first row, hscM1 goes in as an int, nameOf casts
// it back to sim::Slider and must get "hscM1", and hasEnum must then recognise that same text.
void TestNames::everyControlHasItsDesignName()
{
    QFETCH(Kind, kind);
    QFETCH(int, value);
    QFETCH(QString, objectName);

    QCOMPARE(toQString(nameOf(kind, value)), objectName);
    QVERIFY(sim::hasEnum(objectName.toStdString()));
}

// The sizes are cast to qsizetype because a value streamed into a row must have exactly its
// column's type.
void TestNames::everyKindHasAsManyControlsAsTheWindow_data()
{
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<qsizetype>("controls");

    QTest::addRow("sliders") << qsizetype(sim::kSliders.size()) << qsizetype(4);
    QTest::addRow("check boxes") << qsizetype(sim::kCheckBoxes.size()) << qsizetype(2);
    QTest::addRow("value boxes and the status line") << qsizetype(sim::kCaptions.size()) << qsizetype(10);
    QTest::addRow("inputs that Start locks") << qsizetype(sim::kLockables.size()) << qsizetype(3);
    // The total is the sum of the four rows above: 4 + 2 + 10 + 3 = 19. A control added to one
    // table therefore changes two expected numbers here, besides needing its own row in the name
    // test.
    QTest::addRow("all of them") << qsizetype(sim::kControlNames.size()) << qsizetype(19);
}

void TestNames::everyKindHasAsManyControlsAsTheWindow()
{
    QFETCH(qsizetype, rows);
    QFETCH(qsizetype, controls);

    QCOMPARE(rows, controls);
}

// The name doubles as the failure message, because the loop has no data rows to tell which one
// failed.
void TestNames::partsWithoutAnEnumAreNotAmongThem()
{
    // Captions, frames and decorations that the simulation does not drive, and
    // names that differ from a control's only in case or by a prefix.
    for (const char* name : {"Reset", "Frame3", "Picture1", "Command1", "Label6", "lblF1", "hscm1", "hsc", ""})
        QVERIFY2(!sim::hasEnum(name), name);
}

} // namespace slantor::testing

// The appless main creates no application object, which is enough here because the tests only read
// tables and open no window.
QTEST_APPLESS_MAIN(slantor::testing::TestNames)
#include "tst_names.moc"
