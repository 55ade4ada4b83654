// The sliders: horizontal scroll bars with end arrows that report a value only
// once it is committed and that the keyboard can move.
#pragma once

#include <QScrollBar>

namespace slantor::app {

class SliderBar : public QScrollBar {
    Q_OBJECT

public:
    SliderBar(int minimum, int maximum, int smallStep, int largeStep, int value, QWidget* parent);

protected:
    /// Right and Page Down raise the value, Left and Page Up lower it. Qt's own
    /// mapping inverts the arrows, or the page keys when the arrows are mended.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace slantor::app
