// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// What Slantor's window costs for its content alone, for the benchmarks to hold
// Slantor against besides the bare window: the bare window's menus, and every
// caption that Slantor's window shows when it opens, with the same words, in
// the same faces and sizes (through the program's own font helper), at the same
// places (from the design layout), in plain Qt widgets. The drawing area's
// captions are painted at their places in the drawing. There is no logic: no
// simulation, no sliders, no lines, no accessibility; the numbers are the ones
// the window shows at the start. It is started as the bare program is.
#include "app/window_layout.h"
#include "scene/fonts.h"
#include "scene/scene_model.h"
#include "bare_window.h"
#include "bench_program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <string_view>
#include <utility>

namespace {

using slantor::scene::Rgb;

enum class Look { Regular, Bold, Symbol, Title };

QFont fontFor(Look look)
{
    switch (look) {
    case Look::Bold:
        return slantor::scene::boldFont();
    case Look::Symbol:
        return slantor::scene::symbolFont();
    case Look::Title:
        return slantor::scene::titleFont();
    case Look::Regular:
        break;
    }
    return slantor::scene::defaultFont();
}

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

/// Where the control called `name` sits in its parent [pixels].
QRect placeOf(std::string_view name)
{
    for (const slantor::app::DesignPlace& place : slantor::app::kDesignPlaces) {
        if (place.name == name)
            return slantor::app::layoutRect(place.left, place.top, place.width, place.height);
    }
    qFatal("no design place for %.*s", int(name.size()), name.data());
}

/// A caption of Slantor's window in its frame or the client area.
struct Caption {
    std::string_view name;
    const char* text; ///< UTF-8
    Look look;
};

/// The captions of the frames "Mass M1" and "Mass M2".
constexpr std::array<std::array<Caption, 12>, 2> kFrameCaptions{{
    {{{"Label6", "M1", Look::Bold},
      {"Label7", "\u03b1", Look::Symbol},
      {"Label8", "Kg", Look::Regular},
      {"Label9", "Deg", Look::Regular},
      {"Label37", "0", Look::Regular},
      {"Label38", "10", Look::Regular},
      {"Label39", "0", Look::Regular},
      {"Label40", "90", Look::Regular},
      {"Label14", "N1=", Look::Bold},
      {"Label18", "N", Look::Regular},
      {"Label16", "T=", Look::Bold},
      {"Label19", "N", Look::Regular}}},
    {{{"Label13", "M2", Look::Bold},
      {"Label12", "\u03b2", Look::Symbol},
      {"Label11", "Kg", Look::Regular},
      {"Label10", "Deg", Look::Regular},
      {"Label41", "0", Look::Regular},
      {"Label42", "10", Look::Regular},
      {"Label43", "0", Look::Regular},
      {"Label44", "90", Look::Regular},
      {"Label20", "N2=", Look::Bold},
      {"Label22", "N", Look::Regular},
      {"Label23", "T=", Look::Bold},
      {"Label25", "N", Look::Regular}}},
}};

/// A value box and the number it shows at the start.
struct ValueBox {
    std::string_view name;
    const char* text;
    QRgb background;
};

constexpr QRgb kLightCyan = qRgb(192, 255, 255);
constexpr QRgb kLightYellow = qRgb(255, 255, 192);

constexpr std::array<std::array<ValueBox, 4>, 2> kFrameValueBoxes{{
    {{{"lblM1", "5", kLightCyan},
      {"lblAlpha", "45", kLightCyan},
      {"lblN1", "34.68", kLightYellow},
      {"lblRedT", "34.68", kLightYellow}}},
    {{{"lblM2", "5", kLightCyan},
      {"lblBeta", "45", kLightCyan},
      {"lblN2", "34.68", kLightYellow},
      {"lblBlueT", "34.68", kLightYellow}}},
}};

/// The frames "Mass M1" and "Mass M2", each in its block's colour.
constexpr std::array<std::pair<std::string_view, const char*>, 2> kMassFrames{
    {{"fmrM1", "Mass M1"}, {"fmrM2", "Mass M2"}}};
constexpr std::array<Rgb, 2> kFrameColours{slantor::scene::kRed, slantor::scene::kBlue};

/// The numbers the drawing area's value boxes show at the start.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kPictureNumbers{
    {{"lblW1", "49.05"}, {"lblW2", "49.05"}, {"lblF1", "34.68"}, {"lblF2", "34.68"}}};

/// Where the force arrows' name labels stand at the start, beside the arrows'
/// tips, rather than at their design places: left and top [drawing units].
struct Moved {
    std::string_view name;
    float left, top;
};

constexpr std::array kStartPlaces{
    Moved{"lblPictM1g", 91.55f, 241.0f}, Moved{"lblPictN1", 58.9f, 149.32f},   Moved{"lblPictF1", 60.7f, 198.32f},
    Moved{"lblPictT1", 115.1f, 149.32f}, Moved{"lblPictM2g", 240.55f, 245.0f}, Moved{"lblPictN2", 275.0f, 153.32f},
    Moved{"lblPictF2", 275.0f, 202.32f}, Moved{"lblPictT2", 226.0f, 153.32f},
};

QLabel* makeLabel(QWidget* parent, std::string_view name, const QString& text, Look look,
                  Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(placeOf(name));
    label->setFont(fontFor(look));
    label->setAlignment(alignment);
    return label;
}

QLabel* makeValueBox(QWidget* parent, std::string_view name, const QString& text, QRgb background,
                     Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    QLabel* box = makeLabel(parent, name, text, Look::Regular, alignment);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setIndent(2);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(background));
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    return box;
}

/// The drawing area's captions, painted at their places in the drawing as the
/// drawing area maps them: 350 x 318 drawing units inside a 2 pixel border.
class PictureCaptions : public QWidget {
public:
    explicit PictureCaptions(QWidget* parent) : QWidget(parent)
    {
        for (const auto& [name, number] : kPictureNumbers)
            model_.findLabel(name)->caption = number;
        for (const Moved& moved : kStartPlaces) {
            slantor::scene::LabelElement* label = model_.findLabel(moved.name);
            label->left = moved.left;
            label->top = moved.top;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int kBorder = 2;
        const QRectF surface = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
        const double across = surface.width() / slantor::scene::kDrawingWidth;
        const double down = surface.height() / slantor::scene::kDrawingHeight;
        QPainter painter(this);
        for (const slantor::scene::ElementRef& element : model_.paintingOrder()) {
            const auto* const* label = std::get_if<const slantor::scene::LabelElement*>(&element);
            if (label == nullptr || (*label)->caption.empty())
                continue;
            const slantor::scene::LabelElement& l = **label;
            const QRectF box(surface.left() + l.left * across, surface.top() + l.top * down, l.width * across,
                             l.height * down);
            painter.setFont(fontFor(l.font == slantor::scene::LabelFont::SymbolBold ? Look::Symbol : Look::Regular));
            painter.setPen(toQColor(l.colour));
            const Qt::Alignment horizontal =
                l.alignment == slantor::scene::Alignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
            painter.drawText(box.toRect(), int(horizontal | Qt::AlignVCenter), QString::fromStdString(l.caption));
        }
    }

private:
    slantor::scene::SceneModel model_;
};

/// The bare window's menus with every caption of Slantor's window.
class ReferenceWindow : public slantor::bench::BareWindow {
public:
    ReferenceWindow()
    {
        setWindowTitle(QStringLiteral("Reference"));
        setFont(slantor::scene::defaultFont());
        auto* client = new QWidget(this);
        setCentralWidget(client);

        QLabel* title = makeLabel(client, "Label1", QStringLiteral("Newton's Second Law (I)"), Look::Title);
        title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        title->setAutoFillBackground(true);
        makeValueBox(client, "lblStatus",
                     QStringLiteral("Change the values of the masses, and the angles of the inclined planes"),
                     kLightYellow, Qt::AlignLeft | Qt::AlignVCenter);
        makeLabel(client, "Label4", QStringLiteral("Acceleration ="), Look::Bold);
        makeValueBox(client, "lblAccel", QString(), kLightCyan);
        makeLabel(client, "Label5", QStringLiteral("m/s\u00b2"), Look::Bold, Qt::AlignLeft | Qt::AlignVCenter);

        auto* start = new QPushButton(QStringLiteral("&Start"), client);
        start->setGeometry(placeOf("cmdStart"));
        start->setFont(fontFor(Look::Bold));

        auto* picture = new PictureCaptions(client);
        picture->setGeometry(placeOf("Picture1"));

        for (std::size_t side = 0; side < 2; ++side) {
            auto* frame = new QGroupBox(QLatin1String(kMassFrames[side].second), client);
            frame->setGeometry(placeOf(kMassFrames[side].first));
            frame->setFont(fontFor(Look::Bold));
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, toQColor(kFrameColours[side]));
            frame->setPalette(palette);
            for (const Caption& caption : kFrameCaptions[side])
                makeLabel(frame, caption.name, QString::fromUtf8(caption.text), caption.look);
            for (const ValueBox& box : kFrameValueBoxes[side])
                makeValueBox(frame, box.name, QLatin1String(box.text), box.background);
        }

        auto* forces = new QGroupBox(QStringLiteral("Forces and Labels"), client);
        forces->setGeometry(placeOf("Frame3"));
        forces->setFont(fontFor(Look::Bold));
        for (const auto& [name, text] :
             {std::pair{"chkForces", "Show Forces"}, std::pair{"chkLabels", "Show Labels"}}) {
            auto* check = new QCheckBox(QLatin1String(text), forces);
            check->setGeometry(placeOf(name));
            check->setFont(fontFor(Look::Regular));
            check->setChecked(true);
        }

        auto* reset = new QPushButton(QStringLiteral("&Reset"), client);
        reset->setGeometry(placeOf("Reset"));
        reset->setFont(fontFor(Look::Regular));
        start->setFocus();

        addMenusAndCentre();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    return slantor::bench::runBench(argc, argv, slantor::bench::runWindow<ReferenceWindow>);
}
