// SPDX-License-Identifier: GPL-3.0-or-later
// How a window is shown and left: modally with its result, in front, given back to its owner
// as it hides, and kept above the window it belongs to.
#include "platform/forms/Form.h"

#include "platform/application/Application.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScopedValueRollback>
#include <QWindow>

namespace curves::platform {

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

void Form::closeEvent(QCloseEvent *event)
{
    if (modalLoop_ != nullptr)
        setModalResult(ModalResult::Cancel);
    event->accept();
    emit closed();
}

} // namespace curves::platform
