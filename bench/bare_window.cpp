// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

#include "bare_window.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace slantor::bench {

namespace {

/// The client area below the menu bar, as Slantor's [pixels].
constexpr QSize kClientSize(667, 421);

} // namespace

void BareWindow::addMenusAndCentre()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Content"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));

    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    if (const QScreen* windowScreen = screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), windowScreen->availableGeometry()));
}

} // namespace slantor::bench
