// The table of control words: every control named once, every notice that
// tells a number able to read it with its unit, and the readout's look-ups for
// the check boxes and the sliders following what the in-memory window shows.
#include "a11y/control_words.h"
#include "sim_checks.h"

#include <QTest>

#include <cstring>
#include <optional>
#include <utility>

Q_DECLARE_METATYPE(slantor::sim::CheckBox)

namespace slantor::testing {

using sim::CheckBox;
using sim::Slider;

namespace {

QString nameOf(const a11y::ControlWords& row)
{
    return QString::fromUtf8(row.objectName.data(), qsizetype(row.objectName.size()));
}

/// The slider a row of the table is named after, if any.
std::optional<Slider> sliderNamed(std::string_view objectName)
{
    for (const auto& [name, slider] : {std::pair{"hscM1", Slider::hscM1}, std::pair{"hscAlpha", Slider::hscAlpha},
                                       std::pair{"hscM2", Slider::hscM2}, std::pair{"hscBeta", Slider::hscBeta}}) {
        if (objectName == name)
            return slider;
    }
    return std::nullopt;
}

/// The value box a row of the table is named after, if any.
std::optional<sim::Caption> captionNamed(std::string_view objectName)
{
    for (int index = 0; index <= int(sim::Caption::lblStatus); ++index) {
        const auto caption = sim::Caption(index);
        if (FakeWindow::captionName(caption) == objectName)
            return caption;
    }
    return std::nullopt;
}

/// No motion ends later than this many ticks.
constexpr int kTickLimit = 100;

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamedOnce();
    void noticesWithANumberCanTellIt();
    void checkBoxRowsFollowTheDrawing_data();
    void checkBoxRowsFollowTheDrawing();
    void sliderReadingsFollowTheSliders_data();
    void sliderReadingsFollowTheSliders();
};

void TestControls::everyControlIsNamedOnce()
{
    for (std::size_t first = 0; first < a11y::kControls.size(); ++first) {
        const a11y::ControlWords& row = a11y::kControls[first];
        QVERIFY2(!row.objectName.empty(), qPrintable(QStringLiteral("row %1 has no objectName").arg(first)));
        QVERIFY2(row.name != nullptr && *row.name != '\0', qPrintable(nameOf(row) + QStringLiteral(" has no name")));
        for (std::size_t second = first + 1; second < a11y::kControls.size(); ++second)
            QVERIFY2(a11y::kControls[second].objectName != row.objectName,
                     qPrintable(nameOf(row) + QStringLiteral(" has more than one row")));
        // The lookup finds each row as itself.
        QCOMPARE(a11y::findControl(row.objectName), &row);
    }
    QCOMPARE(a11y::findControl("noSuchControl"), nullptr);
}

void TestControls::noticesWithANumberCanTellIt()
{
    int telling = 0;
    for (const a11y::ControlWords& row : a11y::kControls) {
        if (row.notice == nullptr || std::strstr(row.notice, "%1") == nullptr)
            continue;
        ++telling;
        const std::optional<sim::Caption> box = captionNamed(row.objectName);
        QVERIFY2(box && sim::shownIn(sim::Readout(), *box) != nullptr,
                 qPrintable(nameOf(row) + QStringLiteral(" tells a number it cannot read")));
        QVERIFY2(row.unit != a11y::Unit::None,
                 qPrintable(nameOf(row) + QStringLiteral(" tells a number without unit")));
    }
    // The tensions and the normal forces are told after a slider move.
    QVERIFY2(telling >= 4, qPrintable(QStringLiteral("%1 rows tell a number").arg(telling)));
}

void TestControls::checkBoxRowsFollowTheDrawing_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<CheckBox>("box");
    QTest::addColumn<CheckBox>("otherBox");

    QTest::addRow("Show Forces") << "chkForces" << CheckBox::chkForces << CheckBox::chkLabels;
    QTest::addRow("Show Labels") << "chkLabels" << CheckBox::chkLabels << CheckBox::chkForces;
}

void TestControls::checkBoxRowsFollowTheDrawing()
{
    QFETCH(QString, objectName);
    QFETCH(CheckBox, box);
    QFETCH(CheckBox, otherBox);

    const a11y::ControlWords* row = a11y::findControl(objectName.toStdString());
    QVERIFY(row != nullptr);
    QVERIFY2(row->notice != nullptr && row->noticeCleared != nullptr, "a check box tells both of its states");
    QVERIFY(std::strcmp(row->notice, row->noticeCleared) != 0);
    FakeWindow w;
    w.start();
    const auto drawn = [&] {
        const sim::Readout& readout = w.simulation.readout();
        return box == CheckBox::chkForces ? readout.forcesShown : readout.labelsShown;
    };
    const auto reads = [&] { return sim::drawnBy(w.simulation.readout(), box); };

    // Unticked, ticked, then with the other box unticked and ticked again.
    for (int step = 0; step < 4; ++step) {
        if (step < 2)
            w.clickCheckBox(box);
        else
            w.clickCheckBox(otherBox);
        QCOMPARE(drawn(), w.isChecked(box));
        QCOMPARE(reads(), w.isChecked(box));
    }
}

void TestControls::sliderReadingsFollowTheSliders_data()
{
    QTest::addColumn<QList<int>>("inputs");
    /// What happens after the inputs are set: "", "run" (Start and run to the
    /// end) or "reset" (a run, then Reset).
    QTest::addColumn<QString>("then");

    QTest::addRow("start-up") << QList<int>{5, 5, 45, 45} << "";
    QTest::addRow("no mass, planes vertical") << QList<int>{0, 0, 0, 0} << "";
    QTest::addRow("heaviest, planes horizontal") << QList<int>{10, 10, 90, 90} << "";
    QTest::addRow("every slider its own value") << QList<int>{3, 8, 17, 62} << "";
    QTest::addRow("after a run") << QList<int>{2, 9, 40, 55} << "run";
    QTest::addRow("after Reset") << QList<int>{7, 1, 30, 80} << "reset";
}

void TestControls::sliderReadingsFollowTheSliders()
{
    QFETCH(QList<int>, inputs);
    QFETCH(QString, then);

    FakeWindow w;
    w.start();
    setInputs(w, inputs[0], inputs[1], inputs[2], inputs[3]);
    if (!then.isEmpty()) {
        w.simulation.cmdStart_Click();
        QVERIFY(w.timerTicking());
        for (int ticks = 0; ticks < kTickLimit && w.tick(); ++ticks) {}
        QVERIFY(!w.timerTicking());
    }
    if (then == QLatin1String("reset"))
        w.simulation.Reset_Click();

    int sliderRows = 0;
    for (const a11y::ControlWords& row : a11y::kControls) {
        const std::optional<Slider> slider = sliderNamed(row.objectName);
        if (!slider)
            continue;
        ++sliderRows;
        QVERIFY2(row.unit != a11y::Unit::None, qPrintable(nameOf(row) + QStringLiteral(" has no unit")));
        const sim::ShownNumber& shown = sim::shownOn(w.simulation.readout(), *slider);
        QCOMPARE(shown.whole, w.sliderValue(*slider));
        QCOMPARE(shown.decimals, false);
        QCOMPARE(QString::fromStdString(shown.text), QString::number(w.sliderValue(*slider)));
    }
    QCOMPARE(sliderRows, 4);
}

} // namespace slantor::testing

QTEST_GUILESS_MAIN(slantor::testing::TestControls)
#include "tst_controls.moc"
