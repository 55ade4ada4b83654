// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// A long day in a classroom, in a few seconds: the program is left open and
// used over and over, so what it keeps must not grow with use. Each case
// repeats one kind of action on the real window a thousand times or more after
// a warm-up, and compares the heap that the C library has handed out (glibc's
// mallinfo2) before and after, with Qt's pixmap cache counted in.
//
// Help, Content and Help, About once made a new box with new icons for every
// request, and Qt's pixmap cache kept a scaled copy of each icon under the
// icon's own key until the cache's limit of 10 MB: about 2 KB more for each box
// for the whole day.
#include "app/main_window.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <functional>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// Bytes of the heap in use now.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

/// The message box that shows, or nullptr.
QMessageBox* shownBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

/// Lets the event loop run the deletions and paints an action left behind.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// Fusion as an X11 desktop shows it: with icons on the buttons of a box, as
/// Qt's desktop themes ask for and the offscreen platform does not.
class ButtonIconsStyle : public QProxyStyle {
public:
    ButtonIconsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class TestLongRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dropOffscreenPlatformNotices();
        QApplication::setStyle(new ButtonIconsStyle);
    }
    void init();
    void cleanup() { window_.reset(); }
    void heapStaysFlat_data();
    void heapStaysFlat();

private:
    /// One action of the kind the case names, as a user makes it; `step` counts up.
    void act(const QString& kind, int step);
    void openAndCloseBox(const char* item);

    std::unique_ptr<VuvaVedIzo1> window_;
};

void TestLongRun::init()
{
    if (heapInUse() == 0)
        QSKIP("the C library does not count this heap (an allocator of its own, such as a sanitizer's)");
    window_ = std::make_unique<VuvaVedIzo1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestLongRun::openAndCloseBox(const char* item)
{
    auto* action = window_->findChild<QAction*>(QLatin1String(item));
    QVERIFY(action);
    bool closed = false;
    // Painted as the screen shows it, so that the icons are drawn at their
    // size, and closed with OK.
    const auto close = [&closed] {
        QMessageBox* box = shownBox();
        if (box == nullptr || box->button(QMessageBox::Ok) == nullptr)
            return;
        (void)box->grab();
        box->button(QMessageBox::Ok)->click();
        closed = true;
    };
    // A command that waits for its box has it closed from inside the wait;
    // app-menus checks that the commands do not wait.
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, this, close);
    closer.start(0);
    action->trigger();
    closer.stop();
    if (!closed) {
        QVERIFY2(shownBox(), "no box opened");
        close();
    }
    settle();
    QVERIFY2(closed && shownBox() == nullptr, "the box did not open and close");
}

void TestLongRun::act(const QString& kind, int step)
{
    if (kind == QLatin1String("boxes")) {
        openAndCloseBox(step % 2 == 0 ? "Content" : "About");
        return;
    }
    if (kind == QLatin1String("sliders")) {
        // Every slider through a range of values, the picture painted each time.
        static const char* const names[] = {"hscM1", "hscAlpha", "hscM2", "hscBeta"};
        auto* slider = control<QScrollBar>(*window_, names[step % 4]);
        QVERIFY(slider);
        slider->setValue((slider->value() + 7) % (slider->maximum() + 1));
        (void)window_->grab();
        return;
    }
    // Start, a few ticks of the motion, Reset, and a check box.
    auto* start = control<QPushButton>(*window_, "cmdStart");
    auto* reset = control<QPushButton>(*window_, "Reset");
    auto* forces = control<QCheckBox>(*window_, "chkForces");
    QVERIFY(start && reset && forces);
    control<QScrollBar>(*window_, "hscM2")->setValue(step % 11);
    start->click();
    QTest::qWait(1);
    (void)window_->grab();
    reset->click();
    forces->click();
    settle();
}

void TestLongRun::heapStaysFlat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("warmUp");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("allowedKiB");

    // The allowance takes in the heap's own bookkeeping and Qt's caches of
    // glyphs and layouts, which fill once; a growth of 2 KB an action
    // would pass it many times over.
    // clang-format off
    QTest::newRow("Help and About opened and closed") << "boxes" << 100 << 2000 << 256;
    QTest::newRow("sliders moved") << "sliders" << 400 << 4000 << 256;
    QTest::newRow("Start, Reset and Show Forces") << "motion" << 100 << 1000 << 256;
    // clang-format on
}

void TestLongRun::heapStaysFlat()
{
    QFETCH(QString, kind);
    QFETCH(int, warmUp);
    QFETCH(int, repeats);
    QFETCH(int, allowedKiB);

    for (int step = 0; step < warmUp && !QTest::currentTestFailed(); ++step)
        act(kind, step);
    settle();
    const qint64 before = heapInUse();
    for (int step = warmUp; step < warmUp + repeats && !QTest::currentTestFailed(); ++step)
        act(kind, step);
    if (QTest::currentTestFailed())
        return;
    settle();
    const qint64 grown = heapInUse() - before;
    qInfo("%s: %d actions, the heap in use grew by %lld bytes", qPrintable(kind), repeats, grown);
    QVERIFY2(grown <= qint64(allowedKiB) * 1024,
             qPrintable(QStringLiteral("the heap grew by %1 KiB over %2 actions").arg(grown / 1024).arg(repeats)));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestLongRun)
#include "tst_longrun.moc"
