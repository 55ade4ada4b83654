// The main window's controls as the simulation sees them: the sliders, the
// check boxes, the value boxes, the inputs that Start locks and the motion
// timer. It is an object of its own rather than a base of the window, so that
// its setEnabled(Lockable, bool) hides nothing of the window's QWidget.
#pragma once

#include "a11y/listener_timing.h"
#include "app/motion_timer.h"
#include "sim/window_controls.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QObject;
class QTimer;
class QWidget;

namespace slantor::app {

class SliderBar;

/// A status-line text of the simulation (English, one of sim::kStartUpText and
/// its kin) as the window shows it: in the user's language where a catalogue has it.
QString statusText(std::string_view english);

class WidgetControls final : public sim::WindowControls, public a11y::HeldLocks {
public:
    /// Creates the motion timer as a child of `timerParent`, the window. The
    /// controls are handed over as the window builds them.
    explicit WidgetControls(QObject* timerParent);

    /// Takes a control the window has built; it must outlive this object, as
    /// the window's children outlive the window's members.
    void attach(sim::Slider slider, SliderBar* bar);
    void attach(sim::CheckBox box, QCheckBox* check);
    /// A value box, or the status line.
    void attach(sim::Caption caption, QLabel* box);
    void attach(sim::Lockable control, QWidget* widget);

    /// The slider the window wires to `slider`'s change handler.
    SliderBar* slider(sim::Slider slider) const { return sliders_[index(slider)]; }
    /// The check box the window wires to `box`'s click handler.
    QCheckBox* checkBox(sim::CheckBox box) const { return checkBoxes_[index(box)]; }
    /// The input that Start locks: a disabled one tells that the blocks have been started.
    QWidget* lockable(sim::Lockable control) const { return lockables_[index(control)]; }
    /// The sliders, by sim::Slider, for the screen reader to follow.
    const std::array<SliderBar*, sim::kSliders.size()>& sliders() const { return sliders_; }
    /// The check boxes, by sim::CheckBox, for the screen reader to follow.
    const std::array<QCheckBox*, sim::kCheckBoxes.size()>& checkBoxes() const { return checkBoxes_; }
    /// The value boxes and the status line, by sim::Caption, for the screen reader to follow.
    const std::array<QLabel*, sim::kCaptions.size()>& valueBoxes() const { return valueBoxes_; }
    /// The QTimer whose ticks move the blocks.
    QTimer* timer() const { return timer_.timer(); }

    // a11y::HeldLocks: setEnabled only notes the locks while they are held.
    void holdLocks() override { holding_ = true; }
    void releaseLocks() override;

    // sim::WindowControls
    int sliderValue(sim::Slider slider) const override;
    void setSliderValue(sim::Slider slider, int value) override;
    bool isChecked(sim::CheckBox box) const override;
    void setCaption(sim::Caption caption, std::string_view text) override;
    void setEnabled(sim::Lockable control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;

private:
    template <typename Enum>
    static constexpr std::size_t index(Enum value)
    {
        return static_cast<std::size_t>(value);
    }

    MotionTimer timer_;
    std::array<SliderBar*, sim::kSliders.size()> sliders_{};       ///< by sim::Slider
    std::array<QCheckBox*, sim::kCheckBoxes.size()> checkBoxes_{}; ///< by sim::CheckBox
    std::array<QLabel*, sim::kCaptions.size()> valueBoxes_{};      ///< by sim::Caption
    std::array<QWidget*, sim::kLockables.size()> lockables_{};     ///< by sim::Lockable
    bool holding_ = false;
    std::vector<std::pair<sim::Lockable, bool>> heldLocks_;
};

} // namespace slantor::app
