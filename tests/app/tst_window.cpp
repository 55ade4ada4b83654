// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The main window as it opens: where the controls sit, what they say, in which
// font and colours, which control lies on top where two overlap, and that
// resizing the window moves nothing.
#include "app/main_window.h"
#include "ui/publisher.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <type_traits>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

// Whoever holds the window can lock it with QWidget's own setEnabled(bool):
// nothing the window declares hides it.
static_assert(std::is_same_v<decltype(&VuvaVedIzo1::setEnabled), void (QWidget::*)(bool)>);

/// Layout units [1/1440 inch] per pixel at the 120 dots per inch the layout is made for.
constexpr int kLayoutUnitsPerPixel = 12;

/// A rectangle given in layout units, in pixels.
QRect fromLayoutUnits(int left, int top, int width, int height)
{
    // Integer division drops a remainder, but the design values used in the tests are multiples of
    // 12. The title's 2436, 24, 3108, 348 becomes 203, 2, 259, 29 pixels.
    return {left / kLayoutUnitsPerPixel, top / kLayoutUnitsPerPixel, width / kLayoutUnitsPerPixel,
            height / kLayoutUnitsPerPixel};
}

/// Aligning the window in the middle of the screen may round by a pixel [pixels].
constexpr int kCentringSlack = 1;

/// Antialiased text: a pixel this close in every channel counts as the text colour.
constexpr int kInkTolerance = 40;
/// Anything closer than this to a colour would show it to the eye.
constexpr int kStrayTolerance = 80;

const QColor kBlack(0, 0, 0);
const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);

/// The text a control shows: a label's caption, a button's, a frame's title.
QString textOf(const QWidget* widget)
{
    // qobject_cast gives null for a widget of another kind, so the first cast that succeeds
    // decides. Push buttons and check boxes both derive from QAbstractButton and share one branch.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return {};
}

/// The colour that covers most of the image.
QColor mostCommonColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    // Starting below zero lets the first colour win whatever its count. An image without pixels
    // skips both loops and leaves best at 0, which comes back as black.
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first stays, and a hash has no fixed order. The result is
        // therefore dependable only when one colour clearly leads, as the background of a value
        // box does.
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    // This constructor ignores the alpha part of the pixel, so the result can be compared directly
    // with the opaque colour constants.
    return QColor(best);
}

/// Every control's place and size, seen from the window's top left.
QHash<QString, QRect> placesOfControls(const VuvaVedIzo1& window)
{
    QHash<QString, QRect> places;
    // The search is recursive, so controls inside the frames are found as well as those placed
    // directly on the client area.
    for (const QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        // Unnamed widgets have no key to be stored under. Names have to be unique too, since a
        // second widget of the same name would replace the first in the hash. Positions are mapped
        // to the window, so a frame that moved would show up in its children as well.
        if (!widget->objectName().isEmpty())
            places.insert(widget->objectName(), QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
    }
    return places;
}

} // namespace

// The tests share no window: each builds a fresh one and looks at it as it opens, so the rows can
// run in any order.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void controlsSitAtTheirDesignPlaces_data();
    void controlsSitAtTheirDesignPlaces();
    void clientAreaLiesBelowTheMenuBar();
    void opensCentredWithTitleAndIcon();
    void textsAndFonts_data();
    void textsAndFonts();
    void fontFamilyHasArialMetrics();
    void valueBoxBackgrounds_data();
    void valueBoxBackgrounds();
    void textColours_data();
    void textColours();
    void resetLiesOverTheDrawingArea();
    void sliderBordersLieJustOutsideTheirSliders_data();
    void sliderBordersLieJustOutsideTheirSliders();
    void opensReadyForInput();
    void resizingMovesNothing();

private:
    /// Shows the window and waits until it is on the screen.
    static bool showAndWait(VuvaVedIzo1& window)
    {
        window.show();
        // This waits for exposure but does not activate the window. A test that depends on
        // keyboard focus has to do that itself, as opensReadyForInput does.
        return QTest::qWaitForWindowExposed(&window);
    }
};

void TestWindow::controlsSitAtTheirDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    // A widget's geometry is relative to its parent, so a rectangle means nothing without the
    // parent's name. The mass slider at 408, 288 lies 34 and 24 pixels from the corner of fmrM1,
    // not of the client area.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // clang-format off
    QTest::newRow("title") << "Label1" << "client" << fromLayoutUnits(2436, 24, 3108, 348);
    QTest::newRow("acceleration caption") << "Label4" << "client" << fromLayoutUnits(336, 528, 1212, 192);
    QTest::newRow("acceleration box") << "lblAccel" << "client" << fromLayoutUnits(1572, 504, 552, 240);
    QTest::newRow("acceleration unit") << "Label5" << "client" << fromLayoutUnits(2208, 504, 396, 192);
    QTest::newRow("drawing area") << "Picture1" << "client" << fromLayoutUnits(312, 768, 4716, 3708);
    // Reset is a child of the client area and not of Picture1, although it lies over it. Its place
    // is therefore measured from the same corner as the drawing area's.
    QTest::newRow("Reset, over the drawing area") << "Reset" << "client" << fromLayoutUnits(408, 840, 660, 252);
    QTest::newRow("Start") << "cmdStart" << "client" << fromLayoutUnits(6312, 4656, 948, 324);
    QTest::newRow("status line") << "lblStatus" << "client" << fromLayoutUnits(120, 4704, 5724, 240);
    QTest::newRow("frame Mass M1") << "fmrM1" << "client" << fromLayoutUnits(5256, 672, 2340, 1476);
    // The two mass frames have the same size and stand 1536 layout units, or 128 pixels, apart.
    // Their contents are not exact copies, so a control cannot be placed by shifting its twin:
    // some rows below differ on purpose.
    QTest::newRow("frame Mass M2") << "fmrM2" << "client" << fromLayoutUnits(5256, 2208, 2340, 1476);
    QTest::newRow("frame Forces and Labels") << "Frame3" << "client" << fromLayoutUnits(5256, 3768, 2340, 708);
    QTest::newRow("mass slider of block 1, in its frame") << "hscM1" << "fmrM1" << fromLayoutUnits(408, 288, 1140, 156);
    QTest::newRow("angle slider of block 2, in its frame") << "hscBeta" << "fmrM2" << fromLayoutUnits(408, 744, 1140, 156);
    QTest::newRow("mass box of block 2") << "lblM2" << "fmrM2" << fromLayoutUnits(1632, 240, 276, 228);
    QTest::newRow("angle box of block 1") << "lblAlpha" << "fmrM1" << fromLayoutUnits(1632, 696, 276, 228);
    QTest::newRow("mass caption M1") << "Label6" << "fmrM1" << fromLayoutUnits(72, 288, 264, 192);
    // At 264 against 288 layout units this caption sits 22 pixels down in its frame, two pixels
    // higher than Label6 in the other.
    QTest::newRow("mass caption M2, higher than its twin") << "Label13" << "fmrM2" << fromLayoutUnits(72, 264, 264, 192);
    QTest::newRow("angle symbol beta, narrower than its twin") << "Label12" << "fmrM2" << fromLayoutUnits(132, 696, 120, 228);
    QTest::newRow("mass scale right end of block 2") << "Label42" << "fmrM2" << fromLayoutUnits(1368, 480, 180, 192);
    QTest::newRow("normal force box of block 1") << "lblN1" << "fmrM1" << fromLayoutUnits(420, 1152, 552, 240);
    QTest::newRow("normal force box of block 2, left of its twin") << "lblN2" << "fmrM2" << fromLayoutUnits(408, 1152, 552, 240);
    QTest::newRow("tension caption of block 2") << "Label23" << "fmrM2" << fromLayoutUnits(1272, 1176, 252, 192);
    QTest::newRow("tension box of block 2") << "lblBlueT" << "fmrM2" << fromLayoutUnits(1524, 1152, 552, 240);
    QTest::newRow("Show Forces") << "chkForces" << "Frame3" << fromLayoutUnits(504, 216, 1356, 204);
    QTest::newRow("Show Labels") << "chkLabels" << "Frame3" << fromLayoutUnits(504, 480, 1188, 192);
    // clang-format on
}

void TestWindow::controlsSitAtTheirDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const QWidget* widget = control(window, qPrintable(name));
    QVERIFY2(widget, qPrintable(name));
    // The parent is compared first, because the rectangle in the next check is measured from it.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // A widget is visible only if its ancestors are too, so this also covers the frame around it.
    QVERIFY(widget->isVisible());
}

void TestWindow::clientAreaLiesBelowTheMenuBar()
{
    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const QWidget* client = window.centralWidget();
    const QMenuBar* menuBar = window.menuBar();
    QVERIFY(menuBar->isVisible());
    QVERIFY(menuBar->height() > 0);
    // In pixels this is 667 by 421, the size of the client area alone. The menu bar comes on top
    // of it and is not part of the design height.
    QCOMPARE(client->size(), QSize(8004 / kLayoutUnitsPerPixel, 5052 / kLayoutUnitsPerPixel));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the first free
    // row lies one further down.
    QCOMPARE(client->y(), menuBar->geometry().bottom() + 1);
    // Nothing else takes room: the window is the menu bar and the client area.
    QCOMPARE(window.size(), QSize(client->width(), menuBar->height() + client->height()));
}

void TestWindow::opensCentredWithTitleAndIcon()
{
    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));

    // The frame geometry includes the window's title bar and borders, and the available geometry
    // leaves out panels of the desktop, so the whole visible window is measured against the usable
    // part of the screen. The slack is needed because the centre of an even length falls between
    // two pixels.
    const QPoint offCentre = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    QVERIFY2(std::abs(offCentre.x()) <= kCentringSlack && std::abs(offCentre.y()) <= kCentringSlack,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));

    // The two spaces before the publisher's name belong to the expected title. Name and series
    // come from the publisher constants, so a change there needs no change here.
    QCOMPARE(window.windowTitle(), QString::fromUtf8(ui::publisher::kSeriesTitle) + QStringLiteral(" - Slantor.  ") +
                                       QString::fromUtf8(ui::publisher::kName));
    // The icon is a resource of the program's library: it must come along when linked.
    QVERIFY(!window.windowIcon().isNull());
    // An icon can be non-null and still lack this size, so the sizes it offers are checked as
    // well.
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
}

void TestWindow::textsAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Sizes are in pixels and not in points, so the expected numbers do not depend on the
    // resolution of the screen.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // clang-format off
    QTest::newRow("title") << "Label1" << "Newton's Second Law (I)" << 20 << true << true;
    QTest::newRow("acceleration caption") << "Label4" << "Acceleration =" << 13 << true << false;
    QTest::newRow("acceleration unit, superscript two") << "Label5" << QString::fromUtf8("m/s\u00b2") << 13 << true << false;
    QTest::newRow("acceleration box, empty until Start") << "lblAccel" << "" << 13 << false << false;
    QTest::newRow("status line") << "lblStatus"
                                 << "Change the values of the masses, and the angles of the inclined planes" << 13
                                 << false << false;
    // The text includes the ampersand, which marks the shortcut letter and is not drawn as such.
    // Here it makes Alt+S press the button.
    QTest::newRow("Start, bold") << "cmdStart" << "&Start" << 13 << true << false;
    QTest::newRow("Reset, regular") << "Reset" << "&Reset" << 13 << false << false;
    QTest::newRow("frame title Mass M1") << "fmrM1" << "Mass M1" << 13 << true << false;
    QTest::newRow("frame title Mass M2") << "fmrM2" << "Mass M2" << 13 << true << false;
    QTest::newRow("frame title Forces and Labels") << "Frame3" << "Forces and Labels" << 13 << true << false;
    QTest::newRow("mass caption, bold") << "Label6" << "M1" << 13 << true << false;
    QTest::newRow("angle symbol alpha") << "Label7" << QString::fromUtf8("\u03b1") << 15 << true << false;
    QTest::newRow("angle symbol beta") << "Label12" << QString::fromUtf8("\u03b2") << 15 << true << false;
    // Qt passes a parent's font on to children that set none of their own. This row and the others
    // in bold-titled frames fail if the bold of the title spreads to the controls inside.
    QTest::newRow("mass unit, regular in a bold-titled frame") << "Label8" << "Kg" << 13 << false << false;
    QTest::newRow("angle unit") << "Label10" << "Deg" << 13 << false << false;
    QTest::newRow("angle scale right end") << "Label44" << "90" << 13 << false << false;
    QTest::newRow("normal force caption, bold") << "Label20" << "N2=" << 13 << true << false;
    QTest::newRow("tension caption, bold") << "Label16" << "T=" << 13 << true << false;
    QTest::newRow("mass box, regular in a bold-titled frame") << "lblM1" << "5" << 13 << false << false;
    QTest::newRow("angle box") << "lblBeta" << "45" << 13 << false << false;
    QTest::newRow("Show Forces, regular in a bold-titled frame") << "chkForces" << "Show Forces" << 13 << false << false;
    QTest::newRow("Show Labels") << "chkLabels" << "Show Labels" << 13 << false << false;
    // clang-format on
}

void TestWindow::textsAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const QWidget* widget = control(window, qPrintable(name));
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(textOf(widget), text);
    // The font the text is drawn in, as matched on this system.
    const QFontInfo font(widget->font());
    // Family, size and style of a QFont are only a request. QFontInfo tells what the system
    // matched, so a substitute of another size or without a true bold fails here.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

void TestWindow::fontFamilyHasArialMetrics()
{
    const QString arialMetric = QStringLiteral("Liberation Sans");
    // The skips depend on the fonts of the machine. Without Liberation Sans there is nothing to
    // match, and the test is reported as skipped instead of failed.
    if (!QFontDatabase::families().contains(arialMetric))
        QSKIP("Liberation Sans is not installed: the captions fall back to a wider font");
    // With the design font present, Qt can use it directly and no substitute is chosen, so the
    // family compared below would be a different one.
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
        QSKIP("the design font itself is installed");

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    // The sample mixes labels, a button, a frame and a check box, in several sizes and styles,
    // because each widget carries its own font and could miss the substitution on its own.
    for (const char* name : {"Label1", "Label4", "lblStatus", "cmdStart", "fmrM1", "Label7", "lblM2", "chkLabels"}) {
        const QWidget* widget = control(window, name);
        QVERIFY2(widget, name);
        QVERIFY2(QFontInfo(widget->font()).family() == arialMetric,
                 qPrintable(
                     QStringLiteral("%1 is drawn in %2").arg(QLatin1String(name), QFontInfo(widget->font()).family())));
    }
}

void TestWindow::valueBoxBackgrounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");

    // clang-format off
    QTest::newRow("acceleration box, light cyan") << "lblAccel" << kLightCyan;
    QTest::newRow("mass box of block 1, light cyan") << "lblM1" << kLightCyan;
    QTest::newRow("angle box of block 2, light cyan") << "lblBeta" << kLightCyan;
    QTest::newRow("normal force box of block 1, light yellow") << "lblN1" << kLightYellow;
    QTest::newRow("tension box of block 2, light yellow") << "lblBlueT" << kLightYellow;
    QTest::newRow("status line, light yellow") << "lblStatus" << kLightYellow;
    // clang-format on
}

void TestWindow::valueBoxBackgrounds()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    QWidget* box = control(window, qPrintable(name));
    QVERIFY2(box, qPrintable(name));
    // Text and border cover fewer pixels than the background, so the most frequent colour is the
    // background. The comparison is exact, with no tolerance, because a plain fill is not
    // antialiased.
    QCOMPARE(mostCommonColour(rendered(*box)), background);
}

void TestWindow::textColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("ink");
    // A frame's picture can also hold the controls inside it, whose colours differ: the mass box
    // in the red frame writes in black. For frames the search is therefore limited to a strip one
    // text line high.
    QTest::addColumn<bool>("titleOnly");

    // clang-format off
    QTest::newRow("frame title Mass M1, red") << "fmrM1" << kRed << true;
    QTest::newRow("frame title Mass M2, blue") << "fmrM2" << kBlue << true;
    QTest::newRow("frame title Forces and Labels, default colour") << "Frame3" << kBlack << true;
    QTest::newRow("mass caption of block 1, red") << "Label6" << kRed << false;
    QTest::newRow("mass unit of block 1, red") << "Label8" << kRed << false;
    QTest::newRow("mass unit of block 2, blue") << "Label11" << kBlue << false;
    QTest::newRow("tension caption of block 2, blue") << "Label23" << kBlue << false;
    QTest::newRow("mass box in the red frame, black") << "lblM1" << kBlack << false;
    QTest::newRow("tension box in the blue frame, black") << "lblBlueT" << kBlack << false;
    QTest::newRow("acceleration caption, black") << "Label4" << kBlack << false;
    // clang-format on
}

void TestWindow::textColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, ink);
    QFETCH(bool, titleOnly);

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    QWidget* widget = control(window, qPrintable(name));
    QVERIFY2(widget, qPrintable(name));
    const QImage image = rendered(*widget);
    // A frame's title is the strip above its first row of controls.
    const QRectF region = titleOnly ? QRectF(0, 0, widget->width(), widget->fontMetrics().height()) : QRectF();

    // One pixel close to the ink is enough. Antialiasing blends most of the edge pixels of thin
    // letters with the background, so asking for more would depend on the font.
    QVERIFY(colourPatch(image, ink, kInkTolerance, region).count > 0);
    // The tolerance is wider here than for the ink, which makes the check stricter: a red caption
    // may hold no pixel that even comes near blue or black. The ink itself is left out, since it
    // has to be present.
    for (const QColor& other : {kRed, kBlue, kBlack}) {
        if (other != ink)
            QCOMPARE(colourPatch(image, other, kStrayTolerance, region).count, 0);
    }
}

void TestWindow::resetLiesOverTheDrawingArea()
{
    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const QWidget* reset = control(window, "Reset");
    const QWidget* picture = control(window, "Picture1");
    QVERIFY(reset && picture);
    // The two rectangles can be compared directly because both controls have the client area as
    // their parent.
    QVERIFY(picture->geometry().contains(reset->geometry()));
    // childAt returns the topmost child at a point, so this shows that a click there reaches Reset
    // and not the drawing area beneath it.
    QCOMPARE(window.centralWidget()->childAt(reset->geometry().center()), reset);
    // 72 layout units right of and 48 below the corner of the inner surface.
    QCOMPARE(reset->pos() - picture->pos(), QPoint(2 + 6, 2 + 4));
}

void TestWindow::sliderBordersLieJustOutsideTheirSliders_data()
{
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("slider");

    // clang-format off
    QTest::newRow("mass slider of block 1") << "Command1" << "hscM1";
    QTest::newRow("angle slider of block 1") << "Command2" << "hscAlpha";
    // The numbers of the border buttons do not follow the order of the sliders: Command3 belongs
    // to the angle of block 2 and Command4 to its mass.
    QTest::newRow("angle slider of block 2") << "Command3" << "hscBeta";
    QTest::newRow("mass slider of block 2") << "Command4" << "hscM2";
    // clang-format on
}

void TestWindow::sliderBordersLieJustOutsideTheirSliders()
{
    QFETCH(QString, border);
    QFETCH(QString, slider);

    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const auto* button = control<QAbstractButton>(window, qPrintable(border));
    const QWidget* bar = control(window, qPrintable(slider));
    QVERIFY(button && bar);
    // The parent has to be the same, or the comparison of the two geometries below would mix
    // different origins.
    QCOMPARE(button->parentWidget(), bar->parentWidget());
    QVERIFY(button->text().isEmpty());
    // A disabled button takes neither clicks nor focus, so it serves as a drawn border and stays
    // out of the Tab order.
    QVERIFY(!button->isEnabled());
    constexpr int kRing = 48 / kLayoutUnitsPerPixel;
    // The ring is 48 / 12 = 4 pixels wide on each side. For hscM1 at 34, 24 with 95 by 13 pixels,
    // the border is at 30, 20 with 103 by 21.
    QCOMPARE(button->geometry(), bar->geometry().adjusted(-kRing, -kRing, kRing, kRing));

    // The slider lies above the border; the border shows only around it.
    const QWidget* frame = bar->parentWidget();
    QCOMPARE(frame->childAt(bar->geometry().center()), bar);
    // One pixel in from the corner is inside the border but still outside the slider, which begins
    // four pixels in.
    QCOMPARE(frame->childAt(button->geometry().topLeft() + QPoint(1, 1)), button);
}

void TestWindow::opensReadyForInput()
{
    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // focus check below needs this step first.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(QApplication::focusWidget(), control(window, "cmdStart"));
    for (const char* name : {"chkForces", "chkLabels"}) {
        const auto* box = control<QCheckBox>(window, name);
        QVERIFY2(box, name);
        QVERIFY2(box->isChecked(), name);
    }
    // The frames are in the list because a disabled parent disables its children. Should a slider
    // fail here, the frame's own entry tells which of the two is locked.
    for (const char* name :
         {"fmrM1", "fmrM2", "Frame3", "cmdStart", "Reset", "hscM1", "hscAlpha", "hscM2", "hscBeta"}) {
        const QWidget* widget = control(window, name);
        QVERIFY2(widget, name);
        QVERIFY2(widget->isEnabled(), name);
    }
}

void TestWindow::resizingMovesNothing()
{
    VuvaVedIzo1 window;
    QVERIFY(showAndWait(window));
    const QHash<QString, QRect> designed = placesOfControls(window);
    // Two empty maps would compare equal, so these checks make sure that the search found
    // something. Picture1 lies directly on the client area and hscBeta inside a frame, which
    // covers both levels.
    QVERIFY(designed.contains(QStringLiteral("Picture1")));
    QVERIFY(designed.contains(QStringLiteral("hscBeta")));

    // Larger shows bare background; smaller hides controls at the right and bottom.
    for (const QSize size : {QSize(900, 700), QSize(320, 200)}) {
        window.resize(size);
        // The window system may apply a new size later, so this polls until it has. It also fails
        // if a minimum size stops the window from shrinking to 320 by 200, well below the 667 by
        // 421 of the client area.
        QTRY_COMPARE(window.size(), size);
        // Comparing the maps covers names, positions and sizes together, so a control that was
        // stretched, removed or added fails as well as one that moved. Both sizes are held against
        // the same first snapshot.
        QCOMPARE(placesOfControls(window), designed);
    }
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestWindow)
#include "tst_window.moc"
