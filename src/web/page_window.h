// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The window on the page in the browser (packaging/web/page.html): shown
// without a frame and centred, its title given to the page, and File, Exit
// leaving a line on the page.
#pragma once

class QWidget;

namespace slantor::web {

/// Shows `window` on the page instead of show(), and keeps it there.
void showOnPage(QWidget& window);

} // namespace slantor::web
