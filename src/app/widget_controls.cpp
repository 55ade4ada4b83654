// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/widget_controls.h"

#include "app/slider_bar.h"
#include "sim/simulation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include <string>

namespace slantor::app {

QString statusText(std::string_view english)
{
    const std::string source(english);
    return QCoreApplication::translate(sim::kStatusLineContext, source.c_str());
}

WidgetControls::WidgetControls(QObject* timerParent) : timer_(timerParent)
{
}

void WidgetControls::attach(sim::Slider slider, SliderBar* bar)
{
    sliders_[index(slider)] = bar;
}

void WidgetControls::attach(sim::CheckBox box, QCheckBox* check)
{
    checkBoxes_[index(box)] = check;
}

void WidgetControls::attach(sim::Caption caption, QLabel* box)
{
    valueBoxes_[index(caption)] = box;
}

void WidgetControls::attach(sim::Lockable control, QWidget* widget)
{
    lockables_[index(control)] = widget;
}

int WidgetControls::sliderValue(sim::Slider slider) const
{
    return sliders_[index(slider)]->value();
}

void WidgetControls::setSliderValue(sim::Slider slider, int value)
{
    // Emits valueChanged, and so runs the change handler, only for a new value.
    sliders_[index(slider)]->setValue(value);
}

bool WidgetControls::isChecked(sim::CheckBox box) const
{
    return checkBoxes_[index(box)]->checkState() != Qt::Unchecked;
}

void WidgetControls::setCaption(sim::Caption caption, std::string_view text)
{
    QLabel* label = valueBoxes_[index(caption)];
    // The status line's texts are the catalogue's; every other box shows a number.
    const QString newText =
        caption == sim::Caption::lblStatus ? statusText(text) : QString::fromUtf8(text.data(), qsizetype(text.size()));
    // The motion redraws the diagrams on every tick with unchanged numbers:
    // only the drawing area needs repainting then.
    if (label->text() != newText)
        label->setText(newText);
}

void WidgetControls::setEnabled(sim::Lockable control, bool enabled)
{
    if (holding_) {
        heldLocks_.emplace_back(control, enabled);
        return;
    }
    lockables_[index(control)]->setEnabled(enabled);
}

void WidgetControls::releaseLocks()
{
    holding_ = false;
    for (const auto& [control, enabled] : heldLocks_)
        lockables_[index(control)]->setEnabled(enabled);
    heldLocks_.clear();
}

void WidgetControls::setTimerEnabled(bool enabled)
{
    timer_.setEnabled(enabled);
}

void WidgetControls::setTimerInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

} // namespace slantor::app
