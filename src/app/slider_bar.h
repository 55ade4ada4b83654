// The sliders: horizontal scroll bars with end arrows that report a value only
// once it is committed and that the keyboard can move; and the raised borders
// drawn around them.
#pragma once

#include "a11y/control_words.h"
#include "sim/number_format.h"

#include <QPushButton>
#include <QScrollBar>

#include <string>

namespace slantor::app {

class SliderBar : public QScrollBar {
    Q_OBJECT

public:
    /// `what` names the slider for a screen reader ("Mass M1"); its value is
    /// read in `format` with `unit` ("5 kilograms").
    SliderBar(int minimum, int maximum, int smallStep, int largeStep, int value, const QString& what, a11y::Unit unit,
              sim::NumberFormat format, QWidget* parent);

    /// The unit its value is read with.
    a11y::Unit unit() const { return unit_; }
    /// The value as the window shows numbers: "45".
    sim::ShownNumber shownValue() const { return format_.whole(value()); }

protected:
    /// Page Down raises the value and Page Up lowers it; an arrow moves the
    /// thumb its own way, as Qt's sliders do: Right raises the value from left
    /// to right, Left from right to left, where the bar grows to the left.
    /// Qt's own mapping for a scroll bar inverts the arrows, or the page keys
    /// when the arrows are mended.
    void keyPressEvent(QKeyEvent* event) override;

private:
    a11y::Unit unit_;
    sim::NumberFormat format_;
};

/// A caption-less, disabled button drawn 4 pixels outside a slider as its
/// raised border. It is only decoration: a screen reader does not find it.
class SliderBorder : public QPushButton {
    Q_OBJECT

public:
    explicit SliderBorder(QWidget* parent);
};

} // namespace slantor::app
