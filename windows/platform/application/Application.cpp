// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application/Application.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/controls/Mnemonic.h"
#include "platform/forms/Form.h"

#include <QIcon>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <memory>

namespace curves::platform {

namespace {

// On X11 Qt draws into memory it shares with the X server, and before it draws again over a
// place the server may still be reading it waits for the server's answer. An animation draws
// each tick over where it drew the tick before, so every tick would wait, twice waking the
// program. Sent through the connection instead, a tick's two sprite-sized rectangles cost
// less than that wait. Qt reads the setting when the application object connects.
int &withoutSharedImageMemory(int &argc)
{
    qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv, QString title)
    : QApplication(withoutSharedImageMemory(argc), argv), title_(std::move(title)),
      reporter_(
          [this](QWidget *window, const QString &text) { showErrorBox(window, title_, text); })
{
    setWindowIcon(QIcon(QStringLiteral(":/curves/icon.bmp")));
    // The program ends when its main window closes, not when the last visible window does:
    // an error box closing before the main window is shown must not end it.
    setQuitOnLastWindowClosed(false);
    installAccessibility();
    installNativeEventFilter(&typeAhead_);
    installNativeEventFilter(&windowManager_);
}

Application &Application::instance()
{
    auto *application = dynamic_cast<Application *>(QCoreApplication::instance());
    if (application == nullptr)
        qFatal("curves::platform::Application has not been created");
    return *application;
}

void Application::report(QWidget *window, const std::exception &error)
{
    if (reporting_)
        return;
    const QScopedValueRollback<bool> busy(reporting_, true);
    reporter_(window, errorBoxText(QString::fromUtf8(error.what())));
}

int Application::run(Form &mainWindow)
{
    connect(&mainWindow, &Form::closed, this, [] { QCoreApplication::quit(); });
    mainWindow.setWindowIconText(title_);
    mainWindow.show();
    return exec();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    pinch_.see(receiver, *event);
    if (event->type() == QEvent::Polish)
        flickToScroll(receiver);
    // A key that came to another window while a window just shown waits for the focus.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        receiver->isWidgetType()) {
        if (QWidget *instead =
                typeAhead_.receiverInstead(static_cast<QWidget *>(receiver)->window())) {
            const std::unique_ptr<QEvent> moved(event->clone());
            notify(instead, moved.get());
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(receiver)->window();
        const auto &key = *static_cast<QKeyEvent *>(event);
        // Before the focused control, which may take every key (a browser's view does).
        if (auto *form = qobject_cast<Form *>(window);
            form != nullptr && form->handleWindowKey(key))
            return true;
        // An accelerator such as Alt+Н works by its key in any layout: with another layout
        // active the key gives another letter, which no shortcut knows.
        if (QAbstractButton *button = buttonOnPhysicalKey(window, key)) {
            // As the accelerator's own shortcut does it.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        report(nullptr, error);
        return true;
    }
}

} // namespace curves::platform
