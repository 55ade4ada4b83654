// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "a11y/notices.h"

#include "a11y/accessible_part.h"

#include <QWidget>

namespace slantor::a11y {

namespace {

/// One notice: a Notification inside the status line that says its words.
class AccessibleNotice : public AccessiblePart {
public:
    AccessibleNotice(QWidget* statusLine, const QString& words) : AccessiblePart(statusLine), words_(words) {}

    // Any kind of text other than the name comes back empty, so a client finds the words in one
    // place only.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }

    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    const QString words_;
};

} // namespace

Notices::Notices(QWidget* statusLine) : QObject(statusLine), statusLine_(statusLine)
{
    setObjectName(QStringLiteral("notices"));
}

Notices::~Notices()
{
    // Qt's accessibility cache owns the registered interfaces, not this object, so those still
    // alive must be deleted by id here.
    for (const QAccessible::Id id : posted_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Notices::post(const QString& words)
{
    posted_.push_back(QAccessible::registerAccessibleInterface(new AccessibleNotice(statusLine_, words)));
    // The new notice is already counted: with kKept at 16, the 17th post deletes the first and
    // leaves 16. The id goes together with its interface, so that the destructor doesn't delete it
    // again.
    if (posted_.size() > kKept) {
        QAccessible::deleteAccessibleInterface(posted_.front());
        posted_.pop_front();
    }
    return latest();
}

QAccessibleInterface* Notices::latest() const
{
    return posted_.empty() ? nullptr : QAccessible::accessibleInterface(posted_.back());
}

Notices* Notices::in(const QWidget* statusLine)
{
    // Relies on the constructor making the status line the parent; Notices deeper in the widget
    // tree are not found.
    return statusLine ? statusLine->findChild<Notices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace slantor::a11y
