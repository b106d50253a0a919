// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include "Session.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

// What a menu item opened: which window, and the fields it saw while it was being created.
struct Opening {
    std::string window;
    int referenceCurve = 0;
    int demoLaw = 0;
    // Both flags stay false if the queued callbacks never run, so a window that was not shown
    // fails the test.
    bool shownModally = false;
    bool destroyedAfter = false;
};

class ProbeWindow : public Form {
public:
    ProbeWindow() : Form(QStringLiteral("Окно"), clDefault, Opens::Maximized, TitleBar::NoButtons)
    {
    }
};

// Gives the main window factories that build probes instead of the real windows, so a test sees
// which factory ran and when. The factories capture the fixture, so a TForm1 made from them must
// not outlive it; the tests keep theirs as a local.
class MainWindow : public ::testing::Test {
protected:
    MainWindow()
    {
        windows.reference = probe("reference");
        windows.demonstration = probe("demonstration");
        windows.experiment = probe("experiment");
        windows.transformation = probe("transformation");
        windows.launch = probe("launch");
        // Returns a reference, unlike the other factories: the fixture keeps owning the rules
        // window.
        windows.rules = [this]() -> Form & { return rules; };
    }

    // A window that records its opening and closes itself once its modal showing runs.
    MenuWindows::Factory probe(const std::string &name)
    {
        return [this, name](TForm1 &main) -> std::unique_ptr<Form> {
            auto window = createForm<ProbeWindow>();
            // Copies the fields while the window is being created, which proves the menu item set
            // them before calling the factory.
            openings.push_back({name, main.referenceCurve, static_cast<int>(main.demoLaw)});
            // Turns null when the window is destroyed, which is how destroyedAfter is found out
            // later.
            const QPointer<Form> alive(window.get());
            // Keeps an index rather than a reference, because a later push_back may move the
            // vector's elements.
            whenLoopRuns([this, alive, index = openings.size() - 1] {
                openings[index].shownModally = QApplication::activeModalWidget() == alive;
                alive->close();
                // The check has to wait for a later turn of the loop: this callback runs during
                // the window's own modal showing, when the window still exists.
                whenLoopRuns(
                    [this, alive, index] { openings[index].destroyedAfter = alive.isNull(); });
            });
            return window;
        };
    }

    MenuWindows windows;
    ProbeWindow rules;
    std::vector<Opening> openings;
};

// The menu as (name, caption, depth) in display order.
void collect(const QList<QAction *> &items, int depth,
             std::vector<std::tuple<QString, QString, int>> &out)
{
    // An item is recorded before its submenu, so N3 at depth 1 is followed by N5 to N8 at depth 2.
    for (QAction *item : items) {
        out.emplace_back(item->objectName(), item->text(), depth);
        if (item->menu() != nullptr)
            collect(item->menu()->actions(), depth + 1, out);
    }
}

TEST_F(MainWindow, HasEveryMenuItemWithItsCaptionInDisplayOrder)
{
    TForm1 main(windows);
    std::vector<std::tuple<QString, QString, int>> menu;
    collect(main.MainMenu1->actions(), 0, menu);
    // The numbers in the names do not follow the display order: N13 stands before N12.
    const std::vector<std::tuple<QString, QString, int>> expected{
        {"N1", "Физические явления", 0},
        {"N10", "Движение по окружности", 1},
        {"N11", "Движение по эллиптической траектории", 1},
        {"N13", "Движение по параболической траектории", 1},
        {"N12", "Движение по гиперболической траектории", 1},
        {"N15", "Эксперимент", 1},
        {"N16", "Модели превращения", 1},
        {"N17", "Запуск спутника", 1},
        {"N2", "Математическая справка", 0},
        {"N3", "Кривые второго порядка", 1},
        {"N5", "Окружность", 2},
        {"N6", "Эллипс", 2},
        {"N7", "Парабола", 2},
        {"N8", "Гипербола", 2},
        {"N9", "Помощь", 0},
        {"N14", "Правила пользования", 1},
    };
    EXPECT_EQ(menu, expected);
}

TEST_F(MainWindow, EachItemSetsItsFieldThenOpensItsWindowModallyAndDestroysIt)
{
    TForm1 main(windows);
    main.show();
    // The order of the rows matters, since one main window serves them all and its fields keep
    // their values. N12 leaves demoLaw at 4, so the later rows expect 4; referenceCurve stays 0
    // until N5 sets it to 1.
    const struct {
        QAction *item;
        const char *window;
        int referenceCurve;
        int demoLaw;
    } cases[] = {
        {main.N10, "demonstration", 0, 1}, {main.N11, "demonstration", 0, 2},
        {main.N13, "demonstration", 0, 3}, {main.N12, "demonstration", 0, 4},
        {main.N15, "experiment", 0, 4},    {main.N16, "transformation", 0, 4},
        {main.N17, "launch", 0, 4},        {main.N5, "reference", 1, 4},
        {main.N6, "reference", 2, 4},      {main.N7, "reference", 3, 4},
        {main.N8, "reference", 4, 4},
    };
    for (const auto &c : cases) {
        // Lets each row look at openings[0] and count from zero.
        openings.clear();
        c.item->trigger();
        // The window opens once the trigger has returned.
        EXPECT_TRUE(openings.empty()) << c.item->text().toStdString();
        // The opening, then what follows the window's showing.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(openings.size(), 1u) << c.item->text().toStdString();
        EXPECT_EQ(openings[0].window, c.window);
        EXPECT_EQ(openings[0].referenceCurve, c.referenceCurve);
        EXPECT_EQ(openings[0].demoLaw, c.demoLaw);
        EXPECT_TRUE(openings[0].shownModally);
        EXPECT_TRUE(openings[0].destroyedAfter);
    }
}

// The accessible menu item of `item` in its menu, as assistive technology reaches it.
QAccessibleInterface *accessibleItem(QAction *item)
{
    // Finds the item by comparing names, so captions within one menu must differ.
    for (QObject *shownIn : item->associatedObjects()) {
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(shownIn);
        for (int index = 0; menu != nullptr && index < menu->childCount(); ++index)
            if (menu->child(index)->text(QAccessible::Name) == item->text())
                return menu->child(index);
    }
    // The modal test below counts a null result as a failure, just like an item that is still
    // enabled.
    return nullptr;
}

TEST_F(MainWindow, WhileAWindowIsShownModallyNoMenuItemRunsThroughAnyPath)
{
    std::vector<std::string> sensitive;
    windows.experiment = [&](TForm1 &main) -> std::unique_ptr<Form> {
        auto window = createForm<ProbeWindow>();
        openings.push_back({"experiment"});
        Form *opened = window.get();
        // The pointer is captured by value because the factory's local variable is gone when the
        // callback runs; main refers to the test's own object.
        whenLoopRuns([&, opened] {
            for (QAction *item :
                 {main.N1, main.N10, main.N11, main.N13, main.N12, main.N15, main.N16, main.N17,
                  main.N2, main.N3, main.N5, main.N6, main.N7, main.N8, main.N9, main.N14}) {
                QAccessibleInterface *spoken = accessibleItem(item);
                // An item passes if it is disabled both as an action and in what assistive
                // technology is told.
                if (item->isEnabled() || spoken == nullptr || !spoken->state().disabled)
                    sensitive.push_back(item->text().toStdString());
                // Tried even on a disabled item, as is the press below: if either got through, a
                // second opening or a visible rules window would show it.
                item->trigger();
                if (spoken != nullptr)
                    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            // A triggered item opens its window after the trigger has returned, so pending events
            // must run before closing; otherwise a wrongly started window would go unnoticed here.
            QCoreApplication::processEvents();
            opened->close();
        });
        return window;
    };
    TForm1 main(windows);
    main.show();
    main.N15->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(sensitive, std::vector<std::string>{});
    ASSERT_EQ(openings.size(), 1u);
    // The rules window leaves no entry in openings, so N14 needs its own check.
    EXPECT_FALSE(rules.isVisible());
    // Once the window has gone, every item works again.
    EXPECT_TRUE(main.N16->isEnabled());
    EXPECT_FALSE(accessibleItem(main.N16)->state().disabled);
    main.N16->trigger();
    QCoreApplication::processEvents();
    // The first is the experiment's, the second the transformation's.
    EXPECT_EQ(openings.size(), 2u);
}

class FailingWindow : public ProbeWindow {
public:
    // Throws while the form is being created; createForm is still expected to hand back a usable
    // window.
    void FormCreate() override
    {
        throw std::runtime_error("Cannot open file \"/x/фон2.bmp\". No such file or directory");
    }
};

TEST_F(MainWindow, AWindowWhoseCreationFailsIsReportedOnceAndStillOpens)
{
    RecordedErrors errors;
    bool shown = false;
    windows.demonstration = [&](TForm1 &) -> std::unique_ptr<Form> {
        auto window = createForm<FailingWindow>();
        Form *opened = window.get();
        whenLoopRuns([&shown, opened] {
            shown = QApplication::activeModalWidget() == opened;
            opened->close();
        });
        return window;
    };
    TForm1 main(windows);
    main.N11->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
    // The field keeps the value N11 set, although the window's creation failed.
    EXPECT_EQ(main.demoLaw, curves::DemoLaw::Ellipse);
    // The reported text is the thrown one with a full stop added, and it appears once.
    EXPECT_EQ(errors.texts,
              std::vector<QString>{"Cannot open file \"/x/фон2.bmp\". No such file or directory."});
}

TEST_F(MainWindow, RulesAreShownModelesslyAndExitEndsTheProgramWithThemOpen)
{
    TForm1 main(windows);
    int exitCode = -1;
    bool mainUsable = false;
    // Queued before run, which does not return until the program is told to exit.
    whenLoopRuns([&] {
        main.N14->trigger();
        QCoreApplication::processEvents();
        // Visible rules with no modal widget and an enabled main window mean that the user can
        // work in both.
        mainUsable =
            rules.isVisible() && QApplication::activeModalWidget() == nullptr && main.isEnabled();
        main.BitBtn1->click();
    });
    exitCode = Application::instance().run(main);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(mainUsable);
    EXPECT_FALSE(main.isVisible());
    rules.hide();
}

TEST_F(MainWindow, IsDesignedMaximizedNavyWithoutCloseBoxAndShowsItsPicture)
{
    TForm1 main(windows);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Кривые второго порядка"));
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    // The window manager may maximize and minimize it; nothing asks for a close box.
    EXPECT_FALSE(main.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(main.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(main.client()->palette().color(QPalette::Window), QColor(0, 0, 128));
    // This is the picture's own size; the next check is of the control's box, which is smaller.
    EXPECT_EQ(main.Image1->picture().size(), QSize(387, 507));
    EXPECT_EQ(main.Image1->geometry(), QRect(312, 64, 337, 401));
    EXPECT_EQ(main.BitBtn1->geometry(), QRect(896, 640, 89, 33));
    EXPECT_EQ(main.BitBtn1->text(), QStringLiteral("&Выход"));
    EXPECT_EQ(main.Label1->text(),
              QStringLiteral("Кривые второго порядка. Модели движения по круговой, "
                             "эллиптической, параболической, гиперболической траектории."));
    EXPECT_EQ(main.Label2->text(), QStringLiteral("Цели приложения:"));
    EXPECT_EQ(main.Label3->text(),
              QStringLiteral("дать пользователю справочный материал по математике; Показать "
                             "модели движения тел в поле гравитационного тяготения на примере "
                             "Земли."));
    // The casts give the list one element type, as the controls are of different classes.
    for (QWidget *control :
         {static_cast<QWidget *>(main.Image1), static_cast<QWidget *>(main.Label1),
          static_cast<QWidget *>(main.Label2), static_cast<QWidget *>(main.Label3),
          static_cast<QWidget *>(main.BitBtn1), static_cast<QWidget *>(main.MainMenu1)})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
}

TEST_F(MainWindow, F10OpensTheMenuFromTheKeyboard)
{
    TForm1 main(windows);
    main.show();
    // Key events need an active window, so the test stops here if it does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F10);
    EXPECT_EQ(main.MainMenu1->activeAction(), main.N1);
    // Sent to whatever has the focus after F10, to leave the menu before the window is destroyed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST(StartUp, AMissingRulesFileIsReportedBeforeTheMainWindowIsOnScreenAndStartUpGoesOn)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The rules file is looked for in the current folder, and this one is empty.
    QDir::setCurrent(folder.path());
    std::vector<QString> texts;
    // Starts true so that the last check fails if the reporter is never called.
    bool anyWindowShown = true;
    Application::instance().setErrorReporter([&](QWidget *, const QString &text) {
        texts.push_back(text);
        // Looks at the top-level windows at the moment of the report; looking after start-up could
        // not tell the order.
        anyWindowShown = false;
        for (QWidget *window : QApplication::topLevelWidgets())
            anyWindowShown = anyWindowShown || window->isVisible();
    });
    {
        Session session;
        // The memo keeps its initial text when the file cannot be read.
        EXPECT_EQ(session.rulesWindow().Memo1->toPlainText(), QStringLiteral("Memo1"));
        EXPECT_FALSE(session.rulesWindow().isVisible());
    }
    // The reporter above refers to this test's locals, so it must not stay in place after the test
    // ends.
    failOnErrorBox();
    // Restored before the ASSERT below, which would return early and leave later tests in a
    // deleted folder.
    QDir::setCurrent(previous);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Cannot open file \"") + folder.path()));
    EXPECT_FALSE(anyWindowShown);
}

} // namespace
