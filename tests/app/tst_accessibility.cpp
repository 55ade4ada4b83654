// The real window as a screen reader finds it: every control's name and value
// read through Qt's accessibility interfaces, and the events the window hands
// to Qt when they change. Offscreen, Qt drops those events, so the window is
// given an Announcer that records them instead.
#include "a11y/announcer.h"
#include "app/main_window.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

const QString kStartUpText = QStringLiteral("Change the values of the masses, and the angles of the inclined planes");
const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// The controls whose words change while the program runs.
const QStringList kSliders{"hscM1", "hscAlpha", "hscM2", "hscBeta"};
const QStringList kValueBoxes{"lblM1", "lblAlpha", "lblN1", "lblRedT", "lblM2",
                              "lblBeta", "lblN2", "lblBlueT", "lblAccel", "lblStatus"};
/// The numbers drawn in the picture, as its accessible children.
constexpr int kPictureValues = 4;

/// Which text of an interface an event says has changed.
QAccessible::Text changedText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::ValueChanged:
        return QAccessible::Value;
    case QAccessible::DescriptionChanged:
        return QAccessible::Description;
    default:
        break;
    }
    return QAccessible::Name;
}

QString textName(QAccessible::Text text)
{
    switch (text) {
    case QAccessible::Value:
        return QStringLiteral("Value");
    case QAccessible::Description:
        return QStringLiteral("Description");
    default:
        break;
    }
    return QStringLiteral("Name");
}

/// "lblM1/Name", "Picture1[2]/Name": one text of one control.
QString key(const QString& control, int child, QAccessible::Text text)
{
    const QString who = child < 0 ? control : QStringLiteral("%1[%2]").arg(control).arg(child);
    return who + QLatin1Char('/') + textName(text);
}

/// What the window handed to Qt: which text of which control changed, and
/// what that text read at that moment.
struct Heard {
    QString key;
    QString text;
    QVariant value; ///< a value change's value
};

class RecordingAnnouncer : public a11y::Announcer {
public:
    void announce(QAccessibleEvent& event) override
    {
        const QAccessible::Text text = changedText(event.type());
        const QString control = event.object() ? event.object()->objectName() : QStringLiteral("<no object>");
        Heard heard{key(control, event.child(), text), QString(), QVariant()};
        if (QAccessibleInterface* iface = event.accessibleInterface())
            heard.text = iface->text(text);
        if (event.type() == QAccessible::ValueChanged)
            heard.value = static_cast<QAccessibleValueChangeEvent&>(event).value();
        log.append(heard);
    }

    QStringList keys() const
    {
        QStringList keys;
        for (const Heard& heard : log)
            keys << heard.key;
        return keys;
    }

    /// The text heard for `key`, or a note that it was not announced.
    QString textOf(const QString& key) const
    {
        for (const Heard& heard : log) {
            if (heard.key == key)
                return heard.text;
        }
        return QStringLiteral("<%1 not announced>").arg(key);
    }

    QList<Heard> log;
};

QAccessibleInterface* accessible(const QObject& root, const QString& name)
{
    QObject* object = root.findChild<QObject*>(name);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

} // namespace

/// verifyAnnouncedChanges(), ending the test function on a failure.
#define SLANTOR_VERIFY_ANNOUNCED(before)                                                       \
    do {                                                                                       \
        verifyAnnouncedChanges(before);                                                        \
        if (QTest::currentTestFailed())                                                        \
            return;                                                                            \
    } while (false)

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenPlatformNotices(); }
    void init();
    void cleanup();
    void controlsAreNamedWithTheirValues_data();
    void controlsAreNamedWithTheirValues();
    void everyControlHasAName();
    void pictureNumbersAreItsChildren();
    void sliderMoveIsAnnouncedOnce();
    void startTicksAndReset();
    void resetAnnouncesOnlyTheEndResult();
    void nothingChangedNothingAnnounced();
    void germanLocaleReadsDecimalCommas();

private:
    /// Every text that the window announces when it changes, read as a screen
    /// reader reads it, by key().
    QMap<QString, QString> spokenTexts() const;
    /// Fails unless exactly the texts that differ between `before` and now
    /// were announced, each once, with the text it now has.
    void verifyAnnouncedChanges(const QMap<QString, QString>& before);
    QString nameOf(const char* control) const;
    void click(const char* button);
    void tick();

    RecordingAnnouncer announcer_;
    std::unique_ptr<VuvaVedIzo1> window_;
};

void TestAccessibility::init()
{
    window_ = std::make_unique<VuvaVedIzo1>(announcer_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    announcer_.log.clear();
}

void TestAccessibility::cleanup()
{
    window_.reset();
    announcer_.log.clear();
}

QMap<QString, QString> TestAccessibility::spokenTexts() const
{
    QMap<QString, QString> texts;
    for (const QString& slider : kSliders)
        texts[key(slider, -1, QAccessible::Value)] = accessible(*window_, slider)->text(QAccessible::Value);
    for (const QString& box : kValueBoxes)
        texts[key(box, -1, QAccessible::Name)] = accessible(*window_, box)->text(QAccessible::Name);
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    texts[key(QStringLiteral("Picture1"), -1, QAccessible::Description)] = picture->text(QAccessible::Description);
    for (int child = 0; child < picture->childCount(); ++child)
        texts[key(QStringLiteral("Picture1"), child, QAccessible::Name)] = picture->child(child)->text(QAccessible::Name);
    return texts;
}

void TestAccessibility::verifyAnnouncedChanges(const QMap<QString, QString>& before)
{
    const QMap<QString, QString> after = spokenTexts();
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << it.key();
    }
    QStringList announced = announcer_.keys();
    announced.sort();
    QCOMPARE(announced, changed);
    for (const Heard& heard : announcer_.log)
        QCOMPARE(heard.text, after.value(heard.key));
}

QString TestAccessibility::nameOf(const char* control) const
{
    QAccessibleInterface* iface = accessible(*window_, QLatin1String(control));
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no %1>").arg(QLatin1String(control));
}

void TestAccessibility::click(const char* button)
{
    auto* pushButton = control<QPushButton>(*window_, button);
    QVERIFY2(pushButton && pushButton->isEnabled(), button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

void TestAccessibility::tick()
{
    // One tick as the motion timer delivers it, without waiting 40 ms.
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

void TestAccessibility::controlsAreNamedWithTheirValues_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    const auto newtons = [](const char* number) { return shownNumber(number) + QStringLiteral(" newtons"); };
    QTest::newRow("mass slider 1") << "hscM1" << QAccessible::Slider << "Mass M1" << "5 kilograms";
    QTest::newRow("angle slider 1") << "hscAlpha" << QAccessible::Slider << "Angle of plane 1" << "45 degrees";
    QTest::newRow("mass slider 2") << "hscM2" << QAccessible::Slider << "Mass M2" << "5 kilograms";
    QTest::newRow("angle slider 2") << "hscBeta" << QAccessible::Slider << "Angle of plane 2" << "45 degrees";
    QTest::newRow("mass box 1") << "lblM1" << QAccessible::StaticText << "Mass M1: 5 kilograms" << "";
    QTest::newRow("angle box 1") << "lblAlpha" << QAccessible::StaticText << "Angle of plane 1: 45 degrees" << "";
    QTest::newRow("normal force on block 1") << "lblN1" << QAccessible::StaticText
                                             << "Normal force on M1: " + newtons("34.68") << "";
    QTest::newRow("tension, block 1's frame") << "lblRedT" << QAccessible::StaticText
                                              << "Tension on M1: " + newtons("34.68") << "";
    QTest::newRow("normal force on block 2") << "lblN2" << QAccessible::StaticText
                                             << "Normal force on M2: " + newtons("34.68") << "";
    QTest::newRow("tension, block 2's frame") << "lblBlueT" << QAccessible::StaticText
                                              << "Tension on M2: " + newtons("34.68") << "";
    QTest::newRow("acceleration before Start") << "lblAccel" << QAccessible::StaticText << "Acceleration" << "";
    QTest::newRow("status line") << "lblStatus" << QAccessible::StatusBar << kStartUpText << "";
    QTest::newRow("Start") << "cmdStart" << QAccessible::Button << "Start" << "";
    QTest::newRow("Reset") << "Reset" << QAccessible::Button << "Reset" << "";
    QTest::newRow("Show Forces") << "chkForces" << QAccessible::CheckBox << "Show Forces" << "";
    QTest::newRow("Show Labels") << "chkLabels" << QAccessible::CheckBox << "Show Labels" << "";
    QTest::newRow("drawing area") << "Picture1" << QAccessible::Graphic
                                  << "Picture of the two blocks and their forces" << "";
}

void TestAccessibility::controlsAreNamedWithTheirValues()
{
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);

    QAccessibleInterface* iface = accessible(*window_, objectName);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Value), value);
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
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));

    QAccessibleInterface* menus = QAccessible::queryAccessibleInterface(window_->menuBar());
    QVERIFY(menus);
    QStringList menuNames;
    for (int child = 0; child < menus->childCount(); ++child)
        menuNames << menus->child(child)->text(QAccessible::Name);
    QCOMPARE(menuNames, (QStringList{"File", "Help"}));
}

void TestAccessibility::pictureNumbersAreItsChildren()
{
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    QVERIFY(picture);
    QCOMPARE(picture->childCount(), kPictureValues);

    const auto newtons = [](const char* number) { return shownNumber(number) + QStringLiteral(" newtons"); };
    const QStringList names{"Force F1 along plane 1: " + newtons("34.68"), "Force F2 along plane 2: " + newtons("34.68"),
                            "Weight W1 of M1: " + newtons("49.05"), "Weight W2 of M2: " + newtons("49.05")};
    for (int index = 0; index < kPictureValues; ++index) {
        QAccessibleInterface* value = picture->child(index);
        QVERIFY(value && value->isValid());
        QCOMPARE(value->text(QAccessible::Name), names[index]);
        QCOMPARE(value->role(), QAccessible::StaticText);
        QCOMPARE(value->parent(), picture);
        QCOMPARE(picture->indexOfChild(value), index);
        // Where the number shows: inside the picture, and found again there.
        const QRect where = value->rect();
        QVERIFY2(picture->rect().contains(where), qPrintable(QStringLiteral("child %1").arg(index)));
        QCOMPARE(picture->childAt(where.center().x(), where.center().y()), value);
        QVERIFY(!value->state().invisible);
    }

    const QString words = picture->text(QAccessible::Description);
    QVERIFY2(words.startsWith(QLatin1String("The blocks are at rest. Block 1, 5 kilograms, on plane 1 at 45 degrees")),
             qPrintable(words));
    QVERIFY2(words.contains("weight " + newtons("49.05") + " down, normal force " + newtons("34.68")
                            + " away from the plane, along-plane force " + newtons("34.68")
                            + " down the slope, tension " + newtons("34.68") + " up the slope towards the pulley."),
             qPrintable(words));
}

void TestAccessibility::sliderMoveIsAnnouncedOnce()
{
    const QMap<QString, QString> before = spokenTexts();
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    SLANTOR_VERIFY_ANNOUNCED(before);

    // The user's own move is heard first, then what follows from it.
    QVERIFY(!announcer_.log.isEmpty());
    QCOMPARE(announcer_.log.first().key, QStringLiteral("hscM2/Value"));
    QCOMPARE(announcer_.log.first().value.toInt(), 10);
    QCOMPARE(announcer_.log.first().text, QStringLiteral("10 kilograms"));
    QCOMPARE(announcer_.textOf("lblM2/Name"), QStringLiteral("Mass M2: 10 kilograms"));
    QCOMPARE(announcer_.textOf("Picture1[3]/Name"), "Weight W2 of M2: " + shownNumber("98.10") + " newtons");
    QVERIFY(announcer_.textOf("Picture1/Description").contains(QLatin1String("Block 2, 10 kilograms, on plane 2")));
    // Block 1's own boxes and plane 1 have not changed, and are not heard.
    for (const char* silent : {"lblM1/Name", "lblN1/Name", "lblAlpha/Name", "Picture1[0]/Name", "hscM1/Value"})
        QVERIFY2(!announcer_.keys().contains(QLatin1String(silent)), silent);
}

void TestAccessibility::startTicksAndReset()
{
    control<QScrollBar>(*window_, "hscM2")->setValue(10);
    announcer_.log.clear();

    QMap<QString, QString> before = spokenTexts();
    click("cmdStart");
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(announcer_.textOf("lblAccel/Name"),
             "Acceleration: " + shownNumber("2.31") + " metres per second squared");
    QCOMPARE(announcer_.textOf("lblStatus/Name"), kMovingText);
    QVERIFY2(announcer_.textOf("Picture1/Description")
                 .startsWith("Block 1 slides up plane 1 and block 2 down plane 2, accelerating at "
                             + shownNumber("2.31") + " metres per second squared."),
             qPrintable(announcer_.textOf("Picture1/Description")));

    // While the blocks move the forces stay as they are: a tick is silent,
    // until the one that ends the motion.
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer && timer->isActive());
    int ticks = 0;
    while (timer->isActive() && ticks < 20) {
        announcer_.log.clear();
        before = spokenTexts();
        tick();
        if (QTest::currentTestFailed())
            return;
        ++ticks;
        SLANTOR_VERIFY_ANNOUNCED(before);
        if (timer->isActive())
            QVERIFY2(announcer_.log.isEmpty(), qPrintable(announcer_.keys().join(QLatin1String(", "))));
    }
    QCOMPARE(ticks, 6);
    QCOMPARE(announcer_.keys(), QStringList{"Picture1/Description"});
    QVERIFY2(announcer_.log.first().text.startsWith(
                 QLatin1String("The motion has ended: block 1 slid up plane 1 and block 2 down plane 2.")),
             qPrintable(announcer_.log.first().text));

    announcer_.log.clear();
    before = spokenTexts();
    click("Reset");
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(announcer_.textOf("hscM2/Value"), QStringLiteral("5 kilograms"));
    QCOMPARE(announcer_.textOf("lblAccel/Name"), QStringLiteral("Acceleration"));
    QCOMPARE(announcer_.textOf("lblStatus/Name"), kReadyText);
    QVERIFY(announcer_.textOf("Picture1/Description").startsWith(QLatin1String("The blocks are at rest.")));
}

void TestAccessibility::resetAnnouncesOnlyTheEndResult()
{
    // Reset then runs three slider handlers inside it, each redrawing both
    // diagrams: the tension passes through values a listener must not hear.
    control<QScrollBar>(*window_, "hscM1")->setValue(7);
    control<QScrollBar>(*window_, "hscM2")->setValue(3);
    control<QScrollBar>(*window_, "hscAlpha")->setValue(30);
    announcer_.log.clear();

    const QMap<QString, QString> before = spokenTexts();
    click("Reset");
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(announcer_.textOf("lblRedT/Name"), "Tension on M1: " + shownNumber("34.68") + " newtons");
    QCOMPARE(announcer_.keys().count(QStringLiteral("Picture1/Description")), 1);
}

void TestAccessibility::nothingChangedNothingAnnounced()
{
    // Balanced masses: Start only shows the acceleration.
    QMap<QString, QString> before = spokenTexts();
    click("cmdStart");
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(announcer_.keys(), QStringList{"lblAccel/Name"});
    QCOMPARE(announcer_.log.first().text, "Acceleration: " + shownNumber("0.00") + " metres per second squared");

    // Pressed again, it writes the same number: nothing to hear.
    announcer_.log.clear();
    click("cmdStart");
    QVERIFY2(announcer_.log.isEmpty(), qPrintable(announcer_.keys().join(QLatin1String(", "))));

    // Hiding the arrows changes only the picture's words.
    before = spokenTexts();
    auto* forces = control<QAbstractButton>(*window_, "chkForces");
    QTest::mouseClick(forces, Qt::LeftButton, {}, forces->rect().center());
    SLANTOR_VERIFY_ANNOUNCED(before);
    QCOMPARE(announcer_.keys(), QStringList{"Picture1/Description"});
    QVERIFY(announcer_.log.first().text.contains(QLatin1String("The force arrows are hidden")));
}

void TestAccessibility::germanLocaleReadsDecimalCommas()
{
    if (QLocale::system().decimalPoint() != QLatin1String(","))
        QSKIP("needs a locale with a decimal comma: the ctest entry app-accessibility-de sets one");
    QCOMPARE(nameOf("lblRedT"), QStringLiteral("Tension on M1: 34,68 newtons"));
    QAccessibleInterface* picture = accessible(*window_, QStringLiteral("Picture1"));
    QCOMPARE(picture->child(0)->text(QAccessible::Name), QStringLiteral("Force F1 along plane 1: 34,68 newtons"));
    const QString words = picture->text(QAccessible::Description);
    QVERIFY2(words.contains(QLatin1String("normal force 34,68 newtons away from the plane")), qPrintable(words));
    QVERIFY2(!words.contains(QLatin1String("34.68")), qPrintable(words));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestAccessibility)
#include "tst_accessibility.moc"
