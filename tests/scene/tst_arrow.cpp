// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The arrow: a shaft from tail to tip on whole drawing units and a head one
// fifth of the shaft long, placed on three line elements it does not own.
#include "scene/arrow.h"
#include "scene/scene_model.h"

#include <QLine>
#include <QPointF>
#include <QTest>

#include <cmath>

namespace slantor::testing {

namespace {

using scene::Arrow;
using scene::LineElement;

/// A barb end computed in double and stored in single precision, for shafts
/// of up to a few hundred drawing units [drawing units].
constexpr double kSingleRounding = 0.001;

LineElement namedLine(std::string_view name, float x1, float y1, float x2, float y2)
{
    LineElement line;
    line.name = name;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    return line;
}

/// A shaft and its two barbs, away from anything an arrow would draw.
struct ArrowLines {
    LineElement shaft = namedLine("shaft", -1, -2, -3, -4);
    LineElement firstBarb = namedLine("firstBarb", -5, -6, -7, -8);
    LineElement secondBarb = namedLine("secondBarb", -9, -10, -11, -12);

    Arrow boundArrow()
    {
        Arrow arrow;
        arrow.setLine(shaft, firstBarb, secondBarb);
        return arrow;
    }
};

bool sameEnds(const LineElement& a, const LineElement& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

} // namespace

class TestArrow : public QObject {
    Q_OBJECT

private slots:
    void drawPlacesShaftAndBarbs_data();
    void drawPlacesShaftAndBarbs();
    void headGeometryInAnyDirection_data();
    void headGeometryInAnyDirection();
    void setLineRebindsAndLeavesOldLines();
    void drawLeavesVisibilityWidthAndColour();
};

void TestArrow::drawPlacesShaftAndBarbs_data()
{
    QTest::addColumn<QLine>("tailToTip");
    QTest::addColumn<QPointF>("firstBarbEnd");
    QTest::addColumn<QPointF>("secondBarbEnd");

    QTest::newRow("pointing down") << QLine(100, 100, 100, 150) << QPointF(105, 140) << QPointF(95, 140);
    QTest::newRow("pointing right") << QLine(0, 0, 50, 0) << QPointF(40, -5) << QPointF(40, 5);
    QTest::newRow("up and to the right") << QLine(100, 200, 130, 160) << QPointF(120, 165) << QPointF(128, 171);
    QTest::newRow("up and to the left") << QLine(100, 190, 70, 160) << QPointF(73, 169) << QPointF(79, 163);
    QTest::newRow("down and to the left, barb ends between whole units")
        << QLine(101, 192, 80, 213) << QPointF(86.3, 210.9) << QPointF(82.1, 206.7);
    QTest::newRow("zero length, a force of zero") << QLine(10, 20, 10, 20) << QPointF(10, 20) << QPointF(10, 20);
}

// Guards the shaft and both barbs for the worked directions: barb ends must be
// exactly the single-precision value nearest to the true point.
void TestArrow::drawPlacesShaftAndBarbs()
{
    QFETCH(QLine, tailToTip);
    QFETCH(QPointF, firstBarbEnd);
    QFETCH(QPointF, secondBarbEnd);

    ArrowLines lines;
    Arrow arrow = lines.boundArrow();
    arrow.Draw(static_cast<std::int16_t>(tailToTip.x1()), static_cast<std::int16_t>(tailToTip.y1()),
               static_cast<std::int16_t>(tailToTip.x2()), static_cast<std::int16_t>(tailToTip.y2()));

    const auto tipX = static_cast<float>(tailToTip.x2());
    const auto tipY = static_cast<float>(tailToTip.y2());
    QCOMPARE_EQ(lines.shaft.x1, static_cast<float>(tailToTip.x1()));
    QCOMPARE_EQ(lines.shaft.y1, static_cast<float>(tailToTip.y1()));
    QCOMPARE_EQ(lines.shaft.x2, tipX);
    QCOMPARE_EQ(lines.shaft.y2, tipY);

    // Both barbs start at the tip.
    QCOMPARE_EQ(lines.firstBarb.x1, tipX);
    QCOMPARE_EQ(lines.firstBarb.y1, tipY);
    QCOMPARE_EQ(lines.secondBarb.x1, tipX);
    QCOMPARE_EQ(lines.secondBarb.y1, tipY);

    QCOMPARE_EQ(lines.firstBarb.x2, static_cast<float>(firstBarbEnd.x()));
    QCOMPARE_EQ(lines.firstBarb.y2, static_cast<float>(firstBarbEnd.y()));
    QCOMPARE_EQ(lines.secondBarb.x2, static_cast<float>(secondBarbEnd.x()));
    QCOMPARE_EQ(lines.secondBarb.y2, static_cast<float>(secondBarbEnd.y()));
}

void TestArrow::headGeometryInAnyDirection_data()
{
    QTest::addColumn<QLine>("tailToTip");

    QTest::newRow("pointing up") << QLine(50, 100, 50, 20);
    QTest::newRow("pointing left") << QLine(200, 50, 120, 50);
    QTest::newRow("long and shallow, across the drawing") << QLine(10, 300, 340, 250);
    QTest::newRow("short and steep, down and to the right") << QLine(5, 5, 7, 25);
    QTest::newRow("from negative coordinates") << QLine(-40, -30, 20, 50);
}

// Guards the head's shape whatever the direction: base 80 % along the shaft,
// each barb end a tenth of the shaft off it at right angles, the first barb on
// the left of the direction of travel as seen on screen (y grows downwards).
void TestArrow::headGeometryInAnyDirection()
{
    QFETCH(QLine, tailToTip);

    ArrowLines lines;
    Arrow arrow = lines.boundArrow();
    arrow.Draw(static_cast<std::int16_t>(tailToTip.x1()), static_cast<std::int16_t>(tailToTip.y1()),
               static_cast<std::int16_t>(tailToTip.x2()), static_cast<std::int16_t>(tailToTip.y2()));

    const double dx = tailToTip.dx();
    const double dy = tailToTip.dy();
    const QPointF base(tailToTip.x1() + 0.8 * dx, tailToTip.y1() + 0.8 * dy);
    // On screen, the left of a direction (dx, dy) is (dy, -dx).
    const QPointF leftTenth(0.1 * dy, -0.1 * dx);
    const QPointF first = QPointF(lines.firstBarb.x2, lines.firstBarb.y2) - base;
    const QPointF second = QPointF(lines.secondBarb.x2, lines.secondBarb.y2) - base;

    QVERIFY2(std::abs(first.x() - leftTenth.x()) <= kSingleRounding &&
                 std::abs(first.y() - leftTenth.y()) <= kSingleRounding,
             qPrintable(QStringLiteral("first barb end off the base by (%1, %2), expected (%3, %4)")
                            .arg(first.x())
                            .arg(first.y())
                            .arg(leftTenth.x())
                            .arg(leftTenth.y())));
    QVERIFY2(std::abs(second.x() + leftTenth.x()) <= kSingleRounding &&
                 std::abs(second.y() + leftTenth.y()) <= kSingleRounding,
             qPrintable(QStringLiteral("second barb end off the base by (%1, %2), expected (%3, %4)")
                            .arg(second.x())
                            .arg(second.y())
                            .arg(-leftTenth.x())
                            .arg(-leftTenth.y())));
}

// Guards re-binding: later draws move only the new lines, binding moves no
// line, and the old lines stay where they were last put.
void TestArrow::setLineRebindsAndLeavesOldLines()
{
    ArrowLines first;
    ArrowLines second;
    Arrow arrow = first.boundArrow();
    arrow.Draw(0, 0, 50, 0);
    const ArrowLines firstAfterDraw = first;
    const ArrowLines secondUntouched = second;

    arrow.setLine(second.shaft, second.firstBarb, second.secondBarb);
    QVERIFY(sameEnds(second.shaft, secondUntouched.shaft));
    QVERIFY(sameEnds(second.firstBarb, secondUntouched.firstBarb));
    QVERIFY(sameEnds(second.secondBarb, secondUntouched.secondBarb));

    arrow.Draw(100, 100, 100, 150);
    QCOMPARE_EQ(second.shaft.y2, 150.0f);
    QCOMPARE_EQ(second.firstBarb.x2, 105.0f);
    QCOMPARE_EQ(second.secondBarb.x2, 95.0f);

    QVERIFY(sameEnds(first.shaft, firstAfterDraw.shaft));
    QVERIFY(sameEnds(first.firstBarb, firstAfterDraw.firstBarb));
    QVERIFY(sameEnds(first.secondBarb, firstAfterDraw.secondBarb));
    QCOMPARE_EQ(first.shaft.x2, 50.0f);
}

// Guards that drawing moves lines only: a hidden arrow stays hidden, and its
// width and colour are the drawing's, not the arrow's.
void TestArrow::drawLeavesVisibilityWidthAndColour()
{
    ArrowLines lines;
    for (LineElement* line : {&lines.shaft, &lines.firstBarb, &lines.secondBarb}) {
        line->visible = false;
        line->width = 2;
        line->colour = scene::kRed;
    }
    Arrow arrow = lines.boundArrow();
    arrow.Draw(100, 200, 130, 160);

    for (const LineElement* line : {&lines.shaft, &lines.firstBarb, &lines.secondBarb}) {
        QVERIFY2(!line->visible, line->name.data());
        QCOMPARE(line->width, 2);
        QVERIFY2(line->colour == scene::kRed, line->name.data());
    }
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestArrow)
#include "tst_arrow.moc"
