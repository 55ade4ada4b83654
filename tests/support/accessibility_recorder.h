// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Records the accessibility events that reach Qt, through Qt's own hook
// (QAccessible::installUpdateHandler), as Qt's own tests do: the events the
// program sends and those Qt's controls send themselves, such as a slider's new
// value or a lock's state changes. Offscreen, Qt's platform layer keeps
// accessibility switched off and drops every event before the hook; the
// recorder switches it on there, as Qt's tests do, through the platform
// integration.
#pragma once

#include <QAccessible>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace slantor::testing {

/// One text of one control that an event says has changed, and what it read
/// when the event reached Qt.
struct Heard {
    QString key;    ///< "lblM1/Name", "Picture1[2]/Name", "hscM2/Value"
    QString text;   ///< the text the event says has changed, as it read then
    QVariant value; ///< a value change's value
};

class AccessibilityRecorder {
public:
    /// Records from now until it is destroyed; one at a time. Needs the
    /// QGuiApplication.
    AccessibilityRecorder()
    {
        Q_ASSERT(current() == nullptr);
        current() = this;
        QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }

    ~AccessibilityRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        current() = nullptr;
    }

    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    /// True when events reach the recorder at all.
    static bool isRecording() { return QAccessible::isActive(); }

    QStringList keys() const
    {
        QStringList keys;
        for (const Heard& heard : log)
            keys << heard.key;
        return keys;
    }

    /// The text heard for `key`, or a note that it was not announced.
    QString textOf(const QString& key) const
    {
        for (const Heard& heard : log) {
            if (heard.key == key)
                return heard.text;
        }
        return QStringLiteral("<%1 not announced>").arg(key);
    }

    void clear()
    {
        log.clear();
        notices.clear();
        startEnabledAtNotice.clear();
        stateChanges = 0;
    }

    /// The name, description and value changes, in order.
    QList<Heard> log;
    /// What the notices said, in order.
    QStringList notices;
    /// Whether Start took input when each notice reached Qt: Qt sends the
    /// state events of a lock when it is applied.
    QList<bool> startEnabledAtNotice;
    /// State changes that Qt's controls sent (a lock, a check box's tick).
    int stateChanges = 0;
    /// The window whose Start is looked at.
    const QWidget* window = nullptr;

    /// "lblM1/Name", "Picture1[2]/Name": one text of one control.
    static QString key(const QString& control, int child, QAccessible::Text text)
    {
        const QString who = child < 0 ? control : QStringLiteral("%1[%2]").arg(control).arg(child);
        return who + QLatin1Char('/') + textName(text);
    }

private:
    static AccessibilityRecorder*& current()
    {
        static AccessibilityRecorder* recorder = nullptr;
        return recorder;
    }

    static QString textName(QAccessible::Text text)
    {
        switch (text) {
        case QAccessible::Value:
            return QStringLiteral("Value");
        case QAccessible::Description:
            return QStringLiteral("Description");
        default:
            break;
        }
        return QStringLiteral("Name");
    }

    static void record(QAccessibleEvent* event)
    {
        AccessibilityRecorder* self = current();
        if (self == nullptr)
            return;
        QAccessibleInterface* iface = event->accessibleInterface();
        QAccessible::Text text = QAccessible::Name;
        switch (event->type()) {
        case QAccessible::ObjectShow:
            if (iface && iface->role() == QAccessible::Notification) {
                self->notices << iface->text(QAccessible::Name);
                const QWidget* start =
                    self->window ? self->window->findChild<QWidget*>(QStringLiteral("cmdStart")) : nullptr;
                self->startEnabledAtNotice << (start && start->isEnabled());
            }
            return;
        case QAccessible::StateChanged:
            ++self->stateChanges;
            return;
        case QAccessible::NameChanged:
            break;
        case QAccessible::DescriptionChanged:
            text = QAccessible::Description;
            break;
        case QAccessible::ValueChanged:
            text = QAccessible::Value;
            break;
        default:
            return;
        }
        // Qt's own windows (the window title, a message box) are not the controls'.
        const QObject* object = event->object();
        if (object == nullptr || (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()))
            return;
        Heard heard{key(object->objectName(), event->child(), text), QString(), QVariant()};
        if (iface)
            heard.text = iface->text(text);
        if (event->type() == QAccessible::ValueChanged)
            heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        self->log.append(heard);
    }
};

} // namespace slantor::testing
