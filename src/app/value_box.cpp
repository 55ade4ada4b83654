// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/value_box.h"

namespace slantor::app {

ValueBox::ValueBox(const QString& what, a11y::Unit unit, QWidget* parent) : QLabel(parent), unit_(unit)
{
    // Besides naming the box, a non-empty accessible name stops QLabel from
    // announcing every new text itself: the narrator announces each change
    // once, when a handler has finished.
    setAccessibleName(what);
}

StatusLine::StatusLine(const QString& what, QWidget* parent) : QLabel(parent)
{
    setAccessibleName(what);
}

} // namespace slantor::app
