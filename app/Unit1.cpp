// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "BuiltInPicture.h"
#include "platform/controls/Label.h"

#include <QMenu>

using namespace curves::platform;

namespace {

// Builds the main window's fixed contents and its menu, and turns menu choices into other windows.
// A triggered item disables the whole menu and queues its handler. Where the new window depends on
// the choice, the handler first stores it in a public field; it then passes a factory to
// openModally, which keeps the menu disabled until that window is destroyed. The rules window
// takes another path: it exists already and is brought to the front with the menu left usable.
const QString kTimesNewRoman = QStringLiteral("Times New Roman");

// Every item of the menu and of its submenus. A disabled action ignores even explicit
// triggers, and says so to assistive technology.
void setItemsEnabled(const QList<QAction *> &items, bool enabled)
{
    // The recursion reaches items in nested submenus, such as N5 under N3 under N2. An item that
    // opens a submenu is switched together with its contents.
    for (QAction *item : items) {
        item->setEnabled(enabled);
        if (const QMenu *submenu = item->menu())
            setItemsEnabled(submenu->actions(), enabled);
    }
}

} // namespace

// Members are initialised in the order the class declares them, so the controls exist before
// windows_ receives the factories. This works because the button's and the menu's lambdas only use
// the window later, when they are triggered.
TForm1::TForm1(MenuWindows windows)
    : Form(QStringLiteral("Кривые второго порядка"), clNavy, Opens::Maximized, TitleBar::NoButtons),
      Image1(new Image(Image::Fit::Natural, client())),
      Label1(addLabel(client(), QStringLiteral("Label1"), QRect(344, 488, 280, 88),
                      QStringLiteral("Кривые второго порядка. Модели движения по круговой, "
                                     "эллиптической, параболической, гиперболической траектории."),
                      pixelFont(kTimesNewRoman, 19, FontStyle::BoldItalic), clAqua, Wrap::Words)),
      Label2(addLabel(client(), QStringLiteral("Label2"), QRect(680, 112, 164, 22),
                      QStringLiteral("Цели приложения:"),
                      pixelFont(kTimesNewRoman, 19, FontStyle::BoldItalic), clWhite, Wrap::None)),
      Label3(
          addLabel(client(), QStringLiteral("Label3"), QRect(664, 144, 352, 84),
                   QStringLiteral("дать пользователю справочный материал по математике; Показать "
                                  "модели движения тел в поле гравитационного тяготения на примере "
                                  "Земли."),
                   pixelFont(kTimesNewRoman, 19), clWhite, Wrap::Words)),
      BitBtn1(addBitBtn1(client(), bkIgnore, QStringLiteral("&Выход"), QRect(896, 640, 89, 33),
                         [this] { BitBtn1Click(); })),
      MainMenu1(menuBar()), windows_(std::move(windows))
{
    setDesignedPlace(-4, -4, 1032, 742);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Рисунок: цветные гиперболические траектории вокруг "
                                             "Земли с осями координат на звёздном небе"));
    place(Image1, 312, 64, 337, 401);
    // Only the first picture is loaded here; the @2x one is handed over as a resource path.
    guarded(this, [this] {
        Image1->setPicture(curves::builtInPicture(QStringLiteral(":/curves/main.jpg")),
                           QStringLiteral(":/curves/main@2x.jpg"));
    });

    buildMenu();
}

void TForm1::buildMenu()
{
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(QStringLiteral("Главное меню"));
    // F10 opens the menu from the keyboard (a key of every window with a menu bar); the
    // arrows go on from there.
    N1 = addSubmenu(MainMenu1, "N1", QStringLiteral("Физические явления"));
    N10 = addItem(N1->menu(), "N10", QStringLiteral("Движение по окружности"), &TForm1::N10Click);
    N11 = addItem(N1->menu(), "N11", QStringLiteral("Движение по эллиптической траектории"),
                  &TForm1::N11Click);
    // Items appear in the order they are added, so the parabola (N13) stands before the hyperbola
    // (N12) despite the numbers.
    N13 = addItem(N1->menu(), "N13", QStringLiteral("Движение по параболической траектории"),
                  &TForm1::N13Click);
    N12 = addItem(N1->menu(), "N12", QStringLiteral("Движение по гиперболической траектории"),
                  &TForm1::N12Click);
    N15 = addItem(N1->menu(), "N15", QStringLiteral("Эксперимент"), &TForm1::N15Click);
    N16 = addItem(N1->menu(), "N16", QStringLiteral("Модели превращения"), &TForm1::N16Click);
    N17 = addItem(N1->menu(), "N17", QStringLiteral("Запуск спутника"), &TForm1::N17Click);

    N2 = addSubmenu(MainMenu1, "N2", QStringLiteral("Математическая справка"));
    N3 = addSubmenu(N2->menu(), "N3", QStringLiteral("Кривые второго порядка"));
    N5 = addItem(N3->menu(), "N5", QStringLiteral("Окружность"), &TForm1::N5Click);
    N6 = addItem(N3->menu(), "N6", QStringLiteral("Эллипс"), &TForm1::N6Click);
    N7 = addItem(N3->menu(), "N7", QStringLiteral("Парабола"), &TForm1::N7Click);
    N8 = addItem(N3->menu(), "N8", QStringLiteral("Гипербола"), &TForm1::N8Click);

    N9 = addSubmenu(MainMenu1, "N9", QStringLiteral("Помощь"));
    N14 = addItem(N9->menu(), "N14", QStringLiteral("Правила пользования"), &TForm1::N14Click);
}

// Takes a QWidget so that the parent can be the menu bar or another menu. The parent owns the
// submenu and the submenu owns the action returned here, so neither needs deleting. Both carry the
// same object name, and a search by name has to give the type as well.
QAction *TForm1::addSubmenu(QWidget *menu, const char *name, const QString &caption)
{
    auto *submenu = new QMenu(caption, menu);
    submenu->setObjectName(QLatin1String(name));
    submenu->setAccessibleName(caption);
    QAction *item = submenu->menuAction();
    item->setObjectName(QLatin1String(name));
    menu->addAction(item);
    return item;
}

QAction *TForm1::addItem(QMenu *menu, const char *name, const QString &caption,
                         void (TForm1::*handler)())
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    // The handler runs once the trigger has returned: a modal window's loop would otherwise
    // hold up whoever triggered the item (a screen reader's action call waits for its
    // reply). Until then no other item can be triggered.
    connect(item, &QAction::triggered, this, [this, handler] {
        setMenuItemsEnabled(false);
        // The window is also the context object of the queued call: if it is destroyed first, Qt
        // drops the call and the handler never runs on a dead window.
        QMetaObject::invokeMethod(
            this,
            [this, handler] {
                // Enabled again before the handler runs: openModally disables the menu for itself,
                // while N14Click leaves it usable beside the rules window.
                setMenuItemsEnabled(true);
                guarded(this, [this, handler] { (this->*handler)(); });
            },
            Qt::QueuedConnection);
    });
    return item;
}

void TForm1::openModally(const MenuWindows::Factory &factory)
{
    // An empty factory makes the item do nothing; the menu has not been touched at this point.
    if (!factory)
        return;
    // Insensitive from before the window's creation (an error box there runs a loop of its
    // own) until after its destruction.
    setMenuItemsEnabled(false);
    // Declared before the window, so it is destroyed after it. As a destructor it also runs when
    // the factory or showModal throws, and the menu cannot stay disabled.
    struct Reenable {
        TForm1 &main;
        ~Reenable() { main.setMenuItemsEnabled(true); }
    } reenable{*this};
    // The result is used without a null test, so a factory has to return a window or throw.
    const std::unique_ptr<Form> window = factory(*this);
    window->setOwner(*this);
    window->showModal();
}

void TForm1::setMenuItemsEnabled(bool enabled)
{
    // A plain switch, not a count: the last call wins, however many times the menu was disabled
    // before.
    setItemsEnabled(MainMenu1->actions(), enabled);
}

void TForm1::BitBtn1Click()
{
    close();
}

void TForm1::N5Click()
{
    // Set before openModally because the factory reads it while creating the window. The four
    // handlers use 1 for the circle, 2 for the ellipse, 3 for the parabola and 4 for the
    // hyperbola.
    referenceCurve = 1;
    openModally(windows_.reference);
}

void TForm1::N6Click()
{
    referenceCurve = 2;
    openModally(windows_.reference);
}

void TForm1::N7Click()
{
    referenceCurve = 3;
    openModally(windows_.reference);
}

void TForm1::N8Click()
{
    referenceCurve = 4;
    openModally(windows_.reference);
}

void TForm1::N10Click()
{
    // The demonstration window goes on reading this field while it is open. The disabled menu
    // keeps the other motion handlers from changing the law under it.
    demoLaw = curves::DemoLaw::Circle;
    openModally(windows_.demonstration);
}

void TForm1::N11Click()
{
    demoLaw = curves::DemoLaw::Ellipse;
    openModally(windows_.demonstration);
}

void TForm1::N13Click()
{
    demoLaw = curves::DemoLaw::Parabola;
    openModally(windows_.demonstration);
}

void TForm1::N12Click()
{
    demoLaw = curves::DemoLaw::Hyperbola;
    openModally(windows_.demonstration);
}

void TForm1::N14Click()
{
    // The same window comes back on each call and is owned elsewhere, so it is held by reference
    // and not destroyed here. It is shown without openModally, which would disable the menu.
    Form &rules = windows_.rules();
    rules.setOwner(*this);
    rules.showInFront();
}

void TForm1::N15Click()
{
    // No field is set first: unlike the reference and demonstration windows, this one depends on
    // no choice kept in the main window.
    openModally(windows_.experiment);
}

void TForm1::N16Click()
{
    openModally(windows_.transformation);
}

void TForm1::N17Click()
{
    openModally(windows_.launch);
}
