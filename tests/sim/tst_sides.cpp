// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The two blocks' sides are kept apart: whatever a handler does for one block
// (turning its plane, reading its mass, moving it, drawing its force diagram)
// changes nothing that belongs to the other block.
//
// A handler's run is cut where each diagram begins (every diagram first reads
// Show Forces), and each part is compared with the state before it: the drawing,
// the window's boxes and the scene state, to the last bit. Block 1's and block
// 2's elements and fields are listed below, written out independently of how
// the simulation binds its sides, with the few both share; a part that works on
// one block may change only that block's and the shared ones. A side bound to
// an element or field of the other block changes something it must not.
#include "sim_checks.h"

#include <QList>
#include <QTest>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace slantor::testing {

using sim::Slider;

namespace {

/// Whose part of a handler's run it is.
enum class Side { Block1, Block2, Either };

/// What a row of the table does.
enum class Action {
    TurnPlane1,
    TurnPlane2,
    ChangeMass1,
    ChangeMass2,
    Tick,
    ResetTurnedPlanes,
    ResetAfterMotion,
    Load,
};

/// Block 1's elements of the drawing, boxes of the window ("window.") and
/// fields of the scene state ("state.").
// clang-format off
const std::set<std::string> kBlock1{
    "lnM1", "Line1", "Line8",
    "lnM1g", "lnAux1M1g", "lnAux2M1g", "lnN1", "lnAux1N1", "lnAux2N1",
    "lnF1", "lnAux1F1", "lnAux2F1", "lnT1", "lnAux1T1", "lnAux2T1",
    "lblPictM1g", "lblPictN1", "lblPictF1", "lblPictT1", "lblW1", "lblF1",
    "window.lblM1", "window.lblAlpha", "window.lblN1", "window.lblRedT",
    "state.M1", "state.alpha", "state.lenPlane1", "state.distM1a", "state.distM1b", "state.homeM1",
    "state.xM1", "state.yM1", "state.xM1Start", "state.yM1Start", "state.F1",
    "state.arrowW1", "state.arrowN1", "state.arrowF1", "state.arrowT1",
};

/// Block 2's.
const std::set<std::string> kBlock2{
    "lnM2", "Line2", "Line9",
    "lnM2g", "lnAux1M2g", "lnAux2M2g", "lnN2", "lnAux1N2", "lnAux2N2",
    "lnF2", "lnAux1F2", "lnAux2F2", "lnT2", "lnAux1T2", "lnAux2T2",
    "lblPictM2g", "lblPictN2", "lblPictF2", "lblPictT2", "lblW2", "lblF2",
    "window.lblM2", "window.lblBeta", "window.lblN2", "window.lblBlueT",
    "state.M2", "state.beta", "state.lenPlane2", "state.distM2a", "state.distM2b", "state.homeM2",
    "state.xM2", "state.yM2", "state.F2",
    "state.arrowW2", "state.arrowN2", "state.arrowF2", "state.arrowT2",
};
// clang-format on

/// What both blocks share: the tension, the acceleration and its box, the
/// motion's tick count and the status line.
const std::set<std::string> kShared{
    "state.T", "state.accel", "state.tick", "window.lblAccel", "window.lblStatus",
};

/// A value to the last bit.
std::string exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

std::string describe(const scene::LineElement& e)
{
    return exact(e.x1) + " " + exact(e.y1) + " " + exact(e.x2) + " " + exact(e.y2) + (e.visible ? " shown" : " hidden");
}

std::string describe(const scene::EllipseElement& e)
{
    return exact(e.left) + " " + exact(e.top) + " " + exact(e.width) + " " + exact(e.height) +
           (e.visible ? " shown" : " hidden");
}

std::string describe(const scene::LabelElement& e)
{
    return exact(e.left) + " " + exact(e.top) + " " + exact(e.width) + " " + exact(e.height) + " \"" + e.caption +
           "\"" + (e.visible ? " shown" : " hidden");
}

std::string describe(const sim::BlockEnds& ends)
{
    return exact(ends.X1) + " " + exact(ends.Y1) + " " + exact(ends.X2) + " " + exact(ends.Y2);
}

/// The lines an arrow is bound to, or "unbound".
std::string describe(const std::unique_ptr<scene::Arrow>& arrow)
{
    if (!arrow || arrow->mainLine == nullptr)
        return "unbound";
    return std::string(arrow->mainLine->name) + " " + std::string(arrow->aux1Line->name) + " " +
           std::string(arrow->aux2Line->name);
}

using Snapshot = std::map<std::string, std::string>;

/// Everything the simulation can change: every element of the drawing, every
/// box of the window and every field of the scene state.
Snapshot snapshotOf(const FakeWindow& w)
{
    Snapshot all;
    for (const scene::ElementRef& element : w.scene.paintingOrder())
        std::visit([&](const auto* e) { all[std::string(e->name)] = describe(*e); }, element);
    for (const auto& [caption, text] : w.captions)
        all["window." + FakeWindow::captionName(caption)] = text;

    const sim::SceneState& s = w.simulation.state();
    // clang-format off
    const std::map<std::string, std::string> fields{
        {"lenPlane1", exact(s.lenPlane1)}, {"lenPlane2", exact(s.lenPlane2)},
        {"xApex", exact(s.xApex)}, {"yApex", exact(s.yApex)}, {"g", exact(s.g)}, {"pi", exact(s.pi)},
        {"distM1a", exact(s.distM1a)}, {"distM1b", exact(s.distM1b)},
        {"distM2a", exact(s.distM2a)}, {"distM2b", exact(s.distM2b)},
        {"homeM1", describe(s.homeM1)}, {"homeM2", describe(s.homeM2)},
        {"M1", std::to_string(s.M1)}, {"M2", std::to_string(s.M2)},
        {"xM1", exact(s.xM1)}, {"yM1", exact(s.yM1)}, {"xM2", exact(s.xM2)}, {"yM2", exact(s.yM2)},
        {"xM1Start", exact(s.xM1Start)}, {"yM1Start", exact(s.yM1Start)},
        {"alpha", exact(s.alpha)}, {"beta", exact(s.beta)},
        {"F1", exact(s.F1)}, {"F2", exact(s.F2)}, {"T", exact(s.T)}, {"accel", exact(s.accel)},
        {"tick", exact(s.tick)},
        {"arrowW1", describe(s.arrowW1)}, {"arrowN1", describe(s.arrowN1)},
        {"arrowF1", describe(s.arrowF1)}, {"arrowT1", describe(s.arrowT1)},
        {"arrowW2", describe(s.arrowW2)}, {"arrowN2", describe(s.arrowN2)},
        {"arrowF2", describe(s.arrowF2)}, {"arrowT2", describe(s.arrowT2)},
    };
    // clang-format on
    for (const auto& [name, value] : fields)
        all["state." + name] = value;
    return all;
}

/// One part of a handler's run.
struct Part {
    std::set<std::string> changed; ///< whatever holds another value at the part's end
    std::set<std::string> written; ///< the window's boxes written, even with the text they had
};

/// The in-memory window, cutting a handler's run into parts: one up to the
/// first diagram, then one from the start of each diagram to the next.
class CuttingWindow : public FakeWindow {
public:
    template <typename Run>
    std::vector<Part> partsOf(Run run)
    {
        cuts_.clear();
        cut();
        cutting_ = true;
        run();
        cutting_ = false;
        cut();

        std::vector<Part> parts;
        for (std::size_t i = 0; i + 1 < cuts_.size(); ++i) {
            const Cut& from = cuts_[i];
            const Cut& to = cuts_[i + 1];
            Part part;
            for (const auto& [name, value] : to.all) {
                const auto before = from.all.find(name);
                if (before == from.all.end() || before->second != value)
                    part.changed.insert(name);
            }
            for (std::size_t entry = from.logSize; entry < to.logSize; ++entry) {
                const std::string& logged = log[entry];
                if (const std::size_t equals = logged.find('='); equals != std::string::npos)
                    part.written.insert("window." + logged.substr(0, equals));
            }
            parts.push_back(part);
        }
        return parts;
    }

    bool isChecked(sim::CheckBox box) const override
    {
        if (cutting_ && box == sim::CheckBox::chkForces)
            cut();
        return FakeWindow::isChecked(box);
    }

private:
    struct Cut {
        Snapshot all;
        std::size_t logSize;
    };

    void cut() const { cuts_.push_back({snapshotOf(*this), log.size()}); }

    bool cutting_ = false;
    mutable std::vector<Cut> cuts_;
};

/// Runs the motion to its end; false if it never stops.
bool finishMotion(FakeWindow& w)
{
    w.simulation.cmdStart_Click();
    for (int ticks = 0; ticks < 100; ++ticks) {
        if (!w.tick())
            return ticks > 0;
    }
    return false;
}

QString listed(const std::set<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list.join(", ");
}

} // namespace

class TestSides : public QObject {
    Q_OBJECT

private slots:
    void eachPartTouchesOnlyItsSide_data();
    void eachPartTouchesOnlyItsSide();
};

void TestSides::eachPartTouchesOnlyItsSide_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<Side>>("sides");

    constexpr Side b1 = Side::Block1;
    constexpr Side b2 = Side::Block2;
    constexpr Side either = Side::Either;
    QTest::newRow("plane 1 turned: block 1 placed, its diagram, then block 2's")
        << Action::TurnPlane1 << QList<Side>{b1, b1, b2};
    QTest::newRow("plane 2 turned: block 2 placed, its diagram, then block 1's")
        << Action::TurnPlane2 << QList<Side>{b2, b2, b1};
    QTest::newRow("mass 1 changed: read, its diagram, then block 2's")
        << Action::ChangeMass1 << QList<Side>{b1, b1, b2};
    QTest::newRow("mass 2 changed: read, its diagram, then block 1's")
        << Action::ChangeMass2 << QList<Side>{b2, b2, b1};
    // Cord 1's joining and block 2's step fall between the two diagrams.
    QTest::newRow("a tick of the motion: block 1 moved, then block 2's diagram last")
        << Action::Tick << QList<Side>{b1, either, b2};
    QTest::newRow("Reset with the sliders at their start values: both diagrams from home")
        << Action::ResetTurnedPlanes << QList<Side>{either, b1, b2};
    // Each nested slider handler draws its own side, then the other; the
    // other side's diagram runs on into the next handler's reading.
    QTest::newRow("Reset after a motion: the four slider handlers nested, then both diagrams")
        << Action::ResetAfterMotion << QList<Side>{either, b1, either, b2, either, b1, either, b2, either, b1, b2};
    // Block 2's arrows are bound during block 1's first diagram's part.
    QTest::newRow("load: block 2's first diagram") << Action::Load << QList<Side>{either, either, b2};
}

// Guards the binding of each side: a part of a handler that works on one block
// changes nothing of the other block's, and writes none of its boxes. The
// inputs make the blocks differ in mass, angle and place, so that a value
// written to the other block's element would differ from the one it held.
void TestSides::eachPartTouchesOnlyItsSide()
{
    QFETCH(Action, action);
    QFETCH(QList<Side>, sides);

    CuttingWindow w;
    if (action != Action::Load) {
        w.start();
        setInputs(w, 3, 8, 30, 60);
    }
    if (action == Action::Tick) {
        w.simulation.cmdStart_Click();
        for (int ticks = 0; ticks < 3; ++ticks)
            QVERIFY(w.tick());
        QVERIFY(w.timerTicking());
    }
    if (action == Action::ResetTurnedPlanes)
        setInputs(w, 5, 5, 45, 45);
    if (action == Action::ResetAfterMotion)
        QVERIFY(finishMotion(w));

    const std::vector<Part> parts = w.partsOf([&] {
        switch (action) {
        case Action::TurnPlane1:
            w.moveSlider(Slider::hscAlpha, 20);
            break;
        case Action::TurnPlane2:
            w.moveSlider(Slider::hscBeta, 70);
            break;
        case Action::ChangeMass1:
            w.moveSlider(Slider::hscM1, 6);
            break;
        case Action::ChangeMass2:
            w.moveSlider(Slider::hscM2, 2);
            break;
        case Action::Tick:
            w.tick();
            break;
        case Action::ResetTurnedPlanes:
        case Action::ResetAfterMotion:
            w.simulation.Reset_Click();
            break;
        case Action::Load:
            w.simulation.Form_Load();
            break;
        }
    });

    QCOMPARE(qsizetype(parts.size()), sides.size());
    for (qsizetype i = 0; i < sides.size(); ++i) {
        if (sides[i] == Side::Either)
            continue;
        const std::set<std::string>& own = sides[i] == Side::Block1 ? kBlock1 : kBlock2;
        std::set<std::string> strays;
        std::set<std::string> ownChanged;
        for (const std::set<std::string>* touched : {&parts[i].changed, &parts[i].written}) {
            for (const std::string& name : *touched) {
                if (own.count(name) != 0)
                    ownChanged.insert(name);
                else if (kShared.count(name) == 0)
                    strays.insert(name);
            }
        }
        const QString which = QStringLiteral("part %1 (block %2's)").arg(i).arg(sides[i] == Side::Block1 ? 1 : 2);
        QVERIFY2(strays.empty(), qPrintable(which + " touched " + listed(strays)));
        QVERIFY2(!ownChanged.empty(), qPrintable(which + " touched nothing of its own"));
    }
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestSides)
#include "tst_sides.moc"
