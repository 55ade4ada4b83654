// What the simulation needs of the main window's controls outside the drawing
// area. The window implements it with its widgets; tests implement it in memory.
#pragma once

#include <string_view>

namespace slantor::sim {

enum class Slider { hscM1, hscAlpha, hscM2, hscBeta };

enum class CheckBox { chkForces, chkLabels };

/// The value boxes and the status line, each written by replacing its whole text.
enum class Caption { lblM1, lblAlpha, lblN1, lblRedT, lblM2, lblBeta, lblN2, lblBlueT, lblAccel, lblStatus };

/// The inputs that Start locks until Reset.
enum class Lockable { fmrM1, fmrM2, cmdStart };

class WindowControls {
public:
    virtual ~WindowControls() = default;

    virtual int sliderValue(Slider slider) const = 0;
    /// Sets a slider. When the value changes, the slider's change handler runs
    /// to completion before this returns; setting the value it has runs nothing.
    virtual void setSliderValue(Slider slider, int value) = 0;
    /// True in every state but unchecked.
    virtual bool isChecked(CheckBox box) const = 0;
    virtual void setCaption(Caption caption, std::string_view text) = 0;
    /// A disabled frame makes every control inside it ignore the user.
    virtual void setEnabled(Lockable control, bool enabled) = 0;
    /// The motion timer ticks while it is enabled and has a non-zero interval.
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setTimerInterval(int milliseconds) = 0;
};

} // namespace slantor::sim
