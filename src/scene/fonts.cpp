#include "scene/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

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
    return families;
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
