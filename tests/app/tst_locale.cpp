// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Numbers in the user's locale: run by CTest in locales that write numbers
// their own way (EXPECTED_LOCALE names the one of the run): a decimal comma in
// Italian, Arabic-Indic digits and separator in Egyptian Arabic, Persian digits
// in Iran, a minus sign of its own in Swedish. Every box of the window and of
// the drawing area shows its number as QLocale writes it, whole numbers and the
// sliders' scales included, and never mixes Western digits into another set.
#include "app/main_window.h"
#include "scene/scene_model.h"
#include "window_probe.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace slantor::testing {

using app::VuvaVedIzo1;

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesWriteNumbersAsTheLocaleDoes();
};

void TestLocale::initTestCase()
{
    startUpLikeTheProgram();
    // CTest runs this with LC_ALL set to the locale it names; in any other,
    // such as C, every comparison below would hold for "." alone.
    const QString expected = qEnvironmentVariable("EXPECTED_LOCALE");
    QVERIFY2(!expected.isEmpty(), "EXPECTED_LOCALE is not set");
    QCOMPARE(QLocale::system().name(), expected);
}

void TestLocale::boxesWriteNumbersAsTheLocaleDoes()
{
    VuvaVedIzo1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto caption = [&window](const char* name) { return control<QLabel>(window, name)->text(); };
    auto pictureBox = [&window](const char* name) {
        return QString::fromStdString(window.scene().findLabel(name)->caption);
    };

    QCOMPARE(caption("lblN1"), shownNumber("34.68"));
    QCOMPARE(caption("lblRedT"), shownNumber("34.68"));
    QCOMPARE(pictureBox("lblW1"), shownNumber("49.05"));
    QCOMPARE(pictureBox("lblF2"), shownNumber("34.68"));
    QCOMPARE(caption("lblM1"), shownNumber("5"));
    QCOMPARE(caption("lblAlpha"), shownNumber("45"));
    // The sliders' scales: from 0 to 10 kilograms, from 0 to 90 degrees.
    QCOMPARE(caption("Label37"), shownNumber("0"));
    QCOMPARE(caption("Label42"), shownNumber("10"));
    QCOMPARE(caption("Label44"), shownNumber("90"));

    // Block 1 heavier: a negative acceleration keeps the locale's minus sign.
    control<QScrollBar>(window, "hscM1")->setValue(10);
    control<QPushButton>(window, "cmdStart")->click();
    QCOMPARE(caption("lblAccel"), shownNumber("-2.31"));
    QCOMPARE(caption("lblN1"), shownNumber("69.37"));

    // No box mixes the locale's digits with Western ones.
    const QString zero = QLocale::system().zeroDigit();
    if (zero != QLatin1String("0")) {
        static const QRegularExpression western(QStringLiteral("[0-9]"));
        for (const QLabel* label : window.findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(western) ||
                         label->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                     qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
    }
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestLocale)
#include "tst_locale.moc"
