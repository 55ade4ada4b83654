// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The window in the user's language: run by CTest once for each catalogue,
// with LC_ALL and LANGUAGE set, and for locales that have none. The start-up's
// own installTranslations() picks the catalogue; every control must then show
// the catalogue's text (or a name, a unit symbol or a number), every text must
// fit its control as the style draws it, the access keys must stay unique, the
// Help and About boxes must keep their line breaks, and numbers must carry the
// locale's decimal separator.
//
// EXPECTED_CATALOGUE names the catalogue the run must find ("de", "pt_BR"),
// or is empty where English must stay.
#include "a11y/control_words.h"
#include "a11y/notices.h"
#include "app/main_window.h"
#include "app/program.h"
#include "scene/picture_box.h"
#include "sim/simulation.h"
#include "ui/info_commands.h"
#include "ui/publisher.h"
#include "qt_messages.h"
#include "window_probe.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace slantor::testing {

namespace {

using app::VuvaVedIzo1;

/// Texts that stay as they are in every language: the names of the masses,
/// angles and forces, the unit symbols and the scales' numbers.
const QStringList kNames{
    QStringLiteral("M1"), QStringLiteral("M2"),        QStringLiteral("\u03b1"), QStringLiteral("\u03b2"),
    QStringLiteral("Kg"), QStringLiteral("N1="),       QStringLiteral("N2="),    QStringLiteral("N"),
    QStringLiteral("T="), QStringLiteral("m/s\u00b2"), QStringLiteral("0"),      QStringLiteral("10"),
    QStringLiteral("90"),
};

/// A number as a value box shows it, in any locale: digits, a sign, a separator.
bool isNumber(const QString& text)
{
    // Digits of any script, and any minus sign and separator a locale writes.
    static const QRegularExpression number(QStringLiteral("^\\p{Cf}?[-\u2212]?\\d+([.,\u066b]\\d+)?$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return number.match(text).hasMatch();
}

/// One catalogue, as translators leave it in translations/: each English
/// source with its translations (one per context it stands in).
struct Catalogue {
    QMultiHash<QString, QString> translations;

    bool has(const QString& english) const { return translations.contains(english); }
};

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            // A text with plural forms holds them as child elements, read here as one.
            catalogue.translations.insert(source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return catalogue;
}

/// What a control shows, keyed by where it shows: captions, titles, menus,
/// the window title and the picture's tooltips.
using Shown = std::map<QString, QString>;

/// The tooltip the picture shows where the mouse rests on `label`, or an empty string.
QString tooltipOf(scene::PictureBox& picture, const scene::LabelElement& label)
{
    const QPoint position = picture.labelRect(label).center();
    QHelpEvent event(QEvent::ToolTip, position, picture.mapToGlobal(position));
    QApplication::sendEvent(&picture, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

Shown shownBy(VuvaVedIzo1& window)
{
    Shown shown;
    shown[QStringLiteral("window title")] = window.windowTitle();
    for (const QLabel* label : window.findChildren<QLabel*>())
        shown[label->objectName()] = label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            shown[button->objectName()] = button->text();
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        shown[frame->objectName()] = frame->title();
    for (const QAction* menu : window.menuBar()->actions()) {
        shown[menu->menu()->objectName()] = menu->text();
        for (const QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator())
                shown[item->objectName()] = item->text();
        }
    }
    auto* picture = control<scene::PictureBox>(window, "Picture1");
    for (const auto& element : window.scene().paintingOrder()) {
        if (const auto* const* label = std::get_if<const scene::LabelElement*>(&element)) {
            if (!(*label)->tooltip.empty())
                shown[QStringLiteral("tooltip of ") + QLatin1String((*label)->name)] = tooltipOf(*picture, **label);
        }
    }
    return shown;
}

/// What a screen reader hears from the window, keyed by where: the sliders'
/// value texts and units, value boxes' names, the picture's name and
/// description, and the notice after a slider has moved.
Shown heardFrom(VuvaVedIzo1& window)
{
    Shown heard;
    const auto text = [](QObject* object, QAccessible::Text which) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->text(which) : QString();
    };
    for (const char* name : {"hscM1", "hscBeta"}) {
        auto* slider = control<QScrollBar>(window, name);
        heard[QLatin1String(name) + QLatin1String(" value")] = text(slider, QAccessible::Value);
        heard[QLatin1String(name) + QLatin1String(" unit")] = text(slider, QAccessible::Description);
        heard[QLatin1String(name) + QLatin1String(" name")] = text(slider, QAccessible::Name);
    }
    for (const char* name : {"lblM1", "lblAlpha", "lblN1", "lblRedT", "lblAccel"})
        heard[QLatin1String(name)] = text(control<QLabel>(window, name), QAccessible::Name);
    auto* picture = control<scene::PictureBox>(window, "Picture1");
    heard[QStringLiteral("picture")] = text(picture, QAccessible::Name);
    heard[QStringLiteral("picture words")] = text(picture, QAccessible::Description);
    heard[QStringLiteral("picture value")] =
        QAccessible::queryAccessibleInterface(picture)->child(0)->text(QAccessible::Name);
    control<QScrollBar>(window, "hscM1")->setValue(8);
    const a11y::Notices* notices = a11y::Notices::in(control<QLabel>(window, "lblStatus"));
    heard[QStringLiteral("notice")] =
        notices && notices->latest() ? notices->latest()->text(QAccessible::Name) : QString();
    return heard;
}

/// Whether `text` fits its control as the control's style lays it out, in the
/// font the control resolves; `why` says what does not fit.
bool fits(const QWidget& widget, const QString& text, QString& why)
{
    const QFontMetrics metrics = widget.fontMetrics();
    QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    // A line of one height is as tall as its ink: the line spacing of the
    // Arabic, Devanagari and CJK fonts holds room above and below that no
    // glyph reaches, and that the control need not have.
    if (!text.contains(QLatin1Char('\n'))) {
        QString shown = text;
        shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        needed.setHeight(std::min(needed.height(), metrics.tightBoundingRect(shown).height()));
    }
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        room = label->contentsRect();
        // The indent keeps the text off the border on the side it is aligned to.
        if (label->indent() > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - label->indent());
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = text;
        room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        room.adjust(margin / 2, 0, -margin / 2, 0);
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        const QRect title =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The title starts a margin in from the frame's leading edge (the right
        // one, right to left): it must end as far from the other.
        const int margin = frame->isRightToLeft() ? frame->width() - 1 - title.right() : title.left();
        room = QRect(margin, title.top(), frame->width() - 2 * margin, title.height());
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return true;
    why = QStringLiteral("\"%1\" needs %2 x %3 pixels in %4, which has %5 x %6")
              .arg(text)
              .arg(needed.width())
              .arg(needed.height())
              .arg(widget.objectName())
              .arg(room.width())
              .arg(room.height());
    return false;
}

/// The access key of a caption ("&Start": S), upper case, or none.
QChar accessKey(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return {};
    return QChar(key[0].key()).toUpper();
}

} // namespace

/// True for a unit's symbol beside its box, as the code writes it ("Kg").
bool isUnitSymbol(const QString& text)
{
    return std::any_of(a11y::kUnits.begin(), a11y::kUnits.end(), [&](const a11y::UnitWords& unit) {
        return unit.unit != a11y::Unit::None && text == QString::fromUtf8(unit.symbol);
    });
}

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlShowsTheCataloguesText();
    void statusLineFollowsTheMotionInTheLanguage();
    void everyTextFitsItsControl();
    void accessKeysStayUnique();
    void helpKeepsItsLineBreak();
    void aboutKeepsItsEmptyLines();
    void numbersAreWrittenAsTheLocaleWritesThem();
    void screenReaderSpeaksTheLanguage();
    void cleanupTestCase();

private:
    /// What the window shows without any catalogue: today's English texts.
    Shown english();
    /// The catalogue's translation of `english`, or `english` where it has none.
    QString expected(const QString& english) const;
    /// Runs a Help item; `watcher` notes what its box showed.
    void runHelpItem(const char* item, ModalBoxWatcher& watcher);

    QString language_;
    Catalogue catalogue_;
    std::unique_ptr<VuvaVedIzo1> window_;
};

void TestLanguage::initTestCase()
{
    QtMessageLog::install();
    startUpLikeTheProgram();
    QVERIFY2(qEnvironmentVariableIsSet("EXPECTED_CATALOGUE"), "CTest sets EXPECTED_CATALOGUE for each run");
    language_ = qEnvironmentVariable("EXPECTED_CATALOGUE");
    QCOMPARE(app::installTranslations(*QCoreApplication::instance()), language_);
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
    if (language_.isEmpty()) {
        QVERIFY(translators.isEmpty());
        return;
    }
    // Slantor's catalogue, and Qt's own for the standard buttons where Qt has
    // one: Debian's has none for Indonesian, Vietnamese and Hindi, whose
    // buttons Slantor's catalogue names.
    const bool qtHasOne = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                        QStringLiteral("/qtbase_%1.qm").arg(language_));
    QCOMPARE(translators.size(), qtHasOne ? 2 : 1);
    catalogue_ = readCatalogue(QStringLiteral(SLANTOR_TRANSLATIONS_DIR "/slantor_%1.ts").arg(language_));
    QVERIFY2(!catalogue_.translations.isEmpty(), qPrintable(language_));
}

void TestLanguage::cleanupTestCase()
{
    // Every script is shaped: Qt warns where a font's OpenType tables cannot be used.
    for (const QString& message : std::as_const(QtMessageLog::messages()))
        QVERIFY2(!message.contains(QLatin1String("OpenType support missing")), qPrintable(message));
}

void TestLanguage::init()
{
    window_ = std::make_unique<VuvaVedIzo1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestLanguage::cleanup()
{
    window_.reset();
}

Shown TestLanguage::english()
{
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    VuvaVedIzo1 window;
    window.show();
    const Shown shown = shownBy(window);
    for (QTranslator* translator : translators)
        QCoreApplication::installTranslator(translator);
    return shown;
}

QString TestLanguage::expected(const QString& english) const
{
    const QList<QString> translations = catalogue_.translations.values(english);
    return translations.isEmpty() ? english : translations.first();
}

void TestLanguage::everyControlShowsTheCataloguesText()
{
    const Shown before = english();
    const Shown shown = shownBy(*window_);
    QCOMPARE(shown.size(), before.size());
    for (const auto& [where, text] : shown) {
        const QString& source = before.at(where);
        if (where == QLatin1String("window title")) {
            // The publisher's parts come from the build settings, untranslated.
            QCOMPARE(text,
                     expected(QStringLiteral("%1 - Slantor.  %2"))
                         .arg(QString::fromUtf8(ui::publisher::kSeriesTitle), QString::fromUtf8(ui::publisher::kName)));
            continue;
        }
        if (language_.isEmpty()) {
            QVERIFY2(text == source, qPrintable(where));
            continue;
        }
        if (catalogue_.has(source)) {
            QVERIFY2(catalogue_.translations.values(source).contains(text),
                     qPrintable(QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(where, text, source)));
            // Only the formulas of the tooltips and the units' symbols ("N",
            // "m/s²") may read the same in every language.
            const bool formula = where.startsWith(QLatin1String("tooltip of ")) && !source.contains(QLatin1Char(' '));
            if (!formula && !isUnitSymbol(source))
                QVERIFY2(text != source, qPrintable(QStringLiteral("%1 is still English: %2").arg(where, text)));
        } else {
            QVERIFY2(source.isEmpty() || kNames.contains(source) || isNumber(source),
                     qPrintable(QStringLiteral("%1 shows \"%2\", which no catalogue has").arg(where, source)));
            QCOMPARE(text, source);
        }
    }
}

void TestLanguage::statusLineFollowsTheMotionInTheLanguage()
{
    auto* status = control<QLabel>(*window_, "lblStatus");
    auto startUp = QString::fromUtf8(sim::kStartUpText);
    QCOMPARE(status->text(), expected(startUp));
    control<QScrollBar>(*window_, "hscM1")->setValue(8);
    control<QPushButton>(*window_, "cmdStart")->click();
    QCOMPARE(status->text(), expected(QString::fromUtf8(sim::kMovingText)));
    control<QPushButton>(*window_, "Reset")->click();
    QCOMPARE(status->text(), expected(QString::fromUtf8(sim::kReadyText)));
    if (!language_.isEmpty()) {
        for (const char* english : {sim::kStartUpText, sim::kMovingText, sim::kReadyText})
            QVERIFY2(catalogue_.has(QString::fromUtf8(english)), english);
    }
}

void TestLanguage::everyTextFitsItsControl()
{
    int checked = 0;
    QStringList misfits;
    // The moving text is the longest the status line shows in some languages.
    control<QPushButton>(*window_, "cmdStart")->click();
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            text = frame->title();
        // Names and numbers are the same in every language, as the design placed them.
        if (text.isEmpty() || kNames.contains(text) || isNumber(text))
            continue;
        ++checked;
        QString why;
        if (!fits(*widget, text, why))
            misfits << why;
    }
    // The status line's other two texts, in the same box.
    auto* status = control<QLabel>(*window_, "lblStatus");
    for (const char* english : {sim::kStartUpText, sim::kReadyText}) {
        QString why;
        if (!fits(*status, app::statusText(english), why))
            misfits << why;
    }
    QVERIFY(checked >= 12);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestLanguage::accessKeysStayUnique()
{
    // Alt with a key reaches a menu title, Start or Reset: no two may share one.
    QList<QChar> altKeys;
    QStringList captions;
    for (const QAction* menu : window_->menuBar()->actions())
        captions << menu->text();
    captions << control<QPushButton>(*window_, "cmdStart")->text() << control<QPushButton>(*window_, "Reset")->text();
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        QVERIFY2(!key.isNull(), qPrintable(caption));
        QVERIFY2(!altKeys.contains(key), qPrintable(QStringLiteral("%1 shares %2").arg(caption, key)));
        altKeys << key;
    }
    // Within an open menu a key alone chooses an item.
    for (const QAction* menu : window_->menuBar()->actions()) {
        QList<QChar> keys;
        for (const QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QChar key = accessKey(item->text());
            QVERIFY2(!key.isNull(), qPrintable(item->text()));
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1 shares %2").arg(item->text(), key)));
            keys << key;
        }
    }
    // A screen reader calls Start and Reset by their words alone, without the
    // key's mark or the bracketed key that some languages add ("开始(&S)").
    static const QRegularExpression bracketedKey(QStringLiteral("[(\uff08].[)\uff09]$"));
    for (const char* name : {"cmdStart", "Reset"}) {
        auto* button = control<QPushButton>(*window_, name);
        const QString spoken = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QVERIFY2(!spoken.isEmpty() && !spoken.contains(QLatin1Char('&')) && !spoken.contains(bracketedKey),
                 qPrintable(spoken));
        QVERIFY2(button->text().remove(QLatin1Char('&')).startsWith(spoken), qPrintable(spoken));
    }
    // And Start's key starts the motion, which unequal masses set going.
    control<QScrollBar>(*window_, "hscM1")->setValue(8);
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QKeySequence start = QKeySequence::mnemonic(control<QPushButton>(*window_, "cmdStart")->text());
    // As the keyboard of the language sends it: a Cyrillic key comes with its
    // Cyrillic text, which QTest::keyClick cannot make up from the key alone.
    const Qt::Key key = start[0].key();
    const QString text = QString(QChar(char16_t(key))).toLower();
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, text, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, text, Qt::AltModifier);
    QTRY_VERIFY(!control<QPushButton>(*window_, "cmdStart")->isEnabled());
}

void TestLanguage::screenReaderSpeaksTheLanguage()
{
    // The same window, heard first without the catalogues, then with them.
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>();
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    Shown english;
    {
        VuvaVedIzo1 window;
        window.show();
        english = heardFrom(window);
    }
    for (QTranslator* translator : translators)
        QCoreApplication::installTranslator(translator);
    const Shown heard = heardFrom(*window_);
    QCOMPARE(heard.size(), english.size());
    const QString separator = QLocale::system().decimalPoint();
    for (const auto& [where, words] : heard) {
        QVERIFY2(!words.isEmpty(), qPrintable(where));
        if (language_.isEmpty()) {
            QCOMPARE(words, english.at(where));
            continue;
        }
        // Names alone (M1) and numbers read the same: everything else changes.
        QVERIFY2(words != english.at(where), qPrintable(QStringLiteral("%1 is still English: %2").arg(where, words)));
    }
    if (language_.isEmpty())
        return;
    // The names come from the catalogue, the numbers carry the locale's separator.
    QVERIFY2(heard.at(QStringLiteral("lblRedT")).startsWith(expected(QStringLiteral("Tension on M1"))),
             qPrintable(heard.at(QStringLiteral("lblRedT"))));
    QVERIFY2(heard.at(QStringLiteral("hscM1 name")) == expected(QStringLiteral("Mass M1")),
             qPrintable(heard.at(QStringLiteral("hscM1 name"))));
    QVERIFY2(heard.at(QStringLiteral("picture")) ==
                 expected(QStringLiteral("Picture of the two blocks and their forces")),
             qPrintable(heard.at(QStringLiteral("picture"))));
    for (const char* where : {"lblN1", "lblRedT", "picture words", "picture value", "notice"}) {
        const QString& words = heard.at(QLatin1String(where));
        // \d: a digit of any script, such as the Arabic-Indic digits of ar_EG.
        const QRegularExpression number(QStringLiteral("\\d") + QRegularExpression::escape(separator) +
                                            QStringLiteral("\\d"),
                                        QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(words.contains(number), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), words)));
    }
    // No English unit, force or motion word is left in what is heard. Dutch,
    // Indonesian and Turkish say "kilogram" too, and Polish "kilogramów":
    // words are bounded as Unicode bounds them.
    static const QRegularExpression englishWord(
        QStringLiteral("\\b(kilograms|degrees?|metres?|squared|weight|normal force|along-plane|tension on|"
                       "at rest|slides|from the vertical|arrow|hidden|shown|plane)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [where, words] : heard)
        QVERIFY2(!englishWord.match(words).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(where, words)));
}

void TestLanguage::runHelpItem(const char* item, ModalBoxWatcher& watcher)
{
    QAction* action = window_->findChild<QAction*>(QLatin1String(item));
    QVERIFY2(action, item);
    action->trigger();
    QVERIFY2(watcher.waitUntilClosed(), "no message box opened and closed");
}

void TestLanguage::helpKeepsItsLineBreak()
{
    ModalBoxWatcher watcher;
    runHelpItem("Content", watcher);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watcher.caption, expected(QStringLiteral("Slantor - Help")));
    QCOMPARE(watcher.text.count(QLatin1Char('\n')), 1);
    QVERIFY(!watcher.text.startsWith(QLatin1Char('\n')));
    QVERIFY(!watcher.text.endsWith(QLatin1Char('\n')));
    // Its one button in the language, from Qt's catalogue or, where Qt has
    // none, from Slantor's.
    QCOMPARE(watcher.buttonTexts, QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
    if (!language_.isEmpty()) {
        QCOMPARE(watcher.buttonTexts.first(), expected(QStringLiteral("OK")));
        QVERIFY(watcher.caption != QLatin1String("Slantor - Help"));
        QVERIFY(!watcher.text.contains(QLatin1String("Just follow the instructions")));
    }
}

void TestLanguage::aboutKeepsItsEmptyLines()
{
    ModalBoxWatcher watcher;
    runHelpItem("About", watcher);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watcher.caption, expected(QStringLiteral("Slantor - About")));
    const QStringList lines = watcher.text.split(QLatin1Char('\n'));
    // Credit, notice, donation, empty, four address lines, empty, the e-mail line.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.count(QString()), 2);
    QVERIFY(lines.at(3).isEmpty() && lines.at(8).isEmpty());
    QCOMPARE(lines.at(0), QString::fromUtf8(ui::publisher::kCredit));
    QCOMPARE(lines.at(4), QString::fromUtf8(ui::publisher::kAddressName));
    QVERIFY(lines.at(9).endsWith(QString::fromUtf8(ui::publisher::kEmail)));
    if (!language_.isEmpty()) {
        QVERIFY(!lines.at(2).contains(QLatin1String("donation")));
        QVERIFY(!lines.at(9).startsWith(QLatin1String("Any comments")));
    }
}

void TestLanguage::numbersAreWrittenAsTheLocaleWritesThem()
{
    // Each run's locale is its language's: Arabic-Indic digits in Egypt,
    // Persian digits in Iran, a decimal comma in most of Europe.
    if (!language_.isEmpty())
        QCOMPARE(QLocale::system().language(), QLocale(language_).language());
    QCOMPARE(control<QLabel>(*window_, "lblN1")->text(), shownNumber("34.68"));
    QCOMPARE(QString::fromStdString(window_->scene().findLabel("lblW1")->caption), shownNumber("49.05"));
    control<QScrollBar>(*window_, "hscM1")->setValue(10);
    control<QPushButton>(*window_, "cmdStart")->click();
    QCOMPARE(control<QLabel>(*window_, "lblAccel")->text(), shownNumber("-2.31"));
    QCOMPARE(control<QLabel>(*window_, "lblM1")->text(), shownNumber("10"));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestLanguage)
#include "tst_language.moc"
