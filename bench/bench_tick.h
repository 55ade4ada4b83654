// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The cost of one tick of the motion in the real window.
#pragma once

class QObject;
class QWidget;

namespace slantor::bench {

/// Measures `rounds` ticks of the motion timer's handler and a tenth as many
/// repaints of the drawing area, in Slantor's shown `window`, at the device
/// pixel ratio it runs at. Prints the mean of each [ns], their shares of the
/// 40 ms period [%] and the ratio, then quits.
void measureTick(QWidget& window, int rounds);

/// One tick: the motion timer's event, as the event loop delivers it.
void deliverTick(QObject& timer);
/// One repaint of the drawing area, painted and shown at once.
void repaintPicture(QWidget& picture);

} // namespace slantor::bench
