// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The plural forms of the languages that have more or fewer than English's
// two, as the built catalogues pick them: for each count, the form the
// language's grammar takes must be the one the translator wrote in that place.
// Russian and Ukrainian take the singular after 1, 21, 101, the "few" form
// after 2-4, 22, and the "many" form otherwise; Polish the singular only for
// 1; Arabic has six forms; Chinese, Japanese and Korean one.
#include "ts_entries.h"

#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <array>

namespace slantor::testing {

namespace {

/// The counts each language's rule is checked at.
constexpr std::array kCounts{0, 1, 2, 3, 5, 11, 21, 22, 100, 101};

} // namespace

class TestPlurals : public QObject {
    Q_OBJECT

private slots:
    void eachCountTakesItsForm_data();
    void eachCountTakesItsForm();
};

void TestPlurals::eachCountTakesItsForm_data()
{
    QTest::addColumn<QString>("language");
    // For each count of kCounts in turn, the index of the form the grammar takes.
    QTest::addColumn<QList<int>>("forms");

    const QList<int> eastSlavic{2, 0, 1, 1, 2, 2, 0, 1, 2, 0};
    QTest::newRow("ru") << "ru" << eastSlavic;
    QTest::newRow("uk") << "uk" << eastSlavic;
    QTest::newRow("pl") << "pl" << QList<int>{2, 0, 1, 1, 2, 2, 2, 1, 2, 2};
    // Zero, one, two, 3-10, 11-99 and the rest (by the last two digits).
    QTest::newRow("ar") << "ar" << QList<int>{0, 1, 2, 3, 3, 4, 4, 4, 5, 5};
    const QList<int> one(int(kCounts.size()), 0);
    for (const char* language : {"zh_CN", "zh_TW", "ja", "ko"})
        QTest::newRow(language) << language << one;
}

void TestPlurals::eachCountTakesItsForm()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, forms);

    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/i18n/slantor_%1.qm").arg(language)), qPrintable(language));
    QString error;
    const QList<Entry> entries = readEntries(cataloguePath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const int formCount = *std::max_element(forms.cbegin(), forms.cend()) + 1;
    int plurals = 0;
    for (const Entry& entry : entries) {
        if (!entry.numerus)
            continue;
        ++plurals;
        QCOMPARE(entry.translations.size(), formCount);
        for (const QString& form : entry.translations)
            QVERIFY2(!form.isEmpty(), qPrintable(entry.source));
        for (std::size_t at = 0; at < kCounts.size(); ++at) {
            const QString chosen =
                translator.translate(entry.context.toUtf8(), entry.source.toUtf8(), nullptr, kCounts[at]);
            QVERIFY2(chosen == entry.translations.at(forms.at(qsizetype(at))),
                     qPrintable(QStringLiteral("%1 for %2 gives \"%3\", not form %4 \"%5\"")
                                    .arg(entry.source)
                                    .arg(kCounts[at])
                                    .arg(chosen)
                                    .arg(forms.at(qsizetype(at)))
                                    .arg(entry.translations.at(forms.at(qsizetype(at))))));
        }
    }
    QVERIFY2(plurals >= 8, qPrintable(QStringLiteral("only %1 plural entries").arg(plurals)));
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestPlurals)
#include "tst_plurals.moc"
