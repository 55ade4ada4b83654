/*
 * Turns changes in the readout into spoken notices and accessibility events. The handler methods
 * word what an action did from the live readout, with heard_ and phase_ as the state last told,
 * and post it through tell. catchUp compares units, box texts, captions and the description with
 * stored copies and sends events for the differences. A single-shot timer gathers quick slider
 * moves. follow must come before settle, and nothing is told until settle has run.
 */
#include "a11y/narrator.h"

#include "a11y/control_words.h"
#include "a11y/notices.h"
#include "a11y/translated.h"
#include "scene/picture_box.h"
#include "scene/scene_model.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>

namespace slantor::a11y {

namespace {

QString spoken(QObject* control, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(text) : QString();
}

/// The row of kControls that names `control`.
const ControlWords& wordsFor(const QObject* control)
{
    // The control's objectName must have a row, since the result is a reference to it.
    const ControlWords* row = findControl(control->objectName().toStdString());
    Q_ASSERT_X(row != nullptr, "Narrator", "a followed control without a row in kControls");
    return *row;
}

void announce(QObject* object, QAccessible::Event type, int child = -1)
{
    QAccessibleEvent event(object, type);
    // With the default of -1 no child is set, and the event concerns the object itself.
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Narrator::Narrator() : describer_(translated)
{
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    gather_.callOnTimeout([this] {
        // With nothing gathered the timer stays stopped, so the next move is told at once;
        // otherwise it starts again and later moves go on being gathered.
        if (!gathered_)
            return;
        tellSlider(*gathered_);
        gathered_.reset();
        gather_.start();
    });
}

void Narrator::follow(const Controls& controls, const sim::Readout& readout)
{
    controls_ = controls;
    readout_ = &readout;
}

void Narrator::settle()
{
    // Stores the present texts silently, so that announceChanges later sends only what differs
    // from them.
    catchUp(false);
    heard_ = *readout_;
    phase_ = readout_->phase;
    settled_ = true;
}

void Narrator::sliderMoved(sim::Slider slider)
{
    if (!settled_)
        return;
    // The first move is told at once; moves while the timer runs restart it and wait for a pause.
    // Three moves of one slider, each within kGatherMs of the last, are told twice: the first,
    // then the state after the third.
    if (gather_.isActive()) {
        // Only one slider can wait, so another one's move is told before it is replaced.
        if (gathered_ && *gathered_ != slider)
            tellGathered();
        gathered_ = slider;
        gather_.start();
        return;
    }
    tellSlider(slider);
    gather_.start();
}

void Narrator::started()
{
    if (!settled_)
        return;
    // A waiting slider move is told first, to keep the order of the actions.
    tellGathered();
    tell(afterStart(*readout_, translated));
    phase_ = readout_->phase;
}

void Narrator::ticked()
{
    if (!settled_ || readout_->phase == phase_)
        return;
    // Stored for every change of phase, not just the end, so that a later change to Ended is still
    // noticed, and told once.
    phase_ = readout_->phase;
    if (phase_ == sim::Phase::Ended)
        tell(afterMotionEnded(translated));
}

void Narrator::reset()
{
    if (!settled_)
        return;
    tellGathered();
    tell(afterReset(*readout_, translated));
    // The next slider notice compares with the values after the reset.
    heard_ = *readout_;
    phase_ = readout_->phase;
}

void Narrator::drawingChanged(sim::CheckBox box)
{
    if (!settled_)
        return;
    tellGathered();
    const ControlWords& row = wordsFor(controls_.checkBoxes[std::size_t(box)]);
    // Worded now and captured by value, because the readout may have changed when the delayed call
    // runs.
    const std::string words = afterCheckBox(row, sim::drawnBy(*readout_, box), translated);
    // A check box tells the reader its new state only after its toggled
    // signal, which runs the handler: the notice follows on the next pass of
    // the event loop, so that the state is heard first, then what it means.
    QTimer::singleShot(0, &gather_, [this, words] { tell(words); });
}

void Narrator::tell(const std::string& words)
{
    QAccessibleEvent event(controls_.notices->post(QString::fromStdString(words)), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void Narrator::tellSlider(sim::Slider slider)
{
    QAbstractSlider* control = controls_.sliders[std::size_t(slider)];
    const ControlWords& row = wordsFor(control);
    const sim::ShownNumber& number = sim::shownOn(*readout_, slider);
    // A reader says the new number of the slider that has the focus: the
    // notice goes on from there, with the unit.
    const std::string lead =
        control->hasFocus() ? unitWords(number, row.unit, translated) : withUnit(number, row.unit, translated);
    // heard_ must still hold the old readout here; updated earlier, the readout would be compared
    // with itself.
    tell(afterSliderMove(lead, heard_, *readout_, translated));
    heard_ = *readout_;
}

void Narrator::tellGathered()
{
    if (!gathered_)
        return;
    // The timer is left running; if it fires with nothing gathered, it simply stops.
    tellSlider(*gathered_);
    gathered_.reset();
}

void Narrator::announceChanges()
{
    if (settled_)
        catchUp(true);
}

void Narrator::catchUp(bool announceThem)
{
    for (std::size_t index = 0; index < controls_.sliders.size(); ++index) {
        QAbstractSlider* slider = controls_.sliders[index];
        const QString unit = spoken(slider, QAccessible::Description);
        if (unit == sliderUnits_[index])
            continue;
        sliderUnits_[index] = unit;
        if (announceThem)
            announce(slider, QAccessible::DescriptionChanged);
    }

    for (std::size_t index = 0; index < controls_.valueBoxes.size(); ++index) {
        QLabel* box = controls_.valueBoxes[index];
        if (box->text() == boxTexts_[index])
            continue;
        boxTexts_[index] = box->text();
        if (announceThem)
            announce(box, QAccessible::NameChanged);
    }

    scene::PictureBox* picture = controls_.picture;
    pictureValues_.resize(controls_.pictureValues.size());
    for (std::size_t index = 0; index < controls_.pictureValues.size(); ++index) {
        const std::string& caption = controls_.pictureValues[index]->caption;
        if (caption == pictureValues_[index])
            continue;
        pictureValues_[index] = caption;
        // The index doubles as the child number, so pictureValues must keep the order of
        // kPictureValues.
        if (announceThem)
            announce(picture, QAccessible::NameChanged, int(index));
    }

    const std::string& words = describer_.describe(*readout_);
    if (words != description_) {
        description_ = words;
        // Set before the event goes out, so that a reader asking in response gets the new words.
        picture->setDescription(QString::fromStdString(words));
        if (announceThem)
            announce(picture, QAccessible::DescriptionChanged);
    }
}

} // namespace slantor::a11y
