// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "app/main_window.h"

#include "a11y/notices.h"
#include "app/accessible_controls.h"
#include "app/slider_bar.h"
#include "app/value_box.h"
#include "app/window_layout.h"
#include "app/window_parts.h"
#include "scene/fonts.h"
#include "scene/picture_box.h"
#include "ui/info_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace slantor::app {

namespace {

/// Numbers as the user's locale writes them: its digits, its decimal separator
/// and its minus sign, never Western digits around an Arabic separator.
sim::NumberFormat numberFormatOf(const QLocale& locale)
{
    return sim::NumberFormat(locale.decimalPoint().toStdString(), locale.zeroDigit().toStdString(),
                             locale.negativeSign().toStdString());
}

} // namespace

// The order of the steps matters. The later ones use the widgets that buildControls() returns in
// area or attaches to controls_, centreOnScreen() needs the menus for the menu bar's height, and
// load() hands the finished controls to the narrator.
VuvaVedIzo1::VuvaVedIzo1(QWidget* parent)
    : QMainWindow(parent),
      format_(numberFormatOf(QLocale::system())),
      controls_(this),
      simulation_(scene_, controls_, format_)
{
    const ClientArea area = buildControls();
    stackControls(area);
    setFocusOrder(area);
    buildMenus();
    // Connected only now, so the start values and ticks set while building run no simulation
    // handler.
    wireHandlers(area);
    centreOnScreen();
    load();
}

VuvaVedIzo1::~VuvaVedIzo1() = default;

// Makes each control as a descendant of the client widget, so Qt's parents own them and area only
// carries pointers between the constructor's steps. Controls that the simulation drives are
// attached to controls_ under their sim identifiers, which is how setFocusOrder() and
// wireHandlers() find the sliders and check boxes again.
VuvaVedIzo1::ClientArea VuvaVedIzo1::buildControls()
{
    setObjectName(QStringLiteral("VuvaVedIzo1"));
    setWindowTitle(ui::windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/slantor.png")));
    setFont(scene::defaultFont());

    // Everything sits at a fixed place: resizing the window moves and scales nothing.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    ClientArea area{};
    area.title = makeCaption(client, "Label1", tr("Newton's Second Law (I)"), Look::Regular);
    area.title->setFont(scene::titleFont());
    area.title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area.title->setLineWidth(1);
    area.title->setAutoFillBackground(true);

    constexpr Driven status(sim::Caption::lblStatus);
    area.status = new StatusLine(nameOf(status), client);
    place(area.status, status);
    styleValueBox(area.status, kLightYellow);
    alignText(area.status, Qt::AlignLeft | Qt::AlignVCenter);
    area.status->setText(statusText(sim::kStartUpText));
    controls_.attach(status.control, area.status);
    // Tied to the status line because AccessibleStatusLine looks the notices up from its own
    // widget and offers the latest one as an extra last child.
    notices_ = new a11y::Notices(area.status);

    area.acceleration = buildAccelerationRow(client);

    constexpr Driven start(sim::Lockable::cmdStart);
    area.start = new QPushButton(nameOf(start), client);
    area.start->setAccessibleName(spokenNameOf(start));
    place(area.start, start);
    area.start->setFont(scene::boldFont());
    controls_.attach(start.control, area.start);

    constexpr Named picture("Picture1");
    // Takes the same scene_ that simulation_ was constructed with, so what a handler changes there
    // is what the picture is told about in run().
    picture_ = new scene::PictureBox(scene_, client);
    place(picture_, picture);
    picture_->setAccessibleName(nameOf(picture));

    area.frameM1 = buildMassFrame(client, 0);
    area.frame3 = buildForcesFrame(client);
    area.frameM2 = buildMassFrame(client, 1);

    // Lies over the drawing area's top left corner, its top right from right to left.
    constexpr Named reset("Reset");
    area.reset = new QPushButton(nameOf(reset), client);
    area.reset->setAccessibleName(spokenNameOf(reset));
    place(area.reset, reset);
    area.reset->setFont(scene::defaultFont());
    return area;
}

// Reset comes after picture_ in the list because the two overlap: raised earlier, the button would
// lie under the drawing area. raise() orders a widget only among its siblings.
void VuvaVedIzo1::stackControls(const ClientArea& area)
{
    // Stacking, bottom first: each raise() puts a control above those before it.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             area.title, area.status, area.acceleration.unit, area.acceleration.value, area.acceleration.caption,
             area.start, picture_, area.frameM1, area.frame3, area.frameM2, area.reset})
        widget->raise();
}

void VuvaVedIzo1::setFocusOrder(const ClientArea& area)
{
    // Start is first in the focus order and holds the focus when the window opens.
    QWidget::setTabOrder(area.start, area.reset);
    // Each call puts next straight after previous, so the chain runs Start, Reset, hscM1,
    // hscAlpha, hscM2, hscBeta, chkForces, chkLabels. A new control has to join the list at its
    // place in that chain.
    QWidget* previous = area.reset;
    for (QWidget* next : std::initializer_list<QWidget*>{
             controls_.slider(sim::Slider::hscM1), controls_.slider(sim::Slider::hscAlpha),
             controls_.slider(sim::Slider::hscM2), controls_.slider(sim::Slider::hscBeta),
             controls_.checkBox(sim::CheckBox::chkForces), controls_.checkBox(sim::CheckBox::chkLabels)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    // The window is not shown yet: Qt remembers the choice and gives the button the focus once the
    // window becomes active.
    area.start->setFocus();
}

// Every connection goes through run(), which pairs a simulation handler with the narrator call
// that tells of the same action. A handler connected directly would leave the picture without its
// modelChanged().
void VuvaVedIzo1::wireHandlers(const ClientArea& area)
{
    connect(area.start, &QPushButton::clicked, this,
            [this] { run(&sim::Simulation::cmdStart_Click, [this] { narrator_.started(); }); });
    connect(area.reset, &QPushButton::clicked, this,
            [this] { run(&sim::Simulation::Reset_Click, [this] { narrator_.reset(); }); });
    connect(controls_.timer(), &QTimer::timeout, this,
            [this] { run(&sim::Simulation::tmrDeltT_Timer, [this] { narrator_.ticked(); }); });
    // Named copies rather than structured bindings, which the web build's
    // compiler, clang 14, cannot capture.
    for (const auto& entry : std::initializer_list<std::pair<sim::Slider, Handler>>{
             {sim::Slider::hscM1, &sim::Simulation::hscM1_Change},
             {sim::Slider::hscAlpha, &sim::Simulation::hscAlpha_Change},
             {sim::Slider::hscM2, &sim::Simulation::hscm2_Change},
             {sim::Slider::hscBeta, &sim::Simulation::hscBeta_Change}}) {
        // The lambda below outlives the initializer list, which is gone when the loop ends, so it
        // captures copies of the pair's two values instead of a reference to entry.
        const sim::Slider slider = entry.first;
        const Handler handler = entry.second;
        // valueChanged covers the mouse, the keys and a screen reader's setCurrentValue() alike,
        // and stays silent when the value set is the one the slider already has.
        connect(controls_.slider(slider), &QAbstractSlider::valueChanged, this,
                [this, slider, handler] { run(handler, [this, slider] { narrator_.sliderMoved(slider); }); });
    }
    // toggled, not clicked: Space, a mouse click and the Toggle action of a
    // screen reader or switch access all toggle the box, and only a click
    // emits clicked.
    for (const auto& entry : std::initializer_list<std::pair<sim::CheckBox, Handler>>{
             {sim::CheckBox::chkForces, &sim::Simulation::chkForces_Click},
             {sim::CheckBox::chkLabels, &sim::Simulation::chkLabels_Click}}) {
        const sim::CheckBox box = entry.first;
        const Handler handler = entry.second;
        connect(controls_.checkBox(box), &QCheckBox::toggled, this,
                [this, box, handler] { run(handler, [this, box] { narrator_.drawingChanged(box); }); });
    }
}

void VuvaVedIzo1::centreOnScreen()
{
    // The menu bar takes its height from the window, so that height is added to keep the client
    // area whole: a bar 25 pixels high makes the window 25 pixels taller than kClientSize.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    // The available geometry leaves out task bars and docks. Without a screen the window keeps its
    // size and is left where the platform puts it.
    if (const QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

// Form_Load runs first, so the narrator starts following the controls and the readout as that
// handler left them.
void VuvaVedIzo1::load()
{
    run(&sim::Simulation::Form_Load);
    a11y::Narrator::Controls followed;
    // std::copy checks no bounds: each array in followed needs room for all the entries of its
    // counterpart in controls_, in the same order.
    std::copy(controls_.sliders().begin(), controls_.sliders().end(), followed.sliders.begin());
    std::copy(controls_.checkBoxes().begin(), controls_.checkBoxes().end(), followed.checkBoxes.begin());
    std::copy(controls_.valueBoxes().begin(), controls_.valueBoxes().end(), followed.valueBoxes.begin());
    followed.picture = picture_;
    // Takes the addresses of labels inside scene_, which must therefore outlive their use by the
    // narrator. The order is that of the picture's accessible children: index 2 is lblW1 in both.
    for (const PictureValue& value : kPictureValues)
        followed.pictureValues.push_back(&(scene_.*value.label));
    followed.notices = notices_;
    narrator_.follow(followed, simulation_.readout());
    narrator_.settle();
}

VuvaVedIzo1::AccelerationRow VuvaVedIzo1::buildAccelerationRow(QWidget* client)
{
    AccelerationRow row;
    row.caption = makeCaption(client, "Label4", tr("Acceleration ="), Look::Bold);
    constexpr Driven value(sim::Caption::lblAccel);
    row.value = makeValueBox(client, value, kLightCyan);
    attach(value.control, row.value);
    // The symbol comes from the value box itself, so the unit on screen and the unit a screen
    // reader speaks cannot differ. The box must be made first.
    row.unit = makeCaption(client, "Label5", symbolOf(row.value->unit()), Look::Bold, Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

// Builds one of two like frames from shared tables. side is 0 or 1 and picks the entry in
// kMassFrames and in each row's twin, so a row added to a table appears in both frames.
QGroupBox* VuvaVedIzo1::buildMassFrame(QWidget* client, int side)
{
    const MassFrame& mass = kMassFrames[side];
    auto* frame = new QGroupBox(nameOf(mass.frame), client);
    place(frame, mass.frame);
    frame->setFont(scene::boldFont());
    // Every text of the frame takes its block's colour; the value boxes set black.
    setTextColour(frame, scene::toQColor(mass.colour));
    controls_.attach(mass.frame.control, frame);

    // Created bottom first: the captions, the borders, then the sliders on top.
    for (const TwinCaption& row : kFrameCaptions) {
        // A unit wins over a text, and a text over a number. A row with no unit and a null text
        // for this side shows its number, written by format_ in the locale's digits.
        const QString text = row.unit != a11y::Unit::None ? symbolOf(row.unit)
                             : row.text[side]             ? QString::fromUtf8(row.text[side])
                                                          : QString::fromStdString(format_.whole(row.number).text);
        makeCaption(frame, row.twin[side], text, row.look);
    }
    for (const TwinValueBox& row : kFrameValueBoxes)
        attach(row.twin[side].control, makeValueBox(frame, row.twin[side], row.background));
    for (const auto& twin : kSliderBorders) {
        // The type matters: AccessibleFrame recognises a SliderBorder by its class and leaves it
        // out of the frame's children.
        auto* border = new SliderBorder(frame);
        place(border, twin[side]);
        border->setAccessibleName(nameOf(twin[side]));
    }
    for (const TwinSlider& row : kFrameSliders) {
        const Driven<sim::Slider>& control = row.twin[side];
        auto* slider = new SliderBar(0, row.maximum, 1, row.largeStep, row.startValue, nameOf(control),
                                     control.words->unit, format_, frame);
        place(slider, control);
        keepStandardColours(slider);
        controls_.attach(control.control, slider);
    }
    return frame;
}

// For captions that show a number: the result of shownIn() is dereferenced, so the readout must
// hold one for caption. The status line shows text and is attached to controls_ directly.
void VuvaVedIzo1::attach(sim::Caption caption, ValueBox* box)
{
    controls_.attach(caption, box);
    // AccessibleValueBox builds its spoken name from the number the box is given here.
    box->showsNumber(*sim::shownIn(simulation_.readout(), caption));
}

QGroupBox* VuvaVedIzo1::buildForcesFrame(QWidget* client)
{
    constexpr Named forces("Frame3");
    auto* frame = new QGroupBox(nameOf(forces), client);
    place(frame, forces);
    frame->setFont(scene::boldFont());

    for (const Driven<sim::CheckBox>& control : {Driven(sim::CheckBox::chkForces), Driven(sim::CheckBox::chkLabels)}) {
        auto* check = new QCheckBox(nameOf(control), frame);
        check->setAccessibleName(spokenNameOf(control));
        place(check, control);
        check->setFont(scene::defaultFont());
        // Ticked before wireHandlers() connects toggled, so neither the handler nor the narrator
        // takes this for a user's action.
        check->setChecked(true);
        controls_.attach(control.control, check);
    }
    return frame;
}

void VuvaVedIzo1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File"));
    // The ampersand marks the access key, here x, and is not shown. The object name stays the same
    // in every language, unlike the text.
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { ui::Exit_Click(this); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* content = help->addAction(tr("&Content"));
    content->setObjectName(QStringLiteral("Content"));
    connect(content, &QAction::triggered, this, [this] { ui::Content_Click(this); });
    help->addSeparator()->setObjectName(QStringLiteral("dommy"));
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this] { ui::About_Click(this); });
}

// Qt sends a show event each time the window is shown again after being hidden, so activated_
// limits Form_Activate to the first one.
void VuvaVedIzo1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Before the window takes any input: the planes need the apex and their lengths.
    if (!activated_) {
        // Set before the handler runs, so a show event arriving during it could not start it a
        // second time.
        activated_ = true;
        run(&sim::Simulation::Form_Activate);
    }
}

// Only a change of layout direction, as between English and Arabic, needs the controls placed
// again; other changes end with the base class.
void VuvaVedIzo1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt has turned every control round by now, children first; the places
    // are the window's own.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeControls(centralWidget());
}

// The one way into the simulation for start-up, buttons, sliders, check boxes and timer ticks.
// Form_Load and Form_Activate pass no tell, as no user action lies behind them.
void VuvaVedIzo1::run(Handler handler, const std::function<void()>& tell)
{
    // The object needs its name: it lives until run() returns and so spans both the handler and
    // the picture's update, while an unnamed temporary would end on this line.
    const a11y::ListenerTiming::Run listened(timing_, tell);
    (simulation_.*handler)();
    // Comes after the handler, so the picture takes up the scene as the handler left it.
    picture_->modelChanged();
}

} // namespace slantor::app
