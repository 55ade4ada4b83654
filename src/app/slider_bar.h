// The sliders: horizontal scroll bars with end arrows that report a value only
// once it is committed and that the keyboard can move.
#pragma once

#include "a11y/spoken_control.h"
#include "a11y/spoken_text.h"
#include "sim/number_format.h"

#include <QScrollBar>

namespace slantor::app {

class SliderBar : public QScrollBar, public a11y::SpokenSlider {
    Q_OBJECT

public:
    /// `what` names the slider for a screen reader ("Mass M1"); its value is
    /// read in `format` with `unit` ("5 kilograms").
    SliderBar(int minimum, int maximum, int smallStep, int largeStep, int value, const QString& what, a11y::Unit unit,
              sim::NumberFormat format, QWidget* parent);

    /// The value as a listener hears it: "45 degrees".
    QString spokenValue() const override;

protected:
    /// Right and Page Down raise the value, Left and Page Up lower it. Qt's own
    /// mapping inverts the arrows, or the page keys when the arrows are mended.
    void keyPressEvent(QKeyEvent* event) override;

private:
    a11y::Unit unit_;
    sim::NumberFormat format_;
};

} // namespace slantor::app
