// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The window's controls in memory, for driving the simulation without a display.
// Setting a slider to a new value runs its change handler at once, as the real
// window does, and every call is logged in order.
#pragma once

#include "scene/scene_model.h"
#include "sim/simulation.h"
#include "sim/window_controls.h"

#include <map>
#include <string>
#include <vector>

namespace slantor::testing {

class FakeWindow : public sim::WindowControls {
public:
    explicit FakeWindow(sim::NumberFormat format = sim::NumberFormat()) : simulation(scene, *this, std::move(format)) {}

    /// Runs the start-up as the window does: load, then first showing.
    void start()
    {
        simulation.Form_Load();
        simulation.Form_Activate();
        log.clear();
    }

    /// A user's committed move of a slider (or an assignment by code).
    void moveSlider(sim::Slider slider, int value) { setSliderValue(slider, value); }

    /// A user's click on a check box: it toggles, then its handler runs.
    void clickCheckBox(sim::CheckBox box)
    {
        checked[box] = !checked[box];
        if (box == sim::CheckBox::chkForces)
            simulation.chkForces_Click();
        else
            simulation.chkLabels_Click();
    }

    /// One tick of the motion timer, if it is ticking.
    bool tick()
    {
        if (!timerTicking())
            return false;
        simulation.tmrDeltT_Timer();
        return true;
    }

    bool timerTicking() const { return timerEnabled && timerInterval > 0; }

    const std::string& caption(sim::Caption c) const { return captions.at(c); }

    // WindowControls
    int sliderValue(sim::Slider slider) const override { return sliders.at(slider); }
    void setSliderValue(sim::Slider slider, int value) override
    {
        if (sliders[slider] == value)
            return;
        sliders[slider] = value;
        switch (slider) {
        case sim::Slider::hscM1:
            log.push_back("hscM1_Change");
            simulation.hscM1_Change();
            break;
        case sim::Slider::hscM2:
            log.push_back("hscm2_Change");
            simulation.hscm2_Change();
            break;
        case sim::Slider::hscAlpha:
            log.push_back("hscAlpha_Change");
            simulation.hscAlpha_Change();
            break;
        case sim::Slider::hscBeta:
            log.push_back("hscBeta_Change");
            simulation.hscBeta_Change();
            break;
        }
    }
    bool isChecked(sim::CheckBox box) const override { return checked.at(box); }
    void setCaption(sim::Caption c, std::string_view text) override
    {
        captions[c] = std::string(text);
        log.push_back(captionName(c) + "=" + std::string(text));
    }
    void setEnabled(sim::Lockable control, bool on) override { enabled[control] = on; }
    void setTimerEnabled(bool on) override { timerEnabled = on; }
    void setTimerInterval(int milliseconds) override { timerInterval = milliseconds; }

    static std::string captionName(sim::Caption c)
    {
        switch (c) {
        case sim::Caption::lblM1:
            return "lblM1";
        case sim::Caption::lblAlpha:
            return "lblAlpha";
        case sim::Caption::lblN1:
            return "lblN1";
        case sim::Caption::lblRedT:
            return "lblRedT";
        case sim::Caption::lblM2:
            return "lblM2";
        case sim::Caption::lblBeta:
            return "lblBeta";
        case sim::Caption::lblN2:
            return "lblN2";
        case sim::Caption::lblBlueT:
            return "lblBlueT";
        case sim::Caption::lblAccel:
            return "lblAccel";
        case sim::Caption::lblStatus:
            return "lblStatus";
        }
        return "?";
    }

    scene::SceneModel scene;
    std::map<sim::Slider, int> sliders{
        {sim::Slider::hscM1, 5}, {sim::Slider::hscAlpha, 45}, {sim::Slider::hscM2, 5}, {sim::Slider::hscBeta, 45}};
    std::map<sim::CheckBox, bool> checked{{sim::CheckBox::chkForces, true}, {sim::CheckBox::chkLabels, true}};
    std::map<sim::Caption, std::string> captions;
    std::map<sim::Lockable, bool> enabled{
        {sim::Lockable::fmrM1, true}, {sim::Lockable::fmrM2, true}, {sim::Lockable::cmdStart, true}};
    bool timerEnabled = true; ///< created enabled with no interval
    int timerInterval = 0;
    /// Handler runs and caption writes, in order.
    std::vector<std::string> log;
    sim::Simulation simulation; ///< last: it refers to the members above
};

} // namespace slantor::testing
