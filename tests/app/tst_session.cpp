// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// A whole session through the real window, started by the program's own
// start-up code: the application, the main window, shown, and the event loop.
// A watch installed on the application as it is constructed finds the window
// when it is shown and starts the session from the event loop. Inside the loop
// a user moves every slider, presses Start, lets the motion run to its end,
// presses Reset, opens and closes Help, Content and Help, About, and ends the
// program with File, Exit. The event loop must then return 0.
//
// Built for leak checkers: the sanitized build runs it with LeakSanitizer, the
// plain build once under valgrind's memcheck. Every check that fails prints a
// line and makes the program end with 1.
#include "app/main_window.h"
#include "app/program.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How long anything may take, under valgrind on a loaded machine [ms].
constexpr int kPatienceMs = 60000;
/// How often the box closer looks for an open message box [ms].
constexpr int kLookEveryMs = 10;

const QString kMovingText = QStringLiteral("Press Reset to continue...");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");

class Session : public QObject {
public:
    explicit Session(VuvaVedIzo1& window) : window_(window)
    {
        connect(&boxCloser_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        boxCloser_.start(kLookEveryMs);
    }

    /// The whole session; ends the program through its menu.
    void run();

    int failures() const { return failures_; }

private:
    /// Notes a failed check; the session goes on.
    void check(bool ok, const QString& what)
    {
        if (ok)
            return;
        ++failures_;
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    }
    QString text(const char* name) const
    {
        const auto* label = control<QLabel>(window_, name);
        return label ? label->text() : QString();
    }
    bool enabled(const char* name) const
    {
        const QWidget* widget = control(window_, name);
        return widget && widget->isEnabled();
    }
    QScrollBar& slider(const char* name) const { return *control<QScrollBar>(window_, name); }
    QWindow* handle() const { return window_.windowHandle(); }
    QPoint inWindow(const QWidget& widget, QPoint point) const { return widget.mapTo(&window_, point); }
    void clickSlider(const char* name, QStyle::SubControl part)
    {
        QScrollBar& bar = slider(name);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow(bar, sliderPart(bar, part).center()));
    }
    /// Opens `menu` of the menu bar by the mouse.
    QMenu* openMenuByMouse(const char* menu)
    {
        QMenuBar& bar = *window_.menuBar();
        auto* popup = window_.findChild<QMenu*>(QLatin1String(menu));
        QTest::mouseClick(handle(), Qt::LeftButton, {},
                          inWindow(bar, bar.actionGeometry(popup->menuAction()).center()));
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, kPatienceMs) ? popup
                                                                                                         : nullptr;
    }
    void closeOpenBox();

    VuvaVedIzo1& window_;
    QTimer boxCloser_;
    QStringList boxesSeen_;
    int failures_ = 0;
};

void Session::closeOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || boxesSeen_.size() > 10) {
        box->reject();
        return;
    }
    boxesSeen_.append(box->windowTitle());
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
}

void Session::run()
{
    check(QTest::qWaitForWindowExposed(&window_, kPatienceMs), QStringLiteral("the window shows"));
    QApplication::setActiveWindow(&window_);
    check(QTest::qWaitForWindowActive(&window_, kPatienceMs), QStringLiteral("the window becomes active"));
    // The start-up installed the window's own accessible interfaces before
    // it built the window: a slider is heard with its unit.
    QAccessibleInterface* mass1 = QAccessible::queryAccessibleInterface(&slider("hscM1"));
    check(mass1 != nullptr && mass1->text(QAccessible::Value) == QLatin1String("5 kilograms"),
          QStringLiteral("Mass M1 is heard as 5 kilograms"));
    auto* timer = window_.findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    check(timer != nullptr, QStringLiteral("the motion timer exists"));
    if (timer == nullptr) {
        QCoreApplication::exit(1);
        return;
    }

    // Every slider, each moved another way.
    clickSlider("hscM1", QStyle::SC_ScrollBarSubLine);
    check(text("lblM1") == QLatin1String("4"), QStringLiteral("the left arrow takes mass 1 to 4 kg"));
    clickSlider("hscAlpha", QStyle::SC_ScrollBarAddPage);
    check(text("lblAlpha") == QLatin1String("50"), QStringLiteral("the trough takes plane 1 to 50 degrees"));
    {
        QScrollBar& bar = slider("hscM2");
        const QRect thumb = sliderPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = sliderPart(bar, QStyle::SC_ScrollBarGroove);
        QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(bar, thumb.center()));
        QTest::mouseMove(handle(), inWindow(bar, QPoint(groove.right() + thumb.width(), thumb.center().y())));
        QTest::mouseRelease(handle(), Qt::LeftButton, {},
                            inWindow(bar, QPoint(groove.right() + thumb.width(), thumb.center().y())));
        check(text("lblM2") == QLatin1String("10"),
              QStringLiteral("dragging the thumb to the end takes mass 2 to 10 kg"));
    }
    clickSlider("hscBeta", QStyle::SC_ScrollBarSlider);
    QTest::keyClick(handle(), Qt::Key_Left);
    check(text("lblBeta") == QLatin1String("44"), QStringLiteral("the Left key takes plane 2 to 44 degrees"));

    // Start by its access key; the motion runs to its end on the real timer.
    QTest::keyClick(handle(), Qt::Key_S, Qt::AltModifier);
    check(QTest::qWaitFor([timer] { return timer->isActive(); }, kPatienceMs),
          QStringLiteral("Start sets the blocks moving"));
    check(!enabled("fmrM1") && !enabled("fmrM2") && !enabled("cmdStart"), QStringLiteral("Start locks the inputs"));
    check(text("lblStatus") == kMovingText, QStringLiteral("the status line asks for Reset"));
    check(QTest::qWaitFor([timer] { return !timer->isActive(); }, kPatienceMs), QStringLiteral("the motion ends"));
    check(!enabled("cmdStart"), QStringLiteral("Start stays locked after the motion"));

    QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow(*control(window_, "Reset"), QPoint(10, 10)));
    check(slider("hscM1").value() == 5 && slider("hscAlpha").value() == 45 && slider("hscM2").value() == 5 &&
              slider("hscBeta").value() == 45,
          QStringLiteral("Reset puts the sliders back"));
    check(enabled("fmrM1") && enabled("fmrM2") && enabled("cmdStart"), QStringLiteral("Reset unlocks the inputs"));
    check(text("lblStatus") == kReadyText && text("lblAccel").isEmpty(),
          QStringLiteral("Reset's status and empty acceleration"));

    // Help, Content by the keyboard, Help, About by the mouse; each returns
    // at once, and the box closer clicks OK on its box.
    const auto boxClosed = [this](qsizetype count) {
        return QTest::qWaitFor(
            [this, count] { return boxesSeen_.size() >= count && QApplication::activeModalWidget() == nullptr; },
            kPatienceMs);
    };
    QTest::keyClick(handle(), Qt::Key_H, Qt::AltModifier);
    if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, kPatienceMs))
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_C);
    boxClosed(1);
    if (QMenu* help = openMenuByMouse("Help")) {
        auto* about = window_.findChild<QAction*>(QStringLiteral("About"));
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, help->actionGeometry(about).center());
    }
    boxClosed(2);
    check(boxesSeen_ == QStringList{QStringLiteral("Slantor - Help"), QStringLiteral("Slantor - About")},
          QStringLiteral("the help box and the about box open and close (seen: %1)").arg(boxesSeen_.join(u", ")));
    check(QApplication::activeModalWidget() == nullptr, QStringLiteral("no box is left open"));

    // File, Exit ends the event loop with 0.
    QApplication::setActiveWindow(&window_);
    check(QTest::qWaitForWindowActive(&window_, kPatienceMs), QStringLiteral("the window is active again"));
    QTest::keyClick(handle(), Qt::Key_F, Qt::AltModifier);
    if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, kPatienceMs))
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_X);
    check(!window_.isVisible(), QStringLiteral("File, Exit closes the window"));
    if (failures_ > 0 || window_.isVisible())
        QCoreApplication::exit(1);
}

/// The session's checks that failed, noted as the application is about to
/// quit; -1 when the session never ran to that point.
int sessionFailures = -1;

/// Installed on the application as it is constructed: at the first Show event
/// of the main window, it starts the session from the event loop, and it ends
/// the session before the application ends.
class SessionStarter : public QObject {
public:
    explicit SessionStarter(QCoreApplication& application) : QObject(&application)
    {
        connect(&application, &QCoreApplication::aboutToQuit, this, [this] {
            if (session_ != nullptr)
                sessionFailures = session_->failures();
            session_.reset();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!started_ && event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<VuvaVedIzo1*>(watched)) {
                started_ = true;
                session_ = std::make_unique<Session>(*window);
                QTimer::singleShot(0, session_.get(), [s = session_.get()] { s->run(); });
            }
        }
        return false;
    }

private:
    std::unique_ptr<Session> session_;
    bool started_ = false;
};

void installSessionStarter()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new SessionStarter(*application));
}

} // namespace

} // namespace slantor::testing

int main(int argc, char* argv[])
{
    // Started by the program's own start-up code; the session begins once the
    // event loop runs, and ends before the application does.
    qAddPreRoutine(slantor::testing::installSessionStarter);
    const int code = slantor::app::runSlantor(argc, argv);
    const int failures = slantor::testing::sessionFailures;
    if (code != 0 || failures != 0) {
        std::fprintf(stderr, "the session failed: %d checks failed, the event loop returned %d\n", failures, code);
        return 1;
    }
    std::printf("the session ran to File, Exit\n");
    return 0;
}
