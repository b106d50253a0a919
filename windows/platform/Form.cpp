#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QShowEvent>
#include <QScopedValueRollback>

namespace curves::platform {

Form::Form(const QString &caption, TColor colour, Opens opens, TitleBar titleBar)
    : client_(new QWidget(this))
{
    setWindowTitle(caption);
    if (titleBar == TitleBar::NoButtons)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
