// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "ui/info_commands.h"

#include "ui/publisher.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace slantor::ui {

namespace {

/// The object names of the two boxes, children of the window they belong to.
constexpr auto kHelpBox = "helpBox";
constexpr auto kAboutBox = "aboutBox";

/// The one button the boxes show, which Qt names from its own catalogue under
/// this context. Debian has none for Indonesian, Vietnamese or Hindi: Slantor's
/// catalogues carry the name too, so that the button speaks every language.
[[maybe_unused]] constexpr auto kOkButton = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");

/// Opens a modal information box over `parent` and returns at once, so that a
/// caller such as a screen reader's action gets its answer while the box is
/// open. While a Help or About box is open, a new request brings that one to
/// the front instead of stacking another over it: the user closes it first, as
/// its modality asks.
///
/// Each box is made once and kept, hidden when closed, for as long as its
/// window lives. Every new QMessageBox makes new icons, and Qt's pixmap cache
/// keeps the scaled copy that each new icon paints, under that icon's own key,
/// until the cache is full (10 MB): a box made for every request would grow the
/// program by about 2 KB a box over a day in a classroom.
void showInformation(QWidget* parent, const char* name, const QString& caption, const QString& text)
{
    if (QMessageBox* open = openInformationBox(parent)) {
        open->raise();
        open->activateWindow();
        return;
    }
    QMessageBox* box =
        parent != nullptr ? parent->findChild<QMessageBox*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
        box->setObjectName(QLatin1String(name));
        // The publisher's settings are shown as they are, never read as markup.
        box->setTextFormat(Qt::PlainText);
        // As exec() made it: the whole program waits for the box.
        box->setWindowModality(Qt::ApplicationModal);
        // Without a window to keep it, the box goes when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose, parent == nullptr);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

} // namespace

QMessageBox* openInformationBox(const QWidget* parent)
{
    if (parent == nullptr)
        return nullptr;
    for (const char* name : {kHelpBox, kAboutBox}) {
        auto* box = parent->findChild<QMessageBox*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

QString windowTitle()
{
    // One pass over both: a publisher's text that holds "%1" stays as it is.
    return QCoreApplication::translate("slantor::ui", "%1 - Slantor.  %2")
        .arg(QString::fromUtf8(publisher::kSeriesTitle), QString::fromUtf8(publisher::kName));
}

QString helpCaption()
{
    return QCoreApplication::translate("slantor::ui", "Slantor - Help");
}

QString helpText()
{
    return QCoreApplication::translate(
        "slantor::ui", "This program represents graphically the movement of two masses in two inclined planes. "
                       "You can change the initial conditions: the value of the masses, and the slope of the planes. "
                       "Pressing the button Start you will see the behavior of the system. "
                       "When the masses stop, press the button Reset to start again. "
                       "\n"
                       "Just follow the instructions on the screen.");
}

QString aboutCaption()
{
    return QCoreApplication::translate("slantor::ui", "Slantor - About");
}

QString aboutText()
{
    const QChar lf = u'\n';
    return QString::fromUtf8(publisher::kCredit) + lf + QString::fromUtf8(publisher::kNotice) + lf +
           QCoreApplication::translate(
               "slantor::ui",
               "If you want to send a donation to support this effort, help to improve the quality of the programs, "
               "and receive updates I will appreciate it. Let me suggest $10.00 in check or money order to:") +
           lf + lf + QString::fromUtf8(publisher::kAddressName) + lf + QString::fromUtf8(publisher::kAddressBox) + lf +
           QString::fromUtf8(publisher::kAddressTown) + lf + QString::fromUtf8(publisher::kAddressCountry) + lf + lf +
           QCoreApplication::translate(
               "slantor::ui",
               "Any comments or suggestions are welcome. Please, write at the above address or e-mail to:  %1")
               .arg(QString::fromUtf8(publisher::kEmail));
}

void Content_Click(QWidget* parent)
{
    showInformation(parent, kHelpBox, helpCaption(), helpText());
}

void About_Click(QWidget* parent)
{
    showInformation(parent, kAboutBox, aboutCaption(), aboutText());
}

void Exit_Click(QWidget* window)
{
    window->close();
    QCoreApplication::quit();
}

} // namespace slantor::ui
