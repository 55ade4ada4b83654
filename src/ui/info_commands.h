// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The menu commands that are not part of the simulation: Help, Content shows
// how to use the program, Help, About who made it, and File, Exit ends it.
#pragma once

#include <QString>

class QMessageBox;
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

/// Opens the help in a modal information box over `parent` and returns at
/// once; while a Help or About box is open, brings that one to the front
/// instead. The box is made once and kept by `parent`, hidden when closed.
void Content_Click(QWidget* parent);
/// Opens the about text as Content_Click opens the help.
void About_Click(QWidget* parent);
/// The Help or About box open over `parent`, or nullptr.
QMessageBox* openInformationBox(const QWidget* parent);
/// Ends the program at once: closes `window` and leaves the event loop.
void Exit_Click(QWidget* window);

} // namespace slantor::ui
