#include "app/main_window.h"

#include "a11y/accessible_interfaces.h"
#include "a11y/announcer.h"
#include "scene/fonts.h"
#include "ui/info_commands.h"
#include "app/layout_units.h"
#include "scene/picture_box.h"
#include "app/slider_bar.h"
#include "app/value_box.h"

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

#include <utility>

namespace slantor::app {

namespace {

/// Size of the client area below the menu bar [pixels].
constexpr QSize kClientSize(px(8004), px(5052));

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

/// A static caption with a transparent background. Fonts are set on every
/// control: a group box's bold title font would otherwise pass to its children.
QLabel* makeCaption(QWidget* parent, const char* name, QRect geometry, const QString& text, Look look,
                    Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(fontFor(look));
    label->setAlignment(alignment);
    return label;
}

/// A box of a fixed size with a single border, showing one number right-aligned
/// in the default font and colour; empty until the program writes it. `what`
/// and `unit` are what a screen reader says about it.
ValueBox* makeValueBox(QWidget* parent, const char* name, QRect geometry, const QColor& background,
                       const QString& what, a11y::Unit unit)
{
    auto* box = new ValueBox(what, unit, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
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

/// Two controls of the same role, in the frame "Mass M1" and in "Mass M2".
struct Twin {
    std::array<const char*, 2> name;
    std::array<QRect, 2> geometry; ///< relative to the frame
};

struct TwinCaption {
    Twin twin;
    std::array<const char*, 2> text;
    Look look;
};

// Positions and sizes in layout units, relative to the frame's top left.
const std::array kFrameCaptions{
    TwinCaption{{{"Label6", "Label13"}, {layoutRect(72, 288, 264, 192), layoutRect(72, 264, 264, 192)}}, {"M1", "M2"}, Look::Bold},
    TwinCaption{{{"Label7", "Label12"}, {layoutRect(120, 696, 144, 228), layoutRect(132, 696, 120, 228)}}, {"\u03b1", "\u03b2"}, Look::Symbol},
    TwinCaption{{{"Label8", "Label11"}, {layoutRect(1992, 264, 204, 192), layoutRect(1992, 264, 204, 192)}}, {"Kg", "Kg"}, Look::Regular},
    TwinCaption{{{"Label9", "Label10"}, {layoutRect(1932, 720, 324, 192), layoutRect(1932, 720, 324, 192)}}, {"Deg", "Deg"}, Look::Regular},
    TwinCaption{{{"Label37", "Label41"}, {layoutRect(480, 480, 84, 192), layoutRect(456, 480, 108, 192)}}, {"0", "0"}, Look::Regular},
    TwinCaption{{{"Label38", "Label42"}, {layoutRect(1356, 480, 180, 192), layoutRect(1368, 480, 180, 192)}}, {"10", "10"}, Look::Regular},
    TwinCaption{{{"Label39", "Label43"}, {layoutRect(468, 936, 108, 192), layoutRect(456, 936, 108, 192)}}, {"0", "0"}, Look::Regular},
    TwinCaption{{{"Label40", "Label44"}, {layoutRect(1356, 936, 180, 192), layoutRect(1356, 936, 180, 192)}}, {"90", "90"}, Look::Regular},
    TwinCaption{{{"Label14", "Label20"}, {layoutRect(72, 1176, 348, 192), layoutRect(60, 1176, 348, 192)}}, {"N1=", "N2="}, Look::Bold},
    TwinCaption{{{"Label18", "Label22"}, {layoutRect(1032, 1176, 132, 192), layoutRect(1008, 1176, 132, 192)}}, {"N", "N"}, Look::Regular},
    TwinCaption{{{"Label16", "Label23"}, {layoutRect(1296, 1176, 240, 192), layoutRect(1272, 1176, 252, 192)}}, {"T=", "T="}, Look::Bold},
    TwinCaption{{{"Label19", "Label25"}, {layoutRect(2136, 1176, 132, 192), layoutRect(2112, 1176, 132, 192)}}, {"N", "N"}, Look::Regular},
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
    TwinValueBox{{{"lblM1", "lblM2"}, {layoutRect(1632, 240, 276, 228), layoutRect(1632, 240, 276, 228)}},
                 {sim::Caption::lblM1, sim::Caption::lblM2}, kLightCyan,
                 {{"Mass M1", "Mass M2"}, a11y::Unit::Kilograms}},
    TwinValueBox{{{"lblAlpha", "lblBeta"}, {layoutRect(1632, 696, 276, 228), layoutRect(1632, 696, 276, 228)}},
                 {sim::Caption::lblAlpha, sim::Caption::lblBeta}, kLightCyan,
                 {{"Angle of plane 1", "Angle of plane 2"}, a11y::Unit::Degrees}},
    TwinValueBox{{{"lblN1", "lblN2"}, {layoutRect(420, 1152, 552, 240), layoutRect(408, 1152, 552, 240)}},
                 {sim::Caption::lblN1, sim::Caption::lblN2}, kLightYellow,
                 {{"Normal force on M1", "Normal force on M2"}, a11y::Unit::Newtons}},
    TwinValueBox{{{"lblRedT", "lblBlueT"}, {layoutRect(1536, 1152, 552, 240), layoutRect(1524, 1152, 552, 240)}},
                 {sim::Caption::lblRedT, sim::Caption::lblBlueT}, kLightYellow,
                 {{"Tension on M1", "Tension on M2"}, a11y::Unit::Newtons}},
};

struct TwinBorder {
    Twin twin;
    std::array<const char*, 2> what; ///< for a screen reader
};

/// Caption-less, disabled buttons 4 pixels outside each slider: a raised border.
const std::array kSliderBorders{
    TwinBorder{{{"Command1", "Command4"}, {layoutRect(360, 240, 1236, 252), layoutRect(360, 240, 1236, 252)}},
               {"Border of the slider Mass M1", "Border of the slider Mass M2"}},
    TwinBorder{{{"Command2", "Command3"}, {layoutRect(360, 696, 1236, 252), layoutRect(360, 696, 1236, 252)}},
               {"Border of the slider Angle of plane 1", "Border of the slider Angle of plane 2"}},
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
    TwinSlider{{{"hscM1", "hscM2"}, {layoutRect(408, 288, 1140, 156), layoutRect(408, 288, 1140, 156)}},
               {sim::Slider::hscM1, sim::Slider::hscM2}, 10, 2, sim::kStartMassKg,
               {{"Mass M1", "Mass M2"}, a11y::Unit::Kilograms}},
    TwinSlider{{{"hscAlpha", "hscBeta"}, {layoutRect(408, 744, 1140, 156), layoutRect(408, 744, 1140, 156)}},
               {sim::Slider::hscAlpha, sim::Slider::hscBeta}, 90, 5, sim::kStartAngleDegrees,
               {{"Angle of plane 1", "Angle of plane 2"}, a11y::Unit::Degrees}},
};

template <typename Enum>
constexpr std::size_t index(Enum value)
{
    return static_cast<std::size_t>(value);
}

} // namespace

VuvaVedIzo1::VuvaVedIzo1(QWidget* parent)
    : VuvaVedIzo1(std::make_unique<a11y::QtAnnouncer>(), nullptr, parent)
{
}

VuvaVedIzo1::VuvaVedIzo1(a11y::Announcer& announcer, QWidget* parent)
    : VuvaVedIzo1(nullptr, &announcer, parent)
{
}

VuvaVedIzo1::VuvaVedIzo1(std::unique_ptr<a11y::Announcer> ownAnnouncer, a11y::Announcer* announcer, QWidget* parent)
    : QMainWindow(parent),
      format_(QLocale::system().decimalPoint().toStdString()),
      simulation_(scene_, *this, format_),
      tmrDeltT_(this),
      ownAnnouncer_(std::move(ownAnnouncer)),
      narrator_(announcer ? *announcer : *ownAnnouncer_, format_)
{
    // Before any control exists: Qt keeps the first interface it makes for each.
    a11y::installAccessibleInterfaces();

    setObjectName(QStringLiteral("VuvaVedIzo1"));
    setWindowTitle(ui::windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/slantor.png")));
    setFont(scene::defaultFont());

    // Everything sits at a fixed place: resizing the window moves and scales nothing.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    auto* title = makeCaption(client, "Label1", layoutRect(2436, 24, 3108, 348),
                              QStringLiteral("Newton's Second Law (I)"), Look::Regular);
    title->setFont(scene::titleFont());
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setLineWidth(1);
    title->setAutoFillBackground(true);

    auto* status = makeValueBox(client, "lblStatus", layoutRect(120, 4704, 5724, 240), kLightYellow,
                                QStringLiteral("Status line"), a11y::Unit::None);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setText(QString::fromUtf8(sim::kStartUpText));
    captions_[index(sim::Caption::lblStatus)] = status;

    const AccelerationRow acceleration = buildAccelerationRow(client);

    auto* start = new QPushButton(QStringLiteral("&Start"), client);
    start->setObjectName(QStringLiteral("cmdStart"));
    start->setGeometry(layoutRect(6312, 4656, 948, 324));
    start->setFont(scene::boldFont());
    lockables_[index(sim::Lockable::cmdStart)] = start;

    picture_ = new scene::PictureBox(scene_, client);
    picture_->setGeometry(layoutRect(312, 768, 4716, 3708));
    picture_->setAccessibleName(QStringLiteral("Picture of the two blocks and their forces"));

    QGroupBox* frameM1 = buildMassFrame(client, 0);
    QGroupBox* frame3 = buildForcesFrame(client);
    QGroupBox* frameM2 = buildMassFrame(client, 1);

    // Lies over the drawing area's top left corner.
    auto* reset = new QPushButton(QStringLiteral("&Reset"), client);
    reset->setObjectName(QStringLiteral("Reset"));
    reset->setGeometry(layoutRect(408, 840, 660, 252));
    reset->setFont(scene::defaultFont());

    // Stacking, bottom first: each raise() puts a control above those before it.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             title, status, acceleration.unit, acceleration.value, acceleration.caption,
             start, picture_, frameM1, frame3, frameM2, reset})
        widget->raise();

    // Start is first in the focus order and holds the focus when the window opens.
    QWidget::setTabOrder(start, reset);
    QWidget* previous = reset;
    for (QWidget* next : std::initializer_list<QWidget*>{
             sliders_[index(sim::Slider::hscM1)], sliders_[index(sim::Slider::hscAlpha)],
             sliders_[index(sim::Slider::hscM2)], sliders_[index(sim::Slider::hscBeta)],
             checkBoxes_[index(sim::CheckBox::chkForces)], checkBoxes_[index(sim::CheckBox::chkLabels)]}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    start->setFocus();

    buildMenus();

    connect(start, &QPushButton::clicked, this, [this] { run(&sim::Simulation::cmdStart_Click); });
    connect(reset, &QPushButton::clicked, this, [this] { run(&sim::Simulation::Reset_Click); });
    connect(tmrDeltT_.timer(), &QTimer::timeout, this, [this] { run(&sim::Simulation::tmrDeltT_Timer); });
    for (const auto& [slider, handler] : std::initializer_list<std::pair<sim::Slider, Handler>>{
             {sim::Slider::hscM1, &sim::Simulation::hscM1_Change},
             {sim::Slider::hscAlpha, &sim::Simulation::hscAlpha_Change},
             {sim::Slider::hscM2, &sim::Simulation::hscm2_Change},
             {sim::Slider::hscBeta, &sim::Simulation::hscBeta_Change}}) {
        connect(sliders_[index(slider)], &QAbstractSlider::valueChanged, this, [this, handler] { run(handler); });
    }
    connect(checkBoxes_[index(sim::CheckBox::chkForces)], &QCheckBox::clicked, this,
            [this] { run(&sim::Simulation::chkForces_Click); });
    connect(checkBoxes_[index(sim::CheckBox::chkLabels)], &QCheckBox::clicked, this,
            [this] { run(&sim::Simulation::chkLabels_Click); });

    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    run(&sim::Simulation::Form_Load);
    narrator_.follow({sliders_.begin(), sliders_.end()}, {captions_.begin(), captions_.end()}, picture_,
                     simulation_.state());
    narrator_.settle(motion());
}

VuvaVedIzo1::~VuvaVedIzo1() = default;

VuvaVedIzo1::AccelerationRow VuvaVedIzo1::buildAccelerationRow(QWidget* client)
{
    AccelerationRow row;
    row.caption = makeCaption(client, "Label4", layoutRect(336, 528, 1212, 192), QStringLiteral("Acceleration ="),
                              Look::Bold);
    row.value = makeValueBox(client, "lblAccel", layoutRect(1572, 504, 552, 240), kLightCyan,
                             QStringLiteral("Acceleration"), a11y::Unit::MetresPerSecondSquared);
    captions_[index(sim::Caption::lblAccel)] = row.value;
    row.unit = makeCaption(client, "Label5", layoutRect(2208, 504, 396, 192), QStringLiteral("m/s\u00b2"), Look::Bold,
                           Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

QGroupBox* VuvaVedIzo1::buildMassFrame(QWidget* client, int side)
{
    const bool first = side == 0;
    auto* frame = new QGroupBox(first ? QStringLiteral("Mass M1") : QStringLiteral("Mass M2"), client);
    frame->setObjectName(first ? QStringLiteral("fmrM1") : QStringLiteral("fmrM2"));
    frame->setGeometry(first ? layoutRect(5256, 672, 2340, 1476) : layoutRect(5256, 2208, 2340, 1476));
    frame->setFont(scene::boldFont());
    // Every text of the frame takes its block's colour; the value boxes set black.
    setTextColour(frame, toQColor(first ? scene::kRed : scene::kBlue));
    lockables_[index(first ? sim::Lockable::fmrM1 : sim::Lockable::fmrM2)] = frame;

    // Created bottom first: the captions, the borders, then the sliders on top.
    for (const TwinCaption& row : kFrameCaptions)
        makeCaption(frame, row.twin.name[side], row.twin.geometry[side], QString::fromUtf8(row.text[side]), row.look);
    for (const TwinValueBox& row : kFrameValueBoxes)
        captions_[index(row.caption[side])] =
            makeValueBox(frame, row.twin.name[side], row.twin.geometry[side], row.background,
                         QLatin1String(row.spoken.what[side]), row.spoken.unit);
    for (const TwinBorder& row : kSliderBorders) {
        auto* border = new QPushButton(frame);
        border->setObjectName(QLatin1String(row.twin.name[side]));
        border->setGeometry(row.twin.geometry[side]);
        border->setEnabled(false);
        border->setAccessibleName(QLatin1String(row.what[side]));
    }
    for (const TwinSlider& row : kFrameSliders) {
        auto* slider = new SliderBar(0, row.maximum, 1, row.largeStep, row.startValue,
                                     QLatin1String(row.spoken.what[side]), row.spoken.unit, format_, frame);
        slider->setObjectName(QLatin1String(row.twin.name[side]));
        slider->setGeometry(row.twin.geometry[side]);
        keepStandardColours(slider);
        sliders_[index(row.slider[side])] = slider;
    }
    return frame;
}

QGroupBox* VuvaVedIzo1::buildForcesFrame(QWidget* client)
{
    auto* frame = new QGroupBox(QStringLiteral("Forces and Labels"), client);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(layoutRect(5256, 3768, 2340, 708));
    frame->setFont(scene::boldFont());

    struct Row {
        const char* name;
        QRect geometry;
        const char* text;
        sim::CheckBox box;
    };
    for (const Row& row : {Row{"chkForces", layoutRect(504, 216, 1356, 204), "Show Forces", sim::CheckBox::chkForces},
                           Row{"chkLabels", layoutRect(504, 480, 1188, 192), "Show Labels", sim::CheckBox::chkLabels}}) {
        auto* check = new QCheckBox(QLatin1String(row.text), frame);
        check->setObjectName(QLatin1String(row.name));
        check->setGeometry(row.geometry);
        check->setFont(scene::defaultFont());
        check->setChecked(true);
        checkBoxes_[index(row.box)] = check;
    }
    return frame;
}

void VuvaVedIzo1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { ui::Exit_Click(this); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* content = help->addAction(QStringLiteral("&Content"));
    content->setObjectName(QStringLiteral("Content"));
    connect(content, &QAction::triggered, this, [this] { ui::Content_Click(this); });
    help->addSeparator()->setObjectName(QStringLiteral("dommy"));
    QAction* about = help->addAction(QStringLiteral("&About"));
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

void VuvaVedIzo1::run(Handler handler)
{
    ++running_;
    (simulation_.*handler)();
    --running_;
    picture_->modelChanged();
    // Reset runs the slider handlers inside it: a listener hears the end
    // result of an action once, not every step on the way.
    if (running_ == 0)
        narrator_.announceChanges(motion());
}

a11y::Motion VuvaVedIzo1::motion() const
{
    if (tmrDeltT_.timer()->isActive())
        return a11y::Motion::Moving;
    // Start stays locked from the motion's start until Reset.
    return lockables_[index(sim::Lockable::cmdStart)]->isEnabled() ? a11y::Motion::AtRest : a11y::Motion::Stopped;
}

int VuvaVedIzo1::sliderValue(sim::Slider slider) const
{
    return sliders_[index(slider)]->value();
}

void VuvaVedIzo1::setSliderValue(sim::Slider slider, int value)
{
    // Emits valueChanged, and so runs the change handler, only for a new value.
    sliders_[index(slider)]->setValue(value);
}

bool VuvaVedIzo1::isChecked(sim::CheckBox box) const
{
    return checkBoxes_[index(box)]->checkState() != Qt::Unchecked;
}

void VuvaVedIzo1::setCaption(sim::Caption caption, std::string_view text)
{
    ValueBox* label = captions_[index(caption)];
    const QString newText = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // The motion redraws the diagrams on every tick with unchanged numbers:
    // only the drawing area needs repainting then.
    if (label->text() != newText)
        label->setText(newText);
}

void VuvaVedIzo1::setEnabled(sim::Lockable control, bool enabled)
{
    lockables_[index(control)]->setEnabled(enabled);
}

void VuvaVedIzo1::setTimerEnabled(bool enabled)
{
    tmrDeltT_.setEnabled(enabled);
}

void VuvaVedIzo1::setTimerInterval(int milliseconds)
{
    tmrDeltT_.setInterval(milliseconds);
}

} // namespace slantor::app
