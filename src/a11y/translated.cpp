// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "a11y/translated.h"

#include "a11y/control_words.h"

#include <QCoreApplication>

namespace slantor::a11y {

std::string translated(const char* context, const char* text, int n)
{
    // n picks the plural form and replaces %n; -1, as AccessiblePictureValue passes for a name,
    // means the text has no count.
    return QCoreApplication::translate(context, text, nullptr, n).toStdString();
}

QString translatedText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace slantor::a11y
