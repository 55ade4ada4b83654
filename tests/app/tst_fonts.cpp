// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The font family the looks ask for: the first of the design's families that
// is installed, found once, and drawing the window exactly as the whole list
// of families draws it.
//
// Run twice by CTest: at a device pixel ratio of 1 and with QT_SCALE_FACTOR=2.
#include "app/main_window.h"
#include "scene/fonts.h"
#include "window_probe.h"

#include <QAbstractSlider>
#include <QFontDatabase>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// How long the typical motion may take to come to its end [ms].
constexpr int kMotionPatienceMs = 10000;

/// The device pixel ratio this run was started for.
double requestedRatio()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

/// Where two images of the same size differ: how many pixels, and the first.
QString differences(const QImage& a, const QImage& b)
{
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 against %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixel(first), 8, 16, QLatin1Char('0'))
        .arg(b.pixel(first), 8, 16, QLatin1Char('0'));
}

/// Controls in each look: the title, bold captions, an angle symbol and the
/// default font of value boxes and check boxes.
constexpr std::array kCaptionOfEachLook{"Label1", "Label4", "Label7", "lblStatus", "cmdStart", "fmrM1", "chkLabels"};

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUpLikeTheProgram(); }
    void firstInstalled_data();
    void firstInstalled();
    void looksAskForTheInstalledFamily();
    void madeUpFamiliesAreKeptWhole();
    void drawnAsTheWholeListDrawsIt_data();
    void drawnAsTheWholeListDrawsIt();

private:
    /// The window shown, after the typical motion (M2 at 10 kg, Start) when
    /// `moved`, with its families checked against `families`. Null when it
    /// did not show, or the motion did not end.
    static std::unique_ptr<VuvaVedIzo1> shownWindow(bool moved, const QStringList& families);
};

void TestFonts::firstInstalled_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expected");

    const QStringList design = scene::designFamilies();
    // clang-format off
    QTest::newRow("design font missing: the next family alone")
        << design << QStringList{"DejaVu Sans", "Liberation Sans", "Arial"} << QStringList{"Liberation Sans"};
    QTest::newRow("the order of preference, not the database's")
        << design << QStringList{"Arial", "MS Sans Serif", "Liberation Sans"} << QStringList{"MS Sans Serif"};
    QTest::newRow("only the last family installed")
        << design << QStringList{"DejaVu Sans", "Arial"} << QStringList{"Arial"};
    QTest::newRow("made by several foundries: Family [Foundry]")
        << design << QStringList{"DejaVu Sans", "Liberation Sans [1ASC]", "Liberation Sans [Other]"}
        << QStringList{"Liberation Sans"};
    QTest::newRow("another case: the family as wanted")
        << design << QStringList{"LIBERATION SANS [1ASC]", "arial"} << QStringList{"Liberation Sans"};
    QTest::newRow("longer names are other families: the whole list")
        << design << QStringList{"Liberation Sans Narrow", "Arial Black", "MS Sans Serif Pro [Foundry]"} << design;
    QTest::newRow("none installed: the whole list") << design << QStringList{"DejaVu Sans", "Noto Sans"} << design;
    QTest::newRow("an empty database: the whole list") << design << QStringList{} << design;
    // clang-format on
}

void TestFonts::firstInstalled()
{
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expected);

    QCOMPARE(scene::firstInstalled(wanted, installed), expected);
}

void TestFonts::looksAskForTheInstalledFamily()
{
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation Sans is not installed");
    if (installed.contains(QStringLiteral("MS Sans Serif")))
        QSKIP("the design font itself is installed");

    const QStringList liberation{QStringLiteral("Liberation Sans")};
    QCOMPARE(scene::lookFamilies(), liberation);
    for (const QFont& font : {scene::defaultFont(), scene::boldFont(), scene::symbolFont(), scene::titleFont()})
        QCOMPARE(font.families(), liberation);
}

void TestFonts::madeUpFamiliesAreKeptWhole()
{
    const QStringList madeUp{QStringLiteral("Slantor Imaginary Sans"), QStringLiteral("Nowhere Grotesk")};
    QCOMPARE(scene::firstInstalled(madeUp, QFontDatabase::families()), madeUp);
}

void TestFonts::drawnAsTheWholeListDrawsIt_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("moved");

    // clang-format off
    QTest::newRow("window as it opens") << false << false;
    QTest::newRow("drawing area as it opens") << true << false;
    QTest::newRow("window after the typical motion") << false << true;
    QTest::newRow("drawing area after the typical motion") << true << true;
    // clang-format on
}

void TestFonts::drawnAsTheWholeListDrawsIt()
{
    QFETCH(bool, picture);
    QFETCH(bool, moved);

    const QStringList resolved = scene::lookFamilies();
    const QStringList whole = scene::designFamilies();
    if (resolved == whole)
        QSKIP("none of the design's families is installed: there is no other family to compare with");

    auto render = [&](const QStringList& families) {
        const std::unique_ptr<VuvaVedIzo1> window = shownWindow(moved, families);
        if (!window)
            return QImage();
        QWidget* widget = picture ? control(*window, "Picture1") : window.get();
        return widget ? rendered(*widget) : QImage();
    };
    const QImage withResolved = render(resolved);
    QImage withWhole;
    {
        const scene::LookFamiliesOverride wholeList(whole);
        withWhole = render(whole);
    }
    QVERIFY(!withResolved.isNull());
    QVERIFY(!withWhole.isNull());
    QCOMPARE(withResolved.devicePixelRatio(), requestedRatio());
    QCOMPARE(withWhole.size(), withResolved.size());
    QVERIFY2(withWhole == withResolved, qPrintable(differences(withWhole, withResolved)));
}

std::unique_ptr<VuvaVedIzo1> TestFonts::shownWindow(bool moved, const QStringList& families)
{
    auto window = std::make_unique<VuvaVedIzo1>();
    for (const char* name : kCaptionOfEachLook) {
        const QWidget* caption = control(*window, name);
        if (caption == nullptr || caption->font().families() != families) {
            qWarning("%s is not drawn in %s", name, qPrintable(families.join(QStringLiteral(", "))));
            return nullptr;
        }
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    if (moved) {
        auto* massM2 = control<QAbstractSlider>(*window, "hscM2");
        auto* start = control<QPushButton>(*window, "cmdStart");
        auto* timer = window->findChild<QTimer*>(QStringLiteral("tmrDeltT"));
        if (massM2 == nullptr || start == nullptr || timer == nullptr)
            return nullptr;
        massM2->setValue(10);
        start->click();
        if (!timer->isActive() || !QTest::qWaitFor([timer] { return !timer->isActive(); }, kMotionPatienceMs))
            return nullptr;
    }
    return window;
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestFonts)
#include "tst_fonts.moc"
