// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/slider_bar.h"

#include <QKeyEvent>

namespace slantor::app {

SliderBar::SliderBar(int minimum, int maximum, int smallStep, int largeStep, int value, const QString& what,
                     a11y::Unit unit, sim::NumberFormat format, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent),
      unit_(unit),
      format_(std::move(format))
{
    setAccessibleName(what);
    setRange(minimum, maximum);
    setSingleStep(smallStep);
    setPageStep(largeStep);
    setValue(value);
    // valueChanged fires for an arrow or trough click and for the release of a
    // dragged thumb, not for the positions the thumb passes.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void SliderBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Left:
        // The thumb goes the arrow's way: the values grow to the right from
        // left to right, and to the left from right to left.
        triggerAction((event->key() == Qt::Key_Right) != isRightToLeft() ? SliderSingleStepAdd : SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

SliderBorder::SliderBorder(QWidget* parent) : QPushButton(parent)
{
    setEnabled(false);
}

} // namespace slantor::app
