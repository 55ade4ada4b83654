#include "app/window_parts.h"

#include "a11y/translated.h"
#include "app/value_box.h"
#include "scene/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <optional>

namespace slantor::app {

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

QString nameOf(const Named& control)
{
    return a11y::translatedText(control.words->name);
}

QString spokenNameOf(const Named& control)
{
    const QString caption = nameOf(control);
    QString name;
    name.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar c = caption.at(at);
        // Languages not written in Latin letters mark the key after the word,
        // in brackets ("开始(&S)"): a listener hears the word, and the key apart.
        const bool bracketed = at + 3 == caption.size() - 1 && (c == u'(' || c == u'\uff08') &&
                               caption.at(at + 1) == u'&' &&
                               (caption.at(at + 3) == u')' || caption.at(at + 3) == u'\uff09');
        if (bracketed)
            break;
        // "&&" stands for "&"; a single "&" marks the key.
        if (c == u'&' && at + 1 < caption.size())
            ++at;
        name += caption.at(at);
    }
    return name.trimmed();
}

namespace {

/// The dynamic property that holds the alignment a label's text was given, as
/// alignText() takes it.
constexpr auto kTextAlignment = "slantorTextAlignment";

void applyTextAlignment(QLabel* label, Qt::Alignment alignment)
{
    label->setAlignment(QStyle::visualAlignment(label->layoutDirection(), alignment) | Qt::AlignAbsolute);
}

/// The width of `parent` as designed [pixels]: a frame's from its design
/// place, and the client area's, which has none of its own.
int designWidthOf(const QWidget& parent)
{
    const std::optional<QRect> geometry = findDesignGeometry(parent.objectName().toStdString());
    return geometry ? geometry->width() : kClientSize.width();
}

void moveTo(QWidget* widget, QRect design)
{
    const QWidget& parent = *widget->parentWidget();
    widget->setGeometry(shownPlace(design, designWidthOf(parent), parent.layoutDirection()));
}

} // namespace

QRect shownPlace(QRect design, int parentWidth, Qt::LayoutDirection direction)
{
    return QStyle::visualRect(direction, QRect(0, 0, parentWidth, design.bottom() + 1), design);
}

void place(QWidget* widget, const Placed& control)
{
    widget->setObjectName(QLatin1String(control.name.data(), qsizetype(control.name.size())));
    moveTo(widget, control.geometry);
}

void alignText(QLabel* label, Qt::Alignment alignment)
{
    label->setProperty(kTextAlignment, int(alignment));
    applyTextAlignment(label, alignment);
}

void placeControls(QWidget* client)
{
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (const std::optional<QRect> design = findDesignGeometry(widget->objectName().toStdString()))
            moveTo(widget, *design);
        auto* label = qobject_cast<QLabel*>(widget);
        if (const QVariant alignment = widget->property(kTextAlignment); label != nullptr && alignment.isValid())
            applyTextAlignment(label, Qt::Alignment(alignment.toInt()));
    }
}

QLabel* makeCaption(QWidget* parent, const Placed& control, const QString& text, Look look, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    place(label, control);
    label->setFont(fontFor(look));
    alignText(label, alignment);
    return label;
}

void styleValueBox(QLabel* box, const QColor& background)
{
    box->setFont(fontFor(Look::Regular));
    // Digits run from left to right in every language here.
    alignText(box, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setIndent(2);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
}

ValueBox* makeValueBox(QWidget* parent, const Named& control, const QColor& background)
{
    auto* box = new ValueBox(nameOf(control), control.words->unit, parent);
    place(box, control);
    styleValueBox(box, background);
    return box;
}

QString symbolOf(a11y::Unit unit)
{
    return a11y::translatedText(a11y::wordsOf(unit).symbol);
}

} // namespace slantor::app
