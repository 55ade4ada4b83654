// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The menu bar of the real window: File, Exit and Help with Content and About,
// and the two information boxes they open.
#include "app/main_window.h"
#include "ui/publisher.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How long a box may take to open, and the program to end [ms].
constexpr int kPatienceMs = 10000;
/// Longer than a button shows its press before it clicks [ms].
constexpr int kClickShownMs = 500;

QAction* menuAction(const VuvaVedIzo1& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

QString helpText()
{
    return QStringLiteral(
               "This program represents graphically the movement of two masses in two inclined planes. "
               "You can change the initial conditions: the value of the masses, and the slope of the planes. "
               "Pressing the button Start you will see the behavior of the system. "
               "When the masses stop, press the button Reset to start again. ") +
           QLatin1Char('\n') + QStringLiteral("Just follow the instructions on the screen.");
}

/// The About text line by line: the publisher's details are build settings.
QStringList aboutLines()
{
    return {
        QString::fromUtf8(ui::publisher::kCredit),
        QString::fromUtf8(ui::publisher::kNotice),
        QStringLiteral(
            "If you want to send a donation to support this effort, help to improve the quality of the programs, "
            "and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:"),
        QString(),
        QString::fromUtf8(ui::publisher::kAddressName),
        QString::fromUtf8(ui::publisher::kAddressBox),
        QString::fromUtf8(ui::publisher::kAddressTown),
        QString::fromUtf8(ui::publisher::kAddressCountry),
        QString(),
        QStringLiteral("Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  ") +
            QString::fromUtf8(ui::publisher::kEmail),
    };
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void menusAndItems();
    void informationBoxes_data();
    void informationBoxes();
    void helpTextBreaksOnceBeforeTheLastSentence();
    void aboutTextHasTwoEmptyLinesAndEndsWithTheAddress();
    void exitEndsTheProgram();
    void helpItemsAnswerAtOnceWithOneModalBox_data();
    void helpItemsAnswerAtOnceWithOneModalBox();

private:
    /// Triggers a Help item; `watcher` notes what its box showed and closes it.
    static void runHelpItem(const char* item, ModalBoxWatcher& watcher)
    {
        VuvaVedIzo1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* action = menuAction(window, item);
        QVERIFY2(action, item);
        action->trigger();
        QVERIFY2(watcher.waitUntilClosed(), "no message box opened and closed");
        QVERIFY(window.isVisible());
    }
};

/// Every message box that shows, wherever it sits.
QList<QMessageBox*> shownBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

/// Triggers `action` as a screen reader's action or a menu does, and counts
/// the boxes that were still open when the call came back, and those that had
/// to be closed from inside the call because it waited for its box.
class Requester : public QObject {
public:
    Requester()
    {
        // A call that waits for its box would never return: close the box from
        // inside the call, and note it, so that the test fails instead of hanging.
        connect(&rescue_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (inCall_ && box != nullptr && box->isVisible()) {
                ++closedInsideTheCall;
                box->reject();
            }
        });
        rescue_.start(kRescueMs);
    }

    void request(QAction& action)
    {
        inCall_ = true;
        action.trigger();
        inCall_ = false;
    }

    int closedInsideTheCall = 0;

private:
    /// How long a call may keep its box open before the rescue closes it [ms].
    static constexpr int kRescueMs = 2000;

    QTimer rescue_;
    bool inCall_ = false;
};

void TestMenus::menusAndItems()
{
    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Help"));
    QMenu* file = menus[0]->menu();
    QMenu* help = menus[1]->menu();
    QVERIFY(file && help);
    QCOMPARE(file->objectName(), QStringLiteral("File"));
    QCOMPARE(help->objectName(), QStringLiteral("Help"));

    const QList<QAction*> fileItems = file->actions();
    QCOMPARE(fileItems.size(), 1);
    QCOMPARE(fileItems[0]->objectName(), QStringLiteral("Exit"));
    QCOMPARE(fileItems[0]->text(), QStringLiteral("E&xit"));

    const QList<QAction*> helpItems = help->actions();
    QCOMPARE(helpItems.size(), 3);
    QCOMPARE(helpItems[0]->objectName(), QStringLiteral("Content"));
    QCOMPARE(helpItems[0]->text(), QStringLiteral("&Content"));
    QCOMPARE(helpItems[1]->objectName(), QStringLiteral("dommy"));
    QVERIFY(helpItems[1]->isSeparator());
    QCOMPARE(helpItems[2]->objectName(), QStringLiteral("About"));
    QCOMPARE(helpItems[2]->text(), QStringLiteral("&About"));

    for (const QAction* item : fileItems + helpItems)
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
}

void TestMenus::informationBoxes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("Help, Content") << "Content" << "Slantor - Help";
    QTest::newRow("Help, About") << "About" << "Slantor - About";
    // clang-format on
}

void TestMenus::informationBoxes()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);

    ModalBoxWatcher watcher;
    runHelpItem(qPrintable(item), watcher);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watcher.caption, caption);
    QCOMPARE(watcher.icon, QMessageBox::Information);
    QCOMPARE(watcher.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(watcher.modal);
}

void TestMenus::helpTextBreaksOnceBeforeTheLastSentence()
{
    ModalBoxWatcher watcher;
    runHelpItem("Content", watcher);
    if (QTest::currentTestFailed())
        return;
    const QString& text = watcher.text;
    const QString lastSentence = QStringLiteral("Just follow the instructions on the screen.");
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    QCOMPARE(text.indexOf(QLatin1Char('\n')), text.indexOf(lastSentence) - 1);
    QVERIFY(text.endsWith(lastSentence));
    QCOMPARE(text, helpText());
}

void TestMenus::aboutTextHasTwoEmptyLinesAndEndsWithTheAddress()
{
    ModalBoxWatcher watcher;
    runHelpItem("About", watcher);
    if (QTest::currentTestFailed())
        return;
    const QString& text = watcher.text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.count(QString()), 2);
    QVERIFY(text.endsWith(QString::fromUtf8(ui::publisher::kEmail)));
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    QCOMPARE(lines, aboutLines());
}

void TestMenus::exitEndsTheProgram()
{
    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* exit = menuAction(window, "Exit");
    QVERIFY(exit);

    // Run the program's event loop and choose File, Exit from inside it; a
    // loop that is still running after the patience has run out returns 1.
    QTimer::singleShot(0, exit, &QAction::trigger);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(kPatienceMs);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

void TestMenus::helpItemsAnswerAtOnceWithOneModalBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    const QString about = aboutLines().join(QLatin1Char('\n'));
    // clang-format off
    QTest::newRow("Content, then Content") << "Content" << "Content" << "Slantor - Help" << helpText();
    QTest::newRow("About, then About") << "About" << "About" << "Slantor - About" << about;
    QTest::newRow("Content, then About") << "Content" << "About" << "Slantor - Help" << helpText();
    QTest::newRow("About, then Content") << "About" << "Content" << "Slantor - About" << about;
    // clang-format on
}

void TestMenus::helpItemsAnswerAtOnceWithOneModalBox()
{
    QFETCH(QString, item);
    QFETCH(QString, again);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* first = menuAction(window, qPrintable(item));
    QAction* second = menuAction(window, qPrintable(again));
    QVERIFY(first && second);
    auto* acceleration = control<QLabel>(window, "lblAccel");
    QVERIFY(acceleration && acceleration->text().isEmpty());

    // The call comes back with its box open.
    Requester requester;
    requester.request(*first);
    QCOMPARE(requester.closedInsideTheCall, 0);
    QCOMPARE(shownBoxes().size(), 1);
    const QPointer<QMessageBox> box = shownBoxes().constFirst();

    // It looks as it always has: an information box with one OK button, and
    // the text shown as plain text.
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->parentWidget(), &window);

    // Modal for the whole program: a key for the main window does nothing.
    QVERIFY(box->isModal());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), box.data());
    QVERIFY(QTest::qWaitForWindowActive(box));
    // A button's access key shows the press for a moment before it clicks.
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(kClickShownMs);
    QVERIFY2(acceleration->text().isEmpty(), "Alt+S reached Start past the open box");

    // More requests, as a client that retries makes, bring the open box to the
    // front and open no other.
    requester.request(*second);
    requester.request(*first);
    QTest::qWait(50);
    QCOMPARE(requester.closedInsideTheCall, 0);
    QCOMPARE(shownBoxes(), QList<QMessageBox*>{box.data()});
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(QApplication::activeModalWidget(), box.data());

    // Enter on the box closes it.
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull() || !box->isVisible(), kPatienceMs);
    QVERIFY(shownBoxes().isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The main window takes keys again, and the next request opens a box again.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(!acceleration->text().isEmpty(), "Alt+S did not reach Start once the box had closed",
                              kPatienceMs);
    requester.request(*second);
    QCOMPARE(requester.closedInsideTheCall, 0);
    QCOMPARE(shownBoxes().size(), 1);
    const QPointer<QMessageBox> next = shownBoxes().constFirst();
    QCOMPARE(next->windowTitle(),
             again == QLatin1String("Content") ? QStringLiteral("Slantor - Help") : QStringLiteral("Slantor - About"));
    QCOMPARE(QApplication::activeModalWidget(), next.data());
    next->button(QMessageBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(shownBoxes().isEmpty(), kPatienceMs);
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestMenus)
#include "tst_menus.moc"
