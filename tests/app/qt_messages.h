// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Every message Qt prints during a test, kept for the test to judge, and the
// notices that Qt's offscreen platform prints for any program with a main
// window and a menu bar, whatever that program does.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace slantor::testing {

/// What Qt prints on Debian 12's offscreen platform for a bare QMainWindow with
/// a menu bar: the first when the process runs as a user without
/// XDG_RUNTIME_DIR (as root in CI), the second whenever a window is shown, the
/// last two whenever one of its menus pops up. Each is matched by its start.
inline const QStringList kBarePlatformNotices{
    QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
    QStringLiteral("This plugin does not support propagateSizeHints()"),
    QStringLiteral("This plugin does not support raise()"),
    QStringLiteral("This plugin does not support grabbing the keyboard"),
};

/// True when `message` is one of the notices above.
inline bool isBarePlatformNotice(const QString& message)
{
    for (const QString& notice : kBarePlatformNotices) {
        if (message.startsWith(notice))
            return true;
    }
    return false;
}

/// Records every message of type warning or worse. Passes every other message
/// on to the handler that was installed before, if any, so that the test log
/// shows it; the known platform notices would only crowd the log.
class QtMessageLog {
public:
    /// Starts recording. Call once, from initTestCase(): Qt Test installs its
    /// own handler when it starts, and this one passes on to it.
    static void install()
    {
        if (previous() == nullptr)
            previous() = qInstallMessageHandler(&record);
    }

    /// Every recorded message, oldest first.
    static QStringList& messages()
    {
        static QStringList all;
        return all;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            messages().append(message);
        if (previous() != nullptr && !isBarePlatformNotice(message))
            previous()(type, context, message);
    }
};

} // namespace slantor::testing
