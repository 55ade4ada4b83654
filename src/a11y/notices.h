// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The spoken notices: what the window has a screen reader say after an action
// ("2.31 metres per second squared, block 1 moves up plane 1").
//
// Why a notice is an object of role Notification that appears inside the
// status line: Qt 6.4 has no announcement event and no object attributes, and
// it sends a changed name or description to AT-SPI with the object, not the
// new text, as the event's data, which Orca 43 cannot speak ("bad content sent
// to speak()"); Orca drops name changes of labels outright and speaks value
// and description changes only for the focused object. What Orca 43 does
// speak, for any object and whatever has the focus, is an object of role
// Notification that starts showing (its onShowingChanged): it reads the
// object's name. Inside a status bar it leaves out the word "notification"
// (isStatusBarNotification), so the notice is heard as its words alone.
//
// Each notice is a new object with a new AT-SPI path: Orca reads the name of a
// notice when it comes to the event, often after later events, and the client
// library caches names by path, so one object reused for every notice would
// make Orca read the newest words for an older event. The last few are kept
// alive for events still waiting in Orca's queue; only the latest is a child of
// the status line. A notice is no widget: it draws nothing, takes no input and
// is in no focus chain, and its empty rectangle keeps it out of Orca's flat
// review, which reads the status line itself.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <deque>

class QAccessibleInterface;
class QWidget;

namespace slantor::a11y {

class Notices : public QObject {
    Q_OBJECT

public:
    /// How many notices stay alive for events that Orca has not handled yet:
    /// it may lag a second or two behind the program, and a held key makes no
    /// more than a few notices a second.
    static constexpr std::size_t kKept = 16;

    /// Created with the window, as a child of its status line, whose accessible
    /// interface lists the latest notice as its child.
    explicit Notices(QWidget* statusLine);
    ~Notices() override;

    /// A new notice that says `words`: the interface to send an ObjectShow
    /// event for, which has a screen reader read it out.
    QAccessibleInterface* post(const QString& words);

    /// The latest notice, or nullptr before the first.
    QAccessibleInterface* latest() const;

    /// The notices that live in `statusLine`, or nullptr.
    static Notices* in(const QWidget* statusLine);

private:
    QWidget* statusLine_;
    std::deque<QAccessible::Id> posted_; ///< oldest first
};

} // namespace slantor::a11y
