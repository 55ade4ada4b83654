#include "scene/fonts.h"

#include <QStringList>

namespace slantor::scene {

namespace {

QFont sansSerif(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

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
