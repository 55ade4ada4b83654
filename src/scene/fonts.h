// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The program's fonts. The design font, "MS Sans Serif", is asked for first and
// falls back to a free sans serif with the same metrics as Arial. Sizes are in
// pixels as the design's points come out at 120 dots per inch, so the captions
// fit the layout on any screen; Qt's high-DPI scaling does the rest.
//
// Which of those families is installed is found once, and every look asks for
// that family alone: a request that names a missing family, or more than one,
// makes Qt ask fontconfig for a fallback list for each font as it is loaded,
// which costs far more at start-up than the captions themselves on a desktop
// with many fonts. The face drawn is the same either way.
#pragma once

#include <QFont>
#include <QLocale>
#include <QStringList>

#include <optional>

namespace slantor::scene {

/// The default font: 7.8 pt at 120 dpi, 13 pixels, regular.
QFont defaultFont();
/// The default font in bold.
QFont boldFont();
/// The angle symbols: 9 pt at 120 dpi, 15 pixels, bold.
QFont symbolFont();
/// The title: 12 pt at 120 dpi, 20 pixels, bold italic.
QFont titleFont();

/// The design's font families in order of preference: the design font, then
/// two with its metrics.
QStringList designFamilies();

/// The first of `wanted` that `installed` holds, alone, or `wanted` whole when
/// it holds none. `installed` is listed as QFontDatabase::families() lists it,
/// where a family that several foundries make appears as "Family [Foundry]";
/// names match whatever their case, as Qt matches them.
QStringList firstInstalled(const QStringList& wanted, const QStringList& installed);

/// The families every look asks for: firstInstalled() of designFamilies() in
/// the font database, found on the first call once the application exists and
/// kept from then on (before that, the design's whole list); after
/// useScriptOf(), the family of the language's script first.
QStringList lookFamilies();

/// Has every look ask first for the family that fontconfig draws `language`'s
/// script in, where the design font lacks that script and Qt would otherwise
/// have to look for it: for a script that Qt shapes only with a font's
/// OpenType tables (Devanagari, for Hindi), Qt tries the first family of a
/// look for every script it draws and warns ("OpenType support missing") for
/// each look whose first family lacks them; for Han, Kana and Hangul it builds
/// a fontconfig fallback list for each script and face, which made a Japanese
/// start-up cost 1.70 times the instructions of an English one (1.24 times
/// with the CJK family asked for; docs/performance.md). A family with the
/// Latin letters (the CJK families) draws the whole window; one without them
/// leaves them to the design font. Every other language (Arabic and Persian
/// among them) keeps the design font alone. The start-up calls it with the
/// catalogue's language, before the window is built.
void useScriptOf(const QLocale& language);

/// While it lives, every look asks for `families` instead of lookFamilies(),
/// so that a test can draw the window as the whole list of families draws it.
/// The program never makes one. Use on the GUI thread.
class LookFamiliesOverride {
public:
    explicit LookFamiliesOverride(QStringList families);
    ~LookFamiliesOverride();
    LookFamiliesOverride(const LookFamiliesOverride&) = delete;
    LookFamiliesOverride& operator=(const LookFamiliesOverride&) = delete;

private:
    std::optional<QStringList> previous_;
};

} // namespace slantor::scene
