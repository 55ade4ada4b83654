// The program's fonts. The design font, "MS Sans Serif", is asked for first and
// falls back to a free sans serif with the same metrics as Arial. Sizes are in
// pixels as the design's points come out at 120 dots per inch, so the captions
// fit the layout on any screen; Qt's high-DPI scaling does the rest.
#pragma once

#include <QFont>

namespace slantor::scene {

/// The default font: 7.8 pt at 120 dpi, 13 pixels, regular.
QFont defaultFont();
/// The default font in bold.
QFont boldFont();
/// The angle symbols: 9 pt at 120 dpi, 15 pixels, bold.
QFont symbolFont();
/// The title: 12 pt at 120 dpi, 20 pixels, bold italic.
QFont titleFont();

} // namespace slantor::scene
