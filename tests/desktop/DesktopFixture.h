// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop tests share: the windows the menu opens, real key events, and a session
// whose main window is on screen, under the window manager the environment names
// (CURVES_TEST_WM).
#include "AnimationTestSupport.h"
#include "BlankBrowser.h"
#include "Session.h"
#include "Unit1.h"
#include "Unit6.h"
#include "X11Window.h"
#include "platform/x11/WindowSystem.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

struct Kind {
    const char *title;
    QAction *TForm1::*item;
    QRect designed; // where the window goes when it is not maximized, if the screen has room
    bool maximized;
    bool closeBox;
    QStringList menuKeys; // after F10
};

inline const Kind kinds[] = {
    {"Демонстрация",
     &TForm1::N11,
     QRect(192, 110, 812, 480),
     true,
     false,
     {"Down", "Down", "Return"}},
    {"Эксперимент",
     &TForm1::N15,
     QRect(251, 148, 696, 480),
     true,
     false,
     {"Down", "Down", "Down", "Down", "Down", "Return"}},
    {"Модели превращения",
     &TForm1::N16,
     QRect(-96, 82, 1032, 742),
     true,
     true,
     {"Down", "Down", "Down", "Down", "Down", "Down", "Return"}},
    {"Запуск спутника",
     &TForm1::N17,
     QRect(-4, -4, 1032, 742),
     true,
     false,
     {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}},
    {"Математическая справка",
     &TForm1::N5,
     QRect(266, 181, 696, 480),
     true,
     false,
     {"Right", "Down", "Right", "Return"}},
    {"Правила пользования",
     &TForm1::N14,
     QRect(268, 125, 556, 326),
     false,
     true,
     {"Left", "Down", "Return"}},
};
inline const Kind mainKind{
    "Кривые второго порядка", nullptr, QRect(-4, -4, 1032, 742), true, false, {}};

inline QString windowManagerName()
{
    return qEnvironmentVariable("CURVES_TEST_WM");
}

// Sends real key events through the X server, to whichever window has the keyboard focus.
inline void keys(const QStringList &names)
{
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + names),
        0);
}

inline void layout(const char *name)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QString::fromLatin1(name)}), 0);
}

// Runs `check` once a window other than the main one is shown by the program (not when the
// window manager shows it again after a minimize).
class WhenShown : public QObject {
public:
    WhenShown(QWidget *main, std::function<void(curves::platform::Form &)> check)
        : main_(main), check_(std::move(check))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = qobject_cast<curves::platform::Form *>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && form != nullptr &&
            form != main_ && form->isWindow()) {
            const QPointer<curves::platform::Form> shown(form);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown)
                    check_(*shown);
            });
        }
        return false;
    }

private:
    QWidget *main_;
    std::function<void(curves::platform::Form &)> check_;
};

// A control as the focus order goes: its name, or a button's text.
inline QString focusName(const QWidget *control)
{
    if (control == nullptr)
        return QStringLiteral("nothing");
    if (const auto *button = qobject_cast<const QAbstractButton *>(control);
        button != nullptr && control->objectName().isEmpty())
        return button->text();
    return control->objectName();
}

// Waits until the window manager (if any) has put the window where it wants it.
inline void settle(curves::platform::Form &window, bool maximized)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (curves::platform::windowManagerMaximizes()) {
        const X11Window x(window);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const bool isMaximized =
                x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT");
            return isMaximized == maximized && !x.frameExtents().isNull();
        })) << window.windowTitle().toStdString();
    }
    QTest::qWait(200);
}

class Desktop : public ::testing::Test {
protected:
    Desktop()
    {
        folder.write(QStringLiteral("1.txt"), "Правила пользования программой.\n");
        session =
            std::make_unique<Session>([](QWidget *parent) { return new BlankBrowser(parent); });
        main = &session->mainWindow();
        rules = &session->rulesWindow();
        main->show();
        settle(*main, true);
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // Opens the window of `kind` from the menu, runs `check` while it is shown, and makes sure
    // it is gone afterwards.
    void whileOpen(const Kind &kind, const std::function<void(curves::platform::Form &)> &check)
    {
        bool checked = false;
        const WhenShown watch(main, [&](curves::platform::Form &window) {
            settle(window, kind.maximized);
            check(window);
            checked = true;
            if (window.isVisible())
                window.close();
        });
        (main->*kind.item)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked; })) << kind.title;
        rules->hide();
    }

    // Escape leaves `window`, whatever has the focus in it.
    void leaveByEscape(const Kind &kind, const curves::platform::Form &window)
    {
        keys({"Escape"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); })) << kind.title;
    }

    // Once a window is gone, F10 opens the main window's menu, and Escape twice closes it.
    void openTheMenuByF10(const Kind &kind)
    {
        const QMenu *first = main->N1->menu();
        QTest::qWait(300);
        keys({"F10"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); })) << kind.title;
        keys({"Escape", "Escape"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); })) << kind.title;
    }

    RunTimeFolder folder;
    std::unique_ptr<Session> session;
    TForm1 *main = nullptr;
    TForm6 *rules = nullptr;
};
