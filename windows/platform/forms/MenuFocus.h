// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace curves::platform {

// The keyboard focus of a menu bar opened with F10: the control that had the focus gets it
// back once no menu is open and no item is highlighted (Escape twice, or an item chosen),
// so that Return and the arrows work on it again, and on the window's controls when the
// window an item opened closes. One for each menu bar, made at its first F10.
class MenuFocus : public QObject {
    Q_OBJECT

public:
    // Opens the bar's first menu with the focus on the bar.
    static void openFirstMenu(QMenuBar &bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MenuFocus(QMenuBar &bar);
    void open();
    // Once the events in hand are handled: the bar may have closed its menu meanwhile.
    void giveBackSoon();
    void giveBack();

    QMenuBar &bar_;
    QPointer<QWidget> before_;
};

} // namespace curves::platform
