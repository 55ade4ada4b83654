#include "a11y/narrator.h"

#include "a11y/accessible_interfaces.h"
#include "a11y/announcer.h"
#include "a11y/notices.h"
#include "scene/picture_box.h"
#include "sim/scene_state.h"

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

} // namespace

Narrator::Narrator(Announcer& announcer, sim::NumberFormat format)
    : announcer_(announcer),
      format_(format),
      describer_(std::move(format), translated)
{
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    gather_.callOnTimeout([this] {
        if (!gathered_)
            return;
        tellSlider(*gathered_);
        gathered_.reset();
        gather_.start();
    });
}

void Narrator::follow(const Controls& controls, const sim::SceneState& state)
{
    controls_ = controls;
    state_ = &state;
}

void Narrator::settle(a11y::Motion motion)
{
    catchUp(motion, false);
    heard_ = readings();
    settled_ = true;
}

void Narrator::sliderMoved(sim::Slider slider)
{
    if (!settled_)
        return;
    if (gather_.isActive()) {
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
    tellGathered();
    tell(afterStart(state_->accel, format_, translated));
}

void Narrator::motionEnded()
{
    if (settled_)
        tell(afterMotionEnded(translated));
}

void Narrator::reset()
{
    if (!settled_)
        return;
    tellGathered();
    const auto value = [this](sim::Slider slider) {
        return format_.whole(controls_.sliders[std::size_t(slider)]->value());
    };
    tell(afterReset({value(sim::Slider::hscM1), value(sim::Slider::hscAlpha), value(sim::Slider::hscM2),
                     value(sim::Slider::hscBeta)},
                    translated));
    heard_ = readings();
}

void Narrator::drawingChanged(Drawing drawing)
{
    if (!settled_)
        return;
    tellGathered();
    // What the picture now draws: every arrow and every name goes together.
    const scene::SceneModel& scene = controls_.picture->model();
    const std::string words = afterCheckBox(
        drawing, drawing == Drawing::ForceArrows ? scene.lnM1g.visible : scene.lblPictM1g.visible, translated);
    // A check box tells the reader its new state only after its toggled
    // signal, which runs the handler: the notice follows on the next pass of
    // the event loop, so that the state is heard first, then what it means.
    QTimer::singleShot(0, &gather_, [this, words] { tell(words); });
}

void Narrator::tell(const std::string& words)
{
    QAccessibleEvent event(controls_.notices->post(QString::fromStdString(words)), QAccessible::ObjectShow);
    announcer_.announce(event);
}

void Narrator::tellSlider(sim::Slider slider)
{
    const Readings now = readings();
    const QString value = spoken(controls_.sliders[std::size_t(slider)], QAccessible::Value);
    tell(afterSliderMove(value.toStdString(), heard_, now, translated));
    heard_ = now;
}

void Narrator::tellGathered()
{
    if (!gathered_)
        return;
    tellSlider(*gathered_);
    gathered_.reset();
}

Readings Narrator::readings() const
{
    const auto shown = [this](sim::Caption caption) { return box(caption)->text().toStdString(); };
    return {shown(sim::Caption::lblRedT), shown(sim::Caption::lblN1), shown(sim::Caption::lblN2)};
}

void Narrator::announceChanges(a11y::Motion motion)
{
    if (settled_)
        catchUp(motion, true);
}

void Narrator::catchUp(a11y::Motion motion, bool announce)
{
    for (std::size_t index = 0; index < controls_.sliders.size(); ++index) {
        QAbstractSlider* slider = controls_.sliders[index];
        const QString unit = spoken(slider, QAccessible::Description);
        if (unit == sliderUnits_[index])
            continue;
        sliderUnits_[index] = unit;
        if (announce) {
            QAccessibleEvent event(slider, QAccessible::DescriptionChanged);
            announcer_.announce(event);
        }
    }

    for (std::size_t index = 0; index < controls_.valueBoxes.size(); ++index) {
        QLabel* box = controls_.valueBoxes[index];
        if (box->text() == boxTexts_[index])
            continue;
        boxTexts_[index] = box->text();
        if (announce) {
            QAccessibleEvent event(box, QAccessible::NameChanged);
            announcer_.announce(event);
        }
    }

    scene::PictureBox* picture = controls_.picture;
    const scene::SceneModel& scene = picture->model();
    for (std::size_t index = 0; index < kPictureValues.size(); ++index) {
        const std::string& caption = (scene.*kPictureValues[index].label).caption;
        if (caption == pictureValues_[index])
            continue;
        pictureValues_[index] = caption;
        if (announce) {
            QAccessibleEvent event(picture, QAccessible::NameChanged);
            event.setChild(int(index));
            announcer_.announce(event);
        }
    }

    const std::string& words = describer_.describe(*state_, scene, motion);
    if (words != description_) {
        description_ = words;
        picture->setDescription(QString::fromStdString(words));
        if (announce) {
            QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
            announcer_.announce(event);
        }
    }
}

} // namespace slantor::a11y
