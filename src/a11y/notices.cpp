#include "a11y/notices.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace slantor::a11y {

namespace {

/// One notice: a Notification inside the status line that says its words.
class AccessibleNotice : public QAccessibleInterface {
public:
    AccessibleNotice(QWidget* statusLine, const QString& words) : statusLine_(statusLine), words_(words) {}

    bool isValid() const override { return !statusLine_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return statusLine_ ? statusLine_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(statusLine_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> statusLine_;
    const QString words_;
};

} // namespace

Notices::Notices(QWidget* statusLine) : QObject(statusLine), statusLine_(statusLine)
{
    setObjectName(QStringLiteral("notices"));
}

Notices::~Notices()
{
    for (const QAccessible::Id id : posted_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Notices::post(const QString& words)
{
    posted_.push_back(QAccessible::registerAccessibleInterface(new AccessibleNotice(statusLine_, words)));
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
    return statusLine ? statusLine->findChild<Notices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace slantor::a11y
