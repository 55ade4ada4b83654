// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// What the window has a screen reader say leaves the window as the sighted
// user sees it: pixel for pixel the same after a run of notices, with no new
// widget and no new stop in the focus chain. The notices go to Qt as they do
// for a user, through QAccessible::updateAccessibility; ctest runs this at pixel ratios 1
// and 2.
#include "a11y/narrator.h"
#include "a11y/notices.h"
#include "app/main_window.h"
#include "window_probe.h"

#include <QAccessible>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>

namespace slantor::testing {

namespace {

/// The widgets that Tab visits from `first` on, once round.
QStringList focusChain(QWidget* first)
{
    QStringList chain;
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName() + QLatin1Char(':') + QLatin1String(widget->metaObject()->className());
        widget = widget->nextInFocusChain();
    } while (widget != nullptr && widget != first);
    return chain;
}

QStringList widgetNames(const QWidget& window)
{
    QStringList names;
    const auto widgets = window.findChildren<QWidget*>();
    for (const QWidget* widget : widgets)
        names << widget->objectName() + QLatin1Char(':') + QLatin1String(widget->metaObject()->className());
    return names;
}

} // namespace

class TestNotices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void noticesLeaveTheWindowAsItIs();
};

void TestNotices::noticesLeaveTheWindowAsItIs()
{
    app::VuvaVedIzo1 window;
    // Created with the window, inside its status line.
    auto* status = control(window, "lblStatus");
    QVERIFY(status);
    QVERIFY(a11y::Notices::in(status));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The ratio-2 entry runs at the pixel ratio it sets.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(window.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const QImage before = rendered(window);
    QCOMPARE(before.size(), window.size() * window.devicePixelRatio());
    const QStringList widgets = widgetNames(window);
    const QStringList chain = focusChain(control(window, "cmdStart"));
    QWidget* focused = QApplication::focusWidget();

    // A run of notices from actions that end where they began: slider steps
    // there and back, told at once and gathered, and both boxes ticked twice.
    auto* mass = control<QScrollBar>(window, "hscM1");
    for (int value : {6, 7, 8, 7, 6, 5})
        mass->setValue(value);
    for (const char* box : {"chkForces", "chkLabels"}) {
        auto* check = control<QCheckBox>(window, box);
        check->toggle();
        check->toggle();
    }
    QTest::qWait(2 * a11y::Narrator::kGatherMs);
    QAccessibleInterface* statusLine = QAccessible::queryAccessibleInterface(status);
    QVERIFY(statusLine && statusLine->childCount() == 1);
    QCOMPARE(statusLine->child(0)->text(QAccessible::Name), QStringLiteral("Force names shown"));
    QApplication::processEvents();

    QCOMPARE(widgetNames(window), widgets);
    QCOMPARE(focusChain(control(window, "cmdStart")), chain);
    QCOMPARE(QApplication::focusWidget(), focused);
    const QImage after = rendered(window);
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "the window's pixels changed");
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestNotices)
#include "tst_notices.moc"
