// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/ZoomFit.h"

#include "platform/forms/Form.h"
#include "platform/forms/Zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace curves::platform {

// Keeps a zoom fitted to the screen its window is on. Window events and screen signals end in
// refitSoon, whose zero-interval timer lets the current burst pass before any work is done. When
// it fires, follow first moves the signal connections to the window's present screen, then the
// zoom refits. The zoom asks back for its factor through the fitter set here, which captures this
// object and is therefore cleared in the destructor.
ZoomFit::ZoomFit(Form &window, Zoom &zoom) : window_(window), zoom_(zoom)
{
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    connect(&pending_, &QTimer::timeout, this, [this] {
        follow(window_.screen());
        zoom_.refit();
    });
    zoom_.setFitter([this] { return fitting(); });
    window_.installEventFilter(this);
    for (const auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved,
                              &QGuiApplication::primaryScreenChanged})
        connect(qGuiApp, signal, this, &ZoomFit::refitSoon);
    follow(window_.screen());
}

ZoomFit::~ZoomFit()
{
    zoom_.setFitter({});
}

double ZoomFit::fitting()
{
    // The menu bar's height depends on the factor being sought, so it goes in as a function, not
    // as one number.
    return Zoom::fitting(window_.designedSize(), maximizedRoom(),
                         [this](double factor) { return window_.menuHeightAt(factor); });
}

QSize ZoomFit::maximizedRoom()
{
    const QScreen *display = window_.screen();
    if (display == nullptr)
        return {};
    const QRect free = display->availableGeometry();
    const Qt::WindowStates state = window_.windowState();
    const QRect client = window_.geometry();
    // Maximized as the window manager settled it: within the screen, and wider than the
    // window's normal place could be.
    if (window_.isVisible() && state.testFlag(Qt::WindowMaximized) &&
        !(state & (Qt::WindowFullScreen | Qt::WindowMinimized)) && free.contains(client) &&
        client.width() * 10 >= free.width() * 9) {
        // With a free area 1920 wide, a client area counts from 1728 up. Size and area are stored
        // together, as the size means nothing for another area.
        seenRoom_ = client.size();
        seenIn_ = free;
    }
    if (seenIn_ == free)
        return seenRoom_;
    // Before the window has been maximized here its title bar is not known: its frame, or a
    // title bar of the style's height, stands in for it.
    const QWindow *handle = window_.windowHandle();
    const int frame = handle != nullptr && !state.testFlag(Qt::WindowFullScreen)
                          ? handle->frameMargins().top()
                          : 0;
    const int titleBar =
        frame > 0 ? frame : window_.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Only the height shrinks: 1920 x 1040 free with a title bar of 30 gives 1920 x 1010.
    return free.size() - QSize(0, titleBar);
}

void ZoomFit::follow(QScreen *display)
{
    // screen_ is a QPointer and turns null when its screen is destroyed, so a new screen at the
    // same address is still connected.
    if (display == screen_)
        return;
    for (const QMetaObject::Connection &connection : screenSignals_)
        disconnect(connection);
    screenSignals_.clear();
    screen_ = display;
    if (display == nullptr)
        return;
    screenSignals_.push_back(
        connect(display, &QScreen::geometryChanged, this, &ZoomFit::refitSoon));
    screenSignals_.push_back(
        connect(display, &QScreen::availableGeometryChanged, this, &ZoomFit::refitSoon));
    screenSignals_.push_back(
        connect(display, &QScreen::logicalDotsPerInchChanged, this, &ZoomFit::refitSoon));
}

bool ZoomFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ScreenChangeInternal:
            refitSoon();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ZoomFit::refitSoon()
{
    pending_.start();
}

} // namespace curves::platform
