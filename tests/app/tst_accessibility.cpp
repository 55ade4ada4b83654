// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The real window as a screen reader finds it: every control's name and value
// read through Qt's accessibility interfaces, the events that reach Qt when
// they change, the window's and those Qt's own controls send alike, and the
// notices it has a reader say. The events are recorded through Qt's own hook.
#include "a11y/narrator.h"
#include "app/main_window.h"
#include "accessibility_recorder.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

// Lets the role travel as a column of a data table: addColumn() and QFETCH store it through Qt's
// meta-type system. It has to stand at global scope, ahead of the functions that use it.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

// The status line reads differently before the first Start and after a Reset. Both states are at
// rest, so a test must know which of the two it has reached.
const QString kStartUpText = QStringLiteral("Change the values of the masses, and the angles of the inclined planes");
const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// The controls whose words change while the program runs.
const QStringList kSliders{"hscM1", "hscAlpha", "hscM2", "hscBeta"};
// These lists decide which texts verifyAnnouncedChanges() expects. A recorded announcement from a
// control that is in neither list fails the comparison, so a new control that announces its words
// has to be added here.
const QStringList kValueBoxes{"lblM1",   "lblAlpha", "lblN1",    "lblRedT",  "lblM2",
                              "lblBeta", "lblN2",    "lblBlueT", "lblAccel", "lblStatus"};
/// The numbers drawn in the picture, as its accessible children.
constexpr int kPictureValues = 4;

// A child of -1 stands for the control itself, as in "hscM2/Value". A child of 3 gives
// "Picture1[3]/Name", which is the fourth number in the picture, since children count from zero.
QString key(const QString& control, int child, QAccessible::Text text)
{
    return AccessibilityRecorder::key(control, child, text);
}

// Searches the whole tree below `root` by object name and returns null when nothing has that name.
// Qt's accessibility cache owns the interface, so callers must not delete it.
QAccessibleInterface* accessible(const QObject& root, const QString& name)
{
    QObject* object = root.findChild<QObject*>(name);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

} // namespace

/// verifyAnnouncedChanges(), ending the test function on a failure.
#define SLANTOR_VERIFY_ANNOUNCED(before)                                                                               \
    do {                                                                                                               \
        verifyAnnouncedChanges(before);                                                                                \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// Most tests follow one pattern: take spokenTexts() as a snapshot, act on a control, then let
// SLANTOR_VERIFY_ANNOUNCED compare what was heard with what has changed. Announced texts arrive in
// the recorder's `log` and spoken notices in its `notices`, so the two are checked apart. Qt Test
// calls the private slots by name, with init() and cleanup() around each test function and each
// row of its data.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test pairs this slot with the function of the same name without "_data" and runs that
    // function once for each row added here. Each row therefore gets its own window from init().
    void controlsAreNamedWithTheirValues_data();
    void controlsAreNamedWithTheirValues();
    void everyControlHasAName();
    void pictureNumbersAreItsChildren();
    void sliderMoveIsAnnouncedOnce();
    void startTicksAndReset();
    void resetAnnouncesOnlyTheEndResult();
    void nothingChangedNothingAnnounced();
    void germanLocaleReadsDecimalCommas();
    void eachActionIsToldInANotice_data();
    void eachActionIsToldInANotice();
    void startIsToldBeforeTheLocks();
    void motionEndIsToldAfterStart();
    void heldKeyIsToldWhenItPauses();
    void valueActionTakesAnyNumber_data();
    void valueActionTakesAnyNumber();
    void everyWayOfTickingABoxWorks_data();
    void everyWayOfTickingABoxWorks();
    void lockedControlsRefuseActions();
    void noticesAreChildrenOfTheStatusLine();
    void decorationsAreLeftOutOfTheTree();
    void pictureTextReadsTheDescriptionLineByLine();
    void sliderDescriptionIsItsUnit();

private:
    /// Every text that the window announces when it changes, read as a screen
    /// reader reads it, by key().
    QMap<QString, QString> spokenTexts() const;
    /// Fails unless exactly the texts that differ between `before` and now
    /// were announced, each once, with the text it now has; a slider's value
    /// by the slider itself.
    void verifyAnnouncedChanges(const QMap<QString, QString>& before);
    QString nameOf(const char* control) const;
    void click(const char* button);
    void tick();
    /// Ticks until the motion ends, at most `limit` times; returns the ticks.
    int tickToTheEnd(int limit = 20);

    // One recorder serves the whole run. It is declared before the window, so it would also be
    // destroyed after it.
    std::unique_ptr<AccessibilityRecorder> recorder_;
    // Replaced in init() before each test function or data row, so no slider position or lock
    // carries over.
    std::unique_ptr<VuvaVedIzo1> window_;
};

// Runs once before all tests. A failure here makes Qt Test skip every test function, which is
// wanted: with no events recorded, each comparison would fail for the same reason.
void TestAccessibility::initTestCase()
{
    startUpLikeTheProgram();
    recorder_ = std::make_unique<AccessibilityRecorder>();
    QVERIFY2(AccessibilityRecorder::isRecording(), "Qt's accessibility could not be switched on");
}

// Gives the test a shown window and an empty recorder. The test function itself is not run if the
// window does not get exposed.
void TestAccessibility::init()
{
    window_ = std::make_unique<VuvaVedIzo1>();
    recorder_->window = window_.get();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Must come last: whatever creating and showing the window sent would otherwise count as an
    // answer to the test's first action.
    recorder_->clear();
}

// Qt Test calls this after a failed test too. The recorder lets go of the window before the window
// is destroyed, so it never holds a pointer to a deleted one, and the final clear() drops what the
// destruction may have sent.
void TestAccessibility::cleanup()
{
    recorder_->window = nullptr;
    window_.reset();
    recorder_->clear();
}

// Asks the live interfaces, not the recorder, so the result is the truth that announcements are
// measured against. It holds 23 texts: a value and a description for each of 4 sliders, 10 boxes,
// the picture's description and its 4 numbers.
QMap<QString, QString> TestAccessibility::spokenTexts() const
{
    QMap<QString, QString> texts;
    for (const QString& slider : kSliders) {
        texts[key(slider, -1, QAccessible::Value)] = accessible(*window_, slider)->text(QAccessible::Value);
        texts[key(slider, -1, QAccessible::Description)] = accessible(*window_, slider)->text(QAccessible::Description);
    }
    // A box carries its number inside its name, as in "Mass M2: 5 kilograms", so the name is the
    // text that changes.
    for (const QString& box : kValueBoxes)
        texts[key(box, -1, QAccessible::Name)] = accessible(*window_, box)->text(QAccessible::Name);
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    texts[key(QStringLiteral("Picture1"), -1, QAccessible::Description)] = picture->text(QAccessible::Description);
    for (int child = 0; child < picture->childCount(); ++child)
        texts[key(QStringLiteral("Picture1"), child, QAccessible::Name)] =
            picture->child(child)->text(QAccessible::Name);
    return texts;
}

// Builds the list of changed keys from two snapshots and demands that the announced keys are the
// same list. With M2 going from 5 to 10, "hscM2/Value" must be heard, while "hscM2/Description"
// stays "kilograms" and must not be. A failure here only leaves this function, which is why tests
// call it through the macro.
void TestAccessibility::verifyAnnouncedChanges(const QMap<QString, QString>& before)
{
    const QMap<QString, QString> after = spokenTexts();
    QStringList changed;
    // A QMap iterates in key order, so `changed` comes out sorted.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << it.key();
    }
    // A slider's new value is announced by the slider itself, once, and the
    // window does not repeat it.
    QStringList announced = recorder_->keys();
    // Events arrive in the order the window sends them, so they are sorted to match `changed`.
    // Duplicates stay in the list: a text announced twice makes it longer and fails the
    // comparison.
    announced.sort();
    QCOMPARE(announced, changed);
    // Compares with the end state, so an announcement that carried a passing value fails even when
    // its key is right.
    for (const Heard& heard : recorder_->log)
        QCOMPARE(heard.text, after.value(heard.key));
}

// For a missing control the answer is a text such as "<no lblM2>", so the caller's comparison
// fails with a readable message and not with a crash.
QString TestAccessibility::nameOf(const char* control) const
{
    QAccessibleInterface* iface = accessible(*window_, QLatin1String(control));
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no %1>").arg(QLatin1String(control));
}

// Requires an enabled button first, since a click on a disabled one would do nothing and the test
// would fail later with no hint of the cause. On failure only this function returns, and the
// message is the button's name.
void TestAccessibility::click(const char* button)
{
    auto* pushButton = control<QPushButton>(*window_, button);
    QVERIFY2(pushButton && pushButton->isEnabled(), button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// A failure in here does not end the calling test. A caller that must stop asks
// QTest::currentTestFailed() afterwards.
void TestAccessibility::tick()
{
    // One tick as the motion timer delivers it, without waiting 40 ms.
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer);
    // QTimer's timeout is a private signal that other classes cannot emit directly, so it is
    // raised by name. The timer lives in this thread, so the signal goes out before the call
    // returns.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The limit keeps a motion that does not end from hanging the test. The function then returns
// `limit`, so a caller that expects 6 ticks fails. Without a timer, or with one that is already
// stopped, it returns 0.
int TestAccessibility::tickToTheEnd(int limit)
{
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    int ticks = 0;
    while (timer && timer->isActive() && ticks < limit) {
        tick();
        ++ticks;
    }
    return ticks;
}

// The rows describe the window at start-up, with 5 kilograms and 45 degrees on both sides. An
// empty `value` means that the row makes no claim about the Value text.
void TestAccessibility::controlsAreNamedWithTheirValues_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // The rows are written with a full stop, and shownNumber() turns that into the form the window
    // is expected to show, so the table also holds under a locale with a decimal comma.
    const auto newtons = [](const char* number) { return shownNumber(number) + QStringLiteral(" newtons"); };
    // clang-format off
    QTest::newRow("mass slider 1") << "hscM1" << QAccessible::Slider << "Mass M1" << "5 kilograms";
    QTest::newRow("angle slider 1") << "hscAlpha" << QAccessible::Slider << "Angle of plane 1" << "45 degrees";
    QTest::newRow("mass slider 2") << "hscM2" << QAccessible::Slider << "Mass M2" << "5 kilograms";
    QTest::newRow("angle slider 2") << "hscBeta" << QAccessible::Slider << "Angle of plane 2" << "45 degrees";
    QTest::newRow("mass box 1") << "lblM1" << QAccessible::StaticText << "Mass M1: 5 kilograms" << "";
    QTest::newRow("angle box 1") << "lblAlpha" << QAccessible::StaticText << "Angle of plane 1: 45 degrees" << "";
    // The weight of 5 kilograms is 5 × 9.81 = 49.05 newtons, and 49.05 × cos 45° = 34.68. Sine and
    // cosine are equal at 45 degrees and the sides balance, so the normal forces, the forces along
    // the planes and the tensions all show this number.
    QTest::newRow("normal force on block 1") << "lblN1" << QAccessible::StaticText
                                             << "Normal force on M1: " + newtons("34.68") << "";
    QTest::newRow("tension, block 1's frame") << "lblRedT" << QAccessible::StaticText
                                              << "Tension on M1: " + newtons("34.68") << "";
    QTest::newRow("normal force on block 2") << "lblN2" << QAccessible::StaticText
                                             << "Normal force on M2: " + newtons("34.68") << "";
    QTest::newRow("tension, block 2's frame") << "lblBlueT" << QAccessible::StaticText
                                              << "Tension on M2: " + newtons("34.68") << "";
    // Until Start is pressed there is no number to tell, so the name ends without a colon.
    QTest::newRow("acceleration before Start") << "lblAccel" << QAccessible::StaticText << "Acceleration" << "";
    // The status line has no label in front: its name is the message itself.
    QTest::newRow("status line") << "lblStatus" << QAccessible::StatusBar << kStartUpText << "";
    QTest::newRow("Start") << "cmdStart" << QAccessible::Button << "Start" << "";
    QTest::newRow("Reset") << "Reset" << QAccessible::Button << "Reset" << "";
    QTest::newRow("Show Forces") << "chkForces" << QAccessible::CheckBox << "Show Forces" << "";
    QTest::newRow("Show Labels") << "chkLabels" << QAccessible::CheckBox << "Show Labels" << "";
    QTest::newRow("drawing area") << "Picture1" << QAccessible::Graphic
                                  << "Picture of the two blocks and their forces" << "";
    // clang-format on
}

// Checks one control per row. The role and the name are compared for every row, the numeric
// interface for sliders only.
void TestAccessibility::controlsAreNamedWithTheirValues()
{
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);

    QAccessibleInterface* iface = accessible(*window_, objectName);
    QVERIFY(iface && iface->isValid());
    // The sliders are QScrollBar widgets, for which Qt itself reports the role ScrollBar. The
    // table asks for Slider, so Qt's default answer would fail here.
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Value), value);
    // A client reads a slider in two ways: the Value text with its unit, and the bare numbers that
    // it needs to set a value. Both have to agree with the widget.
    if (role == QAccessible::Slider) {
        QAccessibleValueInterface* numbers = iface->valueInterface();
        QVERIFY(numbers);
        const auto* slider = control<QAbstractSlider>(*window_, qPrintable(objectName));
        QCOMPARE(numbers->currentValue().toInt(), slider->value());
        QCOMPARE(numbers->minimumValue().toInt(), 0);
        QCOMPARE(numbers->maximumValue().toInt(), slider->maximum());
        QCOMPARE(numbers->minimumStepSize().toInt(), 1);
    }
}

// Walks the widgets themselves and not a list of names, so a button or slider added to the window
// later is covered without a change here.
void TestAccessibility::everyControlHasAName()
{
    QStringList unnamed;
    const auto controls = window_->findChildren<QWidget*>();
    for (QWidget* widget : controls) {
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QAbstractSlider*>(widget))
            continue;
        // Qt's own hidden helpers (the menu bar's overflow button) are not shown to a listener.
        if (!widget->isVisibleTo(window_.get()))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        // A name made only of spaces counts as missing, as a reader would say nothing for it.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));

    // Menu titles are actions of the menu bar and do not turn up in the widget search above, so
    // they are checked through the bar's children, order included.
    QAccessibleInterface* menus = QAccessible::queryAccessibleInterface(window_->menuBar());
    QVERIFY(menus);
    QStringList menuNames;
    for (int child = 0; child < menus->childCount(); ++child)
        menuNames << menus->child(child)->text(QAccessible::Name);
    QCOMPARE(menuNames, (QStringList{"File", "Help"}));
}

// The numbers in the picture are drawn and are not widgets, so this test checks by hand what a
// client relies on to walk them: parent, index, place on the screen and lookup by point.
void TestAccessibility::pictureNumbersAreItsChildren()
{
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->childCount(), kPictureValues);

    const auto newtons = [](const char* number) { return shownNumber(number) + QStringLiteral(" newtons"); };
    // The order is the child order that keys such as "Picture1[3]/Name" depend on: F1, F2, W1, W2.
    const QStringList names{"Force F1 along plane 1: " + newtons("34.68"),
                            "Force F2 along plane 2: " + newtons("34.68"), "Weight W1 of M1: " + newtons("49.05"),
                            "Weight W2 of M2: " + newtons("49.05")};
    for (int index = 0; index < kPictureValues; ++index) {
        QAccessibleInterface* value = picture->child(index);
        QVERIFY(value && value->isValid());
        QCOMPARE(value->text(QAccessible::Name), names[index]);
        QCOMPARE(value->role(), QAccessible::StaticText);
        QCOMPARE(value->parent(), picture);
        // Parent and index have to lead back to where the child came from, or a client that steps
        // from sibling to sibling loses its place.
        QCOMPARE(picture->indexOfChild(value), index);
        // Where the number shows: inside the picture, and found again there.
        const QRect where = value->rect();
        QVERIFY2(picture->rect().contains(where), qPrintable(QStringLiteral("child %1").arg(index)));
        // Looking up the centre of a number must find that very number, which also means that no
        // other child may cover it there.
        QCOMPARE(picture->childAt(where.center().x(), where.center().y()), value);
        QVERIFY(!value->state().invisible);
    }

    const QString words = picture->text(QAccessible::Description);
    QVERIFY2(words.startsWith(QLatin1String("The blocks are at rest. Block 1, 5 kilograms, on plane 1 at 45 degrees")),
             qPrintable(words));
    // The forces are expected in one unbroken run, so their order and their directions are checked
    // along with the numbers.
    QVERIFY2(words.contains("weight " + newtons("49.05") + " down, normal force " + newtons("34.68") +
                            " away from the plane, along-plane force " + newtons("34.68") +
                            " down the slope, tension " + newtons("34.68") + " up the slope towards the pulley."),
             qPrintable(words));
}

// Moves one slider from 5 to 10 and checks which texts are heard, which stay silent, and that a
// single notice sums it up.
void TestAccessibility::sliderMoveIsAnnouncedOnce()
{
    const QMap<QString, QString> before = spokenTexts();
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    SLANTOR_VERIFY_ANNOUNCED(before);

    // The user's own move is told first, then what follows from it; the
    // slider announces its value itself, once, and the window does not repeat it.
    QCOMPARE(accessible(*window_, QStringLiteral("hscM2"))->text(QAccessible::Value), QStringLiteral("10 kilograms"));
    QCOMPARE(recorder_->keys().count(QStringLiteral("hscM2/Value")), 1);
    QCOMPARE(recorder_->textOf("hscM2/Value"), QStringLiteral("10 kilograms"));
    QCOMPARE(recorder_->notices.size(), 1);
    // The notice begins with the number. For a slider that has the focus it would begin with the
    // unit, as eachActionIsToldInANotice() checks.
    QVERIFY2(recorder_->notices.first().startsWith(QLatin1String("10 kilograms, tension ")),
             qPrintable(recorder_->notices.first()));
    QCOMPARE(recorder_->textOf("lblM2/Name"), QStringLiteral("Mass M2: 10 kilograms"));
    // 10 × 9.81 = 98.10 newtons.
    QCOMPARE(recorder_->textOf("Picture1[3]/Name"), "Weight W2 of M2: " + shownNumber("98.10") + " newtons");
    QVERIFY(recorder_->textOf("Picture1/Description").contains(QLatin1String("Block 2, 10 kilograms, on plane 2")));
    // Block 1's own boxes and plane 1 have not changed, and are not heard.
    for (const char* silent : {"lblM1/Name", "lblN1/Name", "lblAlpha/Name", "Picture1[0]/Name", "hscM1/Value"})
        QVERIFY2(!recorder_->keys().contains(QLatin1String(silent)), silent);
}

// Follows one full run: Start, the ticks of the motion, its end, and Reset, with a fresh snapshot
// before each step.
void TestAccessibility::startTicksAndReset()
{
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    // The move above only prepares the test, so its announcements are dropped.
    recorder_->clear();

    QMap<QString, QString> before = spokenTexts();
    click("cmdStart");
    SLANTOR_VERIFY_ANNOUNCED(before);
    // With 5 and 10 kilograms at 45 degrees, the pull left over is (10 − 5) × 9.81 × sin 45° =
    // 34.68 newtons. Shared by 15 kilograms, that gives 2.31.
    QCOMPARE(recorder_->textOf("lblAccel/Name"), "Acceleration: " + shownNumber("2.31") + " metres per second squared");
    QCOMPARE(recorder_->textOf("lblStatus/Name"), kMovingText);
    QVERIFY2(recorder_->textOf("Picture1/Description")
                 .startsWith("Block 1 slides up plane 1 and block 2 down plane 2, accelerating at " +
                             shownNumber("2.31") + " metres per second squared."),
             qPrintable(recorder_->textOf("Picture1/Description")));

    // While the blocks move the forces stay as they are: a tick is silent,
    // until the one that ends the motion.
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer && timer->isActive());
    int ticks = 0;
    while (timer->isActive() && ticks < 20) {
        // The log and the snapshot are renewed for every tick, so each check covers that tick
        // alone. After the loop, the log holds just what the last tick announced.
        recorder_->log.clear();
        before = spokenTexts();
        tick();
        // tick() can only end itself on a failure, so the test has to ask.
        if (QTest::currentTestFailed())
            return;
        ++ticks;
        SLANTOR_VERIFY_ANNOUNCED(before);
        // The timer stops in the tick that ends the motion. That tick may announce something, and
        // it is judged below the loop.
        if (timer->isActive())
            QVERIFY2(recorder_->log.isEmpty(), qPrintable(recorder_->keys().join(QLatin1String(", "))));
    }
    QCOMPARE(ticks, 6);
    // The status line already asks for Reset while the blocks move, so the end of the motion
    // changes only the picture's description.
    QCOMPARE(recorder_->keys(), QStringList{"Picture1/Description"});
    QVERIFY2(recorder_->log.first().text.startsWith(
                 QLatin1String("The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.")),
             qPrintable(recorder_->log.first().text));

    recorder_->log.clear();
    before = spokenTexts();
    click("Reset");
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(accessible(*window_, QStringLiteral("hscM2"))->text(QAccessible::Value), QStringLiteral("5 kilograms"));
    QCOMPARE(recorder_->textOf("lblAccel/Name"), QStringLiteral("Acceleration"));
    QCOMPARE(recorder_->textOf("lblStatus/Name"), kReadyText);
    QVERIFY(recorder_->textOf("Picture1/Description").startsWith(QLatin1String("The blocks are at rest.")));
}

// Three sliders leave their start values and the angle of plane 2 does not. Reset therefore has
// several changes to make, and a window that announced after each of them would be caught with
// passing values.
void TestAccessibility::resetAnnouncesOnlyTheEndResult()
{
    // Reset then runs three slider handlers inside it, each redrawing both
    // diagrams: the tension passes through values a listener must not hear.
    control<QScrollBar>(*window_, "hscM1")->setValue(7);
    control<QScrollBar>(*window_, "hscM2")->setValue(3);
    control<QScrollBar>(*window_, "hscAlpha")->setValue(30);
    recorder_->clear();

    const QMap<QString, QString> before = spokenTexts();
    click("Reset");
    SLANTOR_VERIFY_ANNOUNCED(before);
    // This is the start value again: 5 × 9.81 × sin 45° = 34.68.
    QCOMPARE(recorder_->textOf("lblRedT/Name"), "Tension on M1: " + shownNumber("34.68") + " newtons");
    QCOMPARE(recorder_->keys().count(QStringLiteral("Picture1/Description")), 1);
}

// Takes the other side of the rule: an action that leaves a text as it was must not announce it.
void TestAccessibility::nothingChangedNothingAnnounced()
{
    // Balanced masses: Start only shows the acceleration.
    QMap<QString, QString> before = spokenTexts();
    click("cmdStart");
    SLANTOR_VERIFY_ANNOUNCED(before);
    // Both blocks pull with 34.68 newtons, so nothing moves. The status line and the picture's
    // description keep their words, and the only new text is the acceleration.
    QCOMPARE(recorder_->keys(), QStringList{"lblAccel/Name"});
    QCOMPARE(recorder_->log.first().text, "Acceleration: " + shownNumber("0.00") + " metres per second squared");

    // Pressed again, it writes the same number: nothing to hear.
    recorder_->log.clear();
    // click() insists on an enabled button, so this also shows that Start is not locked when the
    // blocks stay at rest.
    click("cmdStart");
    QVERIFY2(recorder_->log.isEmpty(), qPrintable(recorder_->keys().join(QLatin1String(", "))));

    // Hiding the arrows changes only the picture's words.
    before = spokenTexts();
    auto* forces = control<QAbstractButton>(*window_, "chkForces");
    QTest::mouseClick(forces, Qt::LeftButton, {}, forces->rect().center());
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(recorder_->keys(), QStringList{"Picture1/Description"});
    QVERIFY(recorder_->log.first().text.contains(QLatin1String("The force arrows are hidden")));
}

// The expected texts are written out with a comma and not built by shownNumber(), so a mistake in
// that helper cannot hide one in the window.
void TestAccessibility::germanLocaleReadsDecimalCommas()
{
    if (QLocale::system().decimalPoint() != QLatin1String(","))
        QSKIP("needs a locale with a decimal comma: the ctest entry app-accessibility-cs sets one");
    QCOMPARE(nameOf("lblRedT"), QStringLiteral("Tension on M1: 34,68 newtons"));
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    QCOMPARE(picture->child(0)->text(QAccessible::Name), QStringLiteral("Force F1 along plane 1: 34,68 newtons"));
    const QString words = picture->text(QAccessible::Description);
    QVERIFY2(words.contains(QLatin1String("normal force 34,68 newtons away from the plane")), qPrintable(words));
    // Catches a number that went into the description without passing through the locale.
    QVERIFY2(!words.contains(QLatin1String("34.68")), qPrintable(words));
}

// Each row names an action that the test function knows how to perform, and lists the exact
// notices it must cause, in order.
void TestAccessibility::eachActionIsToldInANotice_data()
{
    QTest::addColumn<QString>("action");
    /// What the notices say, numbers written with a full stop.
    QTest::addColumn<QStringList>("notices");

    // clang-format off
    // A reader says the focused slider's new number itself: the notice goes on with the unit.
    QTest::newRow("Page Down on Mass M2")
        << "page down" << QStringList{"kilograms, tension 40.46 newtons, normal force on M2 48.56 newtons"};
    // The numbers are those of plane 2 at 44 degrees: 49.05 × cos 44° = 35.28. Right therefore
    // lowers this angle by one, while on the mass slider hscM1 it raises the value.
    QTest::newRow("Right arrow on the angle of plane 2")
        << "right arrow" << QStringList{"degrees, tension 34.38 newtons, normal force on M2 35.28 newtons"};
    // The focus is on Start here, so a reader does not speak the slider's number by itself, and
    // the notice has to bring it.
    QTest::newRow("Value of Mass M2 set by a client, without the focus")
        << "value" << QStringList{"7 kilograms, tension 40.46 newtons, normal force on M2 48.56 newtons"};
    // Here the motion runs on its real timer, and the second notice comes only when it ends.
    QTest::newRow("Start with block 2 heavier, and the end of the motion")
        << "start moving"
        << QStringList{"2.31 metres per second squared, block 1 moves up plane 1",
                       "The motion has ended, press Reset to continue"};
    // clang-format on
    // clang-format off
    QTest::newRow("Start with the blocks balanced")
        << "start balanced" << QStringList{"0.00 metres per second squared, the blocks stay at rest"};
    QTest::newRow("Reset after a motion")
        << "reset" << QStringList{"Start values restored, both masses 5 kilograms, both angles 45 degrees"};
    QTest::newRow("Space on Show Forces, twice")
        << "space forces" << QStringList{"Force arrows hidden", "Force arrows shown"};
    QTest::newRow("Space on Show Labels") << "space labels" << QStringList{"Force names hidden"};
    // clang-format on
}

// Performs the row's action, waits for the expected notices, and then waits a little longer to
// catch any surplus. Actions that need preparation clear the recorder before the step that counts.
void TestAccessibility::eachActionIsToldInANotice()
{
    QFETCH(QString, action);
    QFETCH(QStringList, notices);

    // Sets the focus before the key, since the wording of a slider's notice depends on whether the
    // slider has the focus.
    const auto keyOn = [this](const char* name, Qt::Key key) {
        auto* widget = control(*window_, name);
        widget->setFocus();
        QTest::keyClick(widget, key);
    };
    if (action == QLatin1String("page down")) {
        // Page Down raises a Qt scroll bar: the mass goes from 5 to 7 kilograms, and 7 × 9.81 ×
        // cos 45° gives the row's 48.56 newtons.
        keyOn("hscM2", Qt::Key_PageDown);
    } else if (action == QLatin1String("right arrow")) {
        keyOn("hscBeta", Qt::Key_Right);
    } else if (action == QLatin1String("value")) {
        // Moves the focus away from the slider, so that the notice must start with "7 kilograms"
        // and not with "kilograms".
        control(*window_, "cmdStart")->setFocus();
        accessible(*window_, QStringLiteral("hscM2"))->valueInterface()->setCurrentValue(7);
    } else if (action == QLatin1String("start moving")) {
        control<QScrollBar>(*window_, "hscM2")->setValue(10);
        recorder_->clear();
        click("cmdStart");
    } else if (action == QLatin1String("start balanced")) {
        click("cmdStart");
    } else if (action == QLatin1String("reset")) {
        control<QScrollBar>(*window_, "hscM2")->setValue(10);
        click("cmdStart");
        // Start locks the inputs, and this row is about a Reset after a finished motion, so the
        // ticks are run through by hand.
        QCOMPARE(tickToTheEnd(), 6);
        recorder_->clear();
        click("Reset");
    } else if (action == QLatin1String("space forces")) {
        keyOn("chkForces", Qt::Key_Space);
        // The second press waits for the first notice, so that the two changes are told one after
        // the other.
        QTRY_COMPARE(recorder_->notices.size(), 1);
        QTest::keyClick(control(*window_, "chkForces"), Qt::Key_Space);
    } else {
        keyOn("chkLabels", Qt::Key_Space);
    }

    QStringList expected;
    for (const QString& notice : std::as_const(notices))
        expected << shownNumber(qPrintable(notice));
    // Notices may come late, after a pause or at the end of a motion, so this polls. It cannot see
    // a surplus one that comes later still, which is what the second comparison is for.
    QTRY_COMPARE(recorder_->notices, expected);
    // Nothing more follows once a moment has passed.
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    QCOMPARE(recorder_->notices, expected);
}

void TestAccessibility::startIsToldBeforeTheLocks()
{
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    // Lets the pause after the slider's notice run out. Without it, Start's notice could be held
    // back and joined to what came before, and the order tested below would say nothing.
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    recorder_->clear();

    // Qt sends the dozens of state events of a lock when the lock is applied,
    // and Orca handles each before it reads on: Start's notice goes out while
    // Start still takes input, and the lock follows.
    click("cmdStart");
    // There is no wait between the click and this check: the notice must already be out when the
    // click returns.
    QCOMPARE(recorder_->notices.size(), 1);
    QCOMPARE(recorder_->startEnabledAtNotice, QList<bool>{true});
    QVERIFY(!control(*window_, "cmdStart")->isEnabled());
    QVERIFY(!control(*window_, "hscM1")->isEnabled());
    QCOMPARE(tickToTheEnd(), 6);
    // The list has one entry per notice: Start was enabled when its own notice went out, and
    // locked when the end of the motion was told.
    QCOMPARE(recorder_->startEnabledAtNotice, (QList<bool>{true, false}));

    // Reset's notice goes out before the unlock.
    recorder_->clear();
    click("Reset");
    QCOMPARE(recorder_->notices.size(), 1);
    // Start was still locked when Reset's notice went out, and the next lines show that it is
    // unlocked once the click has returned.
    QCOMPARE(recorder_->startEnabledAtNotice, QList<bool>{false});
    QVERIFY(control(*window_, "cmdStart")->isEnabled());
    QVERIFY(control(*window_, "hscM1")->isEnabled());
}

// Runs the ticks by hand, so that the tick which brings the second notice can be named exactly:
// the sixth.
void TestAccessibility::motionEndIsToldAfterStart()
{
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    recorder_->clear();

    click("cmdStart");
    const QString started = shownNumber("2.31 metres per second squared, block 1 moves up plane 1");
    // Compared at once, without polling, since Start's notice is not allowed to wait.
    QCOMPARE(recorder_->notices, QStringList{started});
    int ticks = 0;
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    while (timer->isActive() && ticks < 20) {
        // Only the tick that ends the motion adds a notice.
        QCOMPARE(recorder_->notices.size(), 1);
        tick();
        ++ticks;
    }
    QCOMPARE(ticks, 6);
    QCOMPARE(recorder_->notices,
             (QStringList{started, QStringLiteral("The motion has ended, press Reset to continue")}));
}

// Key presses are sent without a pause, and the notices are compared with the numbers of the first
// and the last step. The three steps between them must leave no notice of their own.
void TestAccessibility::heldKeyIsToldWhenItPauses()
{
    auto* slider = control<QScrollBar>(*window_, "hscM1");
    slider->setFocus();
    // A held key: five steps far quicker than a notice can be read.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 10);

    // The first step is told at once; the rest once the key pauses, as one.
    // The slider has the focus: a reader says its numbers from its own value
    // events, and the notices go on from there.
    const QString first = shownNumber("kilograms, tension 37.84 newtons, normal force on M1 41.62 newtons");
    // These are the numbers of 6 kilograms: the normal force is 6 × 9.81 × cos 45° = 41.62, and
    // the tension is 2 × 6 × 5 / 11 × 6.94 = 37.84.
    QCOMPARE(recorder_->notices, QStringList{first});
    const QString last = shownNumber("kilograms, tension 46.24 newtons, normal force on M1 69.37 newtons");
    // Polls for the second notice, whose numbers belong to 10 kilograms: 10 × 9.81 × cos 45° =
    // 69.37. One for 7, 8 or 9 kilograms would fail here.
    QTRY_COMPARE(recorder_->notices, (QStringList{first, last}));
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    QCOMPARE(recorder_->notices.size(), 2);

    // A step after the pause is told at once again, with only what it changes.
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    QTest::keyClick(slider, Qt::Key_Left);
    // A third notice right after the key press, with no polling, shows that the pause has been
    // forgotten and the narrator starts afresh.
    QCOMPARE(recorder_->notices.size(), 3);
    QCOMPARE(recorder_->notices.last(),
             shownNumber("kilograms, tension 44.59 newtons, normal force on M1 62.43 newtons"));
    // Each step's number reached the reader once, from the slider itself.
    QStringList values;
    // The notices skip steps, but the slider's own value events must not: five steps up and one
    // down make six entries.
    for (const Heard& heard : std::as_const(recorder_->log)) {
        if (heard.key == QLatin1String("hscM1/Value"))
            values << heard.text;
    }
    QCOMPARE(values,
             (QStringList{"6 kilograms", "7 kilograms", "8 kilograms", "9 kilograms", "10 kilograms", "9 kilograms"}));
}

// The mass slider runs from 0 to 10 and starts at 5. The rows send numbers inside and outside that
// range, and things that are no usable number.
void TestAccessibility::valueActionTakesAnyNumber_data()
{
    QTest::addColumn<QVariant>("sent");
    QTest::addColumn<int>("mass");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("a whole number") << QVariant(7) << 7;
    // Rounds to the nearest whole number: cutting off the fraction would give 6.
    QTest::newRow("a fraction rounds") << QVariant(6.6) << 7;
    QTest::newRow("beyond the top") << QVariant(11) << 10;
    QTest::newRow("below the bottom") << QVariant(-3) << 0;
    QTest::newRow("+inf goes to the top") << QVariant(infinity) << 10;
    QTest::newRow("-inf goes to the bottom") << QVariant(-infinity) << 0;
    QTest::newRow("the largest double goes to the top") << QVariant(std::numeric_limits<double>::max()) << 10;
    // A NaN compares false with everything, so limiting it to the range does not give a usable
    // number. The slider is expected to stay at 5.
    QTest::newRow("NaN changes nothing") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 5;
    QTest::newRow("a text that is no number changes nothing") << QVariant(QStringLiteral("heavy")) << 5;
}

void TestAccessibility::valueActionTakesAnyNumber()
{
    QFETCH(QVariant, sent);
    QFETCH(int, mass);

    // Sets the value the way an accessibility client does and not through the widget, so the
    // conversion of the QVariant is part of the test.
    accessible(*window_, QStringLiteral("hscM2"))->valueInterface()->setCurrentValue(sent);
    QCOMPARE(control<QScrollBar>(*window_, "hscM2")->value(), mass);
    // The boxes follow the slider through its change handler, or stay as they were.
    QCOMPARE(nameOf("lblM2"), QStringLiteral("Mass M2: %1 kilograms").arg(mass));
    // A row that ends at 5 changed nothing and must stay silent, and any other must have been
    // told. The notice is expected at once, as it is the first one after init().
    QCOMPARE(recorder_->notices.isEmpty(), mass == 5);
}

// Crosses three ways of ticking with two boxes, which makes six rows. `drawnWords` is looked for
// in the picture's description, `hidden` and `shown` are whole notices.
void TestAccessibility::everyWayOfTickingABoxWorks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("drawnWords");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("shown");

    for (const char* way : {"Space", "mouse", "Toggle action"}) {
        QTest::addRow("Show Forces by %s", way) << "chkForces" << way << "The force arrows are hidden"
                                                << "Force arrows hidden"
                                                << "Force arrows shown";
        QTest::addRow("Show Labels by %s", way) << "chkLabels" << way << "the names at the tips are hidden"
                                                << "Force names hidden"
                                                << "Force names shown";
    }
}

// Unticks the box and ticks it again by the same means, and checks the box, the description, the
// drawing and the notices each time.
void TestAccessibility::everyWayOfTickingABoxWorks()
{
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, drawnWords);
    QFETCH(QString, hidden);
    QFETCH(QString, shown);

    auto* check = control<QCheckBox>(*window_, qPrintable(box));
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    const QString before = picture->text(QAccessible::Description);
    // The checks inside this lambda leave only the lambda. The box's state is checked after each
    // call, so an action that did nothing is still noticed.
    const auto tickIt = [&] {
        if (way == QLatin1String("Space")) {
            check->setFocus();
            QTest::keyClick(check, Qt::Key_Space);
        } else if (way == QLatin1String("mouse")) {
            QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        } else {
            QAccessibleActionInterface* actions = accessible(*window_, box)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
    };

    tickIt();
    QVERIFY(!check->isChecked());
    const QString after = picture->text(QAccessible::Description);
    QVERIFY2(after.contains(drawnWords), qPrintable(after));
    // What was announced must be the same text that a client gets when it asks.
    QCOMPARE(recorder_->textOf("Picture1/Description"), after);
    const bool arrows = box == QLatin1String("chkForces");
    // Looks at the drawing data itself, so the words cannot claim something that is not drawn: the
    // arrow's line for Show Forces, the name at its tip for Show Labels.
    QCOMPARE(arrows ? window_->scene().lnM1g.visible : window_->scene().lblPictM1g.visible, false);
    QTRY_COMPARE(recorder_->notices, QStringList{hidden});

    tickIt();
    QVERIFY(check->isChecked());
    // Ticking again has to bring back the whole text, word for word.
    QCOMPARE(picture->text(QAccessible::Description), before);
    QTRY_COMPARE(recorder_->notices, (QStringList{hidden, shown}));
}

// Works through the accessibility actions only, since a client can call them on a control that the
// mouse and the keyboard no longer reach.
void TestAccessibility::lockedControlsRefuseActions()
{
    QAccessibleInterface* start = accessible(*window_, QStringLiteral("cmdStart"));
    QAccessibleInterface* mass2 = accessible(*window_, QStringLiteral("hscM2"));
    QVERIFY(start && start->actionInterface() && mass2 && mass2->valueInterface());

    // While the inputs take input, the actions do what the user does.
    mass2->valueInterface()->setCurrentValue(10);
    QCOMPARE(control<QScrollBar>(*window_, "hscM2")->value(), 10);
    QTest::qWait(a11y::Narrator::kGatherMs + 100);
    recorder_->clear();
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    // Qt's own button answers a press action with an animated click that ends later, so the start
    // of the motion is polled for. The motion then runs out on its real timer.
    QTRY_VERIFY(timer->isActive());
    QTRY_VERIFY(!timer->isActive());
    // One notice for Start and one for the end of the motion.
    QCOMPARE(recorder_->notices.size(), 2);

    // Locked, they refuse it, as they refuse the user.
    recorder_->clear();
    for (const QString& name : kSliders) {
        QAccessibleInterface* slider = accessible(*window_, name);
        const int value = control<QScrollBar>(*window_, qPrintable(name))->value();
        // Sends a value that differs from the present one, 1 for 0 and 0 for anything else. A
        // value equal to the present one would look refused even if it had been accepted.
        slider->valueInterface()->setCurrentValue(value == 0 ? 1 : 0);
        QCOMPARE(control<QScrollBar>(*window_, qPrintable(name))->value(), value);
        slider->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY2(!control(*window_, qPrintable(name))->hasFocus(), qPrintable(name));
    }
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Leaves time for an animated click to finish, so that a press which did get through would
    // show as a running timer.
    QTest::qWait(300);
    QVERIFY(!timer->isActive());
    QVERIFY2(recorder_->notices.isEmpty(), qPrintable(recorder_->notices.join(QLatin1String(" | "))));
    QVERIFY2(recorder_->log.isEmpty(), qPrintable(recorder_->keys().join(QLatin1String(", "))));

    // Reset is not locked: its Press resets.
    accessible(*window_, QStringLiteral("Reset"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Polled for the same reason as Start: the press may take effect after doAction() has
    // returned.
    QTRY_COMPARE(control<QScrollBar>(*window_, "hscM2")->value(), 5);
    QVERIFY(control(*window_, "cmdStart")->isEnabled());
}

// Toggles the box 40 times to show that old notices do not pile up in the tree. Each round waits
// for its own notice, so no two are joined into one.
void TestAccessibility::noticesAreChildrenOfTheStatusLine()
{
    QAccessibleInterface* status = accessible(*window_, QStringLiteral("lblStatus"));
    QVERIFY(status);
    // Before the first notice there is no empty placeholder child that a reader could run into.
    QCOMPARE(status->childCount(), 0);

    auto* forces = control<QCheckBox>(*window_, "chkForces");
    for (int toggle = 0; toggle < 40; ++toggle) {
        forces->toggle();
        QTRY_COMPARE(recorder_->notices.size(), toggle + 1);
        // Only the latest notice is in the tree, as the status line's child.
        QCOMPARE(status->childCount(), 1);
        QAccessibleInterface* notice = status->child(0);
        QVERIFY(notice && notice->isValid());
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), recorder_->notices.last());
        QCOMPARE(notice->parent(), status);
        // The notice must be found from both sides: the parent lists it, and it names that parent.
        QCOMPARE(status->indexOfChild(notice), 0);
        // Nothing to see, nothing to focus.
        QVERIFY(notice->rect().isEmpty());
        QVERIFY(!notice->state().focusable);
        QVERIFY(!notice->state().invisible);
    }
    // The box starts ticked, so the first toggle hides the arrows, and an even number of toggles
    // ends with them shown.
    QCOMPARE(recorder_->notices.last(), QStringLiteral("Force arrows shown"));
}

// The borders in the frames are widgets without meaning to a listener. Their absence is checked by
// name and by count, and the remaining children must still have consistent parents and indexes.
void TestAccessibility::decorationsAreLeftOutOfTheTree()
{
    for (const char* frameName : {"fmrM1", "fmrM2"}) {
        QAccessibleInterface* frame = accessible(*window_, QLatin1String(frameName));
        QVERIFY(frame);
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), QLatin1String(frameName).endsWith(QLatin1Char('1'))
                                                     ? QStringLiteral("Mass M1")
                                                     : QStringLiteral("Mass M2"));
        QStringList names;
        QStringList roles;
        for (int index = 0; index < frame->childCount(); ++index) {
            QAccessibleInterface* child = frame->child(index);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->parent(), frame);
            QCOMPARE(frame->indexOfChild(child), index);
            names << child->text(QAccessible::Name);
            // `roles` holds the names of the children that are sliders. Only its size is used:
            // each frame must have two, one for the mass and one for the angle.
            if (child->role() == QAccessible::Slider)
                roles << child->text(QAccessible::Name);
        }
        QVERIFY2(!names.join(QLatin1Char('|')).contains(QLatin1String("Border")),
                 qPrintable(names.join(QLatin1Char('|'))));
        QCOMPARE(roles.size(), 2);
        // Every widget in the frame but the two borders.
        QCOMPARE(frame->childCount(),
                 int(control(*window_, frameName)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()) - 2);
    }
    QAccessibleInterface* forces = accessible(*window_, QStringLiteral("Frame3"));
    QCOMPARE(forces->text(QAccessible::Name), QStringLiteral("Forces and Labels"));
    QCOMPARE(forces->childCount(), 2);
}

// Checks the picture as a readable text whose first line is its name and whose other four make up
// the description, and that offsets, lines and places on the screen agree with each other.
void TestAccessibility::pictureTextReadsTheDescriptionLineByLine()
{
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    QAccessibleTextInterface* text = picture->textInterface();
    QVERIFY(text);

    // Reads the text anew on each call, so it can be used again after the description has changed.
    const auto lines = [&] { return text->text(0, text->characterCount()).split(QLatin1Char('\n')); };
    QStringList read = lines();
    QCOMPARE(read.size(), 5);
    QCOMPARE(read.first(), picture->text(QAccessible::Name));
    // Joining the lines with spaces must give back the description exactly, so a line break may
    // only replace a space.
    QCOMPARE(read.mid(1).join(QLatin1Char(' ')), picture->text(QAccessible::Description));
    QCOMPARE(read[1], QStringLiteral("The blocks are at rest."));

    const QRect area = picture->rect();
    // Position of the current line's first character in the whole text. The name on the first line
    // has 42 characters, and with its line break the second line starts at 43.
    int offset = 0;
    int lastTop = -1;
    for (int line = 0; line < read.size(); ++line) {
        int start = -1;
        int end = -1;
        // Asks from one character into the line, so the answer has to find its way back to the
        // line's start. trimmed() takes off a line break that may come with the text.
        QCOMPARE(text->textAtOffset(offset + 1, QAccessible::LineBoundary, &start, &end).trimmed(), read[line]);
        QCOMPARE(start, offset);
        const QRect first = text->characterRect(offset);
        const QRect later = text->characterRect(offset + int(read[line].size()) - 1);
        QVERIFY2(area.contains(first) && area.contains(later), qPrintable(QStringLiteral("line %1").arg(line)));
        QVERIFY2(first.top() > lastTop, qPrintable(QStringLiteral("line %1 lies below the one before").arg(line)));
        // The first and last characters share a top edge, so a line of text is also one line on
        // the screen.
        QCOMPARE(later.top(), first.top());
        QVERIFY(later.left() > first.left());
        // The reverse lookup: the middle of a character's rectangle must lead back to that
        // character's offset.
        QCOMPARE(text->offsetAtPoint(first.center()), offset);
        lastTop = first.top();
        offset += int(read[line].size()) + 1;
    }
    // The offset just past the last character has no character, and so no place.
    QCOMPARE(text->characterRect(text->characterCount()), QRect());

    // The text follows the description.
    control<QCheckBox>(*window_, "chkForces")->toggle();
    read = lines();
    QCOMPARE(read.mid(1).join(QLatin1Char(' ')), picture->text(QAccessible::Description));
    QVERIFY2(read.last().contains(QLatin1String("The force arrows are hidden")), qPrintable(read.last()));
}

// A reader says the bare number of a focused slider, and the unit comes from the description. It
// therefore has to be right for the number and must be announced when it changes.
void TestAccessibility::sliderDescriptionIsItsUnit()
{
    QCOMPARE(accessible(*window_, QStringLiteral("hscM1"))->text(QAccessible::Description),
             QStringLiteral("kilograms"));
    QCOMPARE(accessible(*window_, QStringLiteral("hscBeta"))->text(QAccessible::Description),
             QStringLiteral("degrees"));

    // At one kilogram the unit is singular, and clients hear that it changed.
    const QMap<QString, QString> before = spokenTexts();
    // This changes both the value and the description, and the check below expects each of them to
    // be heard once.
    control<QScrollBar>(*window_, "hscM1")->setValue(1);
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(recorder_->textOf("hscM1/Description"), QStringLiteral("kilogram"));
}

} // namespace slantor::testing

// Supplies main(), which creates the application object and runs the slots of the class. The class
// with Q_OBJECT is defined in a source file, so moc's output for it has to be included after it.
QTEST_MAIN(slantor::testing::TestAccessibility)
#include "tst_accessibility.moc"
