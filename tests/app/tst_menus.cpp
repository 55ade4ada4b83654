// The menu bar of the real window: File, Exit and Help with Content and About,
// and the two information boxes they open.
#include "app/main_window.h"
#include "ui/publisher.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How long a box may take to open, and the program to end [ms].
constexpr int kPatienceMs = 10000;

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

private:
    /// Triggers a Help item; `watcher` notes what its box showed.
    static void runHelpItem(const char* item, ModalBoxWatcher& watcher)
    {
        VuvaVedIzo1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* action = menuAction(window, item);
        QVERIFY2(action, item);
        // Returns once the box has been closed.
        action->trigger();
        QVERIFY2(watcher.seen, "no message box opened");
        QVERIFY(window.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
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

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestMenus)
#include "tst_menus.moc"
