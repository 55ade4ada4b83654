// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// A million random user events on the simulation, in any order and in every
// state: slider moves (to the value the slider has, to either end, anywhere
// between), check-box clicks, Start, motion ticks and Reset. After each event
// every invariant holds and the inputs are locked exactly while a motion runs or
// has ended, until Reset.
//
// The run is seeded; the seed is printed at the start and with any failure.
// `--seed N` repeats a run, `--events N` sets its length.
#include "checked_session.h"
#include "scene_digest.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace slantor::testing {

using sim::Slider;

namespace {

enum class Kind { SliderMove, CheckBoxClick, Start, Tick, Reset };

struct Event {
    Kind kind = Kind::Tick;
    int target = 0; ///< the slider or check box
    int value = 0;  ///< the slider's new value
};

std::string describe(const Event& e)
{
    static const char* const sliders[] = {"hscM1", "hscAlpha", "hscM2", "hscBeta"};
    switch (e.kind) {
    case Kind::SliderMove:
        return std::string(sliders[e.target]) + " to " + std::to_string(e.value);
    case Kind::CheckBoxClick:
        return e.target == 0 ? "click Show Forces" : "click Show Labels";
    case Kind::Start:
        return "Start";
    case Kind::Tick:
        return "tick";
    case Kind::Reset:
        return "Reset";
    }
    return "?";
}

/// How often each kind of event comes, out of 100, while a motion runs and
/// while none does. Every kind comes in every state; while the blocks move,
/// ticks come most, so that most motions run to their end before a Reset cuts
/// them short, and while they rest, slider moves and Start come most.
struct Shares {
    int sliderMove, checkBoxClick, start, tick; // Reset takes the rest
};
constexpr Shares kWhileMoving{5, 5, 2, 85};
constexpr Shares kAtRest{55, 8, 20, 7};

/// Events shown before a failure, to replay it by eye.
constexpr std::size_t kHistory = 40;

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

public:
    TestRandom(std::uint64_t seed, long events) : seed_(seed), events_(events) {}

private slots:
    void randomEvents();

private:
    std::uint64_t seed_;
    long events_;
};

// Guards the program against any order of user events: after each one all
// coordinates are finite, the boxes match their formulas and are well formed,
// the arrows are drawn from the rounded centre to the rounded tip, placed
// blocks rest on their planes, the motion keeps its step law and stops at 50
// units, and fmrM1, fmrM2 and cmdStart are locked exactly from a Start that
// moves until the next Reset, which also stops any motion.
void TestRandom::randomEvents()
{
    std::mt19937_64 random(seed_);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };

    CheckedSession session;
    session.start();
    QVERIFY2(session.violation().empty(), session.violation().c_str());

    std::vector<Event> history(kHistory);
    long counts[5] = {};
    long ignored = 0;
    long motionsStarted = 0;
    long motionsFinished = 0;
    SceneDigest digest;
    for (long n = 0; n < events_; ++n) {
        Event e;
        const Shares& shares = session.phase() == CheckedSession::Phase::Moving ? kWhileMoving : kAtRest;
        const int roll = below(100);
        if (roll < shares.sliderMove) {
            e.kind = Kind::SliderMove;
            e.target = below(4);
            const Slider slider = static_cast<Slider>(e.target);
            const int highest = slider == Slider::hscM1 || slider == Slider::hscM2 ? 10 : 90;
            const int how = below(4);
            if (how == 0)
                e.value = session.w.sliderValue(slider);
            else if (how == 1)
                e.value = below(2) == 0 ? 0 : highest;
            else
                e.value = below(highest + 1);
        } else if (roll < shares.sliderMove + shares.checkBoxClick) {
            e.kind = Kind::CheckBoxClick;
            e.target = below(2);
        } else if (roll < shares.sliderMove + shares.checkBoxClick + shares.start) {
            e.kind = Kind::Start;
        } else if (roll < shares.sliderMove + shares.checkBoxClick + shares.start + shares.tick) {
            e.kind = Kind::Tick;
        } else {
            e.kind = Kind::Reset;
        }
        history[static_cast<std::size_t>(n) % kHistory] = e;
        ++counts[static_cast<int>(e.kind)];

        const bool wasMoving = session.phase() == CheckedSession::Phase::Moving;
        bool taken = true;
        switch (e.kind) {
        case Kind::SliderMove:
            taken = session.moveSlider(static_cast<Slider>(e.target), e.value);
            break;
        case Kind::CheckBoxClick:
            session.clickCheckBox(e.target == 0 ? sim::CheckBox::chkForces : sim::CheckBox::chkLabels);
            break;
        case Kind::Start:
            taken = session.pressStart();
            break;
        case Kind::Tick:
            taken = session.tick();
            break;
        case Kind::Reset:
            session.pressReset();
            break;
        }
        if (!taken)
            ++ignored;
        const bool moving = session.phase() == CheckedSession::Phase::Moving;
        if (moving && (!wasMoving || e.kind == Kind::Start))
            ++motionsStarted;
        if (wasMoving && session.phase() == CheckedSession::Phase::Finished)
            ++motionsFinished;

        digest.add(session.w);
        const std::string fault = session.violation();
        if (!fault.empty()) {
            std::string message = "seed " + std::to_string(seed_) + ", event " + std::to_string(n) + " (" +
                                  describe(e) + ") at " + session.inputs() + ": " + fault + "\nlast events:";
            for (long i = std::max(0L, n - long(kHistory) + 1); i <= n; ++i)
                message += "\n  " + std::to_string(i) + ": " + describe(history[std::size_t(i) % kHistory]);
            QFAIL(message.c_str());
        }
    }
    std::printf("%ld events (seed %" PRIu64 "): %ld slider moves, %ld check-box clicks, %ld Starts, %ld ticks, "
                "%ld Resets; %ld ignored by locked or idle controls; %ld motions started, %ld ran to their end\n",
                events_, seed_, counts[0], counts[1], counts[2], counts[3], counts[4], ignored, motionsStarted,
                motionsFinished);
    digest.print(("of the random events of seed " + std::to_string(seed_)).c_str());
    // A run that never finished a motion would have left most of the states
    // above unvisited.
    QVERIFY(events_ < 10000 || motionsFinished > 0);
}

} // namespace slantor::testing

int main(int argc, char** argv)
{
    std::uint64_t seed = std::random_device{}();
    long events = 1000000;
    std::vector<char*> qtestArgs;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--events") == 0 && i + 1 < argc)
            events = std::strtol(argv[++i], nullptr, 10);
        else
            qtestArgs.push_back(argv[i]);
    }
    std::printf("random events: seed %" PRIu64 " (repeat with --seed %" PRIu64 ")\n", seed, seed);
    std::fflush(stdout);
    slantor::testing::TestRandom test(seed, events);
    return QTest::qExec(&test, static_cast<int>(qtestArgs.size()), qtestArgs.data());
}

#include "tst_random.moc"
