// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Accessibility.h"
#include "Application.h"
#include "BitBtn.h"
#include "DrawingLayer.h"
#include "WindowSystem.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace curves::platform {

Form::Form(const QString &caption, TColor colour, Opens opens, TitleBar titleBar)
    : scrollArea_(new QScrollArea(this)), client_(new QWidget),
      closeBox_(titleBar == TitleBar::Default)
{
    setWindowTitle(caption);
    // Every window may be maximized and minimized; "no buttons" asks for no close box (and
    // no system menu) where the window manager honours the hint.
    if (titleBar == TitleBar::NoButtons)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowMinMaxButtonsHint);
    else
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (opens == Opens::Maximized)
        setWindowState(Qt::WindowMaximized);

    // The colour and font belong to the client area, so a menu bar keeps the desktop's look.
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, colourOf(colour, palette));
    client_->setPalette(palette);
    client_->setFont(defaultFont());
    scrollArea_->setObjectName(QStringLiteral("clientScroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    // A small screen shows these scroll bars; a screen reader must say what they are.
    nameScrollBars(scrollArea_);
    setCentralWidget(scrollArea_);
}

void Form::setDesignedPlace(int left, int top, int width, int height)
{
    // Placing a window clears its maximized state, so that is set again afterwards; the place
    // stays the window's normal geometry.
    const Qt::WindowStates state = windowState();
    setGeometry(left, top, width, height);
    setWindowState(state);
}

QRect Form::placeOnScreen(const QRect &normal) const
{
    const QScreen *display = screen();
    if (display == nullptr)
        return normal;
    // Before the window has a frame of its own, its owner's is the best guess.
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && windowHandle() != nullptr && windowHandle()->transientParent() != nullptr)
        frame = windowHandle()->transientParent()->frameMargins();
    return fitInside(normal, display->availableGeometry(), frame);
}

int Form::scrollPosition() const
{
    return scrollArea_->verticalScrollBar()->value();
}

void Form::setScrollPosition(int position)
{
    // The scroll bar clamps the position to its range each time the window's size changes,
    // which is computed from the controls' extent: that is known from here on.
    fitClientToControls();
    QScrollBar *bar = scrollArea_->verticalScrollBar();
    bar->setRange(0, std::max(bar->maximum(), position));
    bar->setValue(position);
}

void Form::reserveRoomFor(std::initializer_list<QWidget *> controls)
{
    mayShow_.insert(mayShow_.end(), controls.begin(), controls.end());
}

void Form::fitClientToControls()
{
    const auto mayShow = [this](QWidget *control) {
        return std::find(mayShow_.begin(), mayShow_.end(), control) != mayShow_.end();
    };
    QRect used;
    for (QWidget *control : client_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if ((!control->isHidden() || mayShow(control)) &&
            dynamic_cast<DrawingLayer *>(control) == nullptr)
            used = used.united(control->geometry());
    client_->setMinimumSize(used.isEmpty() ? QSize() : QSize(used.right() + 1, used.bottom() + 1));
}

void Form::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        fitClientToControls();
        describeToWindowManager(*this, closeBox_);
    }
    const Qt::WindowStates state = windowState();
    if (!event->spontaneous() && !state.testFlag(Qt::WindowMinimized)) {
        // Where a window manager maximizes the window, its geometry now is the one it is
        // restored to. Where none does (a bare X server, a kiosk), a maximized window
        // covers the screen by itself.
        QRect place = placeOnScreen(normalGeometry());
        restored_ = place;
        if (state.testFlag(Qt::WindowMaximized) && !windowManagerMaximizes() && screen() != nullptr)
            place = screen()->availableGeometry();
        if (geometry() != place) {
            setGeometry(place);
            setWindowState(state);
        }
    }
    QMainWindow::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    // Un-maximized by the window manager: it restores whatever place it remembers, which may
    // lie partly off the screen; the window goes to its designed place instead, once the
    // window manager has settled the frame it draws round a normal window.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const Qt::WindowStates sized =
            Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        if (change->oldState().testFlag(Qt::WindowMaximized) && !(windowState() & sized)) {
            // Once the pending events are in, and again a little later for a window manager
            // that announces its new frame after the new state.
            for (const int delayMs : {0, 300}) {
                QTimer::singleShot(delayMs, this, [this, sized] {
                    if (!(windowState() & sized) && geometry() != placeOnScreen(restored_))
                        setGeometry(placeOnScreen(restored_));
                });
            }
        }
    }
    QMainWindow::changeEvent(event);
}

ModalResult Form::showModal()
{
    modalResult_ = ModalResult::None;
    QEventLoop loop;
    const QScopedValueRollback<QEventLoop *> running(modalLoop_, &loop);
    setWindowModality(Qt::ApplicationModal);
    showAndActivate();
    loop.exec();
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::setModalResult(ModalResult result)
{
    modalResult_ = result;
    if (modalLoop_ != nullptr && result != ModalResult::None)
        modalLoop_->exit();
}

void Form::showInFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    showAndActivate();
}

void Form::showAndActivate()
{
    show();
    raise();
    activateWindow();
    Application::instance().typeAhead().focusRequested(this);
}

void Form::hideEvent(QHideEvent *event)
{
    // Leaving a window that has (or was about to get) the focus gives it back to its owner,
    // whether or not a window manager would: without one, nothing else does.
    const QWindow *focused = QGuiApplication::focusWindow();
    if (!event->spontaneous() && windowHandle() != nullptr &&
        (focused == nullptr || focused == windowHandle())) {
        if (QWindow *owner = windowHandle()->transientParent();
            owner != nullptr && owner->isVisible())
            owner->requestActivate();
    }
    QMainWindow::hideEvent(event);
}

void Form::setOwner(QWidget &owner)
{
    QWindow *ownerWindow = owner.window()->windowHandle();
    if (ownerWindow == nullptr) {
        owner.window()->winId();
        ownerWindow = owner.window()->windowHandle();
    }
    if (windowHandle() != nullptr && windowHandle()->transientParent() == ownerWindow)
        return;
    // Only a window of the dialog type is made transient for its owner on X11; the window
    // manager is still told it is a normal window when it shows (describeToWindowManager).
    // Not a Qt parent: the window keeps its own lifetime.
    if (windowType() != Qt::Dialog) {
        const Qt::WindowStates state = windowState();
        const QRect normal = normalGeometry();
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        setGeometry(normal);
        setWindowState(state);
    }
    winId();
    windowHandle()->setTransientParent(ownerWindow);
}

bool Form::handleWindowKey(const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F10) {
        auto *bar = qobject_cast<QMenuBar *>(menuWidget());
        if (bar == nullptr || bar->actions().isEmpty())
            return false;
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(bar->actions().first());
        return true;
    }
    QAbstractButton *pressed = nullptr;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        pressed = qobject_cast<QPushButton *>(focusWidget());
    else if (event.key() == Qt::Key_Escape)
        for (BitBtn *button : findChildren<BitBtn *>())
            if (button->modalResult() == ModalResult::Retry && button->isVisible())
                pressed = button;
    if (pressed == nullptr || !pressed->isEnabled())
        return false;
    pressed->click();
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    if (modalLoop_ != nullptr)
        setModalResult(ModalResult::Cancel);
    event->accept();
    emit closed();
}

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}

} // namespace curves::platform
