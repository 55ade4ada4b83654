// No text of the window is drawn as an empty box: run by CTest once for each
// language with a catalogue, with LANGUAGE and LC_ALL set, as the program
// starts in it. Every text the window shows (captions, frames, buttons, the
// status line's three texts, the picture's captions and the title), its menus,
// the Help and About boxes with their buttons, and the picture's tooltips is
// laid out as Qt draws it, in the font of the control that shows it, with Qt's
// font fallback: every glyph drawn must be a real one, not glyph 0, which is
// the empty box (.notdef) of the font drawing it. Each surface is painted as
// well, and Qt must not warn that a font lacks the OpenType tables of a script
// it shapes (Arabic and Devanagari need them to join and reorder letters).
//
// CTest skips the run, naming the package, where the font that its language
// needs beside Liberation Sans is not installed (translations/languages.txt
// names it; scripts/setup.sh test installs it, as the Debian package
// recommends it). Any text still drawn with empty boxes is a failure that
// names the characters and that package.
#include "app/main_window.h"
#include "app/program.h"
#include "app/widget_controls.h"
#include "scene/fonts.h"
#include "scene/picture_box.h"
#include "sim/simulation.h"
#include "ui/info_commands.h"
#include "qt_messages.h"
#include "window_probe.h"

#include <QGlyphRun>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QToolTip>

#include <cstdio>
#include <memory>
#include <variant>

namespace slantor::testing {

namespace {

/// One text as a control draws it.
struct DrawnText {
    QString where;
    QString text;
    QFont font;
};

/// `caption` as drawn, without its access key's mark: "&Start" shows "Start",
/// "&&" one ampersand.
QString withoutMnemonic(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

/// The glyph runs of one line of text as QPainter draws it in `font`, with the
/// fonts Qt falls back on for the characters `font` lacks.
QList<QGlyphRun> glyphRunsOf(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// Whether `font` is a font file's. Where no font has a script, Qt draws it
/// with its box engine, which has no tables and no family name.
bool isFontFile(const QRawFont& font)
{
    return font.isValid() && !font.fontTable("cmap").isEmpty();
}

/// Whether any glyph of `line` in `font` is glyph 0, the empty box, or is
/// drawn by no font at all (Qt's box engine, where no font has the script).
bool drawsAnEmptyBox(const QString& line, const QFont& font)
{
    for (const QGlyphRun& run : glyphRunsOf(line, font)) {
        if (!isFontFile(run.rawFont()) || run.glyphIndexes().contains(0u))
            return true;
    }
    return false;
}

/// Why `drawn` shows empty boxes: each character drawn as one on its own, with
/// its code point, and the package of the font that the run's language needs
/// beside Liberation Sans (translations/languages.txt names it, and CTest
/// passes it on as LANGUAGE_FONT_PACKAGE), or "" when every glyph is a real one.
QString emptyBoxesIn(const DrawnText& drawn)
{
    QStringList boxes;
    bool any = false;
    for (const QString& line : drawn.text.split(u'\n')) {
        if (!drawsAnEmptyBox(line, drawn.font))
            continue;
        any = true;
        QSet<char32_t> named;
        for (const char32_t ucs4 : line.toUcs4()) {
            const QString character = QString::fromUcs4(&ucs4, 1);
            if (named.contains(ucs4) || !drawsAnEmptyBox(character, drawn.font))
                continue;
            named.insert(ucs4);
            boxes << QStringLiteral("%1 (U+%2)").arg(character).arg(uint(ucs4), 4, 16, QLatin1Char('0'));
        }
    }
    if (!any)
        return {};
    // Shaped together, letters can need a glyph that none of them needs alone.
    if (boxes.isEmpty())
        boxes << QStringLiteral("a glyph that the letters need together");
    QString package = qEnvironmentVariable("LANGUAGE_FONT_PACKAGE");
    if (package.isEmpty())
        package = QStringLiteral("a font that covers them");
    return QStringLiteral("%1 draws \"%2\" in %3 with empty boxes for %4; no font installed has them: %5 "
                          "(scripts/setup.sh test installs them)")
        .arg(drawn.where, drawn.text, drawn.font.families().join(QLatin1Char('/')), boxes.join(QStringLiteral(", ")),
             package);
}

/// The families that draw `drawn`, as Qt's fallback chose them.
QStringList familiesDrawing(const DrawnText& drawn)
{
    QStringList families;
    for (const QString& line : drawn.text.split(u'\n')) {
        for (const QGlyphRun& run : glyphRunsOf(line, drawn.font)) {
            const QString family =
                isFontFile(run.rawFont()) ? run.rawFont().familyName() : QStringLiteral("(no font: empty boxes)");
            if (!families.contains(family))
                families << family;
        }
    }
    return families;
}

/// The tooltip widget Qt shows, or nullptr while none shows.
QWidget* shownTooltip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasNoEmptyBox();
    void menusHaveNoEmptyBox();
    void helpAndAboutHaveNoEmptyBox();
    void tooltipsHaveNoEmptyBox();
    void everyScriptIsShapedWithItsTables();
    void cleanupTestCase();

private:
    /// Fails with every text of `drawn` that shows an empty box; notes which
    /// families drew the texts.
    void checkGlyphs(const QList<DrawnText>& drawn);

    std::unique_ptr<app::VuvaVedIzo1> window_;
    QStringList families_;
};

void TestGlyphs::initTestCase()
{
    QtMessageLog::install();
    startUpLikeTheProgram();
    // The language the run is for, which the start-up must find a catalogue of.
    const QString language = qEnvironmentVariable("LANGUAGE");
    QVERIFY2(!language.isEmpty(), "CTest sets LANGUAGE for each run");
    QCOMPARE(app::installTranslations(*QCoreApplication::instance()), language);
    window_ = std::make_unique<app::VuvaVedIzo1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestGlyphs::checkGlyphs(const QList<DrawnText>& drawn)
{
    QStringList failures;
    for (const DrawnText& text : drawn) {
        if (const QString boxes = emptyBoxesIn(text); !boxes.isEmpty())
            failures << boxes;
        for (const QString& family : familiesDrawing(text)) {
            if (!families_.contains(family))
                families_ << family;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestGlyphs::windowHasNoEmptyBox()
{
    QList<DrawnText> drawn;
    // Where the desktop draws the title, it draws it in the font the
    // application gives Qt's own windows.
    drawn.append({QStringLiteral("window title"), window_->windowTitle(), QApplication::font()});
    for (const QLabel* label : window_->findChildren<QLabel*>())
        drawn.append({label->objectName(), label->text(), label->font()});
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        drawn.append({button->objectName(), withoutMnemonic(button->text()), button->font()});
    for (const QGroupBox* frame : window_->findChildren<QGroupBox*>())
        drawn.append({frame->objectName(), frame->title(), frame->font()});
    // The status line's texts before a run, during it and after Reset.
    const QFont statusFont = control<QLabel>(*window_, "lblStatus")->font();
    for (const char* english : {sim::kStartUpText, sim::kMovingText, sim::kReadyText})
        drawn.append({QStringLiteral("lblStatus"), app::statusText(english), statusFont});
    // The picture's captions, in the fonts it paints them in.
    for (const auto& element : window_->scene().paintingOrder()) {
        if (const auto* const* label = std::get_if<const scene::LabelElement*>(&element)) {
            const QFont font =
                (*label)->font == scene::LabelFont::SymbolBold ? scene::symbolFont() : scene::defaultFont();
            drawn.append({QLatin1String((*label)->name), QString::fromStdString((*label)->caption), font});
        }
    }
    QVERIFY(drawn.size() > 30);
    // Painted as the screen shows it, so that Qt shapes every text it draws.
    rendered(*window_);
    checkGlyphs(drawn);
}

void TestGlyphs::menusHaveNoEmptyBox()
{
    QList<DrawnText> drawn;
    QMenuBar* bar = window_->menuBar();
    for (QAction* title : bar->actions()) {
        drawn.append({title->menu()->objectName(), withoutMnemonic(title->text()), bar->font()});
        QMenu* menu = title->menu();
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator())
                drawn.append({item->objectName(), withoutMnemonic(item->text()), menu->font()});
        }
        // Opened and painted as a user opens it.
        menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        rendered(*menu);
        menu->hide();
    }
    QVERIFY(drawn.size() >= 5);
    checkGlyphs(drawn);
}

void TestGlyphs::helpAndAboutHaveNoEmptyBox()
{
    QList<DrawnText> drawn;
    for (const char* item : {"Content", "About"}) {
        QAction* action = window_->findChild<QAction*>(QLatin1String(item));
        QVERIFY2(action, item);
        action->trigger();
        QMessageBox* box = ui::openInformationBox(window_.get());
        QVERIFY2(box, item);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        drawn.append({QLatin1String(item) + QStringLiteral(" box's title"), box->windowTitle(), QApplication::font()});
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                drawn.append({QLatin1String(item) + QStringLiteral(" box's text"), label->text(), label->font()});
        }
        for (const QAbstractButton* button : box->buttons())
            drawn.append({QLatin1String(item) + QStringLiteral(" box's button"), withoutMnemonic(button->text()),
                          button->font()});
        rendered(*box);
        box->close();
        QTRY_VERIFY(ui::openInformationBox(window_.get()) == nullptr);
    }
    checkGlyphs(drawn);
}

void TestGlyphs::tooltipsHaveNoEmptyBox()
{
    QList<DrawnText> drawn;
    auto* picture = control<scene::PictureBox>(*window_, "Picture1");
    for (const auto& element : window_->scene().paintingOrder()) {
        const auto* const* label = std::get_if<const scene::LabelElement*>(&element);
        if (label == nullptr || (*label)->tooltip.empty())
            continue;
        const QPoint position = picture->labelRect(**label).center();
        QHelpEvent event(QEvent::ToolTip, position, picture->mapToGlobal(position));
        QApplication::sendEvent(picture, &event);
        QWidget* tooltip = shownTooltip();
        QVERIFY2(tooltip, (*label)->name.data());
        drawn.append(
            {QStringLiteral("tooltip of ") + QLatin1String((*label)->name), QToolTip::text(), tooltip->font()});
        rendered(*tooltip);
        QToolTip::hideText();
    }
    QVERIFY(drawn.size() >= 8);
    checkGlyphs(drawn);
}

void TestGlyphs::everyScriptIsShapedWithItsTables()
{
    // Qt warns when it shapes a script in a font without that script's
    // OpenType tables: its letters then neither join nor reorder.
    QStringList warnings;
    for (const QString& message : QtMessageLog::messages()) {
        if (message.contains(QLatin1String("OpenType support missing")))
            warnings << message;
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestGlyphs::cleanupTestCase()
{
    window_.reset();
    std::printf("drawn in: %s\n", qPrintable(families_.join(QStringLiteral(", "))));
    std::fflush(stdout);
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestGlyphs)
#include "tst_glyphs.moc"
