#include "a11y/narrator.h"

#include "a11y/accessible_interfaces.h"
#include "a11y/announcer.h"
#include "scene/picture_box.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>

namespace slantor::a11y {

Narrator::Narrator(Announcer& announcer, sim::NumberFormat format)
    : announcer_(announcer), describer_(std::move(format))
{
}

void Narrator::follow(std::vector<QAbstractSlider*> sliders, std::vector<QLabel*> valueBoxes,
                      scene::PictureBox* picture, const sim::SceneState& state)
{
    sliders_.clear();
    for (QAbstractSlider* slider : sliders)
        sliders_.emplace_back(slider, slider->value());
    valueBoxes_.clear();
    for (QLabel* box : valueBoxes)
        valueBoxes_.emplace_back(box, box->text());
    picture_ = picture;
    state_ = &state;
}

void Narrator::settle(a11y::Motion motion)
{
    catchUp(motion, false);
    settled_ = true;
}

void Narrator::announceChanges(a11y::Motion motion)
{
    if (settled_)
        catchUp(motion, true);
}

void Narrator::catchUp(a11y::Motion motion, bool announce)
{
    for (auto& [slider, heard] : sliders_) {
        if (slider->value() == heard)
            continue;
        heard = slider->value();
        // QAbstractSlider::setValue sends Qt an event of its own for the new
        // value; this one comes once per action, after the handlers, with the
        // other announcements, and is the one the tests can see.
        if (announce) {
            QAccessibleValueChangeEvent event(slider, heard);
            announcer_.announce(event);
        }
    }

    for (auto& [box, heard] : valueBoxes_) {
        if (box->text() == heard)
            continue;
        heard = box->text();
        if (announce) {
            QAccessibleEvent event(box, QAccessible::NameChanged);
            announcer_.announce(event);
        }
    }

    const scene::SceneModel& scene = picture_->model();
    for (std::size_t index = 0; index < kPictureValues.size(); ++index) {
        const std::string& caption = (scene.*kPictureValues[index].label).caption;
        if (caption == pictureValues_[index])
            continue;
        pictureValues_[index] = caption;
        if (announce) {
            QAccessibleEvent event(picture_, QAccessible::NameChanged);
            event.setChild(int(index));
            announcer_.announce(event);
        }
    }

    const std::string& words = describer_.describe(*state_, scene, motion);
    if (words != description_) {
        description_ = words;
        picture_->setDescription(QString::fromStdString(words));
        if (announce) {
            QAccessibleEvent event(picture_, QAccessible::DescriptionChanged);
            announcer_.announce(event);
        }
    }
}

} // namespace slantor::a11y
