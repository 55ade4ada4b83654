// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The window is laid out in layout units of 1/1440 inch, made for 120 dots per
// inch, where 12 of them make one pixel. Controls are placed in Qt's
// device-independent pixels, so the layout stays whole on any screen.
#pragma once

#include <QRect>

namespace slantor::app {

inline constexpr int kLayoutUnitsPerPixel = 12;

/// Layout units [1/1440 inch] to device-independent pixels. Every position and
/// size of the layout is a multiple of 12.
constexpr int px(int layoutUnits)
{
    return layoutUnits / kLayoutUnitsPerPixel;
}

/// A control's geometry from its Left, Top, Width and Height in layout units.
constexpr QRect layoutRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace slantor::app
