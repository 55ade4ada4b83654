#include "app/accessible_controls.h"

#include "a11y/accessible_part.h"
#include "a11y/control_words.h"
#include "a11y/notices.h"
#include "a11y/spoken_text.h"
#include "a11y/translated.h"
#include "app/main_window.h"
#include "app/slider_bar.h"
#include "app/value_box.h"
#include "scene/picture_box.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace slantor::app {

using a11y::translated;

namespace {

/// A slider: its name says what it sets, its value text reads the value with
/// its unit, its description is the unit alone, and its value interface gives
/// the numbers.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(SliderBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // "45 degrees"; the description is the unit alone, agreeing with the
        // number, which Orca reads when the slider takes the focus.
        if (t == QAccessible::Value)
            return QString::fromStdString(a11y::withUnit(slider()->shownValue(), slider()->unit(), translated));
        if (t == QAccessible::Description)
            return QString::fromStdString(a11y::unitWords(slider()->shownValue(), slider()->unit(), translated));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // As a key press would: only while the slider takes input, and through
        // its change handler. A client may send any number: one beyond an end,
        // infinite ones among them, goes to that end; one that is no number
        // changes nothing.
        bool isNumber = false;
        const double wanted = value.toDouble(&isNumber);
        if (!slider()->isEnabled() || !isNumber || std::isnan(wanted))
            return;
        const double clamped = std::clamp(wanted, double(slider()->minimum()), double(slider()->maximum()));
        slider()->setValue(int(std::lround(clamped)));
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    SliderBar* slider() const { return static_cast<SliderBar*>(widget()); }
};

/// A value box, named with what it shows and its number in words: "Tension
/// on M1: 34.68 newtons", or "Acceleration" while the box is empty.
class AccessibleValueBox : public QAccessibleWidget {
public:
    explicit AccessibleValueBox(ValueBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box()->number() != nullptr)
            return QString::fromStdString(
                a11y::valueName(box()->what().toStdString(), *box()->number(), box()->unit(), translated));
        return QAccessibleWidget::text(t);
    }

private:
    ValueBox* box() const { return static_cast<ValueBox*>(widget()); }
};

/// The status line, read as its text, with the latest notice as its child:
/// Orca reads a notice inside a status bar without the word "notification".
class AccessibleStatusLine : public QAccessibleWidget {
public:
    explicit AccessibleStatusLine(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (notice() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        return index == widgets ? notice() : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child != nullptr && child == notice())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* notice() const
    {
        const a11y::Notices* notices = a11y::Notices::in(widget());
        return notices ? notices->latest() : nullptr;
    }
};

/// A frame of controls, named by its title, whose decorations are not among
/// its children.
class AccessibleFrame : public QAccessibleWidget {
public:
    explicit AccessibleFrame(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(static_cast<QGroupBox*>(widget())->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return int(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // A slider's raised border is only drawn: a reader's review does not stop at it.
            if (child != nullptr && !child->isWindow() && qobject_cast<SliderBorder*>(child) == nullptr)
                shown.append(child);
        }
        return shown;
    }
};

/// One of the numbers shown inside the picture. It is drawn, not a widget, so
/// it has no object of its own; the picture's interface owns it.
class AccessiblePictureValue : public a11y::AccessiblePart {
public:
    AccessiblePictureValue(scene::PictureBox* picture, int index) : AccessiblePart(picture), index_(index) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !picture())
            return QString();
        const a11y::ControlWords& words = *kPictureValues[index_].words;
        const std::string what = translated(a11y::kContext, words.name, -1);
        const sim::ShownNumber* number = shown();
        return QString::fromStdString(
            a11y::valueName(what, number ? *number : sim::ShownNumber(), words.unit, translated));
    }
    QRect rect() const override
    {
        if (!picture())
            return QRect();
        const QRect local = picture()->labelRect(label());
        return QRect(picture()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !picture() || !picture()->isVisible() || !label().visible;
        return state;
    }

private:
    scene::PictureBox* picture() const { return static_cast<scene::PictureBox*>(owner()); }
    const scene::LabelElement& label() const { return picture()->model().*kPictureValues[index_].label; }
    /// The number the box shows, as the readout of the window's simulation holds it.
    const sim::ShownNumber* shown() const
    {
        const auto* window = qobject_cast<const VuvaVedIzo1*>(picture()->window());
        return window ? sim::shownIn(window->readout(), kPictureValues[index_].label) : nullptr;
    }

    int index_;
};

/// The drawing area: one picture whose description tells what it shows, with
/// the numbers it shows as its children. Its text is its name and then its
/// description, one sentence to a line: Orca's flat review reads a picture
/// only by its name, and reaches the sentences through the text. The lines
/// lie one below the other across the picture, as its review finds them.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePicture(scene::PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    ~AccessiblePicture() override
    {
        for (const QAccessible::Id id : childIds_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return picture()->description();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(kPictureValues.size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id& id = childIds_[std::size_t(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new AccessiblePictureValue(picture(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            const QAccessible::Id id = childIds_[std::size_t(index)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* value = child(index);
            if (value->rect().contains(x, y))
                return value;
        }
        return nullptr;
    }

    // QAccessibleTextInterface: the text can be read, not selected or edited.
    QString text(int startOffset, int endOffset) const override
    {
        const QString& all = reviewText();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(reviewText().size()); }

    QRect characterRect(int offset) const override
    {
        const QString& all = reviewText();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const int line = lineOf(offset);
        const int start = lineStarts_[line];
        const int length = lineEnd(line) - start;
        const QRect area = rect();
        const int top = area.top() + area.height() * line / int(lineStarts_.size());
        const int bottom = area.top() + area.height() * (line + 1) / int(lineStarts_.size());
        const int left = area.left() + area.width() * (offset - start) / length;
        const int right = area.left() + area.width() * (offset - start + 1) / length;
        return QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QRect area = rect();
        if (!area.contains(point) || reviewText().isEmpty())
            return -1;
        const int line = (point.y() - area.top()) * int(lineStarts_.size()) / area.height();
        const int start = lineStarts_[line];
        return start + (point.x() - area.left()) * (lineEnd(line) - start) / area.width();
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    scene::PictureBox* picture() const { return static_cast<scene::PictureBox*>(widget()); }

    /// The name and the description's sentences, a line each, made again
    /// only when the description has changed.
    const QString& reviewText() const
    {
        const QString& description = picture()->description();
        if (description == reviewedDescription_ && !reviewText_.isEmpty())
            return reviewText_;
        reviewedDescription_ = description;
        QStringList lines{text(QAccessible::Name)};
        const std::string words = description.toStdString();
        for (const std::string_view sentence : a11y::sentencesOf(words))
            lines << QString::fromUtf8(sentence.data(), qsizetype(sentence.size()));
        reviewText_ = lines.join(QLatin1Char('\n'));
        lineStarts_.clear();
        int start = 0;
        for (const QString& line : std::as_const(lines)) {
            lineStarts_.append(start);
            start += int(line.size()) + 1;
        }
        return reviewText_;
    }

    /// The line that holds `offset`, counting from 0.
    int lineOf(int offset) const
    {
        const auto after = std::upper_bound(lineStarts_.cbegin(), lineStarts_.cend(), offset);
        return int(after - lineStarts_.cbegin()) - 1;
    }

    /// Where `line` ends, with its line break.
    int lineEnd(int line) const
    {
        return line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : int(reviewText_.size());
    }

    mutable std::array<QAccessible::Id, kPictureValues.size()> childIds_{};
    mutable QString reviewedDescription_;
    mutable QString reviewText_;
    mutable QList<int> lineStarts_;
};

QAccessibleInterface* createInterface(const QString& className, QObject* object)
{
    // Qt asks with the name of each class from the object's own down to
    // QObject, and takes the first answer: the object's own class decides.
    if (object == nullptr || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* slider = qobject_cast<SliderBar*>(object))
        return new AccessibleSlider(slider);
    if (auto* box = qobject_cast<ValueBox*>(object))
        return new AccessibleValueBox(box);
    if (auto* line = qobject_cast<StatusLine*>(object))
        return new AccessibleStatusLine(line);
    if (auto* picture = qobject_cast<scene::PictureBox*>(object))
        return new AccessiblePicture(picture);
    if (auto* frame = qobject_cast<QGroupBox*>(object))
        return new AccessibleFrame(frame);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace slantor::app
