// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// A user's session with the simulation, driven through the in-memory window and
// checked after every event against what must always hold: finite coordinates,
// well-formed value boxes that match the formulas, arrows drawn from the rounded
// centre to the rounded tip, blocks resting on their planes, turned planes and
// their cords at the sliders' angles, the inputs locked exactly while a motion
// runs or has ended, and the motion's step law and stop.
//
// The session keeps its own small model of what the user has done (which planes
// were turned since the last Reset, whether a motion runs, the acceleration shown)
// and evaluates every expected value itself, in double precision, from the slider
// values. Plain C++ without Qt Test, so that long sweeps stay cheap: a check
// returns the first fault it finds as text, or an empty string.
#pragma once

#include "fake_window.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace slantor::testing {

/// A block placed by an angle handler rests this far from its plane's line, on
/// the open side: its ends keep their home distances from the apex (77.05 and
/// 102.51 units for block 1, 80.86 and 106.45 for block 2) at 0.2 and 0.15
/// radians beyond the plane, 15.31 to 16.06 units [drawing units].
inline constexpr double kRestingOffsetMin = 15.0;
inline constexpr double kRestingOffsetMax = 16.5;
/// A block at its design home stands nearer a plane that has been turned to 45
/// degrees than to its design line at 44.36: block 2's ends then lie 14.64 and
/// 14.09 units from plane 2's line [drawing units].
inline constexpr double kHomeOffsetMin = 14.0;
/// No coordinate and no argument of an arrow's Draw strays this far from the
/// drawing (350 by 318 units): a motion carries a block at most about 100 units
/// past it, an arrow reaches at most 100 units beyond its block. Far inside the
/// 16-bit range of Draw's arguments [drawing units].
inline constexpr double kCoordinateLimit = 1000.0;
/// A shown value and the exact value agree to the display's two decimals; the
/// rest covers the decimal text read back as a double [newtons, m/s^2].
inline constexpr double kDisplayRounding = 0.005 + 1e-9;
/// Both blocks move by the same length on every tick, and by ½·|accel|·k² on
/// the tick with count k; single-precision coordinates of a few hundred units
/// keep this [drawing units].
inline constexpr double kStepTolerance = 0.01;
/// A coordinate of a few hundred units computed in double and held in single
/// precision [drawing units].
inline constexpr double kSingleRoundingOfScene = 0.001;
/// Start leaves the scene at rest at or below this acceleration [m/s^2].
inline constexpr double kNegligibleAccel = 0.0001;
/// The motion stops once block 1's centre is this far from its start [drawing units].
inline constexpr double kStopDistance = 50.0;
/// After n ticks block 1 has gone ½·|a|·(0² + … + (n−1)²) = |a|·(n−1)·n·(2n−1)/12.
/// For any |a| above 0.0001 that passes 50 by n = 145 (144·145·289/12 · 0.0001
/// = 50.29, and n = 144 gives 49.25): no motion lasts more than 145 ticks. The
/// sliders' whole steps give no |a| below 0.000104 that moves (1 and 4 kg at 86
/// and 89 degrees), which stops on tick 143.
inline constexpr int kMaxTicksAnyMotion = 145;

/// Block 1's travel after `ticks` ticks of a motion with acceleration `accel`
/// [drawing units].
inline double travelAfter(double accel, int ticks)
{
    const double n = ticks;
    return std::abs(accel) * (n - 1) * n * (2 * n - 1) / 12;
}

/// The first tick count whose travel reaches the stop distance.
inline int stopTickFor(double accel)
{
    int n = 1;
    while (travelAfter(accel, n) < kStopDistance && n <= kMaxTicksAnyMotion + 1)
        ++n;
    return n;
}

class CheckedSession {
public:
    enum class Phase { Ready, Moving, Finished };

    CheckedSession()
    {
        for (const scene::ElementRef& element : w.scene.paintingOrder()) {
            if (const auto* line = std::get_if<const scene::LineElement*>(&element)) {
                for (const float* v : {&(*line)->x1, &(*line)->y1, &(*line)->x2, &(*line)->y2})
                    coordinates_.push_back(v);
            } else if (const auto* ellipse = std::get_if<const scene::EllipseElement*>(&element)) {
                for (const float* v : {&(*ellipse)->left, &(*ellipse)->top, &(*ellipse)->width, &(*ellipse)->height})
                    coordinates_.push_back(v);
            } else if (const auto* label = std::get_if<const scene::LabelElement*>(&element)) {
                for (const float* v : {&(*label)->left, &(*label)->top, &(*label)->width, &(*label)->height})
                    coordinates_.push_back(v);
            }
        }
    }

    /// Start-up: load and first showing.
    void start()
    {
        w.start();
        // The window's layout writes the start-up text; the simulation writes
        // the status line only from the first Start or Reset on.
        status_.clear();
    }

    /// A user's move of a slider. Returns false, and does nothing, while its
    /// frame is locked, as the real window ignores the user there.
    bool moveSlider(sim::Slider slider, int value)
    {
        const bool frameM1 = slider == sim::Slider::hscM1 || slider == sim::Slider::hscAlpha;
        if (!w.enabled.at(frameM1 ? sim::Lockable::fmrM1 : sim::Lockable::fmrM2))
            return false;
        if (w.sliderValue(slider) != value) {
            if (slider == sim::Slider::hscAlpha) {
                block_[0] = Block::Placed;
                planeTurned_[0] = true;
            }
            if (slider == sim::Slider::hscBeta) {
                block_[1] = Block::Placed;
                planeTurned_[1] = true;
            }
        }
        w.moveSlider(slider, value);
        w.log.clear();
        return true;
    }

    void clickCheckBox(sim::CheckBox box)
    {
        w.clickCheckBox(box);
        w.log.clear();
    }

    /// A press of Start; false, doing nothing, while the button is disabled.
    bool pressStart()
    {
        if (!w.enabled.at(sim::Lockable::cmdStart))
            return false;
        const Forces f = forces();
        accelShown_ = f.accel;
        accelBox_ = AccelBox::Value;
        if (std::abs(f.accel) > kNegligibleAccel) {
            phase_ = Phase::Moving;
            motionAccel_ = f.accel;
            ticks_ = 0;
            startOfMotion_ = {centre(0), centre(1)};
            status_ = "Press Reset to continue...";
        }
        w.simulation.cmdStart_Click();
        w.log.clear();
        return true;
    }

    /// A tick of the motion timer, if it ticks. The step of each block is
    /// checked here; a fault is kept for violation().
    bool tick()
    {
        const std::array<Point, 2> before{centre(0), centre(1)};
        if (!w.tick()) {
            if (phase_ == Phase::Moving)
                noteFault("the motion timer does not tick while the blocks move");
            return false;
        }
        if (phase_ != Phase::Moving) {
            noteFault("a tick ran while no motion was under way");
            return true;
        }
        w.log.clear();
        const int k = ticks_++;
        if (block_[0] != Block::Placed)
            block_[0] = Block::MovedFromHome;
        if (block_[1] != Block::Placed)
            block_[1] = Block::MovedFromHome;

        const double step1 = distanceOf(before[0], centre(0));
        const double step2 = distanceOf(before[1], centre(1));
        const double expectedStep = 0.5 * std::abs(motionAccel_) * k * k;
        if (std::abs(step1 - step2) > kStepTolerance)
            noteFault("tick " + std::to_string(k) + ": block 1 moved " + text(step1) + ", block 2 " + text(step2));
        else if (std::abs(step1 - expectedStep) > kStepTolerance)
            noteFault("tick " + std::to_string(k) + ": block 1 moved " + text(step1) + ", expected " +
                      text(expectedStep));
        if (w.simulation.state().tick != static_cast<float>(ticks_))
            noteFault("the tick count is " + text(w.simulation.state().tick) + " after " + std::to_string(ticks_) +
                      " ticks");

        // Both blocks go along their planes as the sliders set them: block 1 up
        // plane 1 and block 2 down plane 2 when the acceleration is positive.
        const Forces f = forces();
        const double sense = motionAccel_ > 0 ? 1.0 : -1.0;
        const double travel = travelAfter(motionAccel_, ticks_);
        const Point expected1{startOfMotion_[0].x + sense * travel * std::sin(f.angle[0]),
                              startOfMotion_[0].y - sense * travel * std::cos(f.angle[0])};
        const Point expected2{startOfMotion_[1].x - sense * travel * std::sin(f.angle[1]),
                              startOfMotion_[1].y + sense * travel * std::cos(f.angle[1])};
        if (distanceOf(centre(0), expected1) > kStepTolerance || distanceOf(centre(1), expected2) > kStepTolerance)
            noteFault("after tick " + std::to_string(k) + " a block is off its path along its plane");

        const double travelled = distanceOf(startOfMotion_[0], centre(0));
        if (travelled >= kStopDistance) {
            if (w.timerTicking())
                noteFault("block 1 is " + text(travelled) + " from its start and the timer still ticks");
            phase_ = Phase::Finished;
            const int expected = stopTickFor(motionAccel_);
            // Where the exact travel lies this close to 50, the rounding of the
            // coordinates may decide the tick either way.
            const bool nearTheLine = std::abs(travelAfter(motionAccel_, expected) - kStopDistance) < kStepTolerance ||
                                     std::abs(travelAfter(motionAccel_, expected - 1) - kStopDistance) < kStepTolerance;
            if (ticks_ != expected && !nearTheLine)
                noteFault("the motion stopped after " + std::to_string(ticks_) + " ticks, expected " +
                          std::to_string(expected));
        } else if (!w.timerTicking()) {
            noteFault("the timer stopped with block 1 only " + text(travelled) + " from its start");
        }
        if (ticks_ > kMaxTicksAnyMotion)
            noteFault("the motion runs past " + std::to_string(kMaxTicksAnyMotion) + " ticks");
        return true;
    }

    void pressReset()
    {
        // Reset turns a plane back to 45 degrees when its slider stands elsewhere.
        if (w.sliderValue(sim::Slider::hscAlpha) != 45)
            planeTurned_[0] = true;
        if (w.sliderValue(sim::Slider::hscBeta) != 45)
            planeTurned_[1] = true;
        w.simulation.Reset_Click();
        w.log.clear();
        phase_ = Phase::Ready;
        block_ = {Block::Home, Block::Home};
        accelBox_ = AccelBox::Empty;
        status_ = "Change the masses and the angles, then press Start.";
    }

    Phase phase() const { return phase_; }
    /// Ticks of the current or last motion.
    int motionTicks() const { return ticks_; }
    double motionAccel() const { return motionAccel_; }

    /// The first invariant that does not hold, as text; empty when all hold.
    std::string violation() const
    {
        if (!fault_.empty())
            return fault_;
        std::string found;
        if (!(found = coordinatesFault()).empty())
            return found;
        if (!(found = inputsFault()).empty())
            return found;
        if (!(found = boxesFault()).empty())
            return found;
        for (int b = 0; b < 2; ++b) {
            if (!(found = diagramFault(b)).empty())
                return found;
            if (!(found = restingFault(b)).empty())
                return found;
            if (!(found = planeFault(b)).empty())
                return found;
        }
        return {};
    }

    /// The four sliders, as text, for messages.
    std::string inputs() const
    {
        return "M1 " + std::to_string(w.sliderValue(sim::Slider::hscM1)) + ", M2 " +
               std::to_string(w.sliderValue(sim::Slider::hscM2)) + ", alpha " +
               std::to_string(w.sliderValue(sim::Slider::hscAlpha)) + ", beta " +
               std::to_string(w.sliderValue(sim::Slider::hscBeta));
    }

    FakeWindow w;

private:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    /// Where a block stands: at its design home since start-up or the last
    /// Reset, placed by an angle handler since then, or moved from home by a motion.
    enum class Block { Home, Placed, MovedFromHome };
    enum class AccelBox { Unset, Empty, Value };

    /// Everything shown, evaluated afresh from the sliders in double precision.
    /// The angles are those the program holds: degrees times pi, both in single
    /// precision, over 180, rounded to single precision, plane 2's negated.
    struct Forces {
        int mass[2];
        double angle[2];
        double weight[2], along[2], normal[2];
        double tension;
        double accel;
    };

    Forces forces() const
    {
        const float pi = static_cast<float>(4.0 * std::atan(1.0));
        const double g = 9.81;
        Forces f{};
        f.mass[0] = w.sliderValue(sim::Slider::hscM1);
        f.mass[1] = w.sliderValue(sim::Slider::hscM2);
        f.angle[0] = static_cast<float>(double{pi} * w.sliderValue(sim::Slider::hscAlpha) / 180);
        f.angle[1] = static_cast<float>(double{pi} * -w.sliderValue(sim::Slider::hscBeta) / 180);
        for (int b = 0; b < 2; ++b) {
            f.weight[b] = g * f.mass[b];
            f.along[b] = f.weight[b] * std::cos(f.angle[b]);
            f.normal[b] = f.weight[b] * std::sin(f.angle[b]);
        }
        const int massSum = f.mass[0] + f.mass[1];
        // With no mass at all nothing pulls on the cord and nothing accelerates.
        f.tension = massSum == 0
                        ? 0.0
                        : double(f.mass[0] * f.mass[1]) * g * (std::cos(f.angle[0]) + std::cos(f.angle[1])) / massSum;
        f.accel = massSum == 0 ? 0.0 : (f.along[1] - f.along[0]) / massSum;
        return f;
    }

    Point centre(int block) const
    {
        const sim::SceneState& s = w.simulation.state();
        return block == 0 ? Point{s.xM1, s.yM1} : Point{s.xM2, s.yM2};
    }

    static double distanceOf(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

    static std::string text(double v) { return std::to_string(v); }

    void noteFault(const std::string& what)
    {
        if (fault_.empty())
            fault_ = what;
    }

    std::string coordinatesFault() const
    {
        for (const float* v : coordinates_) {
            if (!std::isfinite(*v) || std::abs(*v) > kCoordinateLimit)
                return "a coordinate of the drawing is " + text(*v);
        }
        const sim::SceneState& s = w.simulation.state();
        for (float v : {s.xM1, s.yM1, s.xM2, s.yM2, s.xApex, s.yApex, s.alpha, s.beta, s.tick})
            if (!std::isfinite(v))
                return "a field of the scene state is " + text(v);
        for (double v :
             {s.lenPlane1, s.lenPlane2, s.distM1a, s.distM1b, s.distM2a, double{s.distM2b}, s.F1, s.F2, s.T, s.accel})
            if (!std::isfinite(v))
                return "a field of the scene state is " + text(v);
        return {};
    }

    std::string inputsFault() const
    {
        const bool locked = phase_ != Phase::Ready;
        for (sim::Lockable input : {sim::Lockable::fmrM1, sim::Lockable::fmrM2, sim::Lockable::cmdStart}) {
            if (w.enabled.at(input) == locked)
                return std::string(locked ? "an input is enabled" : "an input is locked") + " while " +
                       (phase_ == Phase::Ready    ? "ready"
                        : phase_ == Phase::Moving ? "moving"
                                                  : "finished");
        }
        if (w.timerTicking() != (phase_ == Phase::Moving))
            return w.timerTicking() ? "the timer ticks while no motion runs" : "the timer stands while moving";
        if (shownText(sim::Caption::lblStatus) != status_)
            return "the status line shows \"" + shownText(sim::Caption::lblStatus) + "\"";
        return {};
    }

    std::string shownText(sim::Caption caption) const
    {
        const auto found = w.captions.find(caption);
        return found == w.captions.end() ? std::string() : found->second;
    }

    /// Well-formed "#0.00": an optional minus, one digit or more without a
    /// leading zero, a point, two digits; never a minus on a zero.
    static bool wellFormed(const std::string& t)
    {
        std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
        const std::size_t digits = t.size() >= i + 3 ? t.size() - i - 3 : 0;
        if (digits == 0 || t[t.size() - 3] != '.')
            return false;
        if (digits > 1 && t[i] == '0')
            return false;
        for (std::size_t j = i; j < t.size(); ++j)
            if (j != t.size() - 3 && (t[j] < '0' || t[j] > '9'))
                return false;
        return t != "-0.00";
    }

    static std::string numberFault(const char* box, const std::string& shown, double expected)
    {
        if (!wellFormed(shown))
            return std::string(box) + " shows \"" + shown + "\"";
        if (!(std::abs(std::strtod(shown.c_str(), nullptr) - expected) <= kDisplayRounding))
            return std::string(box) + " shows " + shown + ", expected " + text(expected);
        return {};
    }

    std::string boxesFault() const
    {
        const Forces f = forces();
        const std::string wholes[4][2] = {
            {shownText(sim::Caption::lblM1), std::to_string(f.mass[0])},
            {shownText(sim::Caption::lblM2), std::to_string(f.mass[1])},
            {shownText(sim::Caption::lblAlpha), std::to_string(w.sliderValue(sim::Slider::hscAlpha))},
            {shownText(sim::Caption::lblBeta), std::to_string(w.sliderValue(sim::Slider::hscBeta))},
        };
        for (const auto& [shown, expected] : wholes)
            if (shown != expected)
                return "a slider's value box shows \"" + shown + "\", the slider " + expected;

        const std::string redT = shownText(sim::Caption::lblRedT);
        if (redT != shownText(sim::Caption::lblBlueT))
            return "the tension boxes differ: " + redT + " and " + shownText(sim::Caption::lblBlueT);
        const std::string faults[] = {
            numberFault("lblW1", w.scene.lblW1.caption, f.weight[0]),
            numberFault("lblF1", w.scene.lblF1.caption, f.along[0]),
            numberFault("lblN1", shownText(sim::Caption::lblN1), f.normal[0]),
            numberFault("lblRedT", redT, f.tension),
            numberFault("lblW2", w.scene.lblW2.caption, f.weight[1]),
            numberFault("lblF2", w.scene.lblF2.caption, f.along[1]),
            numberFault("lblN2", shownText(sim::Caption::lblN2), -f.normal[1]),
        };
        for (const std::string& fault : faults)
            if (!fault.empty())
                return fault;

        const std::string accel = shownText(sim::Caption::lblAccel);
        switch (accelBox_) {
        case AccelBox::Unset:
        case AccelBox::Empty:
            if (!accel.empty())
                return "lblAccel shows \"" + accel + "\" before any Start";
            break;
        case AccelBox::Value:
            return numberFault("lblAccel", accel, accelShown_);
        }
        return {};
    }

    /// Halves to the even neighbour, in the default rounding mode.
    static double halfToEven(double v) { return std::nearbyint(v); }

    /// One block's four arrows: each shaft runs from the rounded centre to the
    /// rounded tip, as Draw was handed them; the barbs start at the tip; lines
    /// and names follow the check boxes.
    std::string diagramFault(int b) const
    {
        const Forces f = forces();
        const scene::SceneModel& m = w.scene;
        const sim::SceneState& s = w.simulation.state();
        const float x = b == 0 ? s.xM1 : s.xM2;
        const float y = b == 0 ? s.yM1 : s.yM2;
        const scene::LineElement& block = b == 0 ? m.lnM1 : m.lnM2;
        if (x != (block.x1 + block.x2) / 2 || y != (block.y1 + block.y2) / 2)
            return "block " + std::to_string(b + 1) + "'s centre is off its line's midpoint";
        const scene::LineElement& cord = b == 0 ? m.Line8 : m.Line9;
        if (cord.x2 != x || cord.y2 != y)
            return "block " + std::to_string(b + 1) + "'s cord does not end on its centre";

        const double sinA = std::sin(f.angle[b]);
        const double cosA = std::cos(f.angle[b]);
        const double along = f.along[b];
        const double normal = f.normal[b];
        struct Shaft {
            const scene::LineElement& shaft;
            const scene::LineElement& barb1;
            const scene::LineElement& barb2;
            const scene::LabelElement& name;
            float tipX, tipY;
        };
        const Shaft shafts[4] = {
            {b == 0 ? m.lnM1g : m.lnM2g, b == 0 ? m.lnAux1M1g : m.lnAux1M2g, b == 0 ? m.lnAux2M1g : m.lnAux2M2g,
             b == 0 ? m.lblPictM1g : m.lblPictM2g, x, static_cast<float>(y + 10.0 * f.mass[b])},
            {b == 0 ? m.lnN1 : m.lnN2, b == 0 ? m.lnAux1N1 : m.lnAux1N2, b == 0 ? m.lnAux2N1 : m.lnAux2N2,
             b == 0 ? m.lblPictN1 : m.lblPictN2, static_cast<float>(x - cosA * normal),
             static_cast<float>(y - sinA * normal)},
            {b == 0 ? m.lnF1 : m.lnF2, b == 0 ? m.lnAux1F1 : m.lnAux1F2, b == 0 ? m.lnAux2F1 : m.lnAux2F2,
             b == 0 ? m.lblPictF1 : m.lblPictF2, static_cast<float>(x - sinA * along),
             static_cast<float>(y + cosA * along)},
            {b == 0 ? m.lnT1 : m.lnT2, b == 0 ? m.lnAux1T1 : m.lnAux1T2, b == 0 ? m.lnAux2T1 : m.lnAux2T2,
             b == 0 ? m.lblPictT1 : m.lblPictT2, static_cast<float>(x + sinA * f.tension),
             static_cast<float>(y - cosA * f.tension)},
        };
        const bool forcesShown = w.isChecked(sim::CheckBox::chkForces);
        const bool namesShown = w.isChecked(sim::CheckBox::chkLabels);
        for (const Shaft& a : shafts) {
            const double args[4] = {a.shaft.x1, a.shaft.y1, a.shaft.x2, a.shaft.y2};
            const double expected[4] = {halfToEven(x), halfToEven(y), halfToEven(a.tipX), halfToEven(a.tipY)};
            for (int i = 0; i < 4; ++i) {
                if (args[i] != expected[i] || std::abs(args[i]) > kCoordinateLimit)
                    return std::string(a.shaft.name) + " was drawn with " + text(args[i]) + " for " +
                           text(i < 2 ? (i == 0 ? x : y) : (i == 2 ? a.tipX : a.tipY)) + ", expected " +
                           text(expected[i]);
            }
            if (a.barb1.x1 != a.shaft.x2 || a.barb1.y1 != a.shaft.y2 || a.barb2.x1 != a.shaft.x2 ||
                a.barb2.y1 != a.shaft.y2)
                return std::string(a.shaft.name) + "'s head is not on its tip";
            if (a.shaft.visible != forcesShown || a.barb1.visible != forcesShown || a.barb2.visible != forcesShown)
                return std::string(a.shaft.name) + " does not follow Show Forces";
            if (a.name.visible != namesShown)
                return std::string(a.name.name) + " does not follow Show Labels";
        }
        return {};
    }

    /// Signed distance of a block's end from its plane's line, positive on the
    /// open side above the plane.
    double offsetFromPlane(int b, float px, float py) const
    {
        const sim::SceneState& s = w.simulation.state();
        const scene::LineElement& plane = b == 0 ? w.scene.Line1 : w.scene.Line2;
        const double ux = double{plane.x2} - s.xApex;
        const double uy = double{plane.y2} - s.yApex;
        const double length = std::hypot(ux, uy);
        const double dx = double{px} - s.xApex;
        const double dy = double{py} - s.yApex;
        // The open side lies towards larger angles from the vertical for plane 1,
        // towards smaller (more negative) ones for plane 2.
        const double cross = (dx * -uy + dy * ux) / length;
        return b == 0 ? cross : -cross;
    }

    std::string restingFault(int b) const
    {
        const scene::LineElement& block = b == 0 ? w.scene.lnM1 : w.scene.lnM2;
        const sim::SceneState& s = w.simulation.state();
        if (block_[b] == Block::Home) {
            const sim::BlockEnds& home = b == 0 ? s.homeM1 : s.homeM2;
            const scene::LineElement& design = b == 0 ? design_.lnM1 : design_.lnM2;
            if (block.x1 != design.x1 || block.y1 != design.y1 || block.x2 != design.x2 || block.y2 != design.y2 ||
                home.X1 != design.x1 || home.Y1 != design.y1 || home.X2 != design.x2 || home.Y2 != design.y2)
                return "block " + std::to_string(b + 1) + " is not at its design home";
        }
        if (block_[b] == Block::MovedFromHome) {
            // The motion follows the slider's angle, an unturned plane its design
            // direction: the distance from that plane's line is not kept.
            return {};
        }
        const double low = block_[b] == Block::Placed ? kRestingOffsetMin : kHomeOffsetMin;
        for (const auto& [px, py] : {std::pair{block.x1, block.y1}, std::pair{block.x2, block.y2}}) {
            const double offset = offsetFromPlane(b, px, py);
            if (!(offset >= low && offset <= kRestingOffsetMax))
                return "block " + std::to_string(b + 1) + " stands " + text(offset) + " from its plane's line";
        }
        return {};
    }

    /// A turned plane lies at its slider's angle, as long as it ever was, and
    /// its cord leaves the pulley's rim on the block's side, parallel to it.
    std::string planeFault(int b) const
    {
        if (!planeTurned_[b])
            return {}; // the design layout, checked at start-up by the placement tests
        const Forces f = forces();
        const sim::SceneState& s = w.simulation.state();
        const scene::LineElement& plane = b == 0 ? w.scene.Line1 : w.scene.Line2;
        const scene::LineElement& cord = b == 0 ? w.scene.Line8 : w.scene.Line9;
        const double length = b == 0 ? s.lenPlane1 : s.lenPlane2;
        const Point farEnd{s.xApex - std::sin(f.angle[b]) * length, s.yApex + std::cos(f.angle[b]) * length};
        if (plane.x1 != s.xApex || plane.y1 != s.yApex ||
            distanceOf({plane.x2, plane.y2}, farEnd) > kSingleRoundingOfScene)
            return "plane " + std::to_string(b + 1) + " does not lie at its slider's angle";
        const double r = double{w.scene.Pulley.width} / 2;
        const Point centre{w.scene.Pulley.left + r, w.scene.Pulley.top + r};
        const double side = b == 0 ? -1.0 : 1.0;
        const Point rim{centre.x + side * std::cos(f.angle[b]) * r, centre.y + side * std::sin(f.angle[b]) * r};
        if (distanceOf({cord.x1, cord.y1}, rim) > kSingleRoundingOfScene)
            return "cord " + std::to_string(b + 1) +
                   " does not leave the pulley where a line parallel to its plane "
                   "touches it";
        return {};
    }

    std::vector<const float*> coordinates_;
    std::array<bool, 2> planeTurned_{false, false};
    const scene::SceneModel design_;
    Phase phase_ = Phase::Ready;
    std::array<Block, 2> block_{Block::Home, Block::Home};
    AccelBox accelBox_ = AccelBox::Unset;
    double accelShown_ = 0.0;
    double motionAccel_ = 0.0;
    int ticks_ = 0;
    std::array<Point, 2> startOfMotion_{}; ///< both block centres at the last Start that moved
    std::string status_;
    std::string fault_;
};

} // namespace slantor::testing
