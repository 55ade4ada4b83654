// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The four sliders of the real window: their ranges and steps, the keyboard,
// dragging, and the change handler that each value change runs.
#include "app/main_window.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// The far end (X2, Y2) of a plane line [drawing units].
QPointF farEnd(const scene::LineElement& line)
{
    // The plane test compares this end before and after a change, so a plane counts as turned once
    // its far end has moved.
    return {line.x2, line.y2};
}

QString captionOf(const VuvaVedIzo1& window, const char* name)
{
    const auto* label = control<QLabel>(window, name);
    // A missing label gives a text such as "<no lblM1>", which equals no number. The comparison in
    // the caller then fails with the control's name in its message, where reading through the null
    // pointer would crash the test.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

// Each test builds its own window, so a value changed in one data row never reaches the next. Qt
// Test pairs a function with the one of the same name ending in _data and runs it once per row.
class TestSliders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void rangesAndSteps_data();
    void rangesAndSteps();
    void keysMoveAFocusedSlider_data();
    void keysMoveAFocusedSlider();
    void tabReachesEverySlider();
    void valueSetByCodeRunsItsHandlerAtOnce_data();
    void valueSetByCodeRunsItsHandlerAtOnce();
    void draggedThumbCountsOnlyWhenReleased();

private:
    /// Shows the window, makes it the active one and waits until it takes keys.
    static bool showActive(VuvaVedIzo1& window)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Qt gives keyboard focus to a widget in the active window, so the focus checks of the
        // callers would fail on a window that is merely exposed.
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

void TestSliders::rangesAndSteps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("largeStep");
    QTest::addColumn<int>("startValue");
    QTest::addColumn<QString>("valueBox");

    // clang-format off
    QTest::newRow("mass of block 1, kg") << "hscM1" << 10 << 2 << 5 << "lblM1";
    QTest::newRow("angle of plane 1, degrees") << "hscAlpha" << 90 << 5 << 45 << "lblAlpha";
    QTest::newRow("mass of block 2, kg") << "hscM2" << 10 << 2 << 5 << "lblM2";
    QTest::newRow("angle of plane 2, degrees") << "hscBeta" << 90 << 5 << 45 << "lblBeta";
    // clang-format on
}

void TestSliders::rangesAndSteps()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, largeStep);
    QFETCH(int, startValue);
    QFETCH(QString, valueBox);

    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The pointer is tested before use, so a control that is not found ends the row with its name
    // in the message.
    const auto* slider = control<QScrollBar>(window, qPrintable(name));
    QVERIFY2(slider, qPrintable(name));
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), largeStep);
    // The test has set nothing yet, so this and the next comparison show that slider and value box
    // already agree when the window opens.
    QCOMPARE(slider->value(), startValue);
    QCOMPARE(captionOf(window, qPrintable(valueBox)), QString::number(startValue));
    // Committed values only: a dragged thumb reports once, when it is let go.
    QVERIFY(!slider->hasTracking());
    // The policy is a set of bits, and strong focus, for example, contains the Tab bit besides the
    // click bit. Masking accepts any policy that includes Tab.
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
}

void TestSliders::keysMoveAFocusedSlider_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    // The key travels as an int to match the column type and is turned back into a Qt::Key at the
    // click.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("valueBox");

    // clang-format off
    QTest::newRow("mass, Right raises by the small step") << "hscM1" << 5 << int(Qt::Key_Right) << 6 << "lblM1";
    QTest::newRow("mass, Left lowers by the small step") << "hscM1" << 5 << int(Qt::Key_Left) << 4 << "lblM1";
    QTest::newRow("mass, Page Down raises by the large step") << "hscM2" << 5 << int(Qt::Key_PageDown) << 7 << "lblM2";
    QTest::newRow("mass, Page Up lowers by the large step") << "hscM2" << 5 << int(Qt::Key_PageUp) << 3 << "lblM2";
    QTest::newRow("angle, Right raises by the small step") << "hscAlpha" << 45 << int(Qt::Key_Right) << 46 << "lblAlpha";
    QTest::newRow("angle, Left lowers by the small step") << "hscBeta" << 45 << int(Qt::Key_Left) << 44 << "lblBeta";
    QTest::newRow("angle, Page Down raises by the large step") << "hscAlpha" << 45 << int(Qt::Key_PageDown) << 50 << "lblAlpha";
    QTest::newRow("angle, Page Up lowers by the large step") << "hscBeta" << 45 << int(Qt::Key_PageUp) << 40 << "lblBeta";
    // The large step would give 9 + 2 = 11, so the slider has to clamp to its maximum of 10. The
    // angle row from 88 does the same: 88 + 5 = 93 becomes 90.
    QTest::newRow("mass near its top, Page Down stops at 10") << "hscM1" << 9 << int(Qt::Key_PageDown) << 10 << "lblM1";
    QTest::newRow("mass at 0, Left stays at 0") << "hscM2" << 0 << int(Qt::Key_Left) << 0 << "lblM2";
    QTest::newRow("angle near 90, Page Down stops at 90") << "hscBeta" << 88 << int(Qt::Key_PageDown) << 90 << "lblBeta";
    // clang-format on
}

void TestSliders::keysMoveAFocusedSlider()
{
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, valueBox);

    VuvaVedIzo1 window;
    QVERIFY(showActive(window));
    auto* slider = control<QScrollBar>(window, qPrintable(name));
    QVERIFY2(slider, qPrintable(name));
    // Where from equals the start value, this changes nothing and emits no signal. It matters for
    // the rows that start at 9, 0 and 88, and the caption check after it proves that the box has
    // followed before the key is pressed.
    slider->setValue(from);
    QCOMPARE(captionOf(window, qPrintable(valueBox)), QString::number(from));

    slider->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after events have been processed, so this polls instead of checking
    // once.
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(slider->value(), to);
    // The key's move has run the change handler.
    QCOMPARE(captionOf(window, qPrintable(valueBox)), QString::number(to));
}

void TestSliders::tabReachesEverySlider()
{
    VuvaVedIzo1 window;
    QVERIFY(showActive(window));
    QCOMPARE(QApplication::focusWidget(), control(window, "cmdStart"));

    QSet<QString> reached;
    // The limit ends the walk, since Tab goes round in a circle and never runs out. Twenty presses
    // leave room for the seven names checked below plus others in between. Losing the focus also
    // ends it, because a key click needs a widget to go to.
    for (int press = 0; press < 20 && QApplication::focusWidget(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The press itself may have taken the focus away, so the widget is looked up again and
        // tested before its name is read. The set ignores order and repeated visits.
        reached.insert(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    for (const char* name : {"Reset", "hscM1", "hscAlpha", "hscM2", "hscBeta", "chkForces", "chkLabels"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
}

void TestSliders::valueSetByCodeRunsItsHandlerAtOnce_data()
{
    QTest::addColumn<QString>("name");
    // The values differ from the start values of 5 and 45, because setValue with the current value
    // emits no signal and the handler would not run.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("valueBox");
    QTest::addColumn<QString>("forceBox");
    QTest::addColumn<QString>("otherValueBox");
    QTest::addColumn<QString>("turnedPlane");

    // clang-format off
    QTest::newRow("mass of block 1") << "hscM1" << 8 << "lblM1" << "lblN1" << "lblM2" << "";
    QTest::newRow("mass of block 2 to zero") << "hscM2" << 0 << "lblM2" << "lblN2" << "lblM1" << "";
    QTest::newRow("angle of plane 1") << "hscAlpha" << 30 << "lblAlpha" << "lblN1" << "lblBeta" << "Line1";
    QTest::newRow("angle of plane 2") << "hscBeta" << 60 << "lblBeta" << "lblN2" << "lblAlpha" << "Line2";
    // clang-format on
}

void TestSliders::valueSetByCodeRunsItsHandlerAtOnce()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, valueBox);
    QFETCH(QString, forceBox);
    QFETCH(QString, otherValueBox);
    QFETCH(QString, turnedPlane);

    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* slider = control<QScrollBar>(window, qPrintable(name));
    QVERIFY2(slider, qPrintable(name));
    // These texts and plane ends are taken before the change, as the checks below compare against
    // them and not against fixed numbers.
    const QString forceBefore = captionOf(window, qPrintable(forceBox));
    const QString otherBefore = captionOf(window, qPrintable(otherValueBox));
    const QPointF plane1Before = farEnd(window.scene().Line1);
    const QPointF plane2Before = farEnd(window.scene().Line2);

    // No event is processed between the assignment and the checks.
    slider->setValue(value);
    // A handler put off to the event loop would still show the old number here and fail the row.
    QCOMPARE(captionOf(window, qPrintable(valueBox)), QString::number(value));
    QVERIFY(captionOf(window, qPrintable(forceBox)) != forceBefore);
    QCOMPARE(captionOf(window, qPrintable(otherValueBox)), otherBefore);
    // Both sides are truth values, so the check works in both directions: a row naming Line1 fails
    // if Line1 stays, and also if Line2 moves.
    QCOMPARE(farEnd(window.scene().Line1) != plane1Before, turnedPlane == QLatin1String("Line1"));
    QCOMPARE(farEnd(window.scene().Line2) != plane2Before, turnedPlane == QLatin1String("Line2"));
}

void TestSliders::draggedThumbCountsOnlyWhenReleased()
{
    VuvaVedIzo1 window;
    QVERIFY(showActive(window));
    auto* slider = control<QScrollBar>(window, "hscM1");
    QVERIFY(slider);
    // At 5 of 0 to 10 the thumb sits in the middle of the bar.
    const QPoint thumb = slider->rect().center();
    // A quarter of the width keeps the pointer well inside the bar: at 95 pixels the drag goes 23
    // to the right, from 47 to 70.
    const QPoint dragged = thumb + QPoint(slider->width() / 4, 0);

    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(slider, dragged);
    // Without this check the next two would also pass if the drag had missed the thumb. The
    // position follows the mouse while the value waits for the release.
    QVERIFY2(slider->sliderPosition() > 5, "the thumb did not follow the mouse");
    QCOMPARE(slider->value(), 5);
    QCOMPARE(captionOf(window, "lblM1"), QStringLiteral("5"));

    QTest::mouseRelease(slider, Qt::LeftButton, {}, dragged);
    // The exact value depends on the thumb length and groove of the style in use, so the test asks
    // for a rise and then compares the box with whatever value came out.
    QVERIFY(slider->value() > 5);
    QCOMPARE(captionOf(window, "lblM1"), QString::number(slider->value()));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestSliders)
#include "tst_sliders.moc"
