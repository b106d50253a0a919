#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <QScopedValueRollback>

namespace curves::platform {

Form::Form(const QString &caption, TColor colour, Opens opens, TitleBar titleBar)
    : client_(new QWidget(this))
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
    setCentralWidget(client_);
}

void Form::showEvent(QShowEvent *event)
{
    // Where no window manager maximizes windows (a bare X server, a kiosk), a maximized
    // window still covers the screen; with one, this only sets the size it restores to.
    if (!event->spontaneous() && windowState().testFlag(Qt::WindowMaximized)) {
        if (const QScreen *display = screen(); display && size() != display->availableSize()) {
            const Qt::WindowStates state = windowState();
            setGeometry(display->availableGeometry());
            setWindowState(state);
        }
    }
    QMainWindow::showEvent(event);
}

ModalResult Form::showModal()
{
    modalResult_ = ModalResult::None;
    QEventLoop loop;
    const QScopedValueRollback<QEventLoop *> running(modalLoop_, &loop);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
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
    show();
    raise();
    activateWindow();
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
    // Only a window of the dialog type is made transient for its owner on X11; the title-bar
    // hints stay as they are. Not a Qt parent: the window keeps its own lifetime.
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

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}

} // namespace curves::platform
