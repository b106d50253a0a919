// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <vector>

class QScreen;

namespace curves::platform {

class Form;
class Zoom;

// The run's fit follows the main window's screen: when the window moves to another screen (a
// projector beside a laptop), is maximized there, or the screen changes its size or scale,
// the zoom is fitted again (Zoom::refit keeps a factor the user chose with the keys). One
// for the main window, for the whole run; it also gives the zoom its fit for Ctrl+0.
class ZoomFit : public QObject {
public:
    ZoomFit(Form &window, Zoom &zoom);
    ~ZoomFit() override;
    ZoomFit(const ZoomFit &) = delete;
    ZoomFit &operator=(const ZoomFit &) = delete;

    // The factor at which the window's designed client area and its menu bar fill the window
    // maximized on the screen it is on now (Zoom::fitting).
    double fitting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The client area of the window maximized on its screen: as seen, once it has been, else
    // the screen's free area less the window's title bar.
    QSize maximizedRoom();
    void follow(QScreen *display);
    void refitSoon();

    Form &window_;
    Zoom &zoom_;
    QPointer<QScreen> screen_;
    std::vector<QMetaObject::Connection> screenSignals_;
    // The maximized window's client area last seen, and the screen's free area it was in.
    QSize seenRoom_;
    QRect seenIn_;
    // Several changes come together (a move, then a resize): one refit for them.
    QTimer pending_;
};

} // namespace curves::platform
