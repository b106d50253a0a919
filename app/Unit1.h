// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DemoModel.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Image.h"
#include "platform/forms/Form.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <functional>
#include <memory>

class TForm1;

// The windows the main menu opens. Start-up fills this in; tests put in windows of their own.
// A factory makes its window with platform::createForm, so the creation handler is guarded.
struct MenuWindows {
    using Factory = std::function<std::unique_ptr<curves::platform::Form>(TForm1 &)>;

    Factory reference;     // reads referenceCurve while it is created
    Factory demonstration; // reads demoLaw on every tick
    Factory experiment;
    Factory transformation;
    Factory launch;
    std::function<curves::platform::Form &()> rules; // the one rules window made at start-up
};

// The main window: the picture, the program's aims, the exit button and the menu that opens
// every other window. It lives for the whole run; closing it ends the program.
class TForm1 : public curves::platform::Form {
public:
    explicit TForm1(MenuWindows windows);

    int referenceCurve = 0;                          // 1..4 as the reference menu picked it
    curves::DemoLaw demoLaw = curves::DemoLaw::None; // as the motion menu picked it

    void BitBtn1Click();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N10Click();
    void N11Click();
    void N12Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void N16Click();
    void N17Click();

    curves::platform::Image *const Image1;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    curves::platform::BitBtn *const BitBtn1;
    QMenuBar *const MainMenu1;
    // Menu items; N1, N2, N3 and N9 open submenus (their menu()).
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N5 = nullptr, *N6 = nullptr,
            *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr,
            *N12 = nullptr, *N13 = nullptr, *N14 = nullptr, *N15 = nullptr, *N16 = nullptr,
            *N17 = nullptr;

private:
    void buildMenu();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     void (TForm1::*handler)());
    QAction *addSubmenu(QWidget *menu, const char *name, const QString &caption);
    // Creates the window, shows it modally and destroys it when its showing ends. Meanwhile
    // every menu item is insensitive, so no input path (pointer, keyboard, assistive
    // technology) can run a menu handler under the modal window.
    void openModally(const MenuWindows::Factory &factory);
    void setMenuItemsEnabled(bool enabled);

    MenuWindows windows_;
};
