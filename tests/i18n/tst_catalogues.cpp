// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The catalogues as they stand in translations/: every entry translated and
// none left over from texts the code no longer has, each translation keeping
// its source's placeholders, line breaks and access key, the same texts in
// every catalogue, and every catalogue current with the code: lupdate, run
// as the build runs it, finds nothing to add or take away.
#include "ts_entries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace slantor::testing {

namespace {

QStringList languages()
{
    return QStringLiteral(SLANTOR_LANGUAGES).split(QLatin1Char('|'));
}

/// The placeholders of a text, sorted: "%1", "%2", "%n".
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9]|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

/// How many access keys a caption marks: an "&" that is not doubled.
int accessKeys(const QString& text)
{
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return int(plain.count(QLatin1Char('&')));
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();
    void translationsKeepTheirSourcesForm_data();
    void translationsKeepTheirSourcesForm();
    void everyCatalogueHasTheSameTexts();
    void cataloguesAreCurrentWithTheCode();

private:
    void perLanguage();
};

void TestCatalogues::perLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogues::everyEntryIsTranslated_data()
{
    perLanguage();
}

void TestCatalogues::everyEntryIsTranslated()
{
    QFETCH(QString, language);
    QString error;
    const QList<Entry> entries = readEntries(cataloguePath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    for (const Entry& entry : entries) {
        const QString where = entry.context + QLatin1String(": ") + entry.source;
        QVERIFY2(entry.type.isEmpty(), qPrintable(entry.type + QLatin1String(" entry: ") + where));
        for (const QString& translation : entry.translations)
            QVERIFY2(!translation.isEmpty(), qPrintable(QLatin1String("empty translation: ") + where));
    }
}

void TestCatalogues::translationsKeepTheirSourcesForm_data()
{
    perLanguage();
}

void TestCatalogues::translationsKeepTheirSourcesForm()
{
    QFETCH(QString, language);
    QString error;
    const QList<Entry> entries = readEntries(cataloguePath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const Entry& entry : entries) {
        for (const QString& translation : entry.translations) {
            const QByteArray where = (entry.source + QLatin1String(" -> ") + translation).toUtf8();
            // Every number and name the code puts in, each in its own place.
            QVERIFY2(placeholders(translation) == placeholders(entry.source), where.constData());
            // The Help text breaks once before its last sentence.
            QVERIFY2(translation.count(QLatin1Char('\n')) == entry.source.count(QLatin1Char('\n')), where.constData());
            QVERIFY2(accessKeys(translation) == accessKeys(entry.source), where.constData());
        }
    }
}

void TestCatalogues::everyCatalogueHasTheSameTexts()
{
    QSet<QString> first;
    for (const QString& language : languages()) {
        QString error;
        QSet<QString> sources;
        for (const Entry& entry : readEntries(cataloguePath(language), &error))
            sources.insert(entry.context + QLatin1Char('\x04') + entry.source);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (first.isEmpty())
            first = sources;
        QVERIFY2(sources == first, qPrintable(language));
    }
}

void TestCatalogues::cataloguesAreCurrentWithTheCode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& language : languages()) {
        const QString original = cataloguePath(language);
        const QString copy = dir.filePath(QFileInfo(original).fileName());
        QVERIFY(QFile::copy(original, copy));
        QProcess lupdate;
        QStringList arguments = QStringLiteral(SLANTOR_LUPDATE_OPTIONS).split(QLatin1Char('|'));
        arguments << QStringLiteral("-I") << QStringLiteral(SLANTOR_SOURCE_ROOT)
                  << QStringLiteral("@" SLANTOR_SOURCE_LIST) << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(SLANTOR_LUPDATE), arguments);
        QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        QFile before(original);
        QFile after(copy);
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        // A text added to the code comes in unfinished, one taken out goes:
        // either way the file changes. Build update_translations and translate.
        QVERIFY2(before.readAll() == after.readAll(),
                 qPrintable(language + QLatin1String(": the catalogue is not current with the code; "
                                                     "build the target update_translations")));
    }
}

} // namespace slantor::testing

QTEST_MAIN(slantor::testing::TestCatalogues)
#include "tst_catalogues.moc"
