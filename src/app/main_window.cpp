#include "app/main_window.h"

#include "a11y/accessible_interfaces.h"
#include "a11y/announcer.h"
#include "a11y/notices.h"
#include "app/slider_bar.h"
#include "app/value_box.h"
#include "app/window_layout.h"
#include "scene/fonts.h"
#include "scene/picture_box.h"
#include "ui/info_commands.h"

#include <QAction>
#include <QApplication>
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

/// Value boxes that echo an input, and the acceleration.
const QColor kLightCyan(192, 255, 255);
/// Value boxes of the forces, and the status line.
const QColor kLightYellow(255, 255, 192);

QColor toQColor(scene::Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

enum class Look { Regular, Bold, Symbol };

QFont fontFor(Look look)
{
    switch (look) {
    case Look::Bold:
        return scene::boldFont();
    case Look::Symbol:
        return scene::symbolFont();
    case Look::Regular:
        break;
    }
    return scene::defaultFont();
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

/// Gives a control inside a coloured frame the platform's own text colours back.
void keepStandardColours(QWidget* widget)
{
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, standard.color(group, role));
    }
    widget->setPalette(palette);
}

/// A control's objectName with its geometry in the design layout, looked up
/// when the program is built: a control without a design place does not build.
struct Placed {
    consteval Placed(const char* objectName) : name(objectName), geometry(designGeometry(objectName)) {}

    const char* name;
    QRect geometry; ///< [pixels] in the control's parent
};

/// Names a control and puts it at its design place.
void place(QWidget* widget, const Placed& control)
{
    widget->setObjectName(QLatin1String(control.name));
    widget->setGeometry(control.geometry);
}

/// A static caption with a transparent background. Fonts are set on every
/// control: a group box's bold title font would otherwise pass to its children.
QLabel* makeCaption(QWidget* parent, const Placed& control, const QString& text, Look look,
                    Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    place(label, control);
    label->setFont(fontFor(look));
    label->setAlignment(alignment);
    return label;
}

/// A box of a fixed size with a single border, showing one number right-aligned
/// in the default font and colour; empty until the program writes it. `what`
/// and `unit` are what a screen reader says about it.
ValueBox* makeValueBox(QWidget* parent, const Placed& control, const QColor& background, const QString& what,
                       a11y::Unit unit)
{
    auto* box = new ValueBox(what, unit, parent);
    place(box, control);
    box->setFont(fontFor(Look::Regular));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setIndent(2);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    return box;
}

/// The frames "Mass M1" and QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M2"), each in its block's colour.
struct MassFrame {
    Placed frame;
    const char* title;
    scene::Rgb colour; ///< of every text in the frame
    sim::Lockable lockable;
};

const std::array kMassFrames{
    MassFrame{"fmrM1", QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M1"), scene::kRed, sim::Lockable::fmrM1},
    MassFrame{"fmrM2", QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M2"), scene::kBlue, sim::Lockable::fmrM2},
};

/// Two controls of the same role, in the frame "Mass M1" and in "Mass M2".
using Twin = std::array<Placed, 2>;

struct TwinCaption {
    Twin twin;
    std::array<const char*, 2> text;
    Look look;
};

const std::array kFrameCaptions{
    TwinCaption{{"Label6", "Label13"}, {"M1", "M2"}, Look::Bold},
    TwinCaption{{"Label7", "Label12"}, {"\u03b1", "\u03b2"}, Look::Symbol},
    TwinCaption{{"Label8", "Label11"}, {"Kg", "Kg"}, Look::Regular},
    TwinCaption{
        {"Label9", "Label10"},
        {QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Deg"), QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Deg")},
        Look::Regular},
    TwinCaption{{"Label37", "Label41"}, {"0", "0"}, Look::Regular},
    TwinCaption{{"Label38", "Label42"}, {"10", "10"}, Look::Regular},
    TwinCaption{{"Label39", "Label43"}, {"0", "0"}, Look::Regular},
    TwinCaption{{"Label40", "Label44"}, {"90", "90"}, Look::Regular},
    TwinCaption{{"Label14", "Label20"}, {"N1=", "N2="}, Look::Bold},
    TwinCaption{{"Label18", "Label22"}, {"N", "N"}, Look::Regular},
    TwinCaption{{"Label16", "Label23"}, {"T=", "T="}, Look::Bold},
    TwinCaption{{"Label19", "Label25"}, {"N", "N"}, Look::Regular},
};

/// What a screen reader says a control is, in "Mass M1" and in "Mass M2", and
/// the unit its number is read with.
struct Spoken {
    std::array<const char*, 2> what;
    a11y::Unit unit;
};

struct TwinValueBox {
    Twin twin;
    std::array<sim::Caption, 2> caption;
    QColor background;
    Spoken spoken;
};

const std::array kFrameValueBoxes{
    TwinValueBox{{"lblM1", "lblM2"},
                 {sim::Caption::lblM1, sim::Caption::lblM2},
                 kLightCyan,
                 {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M1"),
                   QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M2")},
                  a11y::Unit::Kilograms}},
    TwinValueBox{{"lblAlpha", "lblBeta"},
                 {sim::Caption::lblAlpha, sim::Caption::lblBeta},
                 kLightCyan,
                 {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Angle of plane 1"),
                   QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Angle of plane 2")},
                  a11y::Unit::Degrees}},
    TwinValueBox{{"lblN1", "lblN2"},
                 {sim::Caption::lblN1, sim::Caption::lblN2},
                 kLightYellow,
                 {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Normal force on M1"),
                   QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Normal force on M2")},
                  a11y::Unit::Newtons}},
    TwinValueBox{{"lblRedT", "lblBlueT"},
                 {sim::Caption::lblRedT, sim::Caption::lblBlueT},
                 kLightYellow,
                 {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Tension on M1"),
                   QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Tension on M2")},
                  a11y::Unit::Newtons}},
};

struct TwinBorder {
    Twin twin;
    std::array<const char*, 2> what; ///< for a screen reader
};

/// Caption-less, disabled buttons 4 pixels outside each slider: a raised border.
/// Their names are for a screen reader that asks for them by themselves; the
/// accessible tree leaves them out.
const std::array kSliderBorders{
    TwinBorder{{"Command1", "Command4"},
               {QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Border of the slider Mass M1"),
                QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Border of the slider Mass M2")}},
    TwinBorder{{"Command2", "Command3"},
               {QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Border of the slider Angle of plane 1"),
                QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Border of the slider Angle of plane 2")}},
};

struct TwinSlider {
    Twin twin;
    std::array<sim::Slider, 2> slider;
    int maximum;
    int largeStep;
    int startValue;
    Spoken spoken;
};

const std::array kFrameSliders{
    TwinSlider{{"hscM1", "hscM2"},
               {sim::Slider::hscM1, sim::Slider::hscM2},
               10,
               2,
               sim::kStartMassKg,
               {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M1"),
                 QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Mass M2")},
                a11y::Unit::Kilograms}},
    TwinSlider{{"hscAlpha", "hscBeta"},
               {sim::Slider::hscAlpha, sim::Slider::hscBeta},
               90,
               5,
               sim::kStartAngleDegrees,
               {{QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Angle of plane 1"),
                 QT_TRANSLATE_NOOP("slantor::app::VuvaVedIzo1", "Angle of plane 2")},
                a11y::Unit::Degrees}},
};

} // namespace

VuvaVedIzo1::VuvaVedIzo1(QWidget* parent) : VuvaVedIzo1(std::make_unique<a11y::QtAnnouncer>(), nullptr, parent)
{
}

VuvaVedIzo1::VuvaVedIzo1(a11y::Announcer& announcer, QWidget* parent) : VuvaVedIzo1(nullptr, &announcer, parent)
{
}

VuvaVedIzo1::VuvaVedIzo1(std::unique_ptr<a11y::Announcer> ownAnnouncer, a11y::Announcer* announcer, QWidget* parent)
    : QMainWindow(parent),
      format_(QLocale::system().decimalPoint().toStdString()),
      controls_(this),
      simulation_(scene_, controls_, format_),
      ownAnnouncer_(std::move(ownAnnouncer)),
      narrator_(announcer ? *announcer : *ownAnnouncer_, format_)
{
    // Before any control exists: Qt keeps the first interface it makes for each.
    a11y::installAccessibleInterfaces();

    const ClientArea area = buildControls();
    stackControls(area);
    setFocusOrder(area);
    buildMenus();
    wireHandlers(area);
    centreOnScreen();
    load();
}

VuvaVedIzo1::~VuvaVedIzo1() = default;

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

    area.status = makeValueBox(client, "lblStatus", kLightYellow, tr("Status line"), a11y::Unit::None);
    area.status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    area.status->setText(statusText(sim::kStartUpText));
    controls_.attach(sim::Caption::lblStatus, area.status);
    notices_ = new a11y::Notices(area.status);

    area.acceleration = buildAccelerationRow(client);

    area.start = new QPushButton(tr("&Start"), client);
    place(area.start, "cmdStart");
    area.start->setFont(scene::boldFont());
    controls_.attach(sim::Lockable::cmdStart, area.start);

    picture_ = new scene::PictureBox(scene_, client);
    picture_->setGeometry(designGeometry("Picture1"));
    picture_->setAccessibleName(tr("Picture of the two blocks and their forces"));

    area.frameM1 = buildMassFrame(client, 0);
    area.frame3 = buildForcesFrame(client);
    area.frameM2 = buildMassFrame(client, 1);

    // Lies over the drawing area's top left corner.
    area.reset = new QPushButton(tr("&Reset"), client);
    place(area.reset, "Reset");
    area.reset->setFont(scene::defaultFont());
    return area;
}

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
    QWidget* previous = area.reset;
    for (QWidget* next : std::initializer_list<QWidget*>{
             controls_.slider(sim::Slider::hscM1), controls_.slider(sim::Slider::hscAlpha),
             controls_.slider(sim::Slider::hscM2), controls_.slider(sim::Slider::hscBeta),
             controls_.checkBox(sim::CheckBox::chkForces), controls_.checkBox(sim::CheckBox::chkLabels)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    area.start->setFocus();
}

void VuvaVedIzo1::wireHandlers(const ClientArea& area)
{
    connect(area.start, &QPushButton::clicked, this,
            [this] { run(&sim::Simulation::cmdStart_Click, [this] { narrator_.started(); }); });
    connect(area.reset, &QPushButton::clicked, this,
            [this] { run(&sim::Simulation::Reset_Click, [this] { narrator_.reset(); }); });
    connect(controls_.timer(), &QTimer::timeout, this, [this] {
        run(&sim::Simulation::tmrDeltT_Timer, [this] {
            if (!controls_.timer()->isActive())
                narrator_.motionEnded();
        });
    });
    for (const auto& [slider, handler] : std::initializer_list<std::pair<sim::Slider, Handler>>{
             {sim::Slider::hscM1, &sim::Simulation::hscM1_Change},
             {sim::Slider::hscAlpha, &sim::Simulation::hscAlpha_Change},
             {sim::Slider::hscM2, &sim::Simulation::hscm2_Change},
             {sim::Slider::hscBeta, &sim::Simulation::hscBeta_Change}}) {
        connect(controls_.slider(slider), &QAbstractSlider::valueChanged, this,
                [this, slider, handler] { run(handler, [this, slider] { narrator_.sliderMoved(slider); }); });
    }
    // toggled, not clicked: Space, a mouse click and the Toggle action of a
    // screen reader or switch access all toggle the box, and only a click
    // emits clicked.
    connect(controls_.checkBox(sim::CheckBox::chkForces), &QCheckBox::toggled, this, [this] {
        run(&sim::Simulation::chkForces_Click, [this] { narrator_.drawingChanged(a11y::Drawing::ForceArrows); });
    });
    connect(controls_.checkBox(sim::CheckBox::chkLabels), &QCheckBox::toggled, this, [this] {
        run(&sim::Simulation::chkLabels_Click, [this] { narrator_.drawingChanged(a11y::Drawing::ForceNames); });
    });
}

void VuvaVedIzo1::centreOnScreen()
{
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void VuvaVedIzo1::load()
{
    run(&sim::Simulation::Form_Load);
    a11y::Narrator::Controls followed;
    std::copy(controls_.sliders().begin(), controls_.sliders().end(), followed.sliders.begin());
    std::copy(controls_.valueBoxes().begin(), controls_.valueBoxes().end(), followed.valueBoxes.begin());
    followed.picture = picture_;
    followed.notices = notices_;
    narrator_.follow(followed, simulation_.state());
    narrator_.settle(motion());
}

VuvaVedIzo1::AccelerationRow VuvaVedIzo1::buildAccelerationRow(QWidget* client)
{
    AccelerationRow row;
    row.caption = makeCaption(client, "Label4", tr("Acceleration ="), Look::Bold);
    row.value = makeValueBox(client, "lblAccel", kLightCyan, tr("Acceleration"), a11y::Unit::MetresPerSecondSquared);
    controls_.attach(sim::Caption::lblAccel, row.value);
    row.unit = makeCaption(client, "Label5", QStringLiteral("m/s\u00b2"), Look::Bold, Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

QGroupBox* VuvaVedIzo1::buildMassFrame(QWidget* client, int side)
{
    const MassFrame& mass = kMassFrames[side];
    auto* frame = new QGroupBox(tr(mass.title), client);
    place(frame, mass.frame);
    frame->setFont(scene::boldFont());
    // Every text of the frame takes its block's colour; the value boxes set black.
    setTextColour(frame, toQColor(mass.colour));
    controls_.attach(mass.lockable, frame);

    // Created bottom first: the captions, the borders, then the sliders on top.
    for (const TwinCaption& row : kFrameCaptions)
        makeCaption(frame, row.twin[side], tr(row.text[side]), row.look);
    for (const TwinValueBox& row : kFrameValueBoxes)
        controls_.attach(row.caption[side], makeValueBox(frame, row.twin[side], row.background,
                                                         tr(row.spoken.what[side]), row.spoken.unit));
    for (const TwinBorder& row : kSliderBorders) {
        auto* border = new SliderBorder(frame);
        place(border, row.twin[side]);
        border->setAccessibleName(tr(row.what[side]));
    }
    for (const TwinSlider& row : kFrameSliders) {
        auto* slider = new SliderBar(0, row.maximum, 1, row.largeStep, row.startValue, tr(row.spoken.what[side]),
                                     row.spoken.unit, format_, frame);
        place(slider, row.twin[side]);
        keepStandardColours(slider);
        controls_.attach(row.slider[side], slider);
    }
    return frame;
}

QGroupBox* VuvaVedIzo1::buildForcesFrame(QWidget* client)
{
    auto* frame = new QGroupBox(tr("Forces and Labels"), client);
    place(frame, "Frame3");
    frame->setFont(scene::boldFont());

    struct Row {
        Placed control;
        const char* text;
        sim::CheckBox box;
    };
    for (const Row& row : {Row{"chkForces", QT_TR_NOOP("Show Forces"), sim::CheckBox::chkForces},
                           Row{"chkLabels", QT_TR_NOOP("Show Labels"), sim::CheckBox::chkLabels}}) {
        auto* check = new QCheckBox(tr(row.text), frame);
        place(check, row.control);
        check->setFont(scene::defaultFont());
        check->setChecked(true);
        controls_.attach(row.box, check);
    }
    return frame;
}

void VuvaVedIzo1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File"));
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

void VuvaVedIzo1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Before the window takes any input: the planes need the apex and their lengths.
    if (!activated_) {
        activated_ = true;
        run(&sim::Simulation::Form_Activate);
    }
}

void VuvaVedIzo1::run(Handler handler, const std::function<void()>& tell)
{
    // Reset runs the slider handlers inside it: a listener hears the end
    // result of an action once, not every step on the way.
    const bool outermost = running_ == 0;
    if (outermost)
        controls_.holdLocks();
    ++running_;
    (simulation_.*handler)();
    --running_;
    picture_->modelChanged();
    if (!outermost)
        return;
    // The notice goes first, then the locks: Orca handles every one of the
    // dozens of state events that locking or unlocking the inputs sends
    // before it reads on, and would read Start's result a second late. No
    // input is taken and nothing is painted in between.
    if (tell)
        tell();
    controls_.releaseLocks();
    narrator_.announceChanges(motion());
}

a11y::Motion VuvaVedIzo1::motion() const
{
    if (controls_.timer()->isActive())
        return a11y::Motion::Moving;
    // Start stays locked from the motion's start until Reset.
    return controls_.lockable(sim::Lockable::cmdStart)->isEnabled() ? a11y::Motion::AtRest : a11y::Motion::Stopped;
}

} // namespace slantor::app
