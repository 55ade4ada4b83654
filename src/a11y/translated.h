// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The screen-reader words and the control names in the listener's language,
// through the catalogue that the start-up installed; English where none is.
#pragma once

#include <QString>

#include <string>

namespace slantor::a11y {

/// The plain-C++ words' Translate, through QCoreApplication::translate.
std::string translated(const char* context, const char* text, int n);

/// A text marked under a11y::kContext (a control's name, a unit's symbol),
/// in the listener's language.
QString translatedText(const char* text);

} // namespace slantor::a11y
