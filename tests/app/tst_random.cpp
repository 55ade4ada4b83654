// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Thousands of random user events through the real window, as a restless user
// makes them: clicks and drags on the sliders' arrows, troughs and thumbs, the
// sliders' context menus, keys
// and access keys, the menus and their message boxes, with the motion timer
// ticking in between. After every event and every tick the window must still
// be consistent, and Qt must have printed nothing that a bare main window with
// a menu bar does not print as well.
//
// The run is seeded: it prints its seed first, and `--seed N` replays the same
// events (`--events N` sets how many). The ticks of the motion timer come in
// real time, so how far a motion has got when an event comes may differ from
// run to run; the events themselves do not.
#include "app/main_window.h"
#include "scene/scene_model.h"
#include "qt_messages.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How many events a run plays unless told otherwise.
constexpr int kDefaultEvents = SLANTOR_RANDOM_EVENTS;
/// How many of the last events a failure lists.
constexpr std::size_t kRecentEvents = 30;

const QString kStartUpText = QStringLiteral("Change the values of the masses, and the angles of the inclined planes");
const QString kReadyText = QStringLiteral("Change the masses and the angles, then press Start.");
const QString kMovingText = QStringLiteral("Press Reset to continue...");

/// Gravitational acceleration [m/s^2].
constexpr double kGravity = 9.81;
/// Start sets the blocks moving only for an acceleration above this [m/s^2].
constexpr double kStartThreshold = 0.0001;
/// The program turns degrees into single-precision radians: its acceleration
/// and this test's may lie on different sides of the threshold only this
/// close to it [m/s^2].
constexpr double kThresholdMargin = 1e-5;
/// The acceleration box shows two decimals [m/s^2].
constexpr double kShownAcceleration = 0.005 + 1e-6;
/// An arrow's tail is its block's centre rounded to whole drawing units [drawing units].
constexpr float kHalfUnit = 0.5f;
/// How long a message box may stay open after the test has tried to close it [ms].
constexpr int kBoxPatienceMs = 3000;

struct SliderPart {
    QStyle::SubControl control;
    const char* name;
};

constexpr std::array kSliderParts{
    SliderPart{QStyle::SC_ScrollBarSubLine, "left arrow"},
    SliderPart{QStyle::SC_ScrollBarAddLine, "right arrow"},
    SliderPart{QStyle::SC_ScrollBarSubPage, "trough left of the thumb"},
    SliderPart{QStyle::SC_ScrollBarAddPage, "trough right of the thumb"},
    SliderPart{QStyle::SC_ScrollBarSlider, "thumb"},
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

/// Keys that go to whatever holds the focus.
// clang-format off
const std::array kFocusKeys{
    Key{Qt::Key_Left, {}, "Left"},          Key{Qt::Key_Right, {}, "Right"},
    Key{Qt::Key_Up, {}, "Up"},              Key{Qt::Key_Down, {}, "Down"},
    Key{Qt::Key_PageUp, {}, "Page Up"},     Key{Qt::Key_PageDown, {}, "Page Down"},
    Key{Qt::Key_Home, {}, "Home"},          Key{Qt::Key_End, {}, "End"},
    Key{Qt::Key_Tab, {}, "Tab"},            Key{Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
    Key{Qt::Key_Space, {}, "Space"},        Key{Qt::Key_Return, {}, "Return"},
    Key{Qt::Key_Escape, {}, "Escape"},      Key{Qt::Key_X, {}, "x"},
    Key{Qt::Key_C, {}, "c"},                Key{Qt::Key_A, {}, "a"},
};
// clang-format on

/// The access keys of the buttons and of the Help menu, and Alt alone, which
/// puts the menu bar in keyboard mode.
const std::array kAccessKeys{
    Key{Qt::Key_S, Qt::AltModifier, "Alt+S"},
    Key{Qt::Key_R, Qt::AltModifier, "Alt+R"},
    Key{Qt::Key_H, Qt::AltModifier, "Alt+H"},
    Key{Qt::Key_Alt, {}, "Alt alone"},
};

/// Keys for an open menu.
// clang-format off
const std::array kMenuKeys{
    Key{Qt::Key_Up, {}, "Up"},         Key{Qt::Key_Down, {}, "Down"}, Key{Qt::Key_Left, {}, "Left"},
    Key{Qt::Key_Right, {}, "Right"},   Key{Qt::Key_Return, {}, "Return"}, Key{Qt::Key_Escape, {}, "Escape"},
    Key{Qt::Key_C, {}, "c"},           Key{Qt::Key_A, {}, "a"},       Key{Qt::Key_X, {}, "x"},
};
// clang-format on

/// What the next event is, drawn by weight.
enum class Kind {
    SliderClick,
    SliderDrag,
    SliderMenu, ///< the scroll bar's own context menu: Scroll here, the edges, the steps
    FocusKey,
    AccessKey,
    FileMenu, ///< opened by Alt+F or by the mouse; its one item ends the program
    HelpMenuByMouse,
    StartClick,
    ResetClick,
    CheckBoxClick,
    ClickAnywhere,
    ShortWait,
    LongWait,
};

struct Weighted {
    Kind kind;
    int unlocked; ///< weight while the inputs take input
    int locked;   ///< weight while Start has locked them: time for the motion to run
};

// A Start that sets the blocks moving comes every 300 events or so; then the
// waits give the motion the few hundred milliseconds it takes before a Reset
// is likely. Waiting is what costs time: these weights keep 10,000 events
// within about 40 seconds.
constexpr std::array kWeights{
    Weighted{Kind::SliderClick, 300, 60},  Weighted{Kind::SliderDrag, 100, 20},   Weighted{Kind::SliderMenu, 15, 10},
    Weighted{Kind::FocusKey, 250, 60},     Weighted{Kind::AccessKey, 6, 6},       Weighted{Kind::FileMenu, 2, 2},
    Weighted{Kind::HelpMenuByMouse, 8, 8}, Weighted{Kind::StartClick, 3, 10},     Weighted{Kind::ResetClick, 3, 14},
    Weighted{Kind::CheckBoxClick, 20, 20}, Weighted{Kind::ClickAnywhere, 50, 40}, Weighted{Kind::ShortWait, 40, 500},
    Weighted{Kind::LongWait, 2, 60},
};

/// A reproducible stream of choices.
class Dice {
public:
    explicit Dice(quint64 seed) : engine_(seed) {}
    /// 0 to n - 1.
    int below(int n) { return int(engine_() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    /// A point inside `rect`, or its centre when it is empty.
    QPoint inside(const QRect& rect)
    {
        if (rect.isEmpty())
            return rect.center();
        return {between(rect.left(), rect.right()), between(rect.top(), rect.bottom())};
    }

private:
    std::mt19937_64 engine_;
};

/// The controls the test drives and reads, found once per window.
struct Controls {
    std::array<QScrollBar*, 4> sliders{}; ///< hscM1, hscAlpha, hscM2, hscBeta
    std::array<QLabel*, 4> sliderBoxes{}; ///< lblM1, lblAlpha, lblM2, lblBeta
    std::array<QLabel*, 4> forceBoxes{};  ///< lblN1, lblRedT, lblN2, lblBlueT
    QLabel* accel = nullptr;
    QLabel* status = nullptr;
    std::array<QWidget*, 3> lockables{};     ///< fmrM1, fmrM2, cmdStart
    std::array<QWidget*, 4> alwaysEnabled{}; ///< Frame3, chkForces, chkLabels, Reset
    QPushButton* start = nullptr;
    QPushButton* reset = nullptr;
    QCheckBox* chkForces = nullptr;
    QCheckBox* chkLabels = nullptr;
    std::array<QCheckBox*, 2> checkBoxes{};
    QTimer* timer = nullptr;
    QAction* exit = nullptr;
};

constexpr std::array kSliderNames{"hscM1", "hscAlpha", "hscM2", "hscBeta"};
constexpr std::array kSliderMaximum{10, 90, 10, 90};

/// Finds every control, or says which is missing.
QString findControls(const VuvaVedIzo1& window, Controls& c)
{
    const auto need = [&](auto*& slot, const char* name, auto* found) {
        slot = found;
        return found == nullptr ? QStringLiteral("no control %1").arg(QLatin1String(name)) : QString();
    };
    QString missing;
    const auto find = [&](auto*& slot, const char* name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
        const QString problem = need(slot, name, control<T>(window, name));
        if (missing.isEmpty())
            missing = problem;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        find(c.sliders[i], kSliderNames[i]);
        find(c.sliderBoxes[i], std::array{"lblM1", "lblAlpha", "lblM2", "lblBeta"}[i]);
        find(c.forceBoxes[i], std::array{"lblN1", "lblRedT", "lblN2", "lblBlueT"}[i]);
    }
    find(c.accel, "lblAccel");
    find(c.status, "lblStatus");
    find(c.start, "cmdStart");
    find(c.reset, "Reset");
    find(c.chkForces, "chkForces");
    find(c.chkLabels, "chkLabels");
    for (std::size_t i = 0; i < 3; ++i)
        find(c.lockables[i], std::array{"fmrM1", "fmrM2", "cmdStart"}[i]);
    for (std::size_t i = 0; i < 4; ++i)
        find(c.alwaysEnabled[i], std::array{"Frame3", "chkForces", "chkLabels", "Reset"}[i]);
    c.checkBoxes = {c.chkForces, c.chkLabels};
    c.timer = window.findChild<QTimer*>(QStringLiteral("tmrDeltT"));
    c.exit = window.findChild<QAction*>(QStringLiteral("Exit"));
    if (missing.isEmpty() && (c.timer == nullptr || c.exit == nullptr))
        missing = QStringLiteral("no motion timer or no Exit item");
    return missing;
}

/// The acceleration that Start computes for these slider values, worked out
/// here from the physics: (M2 g cos beta - M1 g cos alpha) / (M1 + M2) [m/s^2].
double accelerationFor(const Controls& c)
{
    const int m1 = c.sliders[0]->value();
    const int m2 = c.sliders[2]->value();
    if (m1 + m2 == 0)
        return 0.0;
    const double alpha = c.sliders[1]->value() * std::numbers::pi / 180.0;
    const double beta = c.sliders[3]->value() * std::numbers::pi / 180.0;
    return (m2 * kGravity * std::cos(beta) - m1 * kGravity * std::cos(alpha)) / (m1 + m2);
}

/// The value boxes inside the drawing: weights and forces along the planes.
constexpr std::array kDrawnBoxes{
    &scene::SceneModel::lblW1,
    &scene::SceneModel::lblF1,
    &scene::SceneModel::lblW2,
    &scene::SceneModel::lblF2,
};

bool allFinite(std::initializer_list<float> values)
{
    for (float value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

QString describe(const scene::LineElement& line)
{
    return QStringLiteral("%1 (%2, %3)-(%4, %5)")
        .arg(QLatin1String(line.name.data(), qsizetype(line.name.size())))
        .arg(double(line.x1))
        .arg(double(line.y1))
        .arg(double(line.x2))
        .arg(double(line.y2));
}

/// What the state table says the window must show.
struct Expected {
    bool locked = false;     ///< a Start has set the blocks moving, and no Reset has come since
    bool everReset = false;  ///< the status line shows Reset's text rather than the start-up text
    bool accelShown = false; ///< a Start has written the acceleration since the window opened or Reset
};

/// How much of everything a run did.
struct Tally {
    int events = 0;
    int ticks = 0;
    int starts = 0;
    int motions = 0;         ///< Starts that set the blocks moving
    int motionsFinished = 0; ///< motions that stopped on their own
    int resets = 0;
    int sliderChanges = 0;
    int sliderMenus = 0;
    int helpBoxes = 0;
    int aboutBoxes = 0;
    int exits = 0;
    qint64 waitedMs = 0; ///< asked for by the waits between events
};

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

public:
    TestRandom(quint64 seed, int events)
        : seed_(seed),
          events_(events),
          dice_(seed),
          boxDice_(seed ^ 0x9e3779b97f4a7c15ULL)
    {
    }

private slots:
    void initTestCase();
    void randomUserEvents();
    void cleanupTestCase();

private:
    QString openWindow();
    void activate();
    QString playOneEvent();
    QString playMenuEvent(QMenu& menu);
    QString settle();
    QString violation(bool betweenEvents) const;
    void onStart();
    void onReset();
    void onTick();
    void watchForBox();
    /// The first message Qt has printed since the last call that the bare
    /// window did not print, if any.
    QString newQtMessage();
    QString failureReport(const QString& problem) const;

    QWindow* mainWindow() const { return window_->windowHandle(); }
    QPoint inWindow(const QWidget& widget, QPoint point) const { return widget.mapTo(window_.get(), point); }
    void noteProblem(const QString& problem)
    {
        if (pending_.isEmpty())
            pending_ = problem;
    }

    const quint64 seed_;
    const int events_;
    Dice dice_;
    Dice boxDice_; ///< the message boxes' own: they open inside events
    std::unique_ptr<VuvaVedIzo1> window_;
    Controls c_;
    Expected expected_;
    Tally tally_;
    std::deque<QString> recent_;
    QString pending_; ///< a problem found inside an event, by a tick or a box
    bool exitChosen_ = false;
    QString sliderMenuChoice_ = QStringLiteral("no menu"); ///< what the watcher chose in a slider's menu
    QRegularExpression force_;
    QRegularExpression signedValue_;
    QString negativeZero_;
    qsizetype bareMessages_ = 0; ///< those printed while the bare window was measured
    qsizetype messagesJudged_ = 0;

    QTimer boxWatch_;
    QPointer<QMessageBox> box_;
    QElapsedTimer boxOpenFor_;
    int boxDwellMs_ = 0;
    bool boxCloseTried_ = false;
};

void TestRandom::initTestCase()
{
    app::installAccessibleInterfaces();
    std::printf("random user events: seed %llu, %d events (replay with --seed %llu --events %d)\n",
                static_cast<unsigned long long>(seed_), events_, static_cast<unsigned long long>(seed_), events_);
    std::fflush(stdout);
    QtMessageLog::install();

    const QString point = QRegularExpression::escape(QLocale::system().decimalPoint());
    force_.setPattern(QStringLiteral("^(0|[1-9][0-9]*)%1[0-9]{2}$").arg(point));
    signedValue_.setPattern(QStringLiteral("^-?(0|[1-9][0-9]*)%1[0-9]{2}$").arg(point));
    negativeZero_ = QStringLiteral("-0") + QLocale::system().decimalPoint() + QStringLiteral("00");

    // What Qt prints on this platform for a bare main window with a menu bar,
    // shown and with its menu opened by its access key and closed again.
    {
        QMainWindow bare;
        bare.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        bare.resize(667, 421 + bare.menuBar()->sizeHint().height());
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        QApplication::setActiveWindow(&bare);
        QVERIFY(QTest::qWaitForWindowActive(&bare));
        QTest::keyClick(bare.windowHandle(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(bare.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    const QStringList bare = QtMessageLog::messages();
    for (const QString& message : bare) {
        QVERIFY2(isBarePlatformNotice(message),
                 qPrintable(QStringLiteral("a bare main window printed \"%1\", which is not among the platform's "
                                           "known notices")
                                .arg(message)));
    }
    bareMessages_ = QtMessageLog::messages().size();
    messagesJudged_ = bareMessages_;

    connect(&boxWatch_, &QTimer::timeout, this, [this] { watchForBox(); });
    boxWatch_.start(5);
}

void TestRandom::cleanupTestCase()
{
    boxWatch_.stop();
    window_.reset();
}

QString TestRandom::openWindow()
{
    window_ = std::make_unique<VuvaVedIzo1>();
    c_ = Controls();
    if (const QString missing = findControls(*window_, c_); !missing.isEmpty())
        return missing;
    expected_ = Expected();
    exitChosen_ = false;
    // Connected after the window's own handlers, so these run after them.
    connect(c_.start, &QPushButton::clicked, window_.get(), [this] { onStart(); });
    connect(c_.reset, &QPushButton::clicked, window_.get(), [this] { onReset(); });
    connect(c_.timer, &QTimer::timeout, window_.get(), [this] { onTick(); });
    connect(c_.exit, &QAction::triggered, window_.get(), [this] { exitChosen_ = true; });
    for (QScrollBar* slider : c_.sliders)
        connect(slider, &QScrollBar::valueChanged, window_.get(), [this] { ++tally_.sliderChanges; });
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return QStringLiteral("the window did not show");
    activate();
    return violation(true);
}

void TestRandom::activate()
{
    if (QApplication::activeWindow() == window_.get())
        return;
    QApplication::setActiveWindow(window_.get());
    (void)QTest::qWaitForWindowActive(window_.get());
}

void TestRandom::onStart()
{
    ++tally_.starts;
    expected_.accelShown = true;
    const double accel = accelerationFor(c_);
    bool ok = false;
    const double shown = QLocale::system().toDouble(c_.accel->text(), &ok);
    if (!ok || std::abs(shown - accel) > kShownAcceleration)
        noteProblem(
            QStringLiteral("Start shows the acceleration \"%1\", expected %2").arg(c_.accel->text()).arg(accel));
    const bool lockedNow = !c_.start->isEnabled();
    if (std::abs(accel) > kStartThreshold + kThresholdMargin)
        expected_.locked = true;
    else if (std::abs(accel) >= kStartThreshold - kThresholdMargin)
        expected_.locked = lockedNow; // too close to the threshold to tell here
    if (expected_.locked)
        ++tally_.motions;
}

void TestRandom::onReset()
{
    ++tally_.resets;
    expected_.locked = false;
    expected_.everReset = true;
    expected_.accelShown = false;
}

void TestRandom::onTick()
{
    ++tally_.ticks;
    if (!c_.timer->isActive())
        ++tally_.motionsFinished;
    if (const QString problem = violation(false); !problem.isEmpty())
        noteProblem(QStringLiteral("after a tick: ") + problem);
}

void TestRandom::watchForBox()
{
    // A slider's context menu: choose one of its items, or leave it.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menu != nullptr && qobject_cast<QScrollBar*>(menu->parentWidget()) != nullptr && menu->isVisible()) {
        QList<QAction*> items;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator())
                items.append(item);
        }
        ++tally_.sliderMenus;
        const int choice = boxDice_.below(int(items.size()) + 1);
        if (choice == items.size()) {
            sliderMenuChoice_ = QStringLiteral("Escape");
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
        } else {
            sliderMenuChoice_ = QStringLiteral("\"%1\"").arg(items[choice]->text());
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(items[choice]).center());
        }
        return;
    }
    if (box_ == nullptr) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        box_ = box;
        // The program keeps its boxes and shows them again: a box that closes
        // ends this watch, however soon it opens again.
        const auto closed = [this] { box_ = nullptr; };
        connect(box, &QDialog::finished, this, closed, Qt::SingleShotConnection);
        boxOpenFor_.start();
        boxDwellMs_ = boxDice_.between(0, 80);
        boxCloseTried_ = false;
        if (box->windowTitle() == QLatin1String("Slantor - Help"))
            ++tally_.helpBoxes;
        else if (box->windowTitle() == QLatin1String("Slantor - About"))
            ++tally_.aboutBoxes;
        else
            noteProblem(QStringLiteral("a message box called \"%1\" opened").arg(box->windowTitle()));
        return;
    }
    if (!box_->isVisible()) {
        box_ = nullptr;
        return;
    }
    if (boxOpenFor_.elapsed() < boxDwellMs_)
        return;
    if (boxCloseTried_) {
        if (boxOpenFor_.elapsed() > boxDwellMs_ + kBoxPatienceMs) {
            noteProblem(QStringLiteral("the message box \"%1\" did not close").arg(box_->windowTitle()));
            box_->done(0);
        }
        return;
    }
    // Closed as a user closes it: the OK button by the mouse, or a key.
    boxCloseTried_ = true;
    QAbstractButton* ok = box_->button(QMessageBox::Ok);
    switch (boxDice_.below(4)) {
    case 0:
        if (ok != nullptr) {
            QTest::mouseClick(box_->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box_.data(), ok->rect().center()));
            break;
        }
        [[fallthrough]];
    case 1:
        QTest::keyClick(box_->windowHandle(), Qt::Key_Escape);
        break;
    case 2:
        QTest::keyClick(box_->windowHandle(), Qt::Key_Return);
        break;
    default:
        QTest::keyClick(box_->windowHandle(), Qt::Key_Space);
        break;
    }
}

QString TestRandom::playOneEvent()
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return playMenuEvent(*menu);

    int total = 0;
    for (const Weighted& w : kWeights)
        total += expected_.locked ? w.locked : w.unlocked;
    int roll = dice_.below(total);
    Kind kind = Kind::ShortWait;
    for (const Weighted& w : kWeights) {
        roll -= expected_.locked ? w.locked : w.unlocked;
        if (roll < 0) {
            kind = w.kind;
            break;
        }
    }

    QWindow* window = mainWindow();
    switch (kind) {
    case Kind::SliderClick: {
        const std::size_t which = std::size_t(dice_.below(4));
        QScrollBar& slider = *c_.sliders[which];
        const SliderPart& part = kSliderParts[std::size_t(dice_.below(int(kSliderParts.size())))];
        const QPoint at = dice_.inside(sliderPart(slider, part.control));
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(slider, at));
        return QStringLiteral("click %1 on its %2 at (%3, %4)")
            .arg(QLatin1String(kSliderNames[which]), QLatin1String(part.name))
            .arg(at.x())
            .arg(at.y());
    }
    case Kind::SliderDrag: {
        const std::size_t which = std::size_t(dice_.below(4));
        QScrollBar& slider = *c_.sliders[which];
        const bool onThumb = dice_.below(3) != 0;
        const SliderPart& part =
            onThumb ? kSliderParts.back() : kSliderParts[std::size_t(dice_.below(int(kSliderParts.size())))];
        QPoint at = dice_.inside(sliderPart(slider, part.control));
        QString said = QStringLiteral("drag %1 from its %2 at (%3, %4)")
                           .arg(QLatin1String(kSliderNames[which]), QLatin1String(part.name))
                           .arg(at.x())
                           .arg(at.y());
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(slider, at));
        const QRect reach = slider.rect().adjusted(-30, -15, 30, 15);
        for (int moves = dice_.between(1, 4); moves > 0; --moves) {
            at = dice_.inside(reach);
            QTest::mouseMove(window, inWindow(slider, at));
            said += QStringLiteral(" to (%1, %2)").arg(at.x()).arg(at.y());
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(slider, at));
        return said;
    }
    case Kind::SliderMenu: {
        // The menu runs its own loop inside the press; the watcher chooses from it.
        const std::size_t which = std::size_t(dice_.below(4));
        QScrollBar& slider = *c_.sliders[which];
        const QPoint at = dice_.inside(slider.rect());
        QTest::mouseClick(window, Qt::RightButton, {}, inWindow(slider, at));
        return QStringLiteral("right-click %1 at (%2, %3), then %4")
            .arg(QLatin1String(kSliderNames[which]))
            .arg(at.x())
            .arg(at.y())
            .arg(std::exchange(sliderMenuChoice_, QStringLiteral("no menu")));
    }
    case Kind::FocusKey:
    case Kind::AccessKey: {
        const Key& key = kind == Kind::FocusKey ? kFocusKeys[std::size_t(dice_.below(int(kFocusKeys.size())))]
                                                : kAccessKeys[std::size_t(dice_.below(int(kAccessKeys.size())))];
        const QWidget* focus = QApplication::focusWidget();
        const QString said = QStringLiteral("key %1 with the focus on %2")
                                 .arg(QLatin1String(key.name), focus ? focus->objectName() : QStringLiteral("nothing"));
        QTest::keyClick(window, key.key, key.modifiers);
        // A button's access key presses it and lets go a moment later: the
        // click belongs to this event, not to whichever comes next.
        if (!QTest::qWaitFor([this] { return !c_.start->isDown() && !c_.reset->isDown(); }, kBoxPatienceMs))
            noteProblem(QStringLiteral("a button stayed down after its access key"));
        return said;
    }
    case Kind::StartClick:
    case Kind::ResetClick:
    case Kind::CheckBoxClick: {
        QWidget& button = kind == Kind::StartClick ? static_cast<QWidget&>(*c_.start)
                          : kind == Kind::ResetClick
                              ? static_cast<QWidget&>(*c_.reset)
                              : static_cast<QWidget&>(*c_.checkBoxes[std::size_t(dice_.below(2))]);
        const QPoint at = dice_.inside(button.rect());
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(button, at));
        return QStringLiteral("click %1 at (%2, %3)").arg(button.objectName()).arg(at.x()).arg(at.y());
    }
    case Kind::ClickAnywhere: {
        const QPoint at = dice_.inside(window_->rect());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        return QStringLiteral("click the window at (%1, %2)").arg(at.x()).arg(at.y());
    }
    case Kind::FileMenu:
    case Kind::HelpMenuByMouse: {
        const bool file = kind == Kind::FileMenu;
        if (file && dice_.below(2) == 0) {
            QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
            return QStringLiteral("key Alt+F");
        }
        QMenuBar& bar = *window_->menuBar();
        QAction* menu = bar.actions().value(file ? 0 : 1);
        const QPoint at = dice_.inside(bar.actionGeometry(menu));
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(bar, at));
        return QStringLiteral("click the menu %1").arg(menu->text());
    }
    case Kind::ShortWait:
    case Kind::LongWait: {
        const int ms = kind == Kind::ShortWait ? dice_.between(1, 10) : dice_.between(40, 160);
        tally_.waitedMs += ms;
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }
    }
    return QStringLiteral("nothing");
}

QString TestRandom::playMenuEvent(QMenu& menu)
{
    QWindow* popup = menu.windowHandle();
    switch (dice_.below(3)) {
    case 0: {
        const Key& key = kMenuKeys[std::size_t(dice_.below(int(kMenuKeys.size())))];
        QTest::keyClick(popup, key.key, key.modifiers);
        return QStringLiteral("key %1 in the menu %2").arg(QLatin1String(key.name), menu.objectName());
    }
    case 1: {
        const QList<QAction*> items = menu.actions();
        QAction* item = items.value(dice_.below(int(items.size())));
        const QPoint at = dice_.inside(menu.actionGeometry(item));
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        return QStringLiteral("click %1 in the menu %2").arg(item->objectName(), menu.objectName());
    }
    default: {
        // Outside the menu, which closes it.
        const QPoint at = dice_.inside(window_->rect());
        QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, at);
        return QStringLiteral("click the window at (%1, %2) with the menu %3 open")
            .arg(at.x())
            .arg(at.y())
            .arg(menu.objectName());
    }
    }
}

QString TestRandom::settle()
{
    QCoreApplication::processEvents();
    // Help and About return with their box open; the user closes it (the box
    // watcher does, after its dwell) before going on with the window.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr &&
        !QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2 * kBoxPatienceMs))
        return QStringLiteral("a message box stayed open");
    if (!window_->isVisible()) {
        if (!exitChosen_)
            return QStringLiteral("the window closed, but not by File, Exit");
        ++tally_.exits;
        window_.reset();
        return openWindow();
    }
    if (exitChosen_)
        return QStringLiteral("File, Exit left the window open");
    if (QApplication::activePopupWidget() == nullptr && QApplication::activeModalWidget() == nullptr)
        activate();
    return {};
}

QString TestRandom::violation(bool betweenEvents) const
{
    const Controls& c = c_;
    for (std::size_t i = 0; i < 4; ++i) {
        const int value = c.sliders[i]->value();
        if (value < 0 || value > kSliderMaximum[i])
            return QStringLiteral("%1 stands at %2").arg(QLatin1String(kSliderNames[i])).arg(value);
        if (c.sliderBoxes[i]->text() != QString::number(value))
            return QStringLiteral("%1 shows \"%2\" for the value %3")
                .arg(c.sliderBoxes[i]->objectName(), c.sliderBoxes[i]->text())
                .arg(value);
    }

    // Every force is a magnitude; only the acceleration has a sign.
    for (const QLabel* box : c.forceBoxes) {
        if (!force_.match(box->text()).hasMatch())
            return QStringLiteral("%1 shows \"%2\"").arg(box->objectName(), box->text());
    }
    const scene::SceneModel& scene = window_->scene();
    for (auto box : kDrawnBoxes) {
        const QString text = QString::fromStdString((scene.*box).caption);
        if (!force_.match(text).hasMatch())
            return QStringLiteral("%1 in the drawing shows \"%2\"")
                .arg(QLatin1String((scene.*box).name.data(), qsizetype((scene.*box).name.size())), text);
    }
    if (c.forceBoxes[1]->text() != c.forceBoxes[3]->text())
        return QStringLiteral("the tension shows \"%1\" in lblRedT and \"%2\" in lblBlueT")
            .arg(c.forceBoxes[1]->text(), c.forceBoxes[3]->text());
    const QString accel = c.accel->text();
    if (expected_.accelShown ? (!signedValue_.match(accel).hasMatch() || accel == negativeZero_) : !accel.isEmpty())
        return QStringLiteral("lblAccel shows \"%1\"").arg(accel);

    // The inputs are locked from a Start that sets the blocks moving until
    // Reset; Reset stops the motion, so the timer runs only while they are locked.
    for (const QWidget* lockable : c.lockables) {
        if (lockable->isEnabled() == expected_.locked)
            return QStringLiteral("%1 is %2")
                .arg(lockable->objectName(), expected_.locked ? QStringLiteral("enabled while the inputs are locked")
                                                              : QStringLiteral("disabled while nothing locks it"));
    }
    if (c.timer->isActive() && !expected_.locked)
        return QStringLiteral("the motion timer runs with the inputs unlocked");
    const QString& status = expected_.locked ? kMovingText : expected_.everReset ? kReadyText : kStartUpText;
    if (c.status->text() != status)
        return QStringLiteral("the status line says \"%1\"").arg(c.status->text());
    for (const QWidget* widget : c.alwaysEnabled) {
        if (!widget->isEnabled())
            return QStringLiteral("%1 is disabled").arg(widget->objectName());
    }

    for (auto line : scene::kForceArrowLines) {
        if ((scene.*line).visible != c.chkForces->isChecked())
            return QStringLiteral("an arrow does not follow Show Forces: %1").arg(describe(scene.*line));
    }
    for (auto name : scene::kForceNameLabels) {
        if ((scene.*name).visible != c.chkLabels->isChecked())
            return QStringLiteral("a force's name does not follow Show Labels");
    }

    for (const scene::ElementRef& element : scene.paintingOrder()) {
        const bool finite = std::visit(
            [](const auto* e) {
                using T = std::remove_cv_t<std::remove_pointer_t<decltype(e)>>;
                if constexpr (std::is_same_v<T, scene::LineElement>)
                    return allFinite({e->x1, e->y1, e->x2, e->y2});
                else
                    return allFinite({e->left, e->top, e->width, e->height});
            },
            element);
        if (!finite)
            return QStringLiteral("an element of the drawing has a coordinate that is not finite");
    }
    // The cords end on the blocks' centres, and the arrows start there.
    for (const auto& [block, cord, shafts] :
         {std::tuple{&scene.lnM1, &scene.Line8, std::array{&scene.lnM1g, &scene.lnN1, &scene.lnF1, &scene.lnT1}},
          std::tuple{&scene.lnM2, &scene.Line9, std::array{&scene.lnM2g, &scene.lnN2, &scene.lnF2, &scene.lnT2}}}) {
        const float x = (block->x1 + block->x2) / 2;
        const float y = (block->y1 + block->y2) / 2;
        if (cord->x2 != x || cord->y2 != y)
            return QStringLiteral("the cord %1 does not end on the block %2").arg(describe(*cord), describe(*block));
        for (const scene::LineElement* shaft : shafts) {
            if (std::abs(shaft->x1 - x) > kHalfUnit || std::abs(shaft->y1 - y) > kHalfUnit)
                return QStringLiteral("the arrow %1 does not start on the block %2")
                    .arg(describe(*shaft), describe(*block));
        }
    }

    if (betweenEvents && QApplication::activeModalWidget() != nullptr)
        return QStringLiteral("a modal window is still open");
    return {};
}

QString TestRandom::newQtMessage()
{
    const QStringList& all = QtMessageLog::messages();
    for (; messagesJudged_ < all.size(); ++messagesJudged_) {
        const QString& message = all[messagesJudged_];
        // Only what the bare window printed as well.
        const qsizetype first = all.indexOf(message);
        if (!isBarePlatformNotice(message) || first >= bareMessages_)
            return QStringLiteral("Qt printed \"%1\"").arg(message);
    }
    return {};
}

QString TestRandom::failureReport(const QString& problem) const
{
    QString report = QStringLiteral("%1\nafter event %2 of %3 with seed %4 (replay with --seed %4 --events %3); "
                                    "the last events:")
                         .arg(problem)
                         .arg(tally_.events)
                         .arg(events_)
                         .arg(seed_);
    for (const QString& event : recent_)
        report += QStringLiteral("\n  ") + event;
    return report;
}

void TestRandom::randomUserEvents()
{
    if (const QString problem = openWindow(); !problem.isEmpty())
        QFAIL(qPrintable(failureReport(problem)));

    for (int i = 0; i < events_; ++i) {
        const bool lockedBefore = expected_.locked;
        const int resetsBefore = tally_.resets;
        const int exitsBefore = tally_.exits;
        std::array<int, 4> before{};
        for (std::size_t s = 0; s < 4; ++s)
            before[s] = c_.sliders[s]->value();

        ++tally_.events;
        recent_.push_back(QStringLiteral("%1: ").arg(i + 1) + playOneEvent());
        if (recent_.size() > kRecentEvents)
            recent_.pop_front();

        QString problem = settle();
        if (problem.isEmpty())
            problem = pending_;
        if (problem.isEmpty())
            problem = newQtMessage();
        if (problem.isEmpty())
            problem = violation(true);
        // Start's lock holds against every event but Reset.
        if (problem.isEmpty() && lockedBefore && tally_.resets == resetsBefore && tally_.exits == exitsBefore) {
            for (std::size_t s = 0; s < 4; ++s) {
                if (c_.sliders[s]->value() != before[s])
                    problem = QStringLiteral("%1 moved from %2 to %3 while the inputs were locked")
                                  .arg(QLatin1String(kSliderNames[s]))
                                  .arg(before[s])
                                  .arg(c_.sliders[s]->value());
            }
        }
        if (!problem.isEmpty())
            QFAIL(qPrintable(failureReport(problem)));
    }

    std::printf("random user events: %d events, %d slider changes, %d slider menus, %d Starts (%d set the blocks "
                "moving, %d motions "
                "ran to their end), %d ticks, %d Resets, %d help and %d about boxes, %d exits; %lld ms of waits\n",
                tally_.events, tally_.sliderChanges, tally_.sliderMenus, tally_.starts, tally_.motions,
                tally_.motionsFinished, tally_.ticks, tally_.resets, tally_.helpBoxes, tally_.aboutBoxes, tally_.exits,
                static_cast<long long>(tally_.waitedMs));

    window_.reset();
    QCoreApplication::processEvents();
    if (const QString problem = newQtMessage(); !problem.isEmpty())
        QFAIL(qPrintable(failureReport(problem + QStringLiteral(" as the last window closed"))));

    // The run has really moved the blocks and opened the boxes.
    QVERIFY2(tally_.motionsFinished > 0, qPrintable(failureReport(QStringLiteral("no motion ran to its end"))));
    QVERIFY2(tally_.helpBoxes > 0 && tally_.aboutBoxes > 0,
             qPrintable(failureReport(QStringLiteral("a message box never opened"))));
}

} // namespace slantor::testing

namespace {

/// Takes `--seed N` and `--events N` off the command line; Qt Test gets the rest.
struct Options {
    quint64 seed = std::random_device{}();
    int events = slantor::testing::kDefaultEvents;
    std::vector<char*> rest;
};

std::optional<Options> parseOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 0; i < argc; ++i) {
        const bool seed = std::strcmp(argv[i], "--seed") == 0;
        const bool events = std::strcmp(argv[i], "--events") == 0;
        if (!seed && !events) {
            options.rest.push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        try {
            if (seed)
                options.seed = std::stoull(argv[++i]);
            else
                options.events = std::stoi(argv[++i]);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--seed N] [--events N] [Qt Test options]\n", argv[0]);
        return 2;
    }
    int restCount = int(options->rest.size());
    options->rest.push_back(nullptr);
    QApplication app(restCount, options->rest.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    slantor::testing::TestRandom test(options->seed, options->events);
    return QTest::qExec(&test, restCount, options->rest.data());
}

#include "tst_random.moc"
