// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "web/page_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

namespace slantor::web {

namespace {

/// The page's texts that it shows before the program runs: the loading line
/// and the WebGL message (packaging/web/make_page.py takes their translations
/// from the catalogues).
[[maybe_unused]] constexpr const char* kLoaderTexts[] = {
    QT_TRANSLATE_NOOP("slantor::web", "Loading Slantor…"),
    QT_TRANSLATE_NOOP("slantor::web",
                      "Slantor needs WebGL, which this browser does not offer: turn on its hardware acceleration, "
                      "or open Slantor in another browser."),
};

/// The line the page keeps once File, Exit has taken the window away, and its
/// button that starts Slantor again.
constexpr auto kEnded = QT_TRANSLATE_NOOP("slantor::web", "Slantor has ended.");
constexpr auto kStartAgain = QT_TRANSLATE_NOOP("slantor::web", "Start Slantor again");
/// The hint the page shows where it draws the window below three quarters of
/// its size.
constexpr auto kSideways = QT_TRANSLATE_NOOP("slantor::web", "Turn the device sideways to see Slantor larger.");

std::string translated(const char* source)
{
    return QCoreApplication::translate("slantor::web", source).toStdString();
}

/// Calls the page's script object (packaging/web/page.js), where there is
/// one: Qt's own page has none.
template <typename... Arguments>
void tellPage(const char* function, const Arguments&... arguments)
{
    const emscripten::val page = emscripten::val::global("slantorPage");
    if (!page.isUndefined())
        page.call<void>(function, arguments...);
}

/// Keeps the window on the page: its title on the page and its canvas, the
/// window centred, its timers stopped and the page told when it closes, and
/// the keyboard given back to it when a box over it closes.
class PageKeeper : public QObject {
public:
    explicit PageKeeper(QWidget& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

    void centre()
    {
        if (const QScreen* screen = window_.screen()) {
            QRect frame = window_.geometry();
            frame.moveCenter(screen->geometry().center());
            window_.move(frame.topLeft());
        }
    }

    void giveTitle() { tellPage("setTitle", window_.windowTitle().toStdString()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_) {
            if (event->type() == QEvent::WindowTitleChange)
                giveTitle();
            else if (event->type() == QEvent::Close)
                end();
        } else if (event->type() == QEvent::Hide && watched->parent() == &window_ &&
                   qobject_cast<QMessageBox*>(watched) != nullptr) {
            // The web platform gives the keyboard back to no window by itself.
            QTimer::singleShot(0, &window_, [this] { window_.activateWindow(); });
        }
        return false;
    }

private:
    /// A page has no process to end: the motion's timer stops, the window
    /// goes, and the page says that Slantor has ended.
    void end()
    {
        for (QTimer* timer : window_.findChildren<QTimer*>())
            timer->stop();
        tellPage("ended", translated(kEnded), translated(kStartAgain));
    }

    QWidget& window_;
};

} // namespace

void showOnPage(QWidget& window)
{
    // The page is the window's frame: Qt draws no title bar of its own.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* keeper = new PageKeeper(window);
    keeper->giveTitle();
    // Not show(), which the web platform turns into a full-screen window.
    window.setVisible(true);
    // The page scales the window down as a whole where its viewport is smaller.
    tellPage("shown", window.width(), window.height(), translated(kSideways));
    keeper->centre();
    QObject::connect(window.screen(), &QScreen::geometryChanged, keeper, [keeper] { keeper->centre(); });
}

} // namespace slantor::web
