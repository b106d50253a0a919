// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys, before whatever control has the focus.
#include "platform/forms/Form.h"

#include "platform/application/Application.h"
#include "platform/controls/BitBtn.h"
#include "platform/forms/MenuFocus.h"
#include "platform/forms/Zoom.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>

namespace curves::platform {

namespace {

// The keys of a standard command, and the program's own besides.
QList<QKeySequence> keysOf(QKeySequence::StandardKey command, const QList<QKeySequence> &own)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    for (const QKeySequence &key : own)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

// The key as a window's command knows it: the number pad's keys are the main ones, and a
// symbol's Shift ("+" takes it on most layouts) is only how the layout types it.
QList<QKeySequence> commandKeys(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const auto key = Qt::Key(event.key());
    QList<QKeySequence> keys{QKeySequence(QKeyCombination(modifiers, key))};
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if ((modifiers & Qt::ShiftModifier) && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
        !letter)
        keys.append(QKeySequence(QKeyCombination(modifiers & ~Qt::ShiftModifier, key)));
    return keys;
}

} // namespace

void Form::addWindowCommands()
{
    // Every window zooms all of them together, and goes to full screen on its own.
    Zoom &zoom = Application::instance().zoom();
    const auto add = [this](const QList<QKeySequence> &keys, auto run) {
        auto *command = new QAction(this);
        command->setShortcuts(keys);
        connect(command, &QAction::triggered, this, run);
        commands_.push_back(command);
    };
    add(keysOf(QKeySequence::ZoomIn,
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
        [&zoom] { zoom.zoomIn(); });
    add(keysOf(QKeySequence::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
        [&zoom] { zoom.zoomOut(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [&zoom] { zoom.reset(); });
    add(keysOf(QKeySequence::FullScreen, {QKeySequence(Qt::Key_F11)}),
        [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

bool Form::handleWindowKey(const QKeyEvent &event)
{
    const QList<QKeySequence> pressedKeys = commandKeys(event);
    for (QAction *command : commands_) {
        for (const QKeySequence &key : command->shortcuts()) {
            if (pressedKeys.contains(key)) {
                command->trigger();
                return true;
            }
        }
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier)
        return controlKey(event);
    if (modifiers != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F10) {
        auto *bar = qobject_cast<QMenuBar *>(menuWidget());
        if (bar == nullptr || bar->actions().isEmpty())
            return false;
        MenuFocus::openFirstMenu(*bar);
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

} // namespace curves::platform
