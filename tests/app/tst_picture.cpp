// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The drawing area of the real window as it is rendered: the blocks where
// their centres map to, at the screen's device pixel ratio, the check box that
// hides the force arrows, and the tooltips of the labels in the picture.
//
// Run twice by CTest: at a device pixel ratio of 1 and with QT_SCALE_FACTOR=2.
#include "app/main_window.h"
#include "scene/picture_box.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineF>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// A block's drawn area may differ this much from its width times its length,
/// through the antialiased edges [fraction].
constexpr double kAreaTolerance = 0.10;
/// A block line's width [logical pixels].
constexpr double kBlockWidth = 30.0;
/// Below this a change in a pixel's summed channels is antialiasing noise.
constexpr int kChannelNoise = 3;
/// A pixel whose summed channels change this much shows a different element.
constexpr int kVisibleChange = 60;
/// Painted at ratio 2, at least this many 2 x 2 squares show detail for each
/// edge pixel of the picture at ratio 1 [fraction]; a picture scaled up from
/// ratio 1 shows none.
constexpr double kFinerDetailShare = 0.25;

/// The device pixel ratio this run was started for.
double requestedRatio()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

int channelSum(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

/// True when something dark at `logical` (the widget's logical pixels) is gone
/// in `after`: a pixel within one logical pixel of it has lightened visibly.
bool lightenedNear(const QImage& before, const QImage& after, QPointF logical)
{
    const double ratio = before.devicePixelRatio();
    const QRect around =
        QRectF((logical - QPointF(1, 1)) * ratio, QSizeF(2, 2) * ratio).toAlignedRect().intersected(before.rect());
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (channelSum(after.pixel(x, y)) - channelSum(before.pixel(x, y)) >= kVisibleChange)
                return true;
        }
    }
    return false;
}

/// `widget` painted into an image at `ratio` physical pixels per logical pixel,
/// whatever the screen's own ratio.
QImage renderedAt(QWidget& widget, double ratio)
{
    QPixmap canvas(widget.size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    widget.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas.toImage().convertToFormat(QImage::Format_RGB32);
}

/// Aligned squares of `side` x `side` physical pixels whose summed channels
/// differ visibly inside the square: detail finer than the square.
int squaresWithDetail(const QImage& image, int side)
{
    int count = 0;
    for (int top = 0; top + side <= image.height(); top += side) {
        for (int left = 0; left + side <= image.width(); left += side) {
            int darkest = 3 * 255;
            int lightest = 0;
            for (int y = top; y < top + side; ++y) {
                for (int x = left; x < left + side; ++x) {
                    darkest = std::min(darkest, channelSum(image.pixel(x, y)));
                    lightest = std::max(lightest, channelSum(image.pixel(x, y)));
                }
            }
            if (lightest - darkest >= kVisibleChange)
                ++count;
        }
    }
    return count;
}

/// Pixels whose summed channels differ visibly from the pixel to their right
/// or below: the edges of lines and glyphs.
int edgePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int here = channelSum(image.pixel(x, y));
            if (std::abs(here - channelSum(image.pixel(x + 1, y))) >= kVisibleChange ||
                std::abs(here - channelSum(image.pixel(x, y + 1))) >= kVisibleChange)
                ++count;
        }
    }
    return count;
}

QPointF centreOf(const scene::LineElement& line)
{
    return {(double{line.x1} + line.x2) / 2, (double{line.y1} + line.y2) / 2};
}

/// The middle of a label's box [drawing units].
QPointF centreOf(const scene::LabelElement& label)
{
    return {label.left + label.width / 2.0, label.top + label.height / 2.0};
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void renderedAtTheDevicePixelRatio();
    void paintsEveryPixel();
    void changedCaptionsShowTheirNewText();
    void blocksShowAtTheirHomeCentres_data();
    void blocksShowAtTheirHomeCentres();
    void showForcesOffRemovesTheArrowsButNotTheBlocks();
    void showLabelsOffRemovesTheNameLabels();
    void tooltips_data();
    void tooltips();
    void blocksShowAtTheSameLogicalPlaceAtEveryRatio();
    void drawnAtThePixelDensityNotScaledUp();

private:
    /// Unticks a check box of the frame "Forces and Labels" with the mouse.
    void untick(const char* name);
    /// Shows the tooltip for the point at `units` as the mouse resting there would.
    void restMouseAt(QPointF units);

    VuvaVedIzo1* window_ = nullptr;
    scene::PictureBox* picture_ = nullptr;
};

void TestPicture::initTestCase()
{
    startUpLikeTheProgram();
}

void TestPicture::init()
{
    window_ = new VuvaVedIzo1;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    picture_ = control<scene::PictureBox>(*window_, "Picture1");
    QVERIFY(picture_);
}

void TestPicture::cleanup()
{
    QToolTip::hideText();
    delete window_;
    window_ = nullptr;
    picture_ = nullptr;
}

void TestPicture::untick(const char* name)
{
    auto* box = control<QCheckBox>(*window_, name);
    QVERIFY2(box, name);
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY(!box->isChecked());
}

void TestPicture::restMouseAt(QPointF units)
{
    const QPoint position = pictureSpot(picture_->size(), units).toPoint();
    QHelpEvent event(QEvent::ToolTip, position, picture_->mapToGlobal(position));
    QApplication::sendEvent(picture_, &event);
}

void TestPicture::renderedAtTheDevicePixelRatio()
{
    QCOMPARE(picture_->devicePixelRatioF(), requestedRatio());
    const QImage image = rendered(*picture_);
    QCOMPARE(image.size(), picture_->size() * requestedRatio());
    // The window's layout is in logical pixels: the same at every ratio.
    QCOMPARE(picture_->size(), QSize(4716 / 12, 3708 / 12));
}

void TestPicture::paintsEveryPixel()
{
    // The drawing area declares its painting opaque, so Qt puts nothing
    // behind it: a pixel it leaves out shows whatever was there before.
    const QColor unpainted(255, 0, 255);
    const double ratio = picture_->devicePixelRatioF();
    QPixmap canvas(picture_->size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(unpainted);
    picture_->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);

    const QImage image = canvas.toImage().convertToFormat(QImage::Format_RGB32);
    const ColourPatch left = colourPatch(image, unpainted, 0);
    QVERIFY2(left.count == 0, qPrintable(QStringLiteral("%1 pixels left unpainted, around %2, %3")
                                             .arg(left.count)
                                             .arg(left.centroid.x())
                                             .arg(left.centroid.y())));
}

void TestPicture::changedCaptionsShowTheirNewText()
{
    // The drawing area keeps each caption's laid-out text from one paint to
    // the next. Once a mass has changed the weight and force numbers in it, it
    // must show them as a drawing area that has never painted before does.
    rendered(*picture_);
    auto* massM2 = control<QScrollBar>(*window_, "hscM2");
    QVERIFY(massM2);
    massM2->setValue(10);
    QCOMPARE(window_->scene().lblW2.caption, shownNumber("98.10").toStdString());
    const QImage after = rendered(*picture_);

    scene::PictureBox fresh(window_->scene());
    fresh.resize(picture_->size());
    QVERIFY(rendered(fresh) == after);
}

void TestPicture::blocksShowAtTheirHomeCentres_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPointF>("home");

    // clang-format off
    QTest::newRow("block 1, red") << "lnM1" << kRed << QPointF(100.77, 190.80);
    QTest::newRow("block 2, blue") << "lnM2" << kBlue << QPointF(250.13, 194.97);
    // clang-format on
}

void TestPicture::blocksShowAtTheirHomeCentres()
{
    QFETCH(QString, block);
    QFETCH(QColor, colour);
    QFETCH(QPointF, home);

    // The arrows start at the blocks' centres and lie over them.
    untick("chkForces");
    untick("chkLabels");
    const QImage image = rendered(*picture_);

    const QPointF expected = pictureSpot(picture_->size(), home);
    const ColourPatch patch = blockPatch(image, colour, expected);
    QVERIFY2(std::abs(patch.centroid.x() - expected.x()) <= kPixel &&
                 std::abs(patch.centroid.y() - expected.y()) <= kPixel,
             qPrintable(QStringLiteral("centred at %1, %2 instead of %3, %4")
                            .arg(patch.centroid.x())
                            .arg(patch.centroid.y())
                            .arg(expected.x())
                            .arg(expected.y())));

    // Its width is in logical pixels, so at a ratio of 2 it covers four times
    // as many physical pixels.
    const scene::LineElement* line = window_->scene().findLine(block.toStdString());
    QVERIFY(line);
    const double length =
        QLineF(pictureSpot(picture_->size(), {line->x1, line->y1}), pictureSpot(picture_->size(), {line->x2, line->y2}))
            .length();
    const double ratio = image.devicePixelRatio();
    const double area = kBlockWidth * length * ratio * ratio;
    QVERIFY2(std::abs(patch.count - area) <= kAreaTolerance * area,
             qPrintable(QStringLiteral("%1 pixels where %2 were expected").arg(patch.count).arg(area)));
}

void TestPicture::showForcesOffRemovesTheArrowsButNotTheBlocks()
{
    const scene::SceneModel& scene = window_->scene();
    const QImage shown = rendered(*picture_);
    untick("chkForces");
    const QImage hidden = rendered(*picture_);
    QCOMPARE(hidden.size(), shown.size());

    // The arrows are black and lie on top: taking them away can only lighten.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (channelSum(hidden.pixel(x, y)) < channelSum(shown.pixel(x, y)) - kChannelNoise)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 got darker").arg(x).arg(y)));
        }
    }

    // Each of the eight arrows was there and is gone: along most of its
    // shaft's middle something dark has gone. The tension arrows lie on the
    // cords, which stay; their edges stand out beyond the cords' width.
    for (const scene::LineElement* shaft :
         {&scene.lnM1g, &scene.lnN1, &scene.lnF1, &scene.lnT1, &scene.lnM2g, &scene.lnN2, &scene.lnF2, &scene.lnT2}) {
        constexpr int kSamples = 10;
        int changed = 0;
        for (int i = 0; i < kSamples; ++i) {
            const double t = 0.3 + 0.05 * i; // from 30 % to 75 % of the way to the tip
            const QPointF units(shaft->x1 + t * (shaft->x2 - shaft->x1), shaft->y1 + t * (shaft->y2 - shaft->y1));
            if (lightenedNear(shown, hidden, pictureSpot(picture_->size(), units)))
                ++changed;
        }
        QVERIFY2(changed > kSamples / 2,
                 qPrintable(QStringLiteral("%1: %2 of %3 samples changed")
                                .arg(QLatin1String(shaft->name.data(), qsizetype(shaft->name.size())))
                                .arg(changed)
                                .arg(kSamples)));
    }

    // The blocks stay, and show more of themselves now.
    for (const auto& [block, colour] : {std::pair{&scene.lnM1, kRed}, std::pair{&scene.lnM2, kBlue}}) {
        const QPointF centre = pictureSpot(picture_->size(), centreOf(*block));
        const int before = blockPatch(shown, colour, centre).count;
        QVERIFY(before > 0);
        QVERIFY(blockPatch(hidden, colour, centre).count >= before);
    }
}

void TestPicture::showLabelsOffRemovesTheNameLabels()
{
    const scene::SceneModel& scene = window_->scene();
    const QImage shown = rendered(*picture_);
    untick("chkLabels");
    const QImage hidden = rendered(*picture_);

    // Only the name labels whose box holds nothing else of their colour.
    for (const auto& [label, colour] : {std::pair{&scene.lblPictN1, kRed}, std::pair{&scene.lblPictM1g, kRed},
                                        std::pair{&scene.lblPictM2g, kBlue}, std::pair{&scene.lblPictF2, kBlue}}) {
        const QRectF box(pictureSpot(picture_->size(), {label->left, label->top}),
                         pictureSpot(picture_->size(), {label->left + label->width, label->top + label->height}));
        const QString name = QLatin1String(label->name.data(), qsizetype(label->name.size()));
        QVERIFY2(colourPatch(shown, colour, kBlockTolerance, box).count > 0, qPrintable(name));
        QVERIFY2(colourPatch(hidden, colour, kBlockTolerance, box).count == 0, qPrintable(name));
    }
}

void TestPicture::tooltips_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("labelsShown");
    QTest::addColumn<QString>("tooltip");

    // clang-format off
    QTest::newRow("name label of block 1's normal force") << "lblPictN1" << true << "Force normal to M1";
    QTest::newRow("name label of block 2's weight, above the arrows") << "lblPictM2g" << true << "Weight of M2";
    QTest::newRow("hover zone over the pulley") << "Label26" << true << "The pulley and the cord are massless";
    QTest::newRow("caption of the F2 box") << "Label33" << true << "F2=N2+W2";
    QTest::newRow("angle symbol of plane 2") << "Label3" << true << "Variable angle of inclined plane";
    QTest::newRow("value box of W2: none") << "lblW2" << true << "";
    QTest::newRow("name label of the tension: none") << "lblPictT1" << true << "";
    QTest::newRow("hidden name label: none") << "lblPictF1" << false << "";
    // clang-format on
}

void TestPicture::tooltips()
{
    QFETCH(QString, label);
    QFETCH(bool, labelsShown);
    QFETCH(QString, tooltip);

    if (!labelsShown)
        untick("chkLabels");
    const scene::LabelElement* element = window_->scene().findLabel(label.toStdString());
    QVERIFY(element);

    // Some other tooltip is up first, so that a label without one must take it down.
    const QString other = QStringLiteral("W1=M1*g");
    restMouseAt(centreOf(window_->scene().Label27));
    QTRY_COMPARE(QToolTip::text(), other);
    QVERIFY(QToolTip::isVisible());

    restMouseAt(centreOf(*element));
    if (tooltip.isEmpty()) {
        QTRY_VERIFY(!QToolTip::isVisible());
    } else {
        QTRY_COMPARE(QToolTip::text(), tooltip);
        QVERIFY(QToolTip::isVisible());
    }
}

void TestPicture::blocksShowAtTheSameLogicalPlaceAtEveryRatio()
{
    untick("chkForces");
    untick("chkLabels");
    const scene::SceneModel& scene = window_->scene();
    for (const auto& [block, colour] : {std::pair{&scene.lnM1, kRed}, std::pair{&scene.lnM2, kBlue}}) {
        const QPointF expected = pictureSpot(picture_->size(), centreOf(*block));
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            const ColourPatch patch = blockPatch(renderedAt(*picture_, ratio), colour, expected);
            QVERIFY2(std::abs(patch.centroid.x() - expected.x()) <= kPixel / 2 &&
                         std::abs(patch.centroid.y() - expected.y()) <= kPixel / 2,
                     qPrintable(QStringLiteral("%1 at ratio %2: centred at %3, %4 instead of %5, %6")
                                    .arg(QLatin1String(block->name.data(), qsizetype(block->name.size())))
                                    .arg(ratio)
                                    .arg(patch.centroid.x())
                                    .arg(patch.centroid.y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
    }
}

void TestPicture::drawnAtThePixelDensityNotScaledUp()
{
    // A picture painted once at one pixel per logical pixel and then blown up
    // shows no detail inside the 2 x 2 squares of a screen at ratio 2. Painted
    // at the screen's density, the edges of the lines, arrows and glyphs cut
    // through many of them.
    const int edgesAtRatio1 = edgePixels(renderedAt(*picture_, 1.0));
    const int finerSquares = squaresWithDetail(renderedAt(*picture_, 2.0), 2);
    QVERIFY(edgesAtRatio1 > 0);
    const double share = double(finerSquares) / edgesAtRatio1;
    qInfo("2 x 2 squares with detail at ratio 2: %d, edge pixels at ratio 1: %d (%.2f)", finerSquares, edgesAtRatio1,
          share);
    QVERIFY2(share >= kFinerDetailShare, qPrintable(QStringLiteral("only %1").arg(share)));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestPicture)
#include "tst_picture.moc"
