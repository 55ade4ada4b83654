// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "scene/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <map>
#include <utility>

namespace slantor::scene {

namespace {

/// The families a LookFamiliesOverride puts in place of lookFamilies().
std::optional<QStringList>& overridden()
{
    static std::optional<QStringList> families;
    return families;
}

/// `entry` of QFontDatabase::families() without its " [Foundry]", if it has one.
QStringView familyOf(QStringView entry)
{
    if (entry.endsWith(u']')) {
        if (const qsizetype open = entry.lastIndexOf(u" ["); open > 0)
            return entry.first(open);
    }
    return entry;
}

/// The families useScriptOf() has every look ask for instead, or none.
QStringList& scriptFamilies()
{
    static QStringList families;
    return families;
}

QFont sansSerif(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(overridden() ? *overridden() : lookFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QStringList designFamilies()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
}

QStringList firstInstalled(const QStringList& wanted, const QStringList& installed)
{
    for (const QString& family : wanted) {
        for (const QString& entry : installed) {
            if (family.compare(entry, Qt::CaseInsensitive) == 0 ||
                QStringView(family).compare(familyOf(entry), Qt::CaseInsensitive) == 0)
                return {family};
        }
    }
    return wanted;
}

QStringList lookFamilies()
{
    // The font database needs the application; a look asked for before it
    // exists asks for the whole list and leaves the choice for later.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return designFamilies();
    // QFontDatabase::hasFamily() would ask fontconfig for a substitute on every
    // call; the list of families is read from the database Qt has loaded anyway.
    static const QStringList families = firstInstalled(designFamilies(), QFontDatabase::families());
    return scriptFamilies().isEmpty() ? families : scriptFamilies();
}

void useScriptOf(const QLocale& language)
{
    scriptFamilies().clear();
    // The scripts whose own family every look asks for first, with the writing
    // system that family has: those that Qt 6 shapes only with a font's
    // OpenType tables, and Han, Kana and Hangul.
    static const std::map<QLocale::Script, QFontDatabase::WritingSystem> ownFamily{
        {QLocale::DevanagariScript, QFontDatabase::Devanagari},
        {QLocale::BengaliScript, QFontDatabase::Bengali},
        {QLocale::GurmukhiScript, QFontDatabase::Gurmukhi},
        {QLocale::GujaratiScript, QFontDatabase::Gujarati},
        {QLocale::OriyaScript, QFontDatabase::Oriya},
        {QLocale::TamilScript, QFontDatabase::Tamil},
        {QLocale::TeluguScript, QFontDatabase::Telugu},
        {QLocale::KannadaScript, QFontDatabase::Kannada},
        {QLocale::MalayalamScript, QFontDatabase::Malayalam},
        {QLocale::SinhalaScript, QFontDatabase::Sinhala},
        {QLocale::SyriacScript, QFontDatabase::Syriac},
        {QLocale::ThaanaScript, QFontDatabase::Thaana},
        {QLocale::KhmerScript, QFontDatabase::Khmer},
        {QLocale::NkoScript, QFontDatabase::Nko},
        {QLocale::SimplifiedHanScript, QFontDatabase::SimplifiedChinese},
        {QLocale::TraditionalHanScript, QFontDatabase::TraditionalChinese},
        {QLocale::JapaneseScript, QFontDatabase::Japanese},
        {QLocale::KoreanScript, QFontDatabase::Korean},
    };
    const auto script = ownFamily.find(language.script());
    // Where no font has the script, every look draws empty boxes for it whatever it asks for.
    if (script == ownFamily.end() || QFontDatabase::families(script->second).isEmpty())
        return;
    // The language's own name, in its script, laid out in "sans-serif": a name
    // that no font has, so that Qt loads no font without the script's tables
    // and takes fontconfig's first choice for the script and the language
    // (the Japanese, Korean, Simplified or Traditional forms of Han).
    QTextLayout name(language.nativeLanguageName(), QFont(QStringLiteral("sans-serif")));
    name.beginLayout();
    name.createLine();
    name.endLayout();
    const QList<QGlyphRun> runs = name.glyphRuns();
    // Qt's box engine, which draws a script no font has, has no tables.
    if (runs.isEmpty() || runs.first().rawFont().fontTable("cmap").isEmpty() ||
        runs.first().glyphIndexes().contains(0u))
        return;
    const QString family = runs.first().rawFont().familyName();
    // A family with the Latin letters draws the whole window alone; one
    // without them leaves them to the design font. A second family would
    // have Qt build a fallback list for every font it loads.
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
        scriptFamilies() = QStringList{family};
    else
        scriptFamilies() = QStringList{family} + lookFamilies();
}

LookFamiliesOverride::LookFamiliesOverride(QStringList families)
    : previous_(std::exchange(overridden(), std::move(families)))
{
}

LookFamiliesOverride::~LookFamiliesOverride()
{
    overridden() = std::move(previous_);
}

QFont defaultFont()
{
    return sansSerif(13, false);
}

QFont boldFont()
{
    return sansSerif(13, true);
}

QFont symbolFont()
{
    return sansSerif(15, true);
}

QFont titleFont()
{
    QFont font = sansSerif(20, true);
    font.setItalic(true);
    return font;
}

} // namespace slantor::scene
