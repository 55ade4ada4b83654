#include "a11y/accessible_interfaces.h"

#include "scene/picture_box.h"
#include "a11y/spoken_control.h"
#include "a11y/spoken_text.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace slantor::a11y {

namespace {

/// A slider: its name says what it sets, its value text reads the value with
/// its unit, and its value interface gives the numbers.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleSlider(QAbstractSlider* slider, const SpokenSlider& spoken)
        : QAccessibleWidget(slider, QAccessible::Slider), spoken_(spoken)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return spoken_.spokenValue();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // As a key press would: only while the slider takes input, and through
        // its change handler.
        if (slider()->isEnabled())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }

    const SpokenSlider& spoken_;
};

/// A value box, named with what it shows and its number in words; the status
/// line, read as its text.
class AccessibleValueBox : public QAccessibleWidget {
public:
    AccessibleValueBox(QLabel* box, const SpokenValueBox& spoken)
        : QAccessibleWidget(box, spoken.unit() == Unit::None ? QAccessible::StatusBar : QAccessible::StaticText),
          spoken_(spoken)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return spoken_.spokenName();
        return QAccessibleWidget::text(t);
    }

private:
    const SpokenValueBox& spoken_;
};

/// One of the numbers shown inside the picture. It is drawn, not a widget, so
/// it has no object of its own; the picture's interface owns it.
class AccessiblePictureValue : public QAccessibleInterface {
public:
    AccessiblePictureValue(scene::PictureBox* picture, int index) : picture_(picture), index_(index) {}

    bool isValid() const override { return !picture_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return picture_ ? picture_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(picture_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !picture_)
            return QString();
        return QString::fromStdString(a11y::valueName(kPictureValues[index_].what, label().caption, a11y::Unit::Newtons));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!picture_)
            return QRect();
        const QRect local = picture_->labelRect(label());
        return QRect(picture_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !picture_ || !picture_->isVisible() || !label().visible;
        return state;
    }

private:
    const scene::LabelElement& label() const { return picture_->model().*kPictureValues[index_].label; }

    QPointer<scene::PictureBox> picture_;
    int index_;
};

/// The drawing area: one picture whose description tells what it shows, with
/// the numbers it shows as its children.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(scene::PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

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

private:
    scene::PictureBox* picture() const { return static_cast<scene::PictureBox*>(widget()); }

    mutable std::array<QAccessible::Id, kPictureValues.size()> childIds_{};
};

QAccessibleInterface* createInterface(const QString& className, QObject* object)
{
    // Qt asks with the name of each class from the object's own down to
    // QObject, and takes the first answer: the object's own class decides.
    // Controls are known by what they say, not by the window's classes.
    if (object == nullptr || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* slider = qobject_cast<QAbstractSlider*>(object)) {
        if (const auto* spoken = dynamic_cast<const SpokenSlider*>(object))
            return new AccessibleSlider(slider, *spoken);
    }
    if (auto* box = qobject_cast<QLabel*>(object)) {
        if (const auto* spoken = dynamic_cast<const SpokenValueBox*>(object))
            return new AccessibleValueBox(box, *spoken);
    }
    if (auto* picture = qobject_cast<scene::PictureBox*>(object))
        return new AccessiblePicture(picture);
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

} // namespace slantor::a11y
