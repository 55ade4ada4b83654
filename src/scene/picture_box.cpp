// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "scene/picture_box.h"

#include "scene/fonts.h"
#include "scene/scene_model.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace slantor::scene {

namespace {

/// Light aqua.
const QColor kBackground(128, 255, 255);

/// Where a caption of `size` starts inside `area`: at the left, right or centre
/// across, and centred down on a whole device pixel (`ratio` of them to a
/// logical pixel), as a label of the drawing places its text.
QPointF captionOrigin(const QRectF& area, QSizeF size, Alignment alignment, double ratio)
{
    const double top = std::ceil((area.top() + (area.height() - size.height()) / 2) * ratio) / ratio;
    switch (alignment) {
    case Alignment::Left:
        return {area.left(), top};
    case Alignment::Right:
        return {area.right() - size.width(), top};
    case Alignment::Centre:
        break;
    }
    return {area.left() + (area.width() - size.width()) / 2, top};
}

/// Space between a value box's border and its right-aligned number [pixels].
constexpr int kTextMargin = 2;

/// A sunken border of one or two rings inside `box`, in logical pixels so that
/// it keeps its width at any device pixel ratio: dark above and to the left,
/// light below and to the right.
void drawSunkenBorder(QPainter& painter, QRect box, const QPalette& palette, int rings)
{
    const std::array<std::pair<QColor, QColor>, 2> shades{{
        {palette.dark().color(), palette.light().color()},
        {palette.shadow().color(), palette.midlight().color()},
    }};
    for (int ring = 0; ring < rings; ++ring) {
        const auto& [upperLeft, lowerRight] = shades[ring];
        const QRect r = box.adjusted(ring, ring, -ring, -ring);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), lowerRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), lowerRight);
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), upperLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), upperLeft);
    }
}

} // namespace

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

PictureBox::PictureBox(const SceneModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::modelChanged()
{
    update();
}

QPointF PictureBox::toWidget(double x, double y) const
{
    // The drawing unit is not square: 1.1114 pixels across and 0.9591 down at
    // the design size. Positions go through this mapping; text and pens are
    // drawn in pixels, unscaled.
    const QRect surface = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    return {surface.left() + x * surface.width() / kDrawingWidth,
            surface.top() + y * surface.height() / kDrawingHeight};
}

QRectF PictureBox::toWidget(double left, double top, double width, double height) const
{
    return {toWidget(left, top), toWidget(left + width, top + height)};
}

QRect PictureBox::labelRect(const LabelElement& label) const
{
    return toWidget(label.left, label.top, label.width, label.height).toRect();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawSunkenBorder(painter, rect(), palette(), kBorder);
    const QRect surface = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    painter.fillRect(surface, kBackground);
    painter.setClipRect(surface);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    for (const ElementRef& element : model_.paintingOrder()) {
        if (const auto* const* line = std::get_if<const LineElement*>(&element)) {
            const LineElement& l = **line;
            if (!l.visible)
                continue;
            // Flat ends: a block is a square block, not a rounded bar.
            painter.setPen(QPen(toQColor(l.colour), l.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawLine(toWidget(l.x1, l.y1), toWidget(l.x2, l.y2));
        } else if (const auto* const* ellipse = std::get_if<const EllipseElement*>(&element)) {
            const EllipseElement& e = **ellipse;
            if (!e.visible)
                continue;
            painter.setPen(QPen(toQColor(e.colour), e.borderWidth));
            painter.setBrush(toQColor(e.colour));
            painter.drawEllipse(toWidget(e.left, e.top, e.width, e.height));
            painter.setBrush(Qt::NoBrush);
        } else {
            const LabelElement& label = *std::get<const LabelElement*>(element);
            if (!label.visible)
                continue;
            const QRect box = labelRect(label);
            if (label.border)
                drawSunkenBorder(painter, box, palette(), 1);
            if (label.caption.empty())
                continue;
            const QFont font = label.font == LabelFont::SymbolBold ? symbolFont() : defaultFont();
            painter.setFont(font);
            painter.setPen(toQColor(label.colour));
            const int margin = label.border ? kTextMargin : 0;
            // Auto-size captions keep their design box and may overflow it a little.
            const QStaticText& text = laidOut(label, font);
            painter.drawStaticText(captionOrigin(QRectF(box.adjusted(margin, 0, -margin, 0)), text.size(),
                                                 label.alignment, devicePixelRatioF()),
                                   text);
        }
    }
}

const QStaticText& PictureBox::laidOut(const LabelElement& label, const QFont& font)
{
    CaptionText& cached = captionTexts_[&label];
    if (cached.caption != label.caption || cached.font != label.font) {
        cached.caption = label.caption;
        cached.font = label.font;
        cached.text = QStaticText(QString::fromStdString(label.caption));
        cached.text.setTextFormat(Qt::PlainText);
        cached.text.prepare(QTransform(), font);
    }
    return cached.text;
}

const LabelElement* PictureBox::labelAt(QPointF position) const
{
    // The topmost first. (Reverse iterators rather than std::views::reverse,
    // which the C++ library of the web build's compiler lacks.)
    const std::vector<ElementRef> order = model_.paintingOrder();
    for (auto element = order.rbegin(); element != order.rend(); ++element) {
        const auto* const* label = std::get_if<const LabelElement*>(&*element);
        if (label == nullptr || !(*label)->visible)
            continue;
        const LabelElement& l = **label;
        if (toWidget(l.left, l.top, l.width, l.height).contains(position))
            return &l;
    }
    return nullptr;
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);

    auto* help = static_cast<QHelpEvent*>(event);
    const LabelElement* label = labelAt(help->pos());
    if (label == nullptr || label->tooltip.empty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QRect area = toWidget(label->left, label->top, label->width, label->height).toAlignedRect();
    const std::string english(label->tooltip);
    QToolTip::showText(help->globalPos(), QCoreApplication::translate(kTooltipContext, english.c_str()), this, area);
    return true;
}

} // namespace slantor::scene
