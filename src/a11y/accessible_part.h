// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// An accessible object that is no QObject of its own: a part that a widget
// draws or says, such as a number in the picture or a notice in the status
// line. The widget is its parent; it has no children and cannot be edited.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace slantor::a11y {

class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    /// The widget that draws or says this part; null once it is gone.
    QWidget* owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};

} // namespace slantor::a11y
