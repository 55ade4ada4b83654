// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// What a test asks of Qt through its environment reaches the program under
// Wine. Wine hands a Windows program none of the QT_* variables of the Linux
// environment; scripts/wine-run.sh passes them on. Were one lost, the window
// tests would run under another platform or at pixel ratio 1 and still pass,
// so this test compares what Qt uses with what CTest asked for, which comes
// in variables that Wine does pass on (SLANTOR_EXPECTED_*).
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

class TestEnvironment : public QObject {
    Q_OBJECT

private slots:
    void platformAndRatioAreTheOnesAskedFor();
    void offscreenFindsTheFontsOfTheLayout();
};

void TestEnvironment::platformAndRatioAreTheOnesAskedFor()
{
    QVERIFY2(qEnvironmentVariableIsSet("SLANTOR_EXPECTED_PLATFORM"), "CTest sets SLANTOR_EXPECTED_PLATFORM");
    QVERIFY2(qEnvironmentVariableIsSet("SLANTOR_EXPECTED_RATIO"), "CTest sets SLANTOR_EXPECTED_RATIO");
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("SLANTOR_EXPECTED_PLATFORM"));

    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), qEnvironmentVariable("SLANTOR_EXPECTED_RATIO").toDouble());
}

void TestEnvironment::offscreenFindsTheFontsOfTheLayout()
{
    // The offscreen platform on Windows reads fonts from QT_QPA_FONTDIR alone;
    // without them the window tests that need Liberation Sans skip.
    const QStringList families = QFontDatabase::families();
    QVERIFY2(families.contains(QStringLiteral("Liberation Sans")), qPrintable(families.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestEnvironment)
#include "tst_environment.moc"
