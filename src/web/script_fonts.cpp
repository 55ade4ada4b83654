// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "web/script_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QtDebug>

#include <emscripten.h>

namespace {

// Has the page's slantorScriptFont() (packaging/web/slantor-languages.js.in)
// fetch face `index` of the font and keep it; returns its size in bytes, or 0
// for none.
EM_JS(int, slantorFetchScriptFont, (const char* catalogue, int index), {
    const fetch = globalThis.slantorScriptFont;
    const bytes = fetch ? fetch(UTF8ToString(catalogue), index) : null;
    globalThis.slantorFetchedScriptFont = bytes;
    return bytes ? bytes.length : 0;
});

// Copies the font kept by slantorFetchScriptFont() to `to`, and lets it go.
EM_JS(void, slantorTakeScriptFont, (char* to), {
    HEAPU8.set(globalThis.slantorFetchedScriptFont, to);
    delete globalThis.slantorFetchedScriptFont;
});

} // namespace

namespace slantor::web {

void addScriptFontOf(const QString& catalogue)
{
    const QByteArray name = catalogue.toUtf8();
    for (int index = 0;; ++index) {
        const int size = slantorFetchScriptFont(name.constData(), index);
        if (size == 0)
            return;
        QByteArray font(size, Qt::Uninitialized);
        slantorTakeScriptFont(font.data());
        if (QFontDatabase::addApplicationFontFromData(font) < 0)
            qWarning() << "Slantor: face" << index << "of the font of" << catalogue << "could not be read";
    }
}

} // namespace slantor::web
