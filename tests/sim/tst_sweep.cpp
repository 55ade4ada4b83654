// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Every input state, reached as a user reaches it: from start-up, one slider
// move at a time, through all masses (0 to 10 kg) and all angles (0 to 90
// degrees), with every invariant checked in each state; and from every state on
// whole multiples of 5 degrees, the motion that Start sets off, tick by tick.
//
// `--full` visits all 1,002,001 states and all 43,681 motions; without it (the
// sanitized build) a fixed sample covers every end of every slider.
#include "checked_session.h"
#include "scene_digest.h"
#include "sim_checks.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace slantor::testing {

using sim::Slider;

namespace {

/// The values one slider takes in a sweep, in order.
struct Axis {
    Slider slider;
    std::vector<int> values;
};

std::vector<int> range(int from, int to, int step = 1)
{
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

/// Visits every combination of the axes' values, changing a single slider to
/// the next value of its list between two visits: each axis runs back and forth
/// (a boustrophedon), the first axis fastest. `visit` gets the slider just moved
/// and its new value; it returns false to stop the sweep. The first visit is the
/// first value of every axis, reached from wherever the sliders stand.
void sweep(const std::vector<Axis>& axes, const std::function<bool(Slider, int)>& visit)
{
    std::vector<std::size_t> at(axes.size(), 0);
    std::vector<int> direction(axes.size(), 1);
    for (const Axis& axis : axes) {
        if (!visit(axis.slider, axis.values.front()))
            return;
    }
    for (;;) {
        std::size_t i = 0;
        while (i < axes.size()) {
            const long next = static_cast<long>(at[i]) + direction[i];
            if (next >= 0 && next < static_cast<long>(axes[i].values.size()))
                break;
            direction[i] = -direction[i]; // this axis stays at its end and turns round
            ++i;
        }
        if (i == axes.size())
            return;
        at[i] += direction[i];
        if (!visit(axes[i].slider, axes[i].values[at[i]]))
            return;
    }
}

/// Index of a combination of slider values on the full grid.
std::size_t stateIndex(const FakeWindow& w)
{
    return ((std::size_t(w.sliderValue(Slider::hscM1)) * 11 + w.sliderValue(Slider::hscM2)) * 91 +
            w.sliderValue(Slider::hscAlpha)) *
               91 +
           w.sliderValue(Slider::hscBeta);
}

constexpr std::size_t kAllStates = 11 * 11 * 91 * 91;

/// The angles of the sampled sweep: both ends and their neighbours, the start
/// value and its neighbours, and every seventh degree between.
const std::vector<int> kSampledAngles{0, 1, 7, 14, 21, 28, 35, 42, 44, 45, 46, 49, 56, 63, 70, 77, 84, 89, 90};

/// The angles of the sampled motions: both ends, the start value, and 50 and 60
/// degrees, where 7 and 9 kg give the smallest acceleration that moves.
const std::vector<int> kSampledMotionAngles{0, 5, 45, 50, 60, 85, 90};

/// On the grid of whole multiples of 5 degrees, the smallest acceleration that
/// Start does not leave at rest is 0.000298 m/s^2 (M1 7, M2 9, alpha 50, beta
/// 60): block 1 then travels |a|·(n−1)·n·(2n−1)/12, 48.97 units after 100 ticks
/// and 50.47 after 101, so no motion on that grid lasts more than 101 ticks
/// (the bound for any acceleration that moves at all is 145 ticks).
constexpr int kMaxTicksOnFifthDegrees = 101;

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

public:
    explicit TestSweep(bool full) : full_(full) {}

private slots:
    void everyState();
    void motionFromEveryFifthDegree();
    void motionNearTheThreshold_data();
    void motionNearTheThreshold();

private:
    bool full_;
};

// Guards every state of the inputs: after each single slider move from
// start-up, all coordinates finite, every value box well formed and equal to
// its formula, arrows drawn from the rounded centre to the rounded tip, both
// tension boxes alike, both blocks resting on their planes, turned planes and
// their cords at the sliders' angles. Every state of the sweep is visited.
void TestSweep::everyState()
{
    const std::vector<int> angles = full_ ? range(0, 90) : kSampledAngles;
    const std::vector<Axis> axes{{Slider::hscBeta, angles},
                                 {Slider::hscAlpha, angles},
                                 {Slider::hscM2, range(0, 10)},
                                 {Slider::hscM1, range(0, 10)}};

    CheckedSession session;
    session.start();
    QVERIFY2(session.violation().empty(), session.violation().c_str());

    std::vector<bool> visited(kAllStates, false);
    std::size_t distinct = 0;
    SceneDigest digest;
    std::string fault;
    QElapsedTimer clock;
    clock.start();
    sweep(axes, [&](Slider slider, int value) {
        if (!session.moveSlider(slider, value)) {
            fault = "a slider is locked while the scene is at rest";
            return false;
        }
        fault = session.violation();
        if (!fault.empty()) {
            fault = "at " + session.inputs() + ": " + fault;
            return false;
        }
        digest.add(session.w);
        const std::size_t index = stateIndex(session.w);
        if (!visited[index]) {
            visited[index] = true;
            ++distinct;
        }
        return true;
    });
    QVERIFY2(fault.empty(), fault.c_str());

    const std::size_t expected = 11 * 11 * angles.size() * angles.size();
    QCOMPARE(distinct, expected);
    digest.print(full_ ? "of every state" : "of the sampled states");
    qInfo("%zu states checked in %lld ms", distinct, static_cast<long long>(clock.elapsed()));
}

// Guards the motion from each state on whole multiples of 5 degrees: Start
// moves the blocks unless the acceleration is negligible; both blocks move the
// same length on every tick, along their planes; the motion stops on exactly
// the first tick that leaves block 1 50 units or more from its start, within
// the bound derived for this grid; the inputs stay locked until Reset.
void TestSweep::motionFromEveryFifthDegree()
{
    const std::vector<int> angles = full_ ? range(0, 90, 5) : kSampledMotionAngles;
    const std::vector<Axis> axes{{Slider::hscBeta, angles},
                                 {Slider::hscAlpha, angles},
                                 {Slider::hscM2, range(0, 10)},
                                 {Slider::hscM1, range(0, 10)}};
    // The sweep yields the states in order; each motion ends with Reset, after
    // which all four sliders are set again.
    std::vector<std::array<int, 4>> states;
    {
        std::array<int, 4> current{};
        sweep(axes, [&](Slider slider, int value) {
            current[static_cast<std::size_t>(slider)] = value;
            states.push_back(current);
            return true;
        });
        states.erase(states.begin(), states.begin() + 3); // the first three are partial
    }

    CheckedSession session;
    session.start();
    int motions = 0;
    int atRest = 0;
    int longest = 0;
    double smallestMoving = 1e9;
    SceneDigest digest;
    QElapsedTimer clock;
    clock.start();
    for (const std::array<int, 4>& state : states) {
        for (Slider slider : {Slider::hscM1, Slider::hscAlpha, Slider::hscM2, Slider::hscBeta})
            QVERIFY(session.moveSlider(slider, state[static_cast<std::size_t>(slider)]));
        std::string fault = session.violation();
        QVERIFY2(fault.empty(), (session.inputs() + ": " + fault).c_str());

        QVERIFY(session.pressStart());
        digest.add(session.w);
        fault = session.violation();
        QVERIFY2(fault.empty(), (session.inputs() + ", Start: " + fault).c_str());
        if (session.phase() == CheckedSession::Phase::Ready) {
            ++atRest;
            continue;
        }
        ++motions;
        smallestMoving = std::min(smallestMoving, std::abs(session.motionAccel()));
        while (session.tick()) {
            digest.add(session.w);
            fault = session.violation();
            QVERIFY2(fault.empty(),
                     (session.inputs() + ", tick " + std::to_string(session.motionTicks()) + ": " + fault).c_str());
            QVERIFY2(session.motionTicks() <= kMaxTicksOnFifthDegrees,
                     (session.inputs() + ": the motion runs on").c_str());
        }
        QCOMPARE(session.phase(), CheckedSession::Phase::Finished);
        longest = std::max(longest, session.motionTicks());

        session.pressReset();
        digest.add(session.w);
        fault = session.violation();
        QVERIFY2(fault.empty(), (session.inputs() + ", Reset: " + fault).c_str());
    }
    QCOMPARE(std::size_t(motions + atRest), 11 * 11 * angles.size() * angles.size());
    digest.print(full_ ? "of the motions from every fifth degree" : "of the sampled motions");
    qInfo("%d motions and %d starts at rest in %lld ms; the longest motion took %d ticks, the smallest "
          "acceleration that moved was %.9f m/s^2",
          motions, atRest, static_cast<long long>(clock.elapsed()), longest, smallestMoving);
}

void TestSweep::motionNearTheThreshold_data()
{
    addInputColumns();
    QTest::addColumn<int>("ticks");

    // 0.000104 m/s^2: the smallest acceleration above the threshold on the
    // whole grid, and the longest motion: 49.23 units after 142 ticks, 50.28 after 143.
    QTest::newRow("smallest acceleration that moves, 1 and 4 kg at 86 and 89 degrees") << 1 << 4 << 86 << 89 << 143;
    QTest::newRow("smallest that moves on whole fifths, 7 and 9 kg at 50 and 60 degrees") << 7 << 9 << 50 << 60 << 101;
    // -0.0000882 m/s^2: the largest magnitude at or below the threshold.
    QTest::newRow("largest acceleration left at rest, 5 and 9 kg at 52 and 70 degrees") << 5 << 9 << 52 << 70 << 0;
}

// Guards the threshold and the longest motions: the states whose acceleration
// lies nearest 0.0001 m/s^2 on either side rest or move as their magnitude
// says, and the slowest motions stop on the tick the step law gives.
void TestSweep::motionNearTheThreshold()
{
    QFETCH(int, massM1);
    QFETCH(int, massM2);
    QFETCH(int, alphaDegrees);
    QFETCH(int, betaDegrees);
    QFETCH(int, ticks);

    CheckedSession session;
    session.start();
    for (const auto& [slider, value] :
         {std::pair{Slider::hscM1, massM1}, std::pair{Slider::hscM2, massM2}, std::pair{Slider::hscAlpha, alphaDegrees},
          std::pair{Slider::hscBeta, betaDegrees}})
        QVERIFY(session.moveSlider(slider, value));
    QVERIFY(session.pressStart());
    int ran = 0;
    do {
        const std::string fault = session.violation();
        QVERIFY2(fault.empty(), fault.c_str());
    } while (session.tick() && ++ran <= kMaxTicksAnyMotion);

    QCOMPARE(ran, ticks);
    QCOMPARE(session.phase(), ticks == 0 ? CheckedSession::Phase::Ready : CheckedSession::Phase::Finished);
}

} // namespace slantor::testing

int main(int argc, char** argv)
{
    bool full = false;
    std::vector<char*> qtestArgs;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            full = true;
        else
            qtestArgs.push_back(argv[i]);
    }
    slantor::testing::TestSweep test(full);
    return QTest::qExec(&test, static_cast<int>(qtestArgs.size()), qtestArgs.data());
}

#include "tst_sweep.moc"
