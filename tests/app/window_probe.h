// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Looking into the real main window from a test: controls by their object
// names, numbers in the user's locale, the coloured pixels of a rendered
// widget, and the message boxes that its commands open.
#pragma once

#include "app/accessible_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cstdlib>
#include <optional>

namespace slantor::testing {

/// Passes every message on to the test's own handler but the two the offscreen
/// platform prints for any main window with a menu bar and for any tooltip,
/// which say nothing about the program. Call once, in initTestCase().
inline void dropOffscreenPlatformNotices()
{
    static QtMessageHandler next = nullptr;
    if (next != nullptr)
        return;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
            message == QLatin1String("This plugin does not support raise()"))
            return;
        next(type, context, message);
    });
}

/// What the program's start-up does before it builds the window, and what
/// every test of the window needs: the window's own accessible interfaces.
/// With dropOffscreenPlatformNotices(), once, in initTestCase().
inline void startUpLikeTheProgram()
{
    dropOffscreenPlatformNotices();
    app::installAccessibleInterfaces();
}

/// The control called `name` anywhere under `root`, or nullptr.
template <typename T = QWidget>
T* control(const QObject& root, const char* name)
{
    return root.findChild<T*>(QLatin1String(name));
}

namespace detail {
/// QScrollBar::initStyleOption is protected. A pointer to it, taken through a
/// derived class, is a pointer to a member of QScrollBar and may be used on any.
struct ScrollBarStyle : QScrollBar {
    static QStyleOptionSlider of(const QScrollBar& bar)
    {
        QStyleOptionSlider option;
        void (QScrollBar::*init)(QStyleOptionSlider*) const = &ScrollBarStyle::initStyleOption;
        (bar.*init)(&option);
        return option;
    }
};
} // namespace detail

/// Where a part of a slider lies (an end arrow, the trough on either side of
/// the thumb, the thumb), in the slider's own coordinates, as its style draws it.
inline QRect sliderPart(const QScrollBar& bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = detail::ScrollBarStyle::of(bar);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

/// `text` with each number in it as the window shows it: written with a full
/// stop ("34.68", "-2.31"), put as Qt writes it in the user's locale, with its
/// digits, separator and minus sign.
inline QString shownNumber(const char* text)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString written = QString::fromUtf8(text);
    QString shown;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(written)) {
        shown += written.mid(from, match.capturedStart() - from);
        const int decimals = match.capturedLength(1) > 0 ? int(match.capturedLength(1)) - 1 : 0;
        shown += locale.toString(match.captured().toDouble(), 'f', decimals);
        from = match.capturedEnd();
    }
    return shown + written.mid(from);
}

/// A widget rendered as the screen shows it, in physical pixels: at a device
/// pixel ratio of 2 the image has twice the widget's width and height.
inline QImage rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Where a point in drawing units shows in the drawing area, in the widget's
/// logical pixels: the 350 x 318 drawing units fill the surface inside the
/// border, 2 pixels wide on each side.
inline QPointF pictureSpot(QSize widgetSize, QPointF units)
{
    constexpr double kBorder = 2.0;
    const double innerWidth = widgetSize.width() - 2 * kBorder;
    const double innerHeight = widgetSize.height() - 2 * kBorder;
    return {kBorder + units.x() * innerWidth / 350.0, kBorder + units.y() * innerHeight / 318.0};
}

/// True when every channel of `pixel` lies within `tolerance` of `colour`.
inline bool isNear(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

/// The pixels of one colour in a rendered image.
struct ColourPatch {
    int count = 0;    ///< [physical pixels]
    QPointF centroid; ///< mean of the pixel centres [logical pixels of the widget]
};

/// The pixels of `image` within `tolerance` of `colour`, inside `region`
/// (logical pixels of the widget; an empty region means the whole image),
/// leaving out those that already have that colour in `before`, if given.
inline ColourPatch colourPatch(const QImage& image, const QColor& colour, int tolerance, QRectF region = {},
                               const QImage* before = nullptr)
{
    const double ratio = image.devicePixelRatio();
    const QRect physical =
        region.isEmpty()
            ? image.rect()
            : QRectF(region.topLeft() * ratio, region.size() * ratio).toAlignedRect().intersected(image.rect());
    ColourPatch patch;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int y = physical.top(); y <= physical.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = physical.left(); x <= physical.right(); ++x) {
            if (!isNear(line[x], colour, tolerance))
                continue;
            if (before != nullptr && isNear(before->pixel(x, y), colour, tolerance))
                continue;
            ++patch.count;
            sumX += x + 0.5;
            sumY += y + 0.5;
        }
    }
    if (patch.count > 0)
        patch.centroid = QPointF(sumX, sumY) / (patch.count * ratio);
    return patch;
}

/// Block 1 and everything of it.
inline const QColor kRed(192, 0, 0);
/// Block 2 and everything of it.
inline const QColor kBlue(0, 0, 192);
/// How far a block's centre may show from where its centre maps to [logical pixels].
constexpr double kPixel = 1.0;

/// A block's pixel counts as its colour this close in every channel: its inside
/// is the pure colour, its antialiased edges blend with the background.
constexpr int kBlockTolerance = 24;

/// A block as drawn: the pixels of its colour within reach of where its centre
/// should show (`centre` in the widget's logical pixels). Where the block may
/// have come near a caption of its colour, `before` is the picture without
/// the block there, and what has that colour in it does not count.
inline ColourPatch blockPatch(const QImage& image, const QColor& colour, QPointF centre, const QImage* before = nullptr)
{
    // A block is 30 pixels wide and about as long: its corners lie some 21
    // pixels from its centre. Once the name labels are hidden, nothing else of
    // its colour is this close to a block at home.
    constexpr double kReach = 30.0; // [logical pixels]
    return colourPatch(image, colour, kBlockTolerance,
                       QRectF(centre - QPointF(kReach, kReach), QSizeF(2 * kReach, 2 * kReach)), before);
}

/// Waits for the modal message box that a command opens, notes what it shows
/// and closes it: with `closingKey` pressed on the box, or else with a click
/// on its OK button. The command returns while its box is open; waitUntilClosed()
/// runs the event loop until the watcher has seen a box and it has closed.
class ModalBoxWatcher : public QObject {
public:
    explicit ModalBoxWatcher(std::optional<Qt::Key> closingKey = std::nullopt) : closingKey_(closingKey)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(kLookEveryMs);
        sinceStart_.start();
    }

    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    bool modal = false;

    /// Whether a box was seen and no modal box is left open within the patience.
    bool waitUntilClosed()
    {
        return QTest::qWaitFor([this] { return seen && QApplication::activeModalWidget() == nullptr; }, kPatienceMs);
    }

private:
    /// How often the watcher looks for an open box [ms].
    static constexpr int kLookEveryMs = 10;
    /// How long a box may take to open before the watcher gives up [ms].
    static constexpr int kPatienceMs = 10000;

    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            // Give up rather than hang if the box never shows.
            if (sinceStart_.elapsed() > kPatienceMs)
                timer_.stop();
            return;
        }
        timer_.stop();
        seen = true;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(box->standardButton(button));
            buttonTexts.append(button->text());
        }
        if (closingKey_)
            QTest::keyClick(box, *closingKey_);
        else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::optional<Qt::Key> closingKey_;
    QTimer timer_;
    QElapsedTimer sinceStart_;
};

} // namespace slantor::testing
