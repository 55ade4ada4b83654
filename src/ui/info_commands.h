// The menu commands that are not part of the simulation: Help, Content shows
// how to use the program, Help, About who made it, and File, Exit ends it.
#pragma once

#include <QString>

class QWidget;

namespace slantor::ui {

/// "<series> - Slantor.  <publisher>"
QString windowTitle();

QString helpCaption();
/// One paragraph, a line feed, and the closing sentence.
QString helpText();
QString aboutCaption();
/// Credit, notice, the donation paragraph, the address block and the e-mail
/// address, with one empty line after the donation paragraph and one after the address.
QString aboutText();

/// Shows the help in a modal information box and returns when it is closed.
void Content_Click(QWidget* parent);
/// Shows the about text in a modal information box and returns when it is closed.
void About_Click(QWidget* parent);
/// Ends the program at once: closes `window` and leaves the event loop.
void Exit_Click(QWidget* window);

} // namespace slantor::ui
