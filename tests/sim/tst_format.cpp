// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// How numbers reach the user and the arrows: the two-decimal format of every
// force, tension and acceleration, whole numbers for the sliders' boxes, the
// rounding of coordinates to the whole drawing units an arrow takes, and the
// reading of the UTF-8 characters a locale writes numbers in.
#include "sim/number_format.h"
#include "sim/physics.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace slantor::testing {

using sim::NumberFormat;

class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void fixed2_data();
    void fixed2();
    void localeDigits_data();
    void localeDigits();
    void whole_data();
    void whole();
    void shownNumberTellsWhatTheWordsNeed_data();
    void shownNumberTellsWhatTheWordsNeed();
    void toInt16_data();
    void toInt16();
    void readCodePoint_data();
    void readCodePoint();
};

void TestFormat::fixed2_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("weight of 5 kg") << "." << 49.05 << "49.05";
    QTest::newRow("one decimal gets a trailing zero") << "." << 98.1 << "98.10";
    QTest::newRow("below one keeps a leading zero") << "." << 0.5 << "0.50";
    QTest::newRow("zero") << "." << 0.0 << "0.00";
    QTest::newRow("single-precision 60 degrees rounds down, not up") << "." << 4.9049998 << "4.90";
    QTest::newRow("rounds up at the third decimal") << "." << 34.6836 << "34.68";
    // The stored binary value decides, as printf rounds it: 2.675 is stored
    // just below the half, and an exact half goes to the even hundredth.
    QTest::newRow("stored just below the half rounds down") << "." << 2.675 << "2.67";
    QTest::newRow("exact half rounds down to even") << "." << 0.125 << "0.12";
    QTest::newRow("exact half rounds up to even") << "." << 0.375 << "0.38";
    QTest::newRow("negative acceleration") << "." << -2.3077 << "-2.31";
    QTest::newRow("negative zero") << "." << -0.0 << "0.00";
    QTest::newRow("tiny negative force at 90 degrees") << "." << -2.1e-6 << "0.00";
    QTest::newRow("negative just short of a hundredth") << "." << -0.0049 << "0.00";
    QTest::newRow("tiny positive force") << "." << 2.1e-6 << "0.00";
    QTest::newRow("thousands are not grouped") << "." << 1234.5 << "1234.50";
    QTest::newRow("comma separator") << "," << 49.05 << "49,05";
    QTest::newRow("comma separator, negative") << "," << -2.3077 << "-2,31";
    QTest::newRow("comma separator, rounds to zero") << "," << -0.001 << "0,00";
    QTest::newRow("comma separator, no grouping") << "," << 1234.5 << "1234,50";
    QTest::newRow("separator of more than one byte") << "\u066b" << 17.34 << "17\u066b34";
}

void TestFormat::localeDigits_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("minus");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("wholeValue");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("whole");

    // As Qt's locales write them: ar_EG, fa_IR, sv_SE and en_US.
    const QString arabicMinus = QStringLiteral("\u061c-");
    QTest::newRow("Arabic-Indic digits and separator")
        << "\u066b"
        << "\u0660" << arabicMinus << 34.6836 << 90 << "\u0663\u0664\u066b\u0666\u0668"
        << "\u0669\u0660";
    QTest::newRow("Arabic, negative") << "\u066b"
                                      << "\u0660" << arabicMinus << -2.3077 << 0
                                      << arabicMinus + "\u0662\u066b\u0663\u0661"
                                      << "\u0660";
    QTest::newRow("Arabic, rounds to zero: no sign")
        << "\u066b"
        << "\u0660" << arabicMinus << -0.001 << 5 << "\u0660\u066b\u0660\u0660"
        << "\u0665";
    QTest::newRow("Persian digits") << "\u066b"
                                    << "\u06f0" << arabicMinus << 17.5 << 10 << "\u06f1\u06f7\u066b\u06f5\u06f0"
                                    << "\u06f1\u06f0";
    QTest::newRow("a minus sign of its own") << ","
                                             << "0"
                                             << "\u2212" << -2.3077 << 45 << "\u22122,31"
                                             << "45";
    QTest::newRow("Western digits") << "."
                                    << "0"
                                    << "-" << 49.05 << 7 << "49.05"
                                    << "7";
}

// Guards the locale's own writing: its digits in place of every Western one,
// its separator and its minus sign, never a mix such as "34\u066b68".
void TestFormat::localeDigits()
{
    QFETCH(QString, separator);
    QFETCH(QString, zero);
    QFETCH(QString, minus);
    QFETCH(double, value);
    QFETCH(int, wholeValue);
    QFETCH(QString, fixed);
    QFETCH(QString, whole);

    const NumberFormat format(separator.toStdString(), zero.toStdString(), minus.toStdString());
    QCOMPARE(QString::fromStdString(format.fixed2(value).text), fixed);
    QCOMPARE(QString::fromStdString(format.whole(wholeValue).text), whole);
}

// Guards the "#0.00" format: two decimals rounded from the stored value, a
// leading zero, no grouping, the locale's separator and never "-0.00".
void TestFormat::fixed2()
{
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const NumberFormat format(separator.toStdString());
    QCOMPARE(QString::fromStdString(format.fixed2(value).text), expected);
}

void TestFormat::whole_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no mass") << 0 << "0";
    QTest::newRow("start-up mass") << 5 << "5";
    QTest::newRow("heaviest mass, two digits") << 10 << "10";
    QTest::newRow("horizontal plane") << 90 << "90";
}

// Guards the slider boxes: plain decimal text, no sign, padding or decimals,
// whatever the decimal separator.
void TestFormat::whole()
{
    QFETCH(int, value);
    QFETCH(QString, expected);

    QCOMPARE(QString::fromStdString(NumberFormat(",").whole(value).text), expected);
}

void TestFormat::shownNumberTellsWhatTheWordsNeed_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("minus");
    /// A number with two decimals, or else a whole one, as the forces and
    /// the sliders' boxes show them.
    QTest::addColumn<bool>("twoDecimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<bool>("showsZero");
    QTest::addColumn<QString>("withoutSign");

    const QString arabicMinus = QStringLiteral("\u061c-");
    QTest::newRow("a force") << "."
                             << "0"
                             << "-" << true << 34.6836 << 34 << true << false << "34.68";
    QTest::newRow("one newton with decimals") << "."
                                              << "0"
                                              << "-" << true << 1.0 << 1 << true << false << "1.00";
    QTest::newRow("a hundredth is no zero") << ","
                                            << "0"
                                            << "-" << true << 0.01 << 0 << true << false << "0,01";
    QTest::newRow("a negative acceleration: the size is the whole part")
        << "."
        << "0"
        << "-" << true << -2.3077 << 2 << true << false << "2.31";
    QTest::newRow("negative below one") << ","
                                        << "0"
                                        << "-" << true << -0.5 << 0 << true << false << "0,50";
    QTest::newRow("rounds to zero without a sign") << "."
                                                   << "0"
                                                   << "-" << true << -0.001 << 0 << true << true << "0.00";
    QTest::newRow("Arabic, negative: the sign of two characters goes whole")
        << "\u066b"
        << "\u0660" << arabicMinus << true << -2.3077 << 2 << true << false << "\u0662\u066b\u0663\u0661";
    QTest::newRow("Arabic decimals that show one")
        << "\u066b"
        << "\u0660" << arabicMinus << true << 1.0 << 1 << true << false << "\u0661\u066b\u0660\u0660";
    QTest::newRow("a mass") << "."
                            << "0"
                            << "-" << false << 5.0 << 5 << false << false << "5";
    QTest::newRow("no mass") << "."
                             << "0"
                             << "-" << false << 0.0 << 0 << false << true << "0";
    QTest::newRow("ten in Arabic-Indic digits")
        << "\u066b"
        << "\u0660" << arabicMinus << false << 10.0 << 10 << false << false << "\u0661\u0660";
    QTest::newRow("ninety in Persian digits")
        << "\u066b"
        << "\u06f0" << arabicMinus << false << 90.0 << 90 << false << false << "\u06f9\u06f0";
    QTest::newRow("a whole number with a sign")
        << "\u066b"
        << "\u0660" << arabicMinus << false << -1.0 << 1 << false << false << "\u0661";
}

// Guards what the words read of a number instead of reading its text back:
// its whole part in any digits, whether it shows decimals, where its sign
// ends and whether it shows as zero.
void TestFormat::shownNumberTellsWhatTheWordsNeed()
{
    QFETCH(QString, separator);
    QFETCH(QString, zero);
    QFETCH(QString, minus);
    QFETCH(bool, twoDecimals);
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(bool, decimals);
    QFETCH(bool, showsZero);
    QFETCH(QString, withoutSign);

    const NumberFormat format(separator.toStdString(), zero.toStdString(), minus.toStdString());
    const sim::ShownNumber shown = twoDecimals ? format.fixed2(value) : format.whole(int(value));
    QCOMPARE(shown.whole, whole);
    QCOMPARE(shown.decimals, decimals);
    QCOMPARE(shown.zero, showsZero);
    const bool signed_ = value < 0 && !showsZero;
    QCOMPARE(shown.signLength, signed_ ? minus.toStdString().size() : std::size_t{0});
    QCOMPARE(QString::fromStdString(shown.text), (signed_ ? minus : QString()) + withoutSign);
    const sim::ShownNumber size = shown.withoutSign();
    QCOMPARE(QString::fromStdString(size.text), withoutSign);
    QCOMPARE(size.signLength, std::size_t{0});
    QCOMPARE(size.whole, whole);
    QCOMPARE(size.decimals, decimals);
}

void TestFormat::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("below a half rounds down") << 100.49 << 100;
    QTest::newRow("above a half rounds up") << 100.77 << 101;
    QTest::newRow("half to the even neighbour below") << 122.5 << 122;
    QTest::newRow("half to the even neighbour above") << 123.5 << 124;
    QTest::newRow("negative half to zero") << -0.5 << 0;
    QTest::newRow("negative half to the even neighbour") << -1.5 << -2;
    QTest::newRow("negative, not a half") << -2.6 << -3;
    QTest::newRow("largest 16-bit value") << 32767.0 << 32767;
    QTest::newRow("smallest 16-bit value") << -32768.0 << -32768;
    QTest::newRow("above the range clamps") << 40000.0 << 32767;
    QTest::newRow("below the range clamps") << -40000.0 << -32768;
    QTest::newRow("positive infinity clamps") << inf << 32767;
    QTest::newRow("negative infinity clamps") << -inf << -32768;
    QTest::newRow("not a number gives zero") << std::numeric_limits<double>::quiet_NaN() << 0;
}

// Guards the conversion of a coordinate to the whole drawing units an arrow
// takes: nearest, halves to even, always defined.
void TestFormat::toInt16()
{
    QFETCH(double, value);
    QFETCH(int, expected);

    QCOMPARE(int{sim::toInt16(value)}, expected);
}

void TestFormat::readCodePoint_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected"); ///< -1: no character
    QTest::addColumn<int>("after");

    QTest::newRow("ASCII digit") << QByteArray("45") << 1 << int('5') << 2;
    QTest::newRow("two bytes: Arabic-Indic zero") << QByteArray("\xd9\xa0") << 0 << 0x0660 << 2;
    QTest::newRow("three bytes after a digit: Devanagari three") << QByteArray("1\xe0\xa5\xa9") << 1 << 0x0969 << 4;
    QTest::newRow("four bytes: mathematical bold zero") << QByteArray("\xf0\x9d\x9f\x8e") << 0 << 0x1D7CE << 4;
    QTest::newRow("at the end") << QByteArray("7") << 1 << -1 << 1;
    QTest::newRow("stray continuation byte") << QByteArray("\xa0") << 0 << -1 << 0;
    QTest::newRow("cut short at the end") << QByteArray("3\xd9") << 1 << -1 << 1;
    QTest::newRow("continuation replaced by an ASCII nine") << QByteArray("\xe0\xa5\x39") << 0 << -1 << 0;
    QTest::newRow("no UTF-8 lead byte") << QByteArray("\xff") << 0 << -1 << 0;
}

// Guards the one UTF-8 reader that the locale's zero digit and the numbers
// read back for their plural both go through: a character never runs past
// the text's end, and `at` only moves over a whole one.
void TestFormat::readCodePoint()
{
    QFETCH(QByteArray, text);
    QFETCH(int, from);
    QFETCH(int, expected);
    QFETCH(int, after);

    std::size_t at = std::size_t(from);
    const std::optional<char32_t> point = sim::readCodePoint(std::string_view(text.constData(), text.size()), at);
    QCOMPARE(point ? int(*point) : -1, expected);
    QCOMPARE(int(at), after);
}

} // namespace slantor::testing

QTEST_APPLESS_MAIN(slantor::testing::TestFormat)
#include "tst_format.moc"
