// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The whole program without a mouse: a typical run made with key presses only,
// from the focus at start-up through the sliders, Start, Reset, the check boxes
// and both menus, to File, Exit.
#include "app/main_window.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How long a motion of six ticks, a menu or a box may take on a loaded machine [ms].
constexpr int kPatienceMs = 15000;

const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

/// Presses `key` on whatever holds the keyboard: an open menu, a modal box,
/// or the focused control of the active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr)
        target = QApplication::activeModalWidget();
    if (target == nullptr)
        target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    QVERIFY2(target, "nothing takes the keyboard");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void init();
    void cleanup();
    void startHoldsTheFocus();
    void typicalRunWithKeysOnly();
    void spaceTogglesTheCheckBoxes();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void fileExitFromTheKeyboard();

private:
    QString caption(const char* name) const { return control<QLabel>(*window_, name)->text(); }
    /// Presses Tab until `name` has the focus; false after a full round without it.
    bool tabTo(const char* name);

    VuvaVedIzo1* window_ = nullptr;
};

void TestKeyboard::init()
{
    window_ = new VuvaVedIzo1;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestKeyboard::cleanup()
{
    delete window_;
    window_ = nullptr;
}

bool TestKeyboard::tabTo(const char* name)
{
    // Start, Reset, four sliders and two check boxes take the focus.
    constexpr int kFocusStops = 8;
    for (int step = 0; step <= kFocusStops; ++step) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

void TestKeyboard::startHoldsTheFocus()
{
    QCOMPARE(QApplication::focusWidget(), control(*window_, "cmdStart"));
}

void TestKeyboard::typicalRunWithKeysOnly()
{
    // Mass M2 to 10 kg: Tab to its slider, two large steps and a small one.
    QVERIFY(tabTo("hscM2"));
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    press(Qt::Key_Right);
    QCOMPARE(caption("lblM2"), QStringLiteral("10"));
    QCOMPARE(caption("lblN2"), shownNumber("69.37"));

    // Start by its access key, wherever the focus is. A button's access key
    // shows the press for a moment before it clicks.
    press(Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(caption("lblAccel"), shownNumber("2.31"));
    QCOMPARE(caption("lblStatus"), kMovingText);
    for (const char* locked : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(!control(*window_, locked)->isEnabled(), locked);

    // The blocks move on the real timer until block 1 has gone 50 units.
    auto* timer = window_->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    QVERIFY(timer);
    const float homeX = window_->scene().lnM1.x1;
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kPatienceMs);
    QVERIFY(window_->scene().lnM1.x1 > homeX);

    // Reset by its access key puts every input back.
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(caption("lblStatus"), kReadyText);
    QCOMPARE(caption("lblM2"), QStringLiteral("5"));
    QCOMPARE(caption("lblAccel"), QString());
    QCOMPARE(window_->scene().lnM1.x1, homeX);
    for (const char* unlocked : {"fmrM1", "fmrM2", "cmdStart"})
        QVERIFY2(control(*window_, unlocked)->isEnabled(), unlocked);

    // The inputs take keys again: Page Up lowers the mass of M1.
    QVERIFY(tabTo("hscM1"));
    press(Qt::Key_PageUp);
    QCOMPARE(caption("lblM1"), QStringLiteral("3"));
}

void TestKeyboard::spaceTogglesTheCheckBoxes()
{
    for (const char* name : {"chkForces", "chkLabels"}) {
        auto* box = control<QCheckBox>(*window_, name);
        QVERIFY2(tabTo(name), name);
        press(Qt::Key_Space);
        QVERIFY2(!box->isChecked(), name);
    }
    // The handlers have run: the arrows and the name labels are gone.
    QVERIFY(!window_->scene().lnF1.visible);
    QVERIFY(!window_->scene().findLabel("lblPictF1")->visible);

    press(Qt::Key_Space);
    QVERIFY(control<QCheckBox>(*window_, "chkLabels")->isChecked());
    QVERIFY(window_->scene().findLabel("lblPictF1")->visible);
}

void TestKeyboard::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<QString>("title");

    // clang-format off
    QTest::newRow("Help, Content, closed with Enter") << int(Qt::Key_C) << int(Qt::Key_Return) << "Slantor - Help";
    QTest::newRow("Help, About, closed with Escape") << int(Qt::Key_A) << int(Qt::Key_Escape) << "Slantor - About";
    // clang-format on
}

void TestKeyboard::menusOpenFromTheKeyboard()
{
    QFETCH(int, item);
    QFETCH(int, closingKey);
    QFETCH(QString, title);

    press(Qt::Key_H, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "Alt+H opened no menu");
    QCOMPARE(menu->objectName(), QStringLiteral("Help"));

    // The item's access key opens the box; the watcher closes it with the key.
    ModalBoxWatcher watcher{Qt::Key(closingKey)};
    press(item);
    QVERIFY2(watcher.waitUntilClosed(), "no message box opened and closed");
    QCOMPARE(watcher.caption, title);
    QVERIFY(window_->isVisible());
}

void TestKeyboard::fileExitFromTheKeyboard()
{
    // Exit leaves the event loop: run the keys from inside the program's loop.
    QTimer::singleShot(0, this, [] {
        press(Qt::Key_F, Qt::AltModifier);
        press(Qt::Key_X);
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(kPatienceMs);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window_->isVisible());
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestKeyboard)
#include "tst_keyboard.moc"
