// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/MenuFocus.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace curves::platform {

MenuFocus::MenuFocus(QMenuBar &bar) : QObject(&bar), bar_(bar)
{
    bar_.installEventFilter(this);
}

void MenuFocus::openFirstMenu(QMenuBar &bar)
{
    auto *focus = bar.findChild<MenuFocus *>(QString(), Qt::FindDirectChildrenOnly);
    if (focus == nullptr)
        focus = new MenuFocus(bar);
    focus->open();
}

void MenuFocus::open()
{
    if (QWidget *had = bar_.window()->focusWidget(); had != &bar_)
        before_ = had;
    // The menus are made after the bar; one connection each whenever it is opened.
    for (QMenu *menu : bar_.findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToHide, this, &MenuFocus::giveBackSoon, Qt::UniqueConnection);
    bar_.setFocus(Qt::MenuBarFocusReason);
    bar_.setActiveAction(bar_.actions().first());
}

bool MenuFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The release too: the bar may take a press before any filter sees it (Escape).
    if (watched == &bar_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        giveBackSoon();
    return QObject::eventFilter(watched, event);
}

void MenuFocus::giveBackSoon()
{
    QMetaObject::invokeMethod(this, &MenuFocus::giveBack, Qt::QueuedConnection);
}

void MenuFocus::giveBack()
{
    // The window's focus, whether or not it is active: a window an item opens has it now.
    if (bar_.window()->focusWidget() != &bar_ || bar_.activeAction() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return;
    QWidget *to = before_;
    // Else the first control that takes the focus by Tab.
    for (QWidget *next = bar_.nextInFocusChain(); to == nullptr && next != &bar_;
         next = next->nextInFocusChain())
        if (next->window() == bar_.window() && next->isVisibleTo(bar_.window()) &&
            next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            to = next;
    if (to != nullptr)
        to->setFocus(Qt::MenuBarFocusReason);
}

} // namespace curves::platform
