// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Small helpers shared by the tests that drive the simulation through the
// fake window (sim-*, a11y-*): reading the fake window back as Qt types,
// setting all four inputs, and comparing coordinates with a stated tolerance.
#pragma once

#include "fake_window.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <numbers>
#include <variant>

namespace slantor::testing {

/// Values stated to two decimals [drawing units, newtons or m/s^2].
inline constexpr double kHundredth = 0.005;
/// Values stated to one decimal ("about 94.6") [drawing units].
inline constexpr double kTenth = 0.05;
/// Single-precision rounding of a coordinate of a few hundred drawing units,
/// with room for the few operations behind it [drawing units].
inline constexpr double kSingleRounding = 0.001;

/// Fails the running test function unless `actual` lies within `tolerance`
/// of `expected`; names what was compared and both values.
#define SLANTOR_COMPARE_NEAR(what, actual, expected, tolerance)                                                        \
    do {                                                                                                               \
        const double slantorActual_ = (actual);                                                                        \
        const double slantorExpected_ = (expected);                                                                    \
        QVERIFY2(std::abs(slantorActual_ - slantorExpected_) <= (tolerance),                                           \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 within %4")                                          \
                                .arg(QString(what))                                                                    \
                                .arg(slantorActual_, 0, 'f', 6)                                                        \
                                .arg(slantorExpected_, 0, 'f', 6)                                                      \
                                .arg(double(tolerance))));                                                             \
    } while (false)

/// The same for a point, coordinate by coordinate.
#define SLANTOR_COMPARE_POINT(what, actual, expected, tolerance)                                                       \
    do {                                                                                                               \
        const QPointF slantorActualPoint_ = (actual);                                                                  \
        const QPointF slantorExpectedPoint_ = (expected);                                                              \
        SLANTOR_COMPARE_NEAR(QString(what) + QStringLiteral(" x"), slantorActualPoint_.x(), slantorExpectedPoint_.x(), \
                             tolerance);                                                                               \
        SLANTOR_COMPARE_NEAR(QString(what) + QStringLiteral(" y"), slantorActualPoint_.y(), slantorExpectedPoint_.y(), \
                             tolerance);                                                                               \
    } while (false)

/// The same, exactly: for points that are copied, not computed.
#define SLANTOR_COMPARE_SAME_POINT(what, actual, expected) SLANTOR_COMPARE_POINT(what, actual, expected, 0.0)

inline QPointF endOne(const scene::LineElement& line)
{
    return {line.x1, line.y1};
}

inline QPointF endTwo(const scene::LineElement& line)
{
    return {line.x2, line.y2};
}

inline QPointF midpoint(const scene::LineElement& line)
{
    return (endOne(line) + endTwo(line)) / 2;
}

inline QPointF blockCentre1(const FakeWindow& w)
{
    return {w.simulation.state().xM1, w.simulation.state().yM1};
}

inline QPointF blockCentre2(const FakeWindow& w)
{
    return {w.simulation.state().xM2, w.simulation.state().yM2};
}

/// An angle of the sliders [degrees] in radians, in double: what the plane
/// angles stand for, without their single-precision rounding.
inline double radiansOf(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

inline double distanceBetween(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

/// Every coordinate of every element of the drawing, in painting order.
inline QList<float> allCoordinates(const scene::SceneModel& scene)
{
    QList<float> values;
    for (const scene::ElementRef& element : scene.paintingOrder()) {
        if (const auto* line = std::get_if<const scene::LineElement*>(&element))
            values << (*line)->x1 << (*line)->y1 << (*line)->x2 << (*line)->y2;
        else if (const auto* ellipse = std::get_if<const scene::EllipseElement*>(&element))
            values << (*ellipse)->left << (*ellipse)->top << (*ellipse)->width << (*ellipse)->height;
        else if (const auto* label = std::get_if<const scene::LabelElement*>(&element))
            values << (*label)->left << (*label)->top << (*label)->width << (*label)->height;
    }
    return values;
}

/// What a value box or the status line of the window shows.
inline QString shown(const FakeWindow& w, sim::Caption caption)
{
    const auto found = w.captions.find(caption);
    return found == w.captions.end() ? QString() : QString::fromStdString(found->second);
}

/// What a value box in the drawing area shows.
inline QString shown(const scene::LabelElement& box)
{
    return QString::fromStdString(box.caption);
}

/// The window's log without the texts written: handler names and the names of
/// the boxes written, in order.
inline QStringList logNames(const FakeWindow& w)
{
    QStringList names;
    for (const std::string& entry : w.log)
        names << QString::fromStdString(entry.substr(0, entry.find('=')));
    return names;
}

/// The window's log: handler names and "box=text" for each box written, in order.
inline QStringList logEntries(const FakeWindow& w)
{
    QStringList entries;
    for (const std::string& entry : w.log)
        entries << QString::fromStdString(entry);
    return entries;
}

/// The columns of a table of inputs: both masses [kg] and both angles [degrees],
/// fetched by the same names and passed to setInputs().
inline void addInputColumns()
{
    QTest::addColumn<int>("massM1");
    QTest::addColumn<int>("massM2");
    QTest::addColumn<int>("alphaDegrees");
    QTest::addColumn<int>("betaDegrees");
}

/// Moves the four sliders as a user would: masses first, then the angles.
inline void setInputs(FakeWindow& w, int massM1, int massM2, int alphaDegrees, int betaDegrees)
{
    w.moveSlider(sim::Slider::hscM1, massM1);
    w.moveSlider(sim::Slider::hscM2, massM2);
    w.moveSlider(sim::Slider::hscAlpha, alphaDegrees);
    w.moveSlider(sim::Slider::hscBeta, betaDegrees);
}

/// Moves the four sliders to the inputs of the current row of an
/// addInputColumns() table.
inline void setInputsFromRow(FakeWindow& w)
{
    QFETCH(int, massM1);
    QFETCH(int, massM2);
    QFETCH(int, alphaDegrees);
    QFETCH(int, betaDegrees);
    setInputs(w, massM1, massM2, alphaDegrees, betaDegrees);
}

} // namespace slantor::testing
