// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The font of the shown language's script, in the browser, where Qt reaches
// none of the system's fonts: the page fetches it only for that language.
#pragma once

class QString;

namespace slantor::web {

/// Adds to Qt's font database the faces (regular, bold) of the cut font of the
/// script of `catalogue` (a catalogue's language, "ja", "zh_TW"), which the
/// page's slantorScriptFont() fetches; nothing where the page has none for it.
void addScriptFontOf(const QString& catalogue);

} // namespace slantor::web
