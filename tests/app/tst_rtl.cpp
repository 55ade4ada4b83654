// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The window in a language written from right to left, run by CTest in Arabic
// and in Persian: the start-up turns it round, every control shows at the
// mirror image of its design place, the sliders grow to the left and their
// arrows move the thumb their own way, texts stand at the right, and the
// picture is drawn exactly as from left to right.
//
// Each check compares the window with the same window laid out from left to
// right in the same language, whose controls sit at their design places as in
// English: only the direction differs between the two.
#include "app/main_window.h"
#include "app/program.h"
#include "app/window_layout.h"
#include "window_probe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <array>
#include <memory>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// The sliders, with the value halfway along each.
struct SliderRow {
    const char* name;
    int middle;
};
constexpr std::array kSliders{
    SliderRow{"hscM1", 5},
    SliderRow{"hscAlpha", 45},
    SliderRow{"hscM2", 5},
    SliderRow{"hscBeta", 45},
};

/// A control's place as a user sees it.
struct Place {
    QString parent; ///< the parent's objectName
    int parentWidth = 0;
    QRect geometry; ///< in the parent [pixels]
};

/// A label's contents, inside its border, in the physical pixels of `image`,
/// the label rendered.
QRect physicalContents(const QLabel& label, const QImage& image)
{
    const double ratio = image.devicePixelRatio();
    const QRectF contents(label.contentsRect());
    return QRectF(contents.topLeft() * ratio, contents.size() * ratio).toAlignedRect().intersected(image.rect());
}

/// Where the text of a label shows across its contents [physical pixels].
struct Ink {
    QRect contents; ///< inside the label's border
    int left = 0;   ///< the first column holding ink
    int right = -1; ///< the last one

    bool isEmpty() const { return right < left; }
    /// Whether the text keeps to the right of the contents rather than to the left.
    bool keepsRight() const { return contents.right() - right < left - contents.left(); }
};

/// A pixel darker than this grey counts as the text's ink; the boxes' light
/// backgrounds are far brighter, their black text far darker.
constexpr int kInkGrey = 128;

/// The columns of `label`'s contents that its text covers.
Ink inkOf(QLabel& label)
{
    const QImage image = rendered(label);
    const QRect contents = physicalContents(label, image);
    Ink ink{contents, contents.right() + 1, -1};
    for (int y = contents.top(); y <= contents.bottom(); ++y) {
        for (int x = contents.left(); x <= contents.right(); ++x) {
            if (qGray(image.pixel(x, y)) < kInkGrey) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

/// A slider's thumb as its style draws it [pixels, in the slider].
QRect thumbOf(const QScrollBar& bar)
{
    return sliderPart(bar, QStyle::SC_ScrollBarSlider);
}

/// `rect` mirrored across a parent `width` wide.
QRect mirrored(QRect rect, int width)
{
    return {width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
}

/// What the tests compare of a window.
struct Seen {
    QHash<QString, Place> places; ///< by objectName, every control with a design place
    /// The picture as it opens, and with block 2 heavier and plane 1 steeper.
    std::array<QImage, 2> pictures;
    /// The thumb of each slider at its minimum, halfway and at its maximum.
    QHash<QString, std::array<QRect, 3>> thumbs;
};

/// Shows `window` and notes what the tests compare, leaving it as it opened.
Seen see(VuvaVedIzo1& window)
{
    Seen seen;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return seen;
    for (const app::DesignPlace& design : app::kDesignPlaces) {
        const QString name = QString::fromLatin1(design.name.data(), qsizetype(design.name.size()));
        if (const QWidget* widget = control(window, qPrintable(name))) {
            const QWidget* parent = widget->parentWidget();
            seen.places.insert(name, Place{parent->objectName(), parent->width(), widget->geometry()});
        }
    }
    auto* picture = control(window, "Picture1");
    auto* massM2 = control<QScrollBar>(window, "hscM2");
    auto* alpha = control<QScrollBar>(window, "hscAlpha");
    if (picture != nullptr && massM2 != nullptr && alpha != nullptr) {
        seen.pictures[0] = rendered(*picture);
        const int startMass = massM2->value();
        const int startAngle = alpha->value();
        massM2->setValue(8);
        alpha->setValue(20);
        seen.pictures[1] = rendered(*picture);
        massM2->setValue(startMass);
        alpha->setValue(startAngle);
    }
    for (const SliderRow& row : kSliders) {
        auto* bar = control<QScrollBar>(window, row.name);
        if (bar == nullptr)
            continue;
        const int start = bar->value();
        std::array<QRect, 3> thumbs;
        for (std::size_t i = 0; const int value : {bar->minimum(), row.middle, bar->maximum()}) {
            bar->setValue(value);
            thumbs[i++] = thumbOf(*bar);
        }
        bar->setValue(start);
        seen.thumbs.insert(QLatin1String(row.name), thumbs);
    }
    return seen;
}

} // namespace

class TestRightToLeft : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyArabicAndPersianReadRightToLeft_data();
    void onlyArabicAndPersianReadRightToLeft();
    void controlsSitAtTheMirrorOfTheirPlaces_data();
    void controlsSitAtTheMirrorOfTheirPlaces();
    void turningRoundWhileOpenMovesEveryControl();
    void menusStartAtTheRight();
    void pictureIsDrawnAsFromLeftToRight();
    void slidersGrowToTheLeft_data();
    void slidersGrowToTheLeft();
    void keysAndEndArrowsMoveTheThumbTheirWay_data();
    void keysAndEndArrowsMoveTheThumbTheirWay();
    void textsKeepToTheirSide_data();
    void textsKeepToTheirSide();

private:
    /// The same window from left to right, in the same language.
    Seen leftToRight_;
    std::unique_ptr<VuvaVedIzo1> window_;
    Seen rightToLeft_;
};

void TestRightToLeft::initTestCase()
{
    startUpLikeTheProgram();
    const QString language = app::installTranslations(*QCoreApplication::instance());
    QVERIFY2(language == QLatin1String("ar") || language == QLatin1String("fa"),
             "CTest runs this test with LANGUAGE set to Arabic or Persian");
    // The start-up turns the whole program round, whether Qt's own catalogue
    // of the language, which would turn it too, is there or not.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    for (QTranslator* qt : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        if (!QFileInfo(qt->filePath()).fileName().startsWith(QLatin1String("qtbase_")))
            continue;
        QCoreApplication::removeTranslator(qt);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCoreApplication::installTranslator(qt);
    }

    // A window laid out from left to right, noted and gone before the
    // direction goes back, which would turn it round with the rest.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    {
        VuvaVedIzo1 window;
        leftToRight_ = see(window);
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(leftToRight_.places.size(), qsizetype(app::kDesignPlaces.size()));
}

void TestRightToLeft::init()
{
    window_ = std::make_unique<VuvaVedIzo1>();
    rightToLeft_ = see(*window_);
    QVERIFY(window_->isVisible());
    QVERIFY(window_->isRightToLeft());
}

void TestRightToLeft::cleanup()
{
    window_.reset();
}

void TestRightToLeft::onlyArabicAndPersianReadRightToLeft_data()
{
    QTest::addColumn<QString>("language");
    // Every catalogue built into the program.
    const QStringList catalogues = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("slantor_*.qm")});
    QVERIFY(catalogues.size() > 1);
    static const QRegularExpression name(QStringLiteral("^slantor_(.+)\\.qm$"));
    for (const QString& file : catalogues) {
        const QString language = name.match(file).captured(1);
        QTest::newRow(qPrintable(language)) << language;
    }
    QTest::newRow("English, the code's own") << QString();
}

void TestRightToLeft::onlyArabicAndPersianReadRightToLeft()
{
    QFETCH(QString, language);
    const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("fa");
    QCOMPARE(app::layoutDirectionOf(language), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestRightToLeft::controlsSitAtTheMirrorOfTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    for (const app::DesignPlace& design : app::kDesignPlaces) {
        const QString name = QString::fromLatin1(design.name.data(), qsizetype(design.name.size()));
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestRightToLeft::controlsSitAtTheMirrorOfTheirPlaces()
{
    QFETCH(QString, name);
    QVERIFY2(leftToRight_.places.contains(name) && rightToLeft_.places.contains(name), qPrintable(name));
    const Place ltr = leftToRight_.places.value(name);
    const Place rtl = rightToLeft_.places.value(name);

    // From left to right, the control sits at its design place, as in English.
    const app::DesignPlace& design =
        *std::find_if(app::kDesignPlaces.begin(), app::kDesignPlaces.end(),
                      [&name](const app::DesignPlace& place) { return QLatin1String(place.name) == name; });
    QCOMPARE(ltr.geometry, app::layoutRect(design.left, design.top, design.width, design.height));

    // From right to left, in the same parent, at the mirror image of that place across it.
    QCOMPARE(rtl.parent, ltr.parent);
    QCOMPARE(rtl.parentWidth, ltr.parentWidth);
    QCOMPARE(rtl.geometry, mirrored(ltr.geometry, ltr.parentWidth));
}

void TestRightToLeft::turningRoundWhileOpenMovesEveryControl()
{
    window_->setLayoutDirection(Qt::LeftToRight);
    const Seen turned = see(*window_);
    QCOMPARE(turned.places.size(), leftToRight_.places.size());
    for (auto it = turned.places.cbegin(); it != turned.places.cend(); ++it)
        QVERIFY2(it.value().geometry == leftToRight_.places.value(it.key()).geometry, qPrintable(it.key()));

    window_->setLayoutDirection(Qt::RightToLeft);
    const Seen back = see(*window_);
    for (auto it = back.places.cbegin(); it != back.places.cend(); ++it)
        QVERIFY2(it.value().geometry == rightToLeft_.places.value(it.key()).geometry, qPrintable(it.key()));
}

void TestRightToLeft::menusStartAtTheRight()
{
    QMenuBar* bar = window_->menuBar();
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    const QRect file = bar->actionGeometry(menus[0]);
    const QRect help = bar->actionGeometry(menus[1]);
    // File first, at the right end; Help to its left.
    QVERIFY2(file.right() > bar->width() - file.width(), "File at the right end of the menu bar");
    QVERIFY(help.right() < file.left());
}

void TestRightToLeft::pictureIsDrawnAsFromLeftToRight()
{
    // Physics, not text: plane 1, block 1 and its arrows stay on the left,
    // and every label stays where it was, pixel for pixel.
    for (std::size_t i = 0; i < rightToLeft_.pictures.size(); ++i) {
        QVERIFY(!leftToRight_.pictures[i].isNull());
        QCOMPARE(rightToLeft_.pictures[i], leftToRight_.pictures[i]);
    }
    // Block 2 heavier and plane 1 steeper changes the drawing: the comparison sees a change.
    QVERIFY(rightToLeft_.pictures[1] != rightToLeft_.pictures[0]);
}

void TestRightToLeft::slidersGrowToTheLeft_data()
{
    QTest::addColumn<QString>("name");
    for (const SliderRow& row : kSliders)
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

void TestRightToLeft::slidersGrowToTheLeft()
{
    QFETCH(QString, name);
    const auto* bar = control<QScrollBar>(*window_, qPrintable(name));
    QVERIFY(bar);
    const std::array<QRect, 3> ltr = leftToRight_.thumbs.value(name);
    const std::array<QRect, 3> rtl = rightToLeft_.thumbs.value(name);
    for (std::size_t i = 0; i < rtl.size(); ++i) {
        // At the minimum, halfway and at the maximum: the mirror image of the thumb from left to right.
        QVERIFY(!rtl[i].isEmpty());
        QCOMPARE(rtl[i], mirrored(ltr[i], bar->width()));
    }
    // The thumb goes to the left as the value grows, from the right end.
    QVERIFY(rtl[0].left() > rtl[1].left());
    QVERIFY(rtl[1].left() > rtl[2].left());
    QVERIFY(rtl[0].right() > bar->width() / 2);
}

void TestRightToLeft::keysAndEndArrowsMoveTheThumbTheirWay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key"); ///< 0 for a click on an end arrow
    QTest::addColumn<QStyle::SubControl>("arrow");
    QTest::addColumn<int>("to");

    const auto none = QStyle::SC_None;
    // clang-format off
    QTest::newRow("mass, Left raises by the small step") << "hscM1" << 5 << int(Qt::Key_Left) << none << 6;
    QTest::newRow("mass, Right lowers by the small step") << "hscM2" << 5 << int(Qt::Key_Right) << none << 4;
    QTest::newRow("angle, Left raises by the small step") << "hscAlpha" << 45 << int(Qt::Key_Left) << none << 46;
    QTest::newRow("angle, Right lowers by the small step") << "hscBeta" << 45 << int(Qt::Key_Right) << none << 44;
    QTest::newRow("mass, Page Down raises by the large step") << "hscM1" << 5 << int(Qt::Key_PageDown) << none << 7;
    QTest::newRow("angle, Page Up lowers by the large step") << "hscBeta" << 45 << int(Qt::Key_PageUp) << none << 40;
    QTest::newRow("mass at 10, Left stays at 10") << "hscM2" << 10 << int(Qt::Key_Left) << none << 10;
    QTest::newRow("angle at 0, Right stays at 0") << "hscAlpha" << 0 << int(Qt::Key_Right) << none << 0;
    QTest::newRow("mass, the arrow at the left end raises") << "hscM1" << 5 << 0 << QStyle::SC_ScrollBarAddLine << 6;
    QTest::newRow("angle, the arrow at the right end lowers") << "hscBeta" << 45 << 0 << QStyle::SC_ScrollBarSubLine << 44;
    // clang-format on
}

void TestRightToLeft::keysAndEndArrowsMoveTheThumbTheirWay()
{
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QStyle::SubControl, arrow);
    QFETCH(int, to);

    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* bar = control<QScrollBar>(*window_, qPrintable(name));
    QVERIFY(bar);
    bar->setValue(from);
    const QRect before = thumbOf(*bar);
    if (key != 0) {
        bar->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key(key));
    } else {
        const QRect end = sliderPart(*bar, arrow);
        // The arrow that raises the value lies at the left end, where the bar grows.
        QCOMPARE(end.center().x() < bar->width() / 2, arrow == QStyle::SC_ScrollBarAddLine);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, end.center());
    }
    QCOMPARE(bar->value(), to);
    // The thumb has not gone to the right as the value grew, nor to the left
    // as it fell: a step of one degree may move it by less than a pixel.
    const QRect after = thumbOf(*bar);
    if (to > from)
        QVERIFY(after.left() <= before.left());
    if (to < from)
        QVERIFY(after.left() >= before.left());
}

void TestRightToLeft::textsKeepToTheirSide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rightFromRightToLeft");
    QTest::addColumn<bool>("rightFromLeftToRight");

    // Texts begin at the right, where the lines begin; so does the unit's
    // symbol, a Latin one too, beside its box. Numbers keep to the right in
    // either direction, as their digits run.
    // clang-format off
    QTest::newRow("status line, a sentence") << "lblStatus" << true << false;
    QTest::newRow("acceleration unit, beside its box") << "Label5" << true << false;
    QTest::newRow("mass box of block 1") << "lblM1" << true << true;
    QTest::newRow("angle box of block 2") << "lblBeta" << true << true;
    QTest::newRow("normal force box of block 1") << "lblN1" << true << true;
    QTest::newRow("tension box of block 2") << "lblBlueT" << true << true;
    // clang-format on
}

void TestRightToLeft::textsKeepToTheirSide()
{
    QFETCH(QString, name);
    QFETCH(bool, rightFromRightToLeft);
    QFETCH(bool, rightFromLeftToRight);

    auto* label = control<QLabel>(*window_, qPrintable(name));
    QVERIFY(label);
    const Ink ink = inkOf(*label);
    QVERIFY2(!ink.isEmpty(), qPrintable(label->text()));
    QCOMPARE(ink.keepsRight(), rightFromRightToLeft);

    // The window turned round while it is open: the same text, the same language.
    window_->setLayoutDirection(Qt::LeftToRight);
    const Ink fromLeft = inkOf(*label);
    QVERIFY(!fromLeft.isEmpty());
    QCOMPARE(fromLeft.keepsRight(), rightFromLeftToRight);
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestRightToLeft)
#include "tst_rtl.moc"
