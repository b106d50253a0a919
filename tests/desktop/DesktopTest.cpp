// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X server, with or without a window manager (the environment names
// it: CURVES_TEST_WM), driven with real key events from xdotool.
#include "DesktopFixture.h"
#include "TestApplication.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/RadioGroup.h"
#include "platform/forms/Zoom.h"
#include "platform/x11/WindowSystem.h"

#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

using namespace curves::platform;

namespace {

// --- window-manager hints and places ---------------------------------------------------

void expectHintsAndPlace(Form &window, const Kind &kind, const TForm1 &main)
{
    const X11Window x(window);
    const std::string title = kind.title;
    const QStringList allowed = x.atoms("_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(allowed.contains("_NET_WM_ACTION_MAXIMIZE_HORZ") &&
                allowed.contains("_NET_WM_ACTION_MAXIMIZE_VERT"))
        << title << ": " << allowed.join(' ').toStdString();
    const bool owned = &window != &main;
    EXPECT_TRUE(allowed.contains("_NET_WM_ACTION_MINIMIZE"))
        << title << ": " << allowed.join(' ').toStdString();
    const uint32_t functions = x.motifFunctions();
    EXPECT_TRUE((functions & X11Window::motifMinimize) && (functions & X11Window::motifMaximize))
        << title;
    EXPECT_EQ(bool(functions & X11Window::motifClose), kind.closeBox) << title;
    // Exactly the title bar's buttons: a window menu only with a close box.
    const uint32_t titleBar = X11Window::motifBorder | X11Window::motifResizeHandle |
                              X11Window::motifTitle | X11Window::motifMinimizeButton |
                              X11Window::motifMaximizeButton |
                              (kind.closeBox ? X11Window::motifMenu : 0u);
    EXPECT_EQ(x.motifDecorations(), titleBar) << title;
    EXPECT_EQ(x.atoms("_NET_WM_WINDOW_TYPE"), QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"}) << title;
    // Tools that find windows by their old title find them in every locale.
    EXPECT_EQ(x.nameType(), "UTF8_STRING") << title;
    EXPECT_EQ(x.name(), QByteArray(kind.title));
    EXPECT_EQ(x.transientFor(), owned ? X11Window(main).id() : 0u) << title;
    EXPECT_EQ(x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_HORZ"), kind.maximized)
        << title;

    // Within the screen, at its designed size as far as the screen allows, and at its designed
    // place where it fits there whole.
    const auto inItsPlace = [&]() -> ::testing::AssertionResult {
        const QMargins frame = x.frameExtents();
        const QRect client = x.geometry();
        const QRect screen = window.screen()->availableGeometry();
        const QSize size = kind.designed.size().boundedTo(screen.size().shrunkBy(frame));
        const bool fits = screen.contains(kind.designed.marginsAdded(frame));
        if (screen.contains(client.marginsAdded(frame)) && client.size() == size &&
            (!fits || client == kind.designed))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << title << " at " << client.x() << "," << client.y() << " " << client.width() << "x"
               << client.height() << ", designed " << kind.designed.x() << "," << kind.designed.y()
               << " " << kind.designed.width() << "x" << kind.designed.height();
    };
    if (kind.maximized) {
        x.requestMaximized(false);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT"); }));
    }
    // The window moves to its place once its frame is known.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(inItsPlace()); })) << inItsPlace().message();

    // Maximized again by the window manager, as a double click on the title bar asks.
    const auto maximized = [&] {
        return x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT");
    };
    x.requestMaximized(true);
    EXPECT_TRUE(QTest::qWaitFor(maximized)) << title;
    if (!kind.maximized) {
        x.requestMaximized(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !maximized(); })) << title;
    }
}

TEST_F(Desktop, EveryWindowMayBeMaximizedAndMinimizedBelongsToTheMainOneAndRestoresWithinTheScreen)
{
    if (!windowManagerMaximizes())
        GTEST_SKIP() << "no window manager";
    for (const Kind &kind : kinds)
        whileOpen(kind, [&](Form &window) { expectHintsAndPlace(window, kind, *main); });
    expectHintsAndPlace(*main, mainKind, *main);
}

// --- small screens ---------------------------------------------------------------------

// Brings `point` of `control` into view through every scroll area it lies in, innermost
// first; says whether it is then on screen within each of them.
bool canBeBroughtIntoView(QWidget *control, QPoint point)
{
    bool shown = true;
    for (QWidget *up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            const QPoint inContent = control->mapTo(area->widget(), point);
            area->ensureVisible(inContent.x(), inContent.y(), 1, 1);
        }
    }
    QCoreApplication::processEvents();
    const QPoint global = control->mapToGlobal(point);
    for (QWidget *up = control->parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up))
            shown =
                shown && area->viewport()->rect().contains(area->viewport()->mapFromGlobal(global));
    return shown && control->screen()->geometry().contains(global);
}

void expectEveryControlInView(Form &window)
{
    int controls = 0;
    for (QWidget *control : window.client()->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        const bool placed = control->parentWidget() == window.client();
        if (!placed || name.isEmpty() || name == QLatin1String("AnimationView") ||
            !control->isVisible())
            continue;
        ++controls;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(control->width() - 1, control->height() - 1)})
            EXPECT_TRUE(canBeBroughtIntoView(control, corner))
                << window.windowTitle().toStdString() << ": " << name.toStdString() << " at "
                << corner.x() << "," << corner.y();
    }
    EXPECT_GT(controls, 0) << window.windowTitle().toStdString();
}

TEST_F(Desktop, EveryControlOfEveryWindowCanBeBroughtIntoView)
{
    for (const Kind &kind : kinds)
        whileOpen(kind, [](Form &window) { expectEveryControlInView(window); });
    expectEveryControlInView(*main);
}

// --- zoom and full screen ---------------------------------------------------------------

// The client area a window's content has, scroll bars aside.
QSize clientRoom(const Form &window)
{
    return window.findChild<QScrollArea *>(QStringLiteral("clientScroll"))->size();
}

// Controls whose designed places the factor scales: the picture of each animation window,
// and for the experiment, which has none, its speed group.
const struct {
    const char *window;
    const char *control;
    QRect designed;
} scaledControls[] = {
    {"Демонстрация", "Image1", QRect(0, 0, 601, 601)},
    {"Эксперимент", "RadioGroup1", QRect(700, 40, 277, 129)},
    {"Модели превращения", "Image1", QRect(8, 0, 1001, 633)},
    {"Кривые второго порядка", "Image1", QRect(312, 64, 337, 401)},
};

void expectScaled(Form &window)
{
    for (const auto &scaled : scaledControls) {
        if (window.windowTitle() != QString::fromUtf8(scaled.window))
            continue;
        auto *control = window.findChild<QWidget *>(QLatin1String(scaled.control));
        ASSERT_NE(control, nullptr) << scaled.window;
        EXPECT_EQ(control->size(), zoomed(scaled.designed, window.zoomFactor()).size())
            << scaled.window;
    }
}

TEST_F(Desktop, TheMainWindowsContentFillsTheScreenAndEveryWindowIsAtItsFactor)
{
    const double factor = main->zoomFactor();
    const QSize room = clientRoom(*main);
    const QSize content = zoomed(QSize(1032, 742), factor);
    const double spans =
        std::max(double(content.width()) / room.width(), double(content.height()) / room.height());
    std::cout << "factor " << factor << ", content " << content.width() << "x" << content.height()
              << " in " << room.width() << "x" << room.height() << std::endl;
    if (factor > 1.0) {
        EXPECT_GE(spans, 0.9);
        EXPECT_LE(spans, 1.0); // no scrolling at the fit
        // Not a step short: the next one, menu bar and all, would not fit the window.
        const double next = factor + 0.05;
        const QSize larger = zoomed(QSize(1032, 742), next) + QSize(0, main->menuHeightAt(next));
        EXPECT_TRUE(larger.width() > main->width() || larger.height() > main->height()) << next;
    } else {
        // Fits as designed already, or nearly: a smaller fit would only blur the pictures.
        EXPECT_LT(std::min(double(room.width()) / 1032, double(room.height()) / 742),
                  Zoom::kSmallestFit + 0.05);
    }
    expectScaled(*main);
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            EXPECT_EQ(window.zoomFactor(), factor) << kind.title;
            expectScaled(window);
        });
    }
}

TEST_F(Desktop, F11GivesEveryWindowTheWholeScreenAndBackAndTheZoomKeysChangeEveryWindow)
{
    if (!windowManagerMaximizes())
        GTEST_SKIP() << "no window manager";
    // As the X server counts, in its own pixels whatever scale the desktop sets.
    const QRect screen(QPoint(0, 0), main->screen()->geometry().size() * main->devicePixelRatio());
    const double fit = main->zoomFactor();
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            const X11Window x(window);
            const QRect before = x.geometry();
            keys({"F11"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); })) << kind.title;
            // xfwm4 gives no window of the dialog type (each window the main one owns) the
            // whole screen, though it is asked to.
            if (windowManagerName() != "xfwm4") {
                EXPECT_TRUE(QTest::qWaitFor([&] { return x.geometry() == screen; }))
                    << kind.title << ": " << x.atoms("_NET_WM_STATE").join(' ').toStdString();
            }
            keys({"F11"});
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return x.geometry() == before &&
                       bool(window.windowState() & Qt::WindowMaximized) == kind.maximized;
            })) << kind.title;

            auto *back = window.findChild<curves::platform::BitBtn *>();
            const QSize designed = back->size();
            keys({"ctrl+minus"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() < fit; })) << kind.title;
            EXPECT_LT(back->width(), designed.width()) << kind.title;
            keys({"ctrl+plus", "ctrl+equal"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() > fit; })) << kind.title;
            EXPECT_GT(back->width(), designed.width()) << kind.title;
            keys({"ctrl+0"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return main->zoomFactor() == fit; })) << kind.title;
            EXPECT_EQ(back->size(), designed) << kind.title;
            EXPECT_EQ(window.zoomFactor(), fit) << kind.title;
        });
    }
}

// --- keyboard --------------------------------------------------------------------------

TEST_F(Desktop, EnterPressesTheFocusedButtonInEveryWindow)
{
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            auto *back = window.findChild<curves::platform::BitBtn *>();
            ASSERT_NE(back, nullptr);
            if (auto *launch = window.findChild<QPushButton *>(QStringLiteral("Button1"))) {
                bool launched = false;
                QObject::connect(launch, &QPushButton::clicked, [&] { launched = true; });
                launch->setFocus();
                keys({"Return"});
                EXPECT_TRUE(QTest::qWaitFor([&] { return launched; })) << kind.title;
                EXPECT_TRUE(window.isVisible());
            }
            back->setFocus();
            keys({"KP_Enter"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); })) << kind.title;
        });
    }
    main->BitBtn1->setFocus();
    keys({"Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }));
}

TEST_F(Desktop, EscapeGoesBackInEveryWindowOpenedFromTheMainOneWithTheBackButtonsResult)
{
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            keys({"Escape"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); })) << kind.title;
            // "Назад" of the demonstration gives retry; the others close, which gives cancel.
            if (kind.maximized) {
                EXPECT_EQ(window.modalResult(), std::string(kind.title) == "Демонстрация"
                                                    ? ModalResult::Retry
                                                    : ModalResult::Cancel)
                    << kind.title;
            }
        });
    }
    keys({"Escape"});
    QTest::qWait(300);
    EXPECT_TRUE(main->isVisible());
}

// Clicked into, a control that takes every key (the reference window's document) leaves
// Escape to the window all the same.
TEST_F(Desktop, EscapeGoesBackAfterAClickIntoEveryWindowsContent)
{
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            const QPoint at = window.client()->parentWidget()->mapToGlobal(QPoint(100, 100));
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                        {"mousemove", QString::number(at.x()),
                                         QString::number(at.y()), "click", "1"}),
                      0);
            QTest::qWait(200);
            const QWidget *focused = QApplication::focusWidget();
            if (std::string(kind.title) == "Математическая справка") {
                EXPECT_NE(dynamic_cast<const curves::Browser *>(focused), nullptr);
            }
            keys({"Escape"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }))
                << kind.title << ", focus on "
                << (focused != nullptr ? focused->objectName().toStdString() : "nothing");
        });
    }
}

// However a window was left, and whoever gave the main window the focus meanwhile (a window
// manager does on a click there), F10 then opens the menu.
TEST_F(Desktop, F10OpensTheMenuAfterLeavingEveryWindow)
{
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            if (window.isModal()) {
                ASSERT_EQ(
                    QProcess::execute(QStringLiteral("xdotool"),
                                      {"windowfocus", QString::number(X11Window(*main).id())}),
                    0);
                QTest::qWait(300);
            }
            leaveByEscape(kind, window);
        });
        openTheMenuByF10(kind);
    }
}

// --- minimized and restored ----------------------------------------------------------

// Iconic, as ICCCM says; a compositing window manager (mutter) may keep the window mapped.
bool minimized(const X11Window &x)
{
    return x.wmState() == 3;
}

bool restored(const X11Window &x)
{
    return x.wmState() == 1 && x.viewable() &&
           !x.atoms("_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN");
}

std::string stateOf(const X11Window &x)
{
    return "WM_STATE " + std::to_string(x.wmState()) +
           (x.viewable() ? " viewable " : " unmapped ") +
           x.atoms("_NET_WM_STATE").join(' ').toStdString();
}

// Minimized through the window manager as its title-bar button asks, first by itself, then
// with the main window that owns it, and restored from the task bar, by the main window's
// entry and then, for a window the main one does not wait for, by its own: the window comes
// back on top of its owner and takes the keys, and the main window's menu works once it is
// gone. A modal window takes the main one down with it: the program goes as one.
TEST_F(Desktop, EveryWindowMinimizedByItselfOrWithItsOwnerComesBackOnTopAndTakesTheKeys)
{
    if (!windowManagerMaximizes())
        GTEST_SKIP() << "no window manager";
    const X11Window owner(*main);
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &window) {
            const X11Window x(window);
            const bool modal = window.isModal();
            for (const X11Window *button : {&x, &owner}) {
                const std::string which =
                    std::string(kind.title) + (button == &x ? " by itself" : " with its owner");
                button->requestMinimized();
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    // A modal window goes to the task bar with its owner, either way.
                    return minimized(*button) && (!modal || (minimized(owner) && minimized(x)));
                })) << which
                    << ": " << stateOf(x) << ", owner " << stateOf(owner);
                // A user's click on the task bar comes well after the program has heard of
                // the minimize (the server's state read here may be ahead of its events).
                QTest::qWait(300);
                owner.requestActive();
                if (!modal) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return restored(owner); })) << which;
                    x.requestActive();
                }
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    return restored(x) && restored(owner) && x.above(owner) &&
                           window.isActiveWindow();
                })) << which
                    << ": " << stateOf(x) << ", owner " << stateOf(owner)
                    << (x.above(owner) ? "" : ", below its owner")
                    << (window.isActiveWindow() ? "" : ", not active");
            }
            leaveByEscape(kind, window);
        });
        openTheMenuByF10(kind);
    }
}

TEST_F(Desktop, TabGoesRoundTheControlsOfEveryWindowInOrder)
{
    const std::map<std::string, QStringList> orders{
        {"Демонстрация", {"BitBtn1"}},
        // The speed group is one stop, at its selected speed or else its first.
        {"Эксперимент", {"7.9", "Button1", "BitBtn1"}},
        {"Модели превращения", {"TrackBar1", "BitBtn1"}},
        // "Пауза", "Шаг" and "Сначала" wait, disabled, for a launch; the lesson's controls
        // under the picture come after "Назад".
        {"Запуск спутника",
         {"speedBox",        "speedSlider",  "firstCosmicMark", "secondCosmicMark", "heightBox",
          "heightSlider",    "angleBox",     "timeSpeedBox",    "examplesBox",      "launchButton",
          "referenceButton", "newtonButton", "clearButton",     "backButton",       "geometryBox",
          "energyBox",       "arrowsBox",    "areasBox",        "thirdLawBox",      "onWhiteBox",
          "saveButton",      "printButton"}},
        {"Математическая справка", {"WorksheetButton", "PrintButton", "PdfButton", "BitBtn1"}},
        {"Правила пользования", {"Memo1", "BitBtn1"}},
    };
    for (const Kind &kind : kinds) {
        whileOpen(kind, [&](Form &) {
            const QStringList &order = orders.at(kind.title);
            QStringList visited;
            for (qsizetype press = 0; press <= 2 * order.size(); ++press) {
                keys({"Tab"});
                QTest::qWait(50);
                visited << focusName(QApplication::focusWidget());
            }
            const qsizetype start = order.indexOf(visited.first());
            QStringList expected;
            for (qsizetype step = 0; step < visited.size(); ++step)
                expected << order.at((std::max<qsizetype>(start, 0) + step) % order.size());
            EXPECT_EQ(visited.join(' ').toStdString(), expected.join(' ').toStdString())
                << kind.title;
        });
    }
    EXPECT_FALSE(rules->Memo1->toPlainText().contains(QLatin1Char('\t')));
}

TEST_F(Desktop, ArrowsGoRoundTheSpeedGroup)
{
    whileOpen(kinds[1], [&](Form &window) {
        auto *group = window.findChild<RadioGroup *>(QStringLiteral("RadioGroup1"));
        ASSERT_NE(group, nullptr);
        group->item(0)->setFocus();
        const struct {
            const char *key;
            int selected;
        } presses[] = {{"space", 0}, {"Down", 1}, {"Down", 2},  {"Down", 0},
                       {"Up", 2},    {"Left", 1}, {"Right", 2}, {"Right", 0}};
        for (const auto &press : presses) {
            keys({press.key});
            EXPECT_TRUE(QTest::qWaitFor([&] { return group->itemIndex() == press.selected; }))
                << press.key << " " << press.selected << ": " << group->itemIndex();
            EXPECT_EQ(QApplication::focusWidget(), group->item(press.selected)) << press.key;
        }
    });
}

TEST_F(Desktop, AcceleratorsWorkByTheirKeysWithTheUsLayoutActiveAndByTheirLettersWithTheRussianOne)
{
    const struct {
        const char *layout;
        const char *back;
        const char *exit;
    } layouts[] = {{"us", "alt+y", "alt+d"}, {"ru", "alt+Cyrillic_en", "alt+Cyrillic_ve"}};
    for (const auto &l : layouts) {
        layout(l.layout);
        QTest::qWait(200);
        for (const Kind &kind : kinds) {
            whileOpen(kind, [&](Form &window) {
                keys({l.back});
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }))
                    << kind.title << " " << l.layout;
            });
        }
    }
    layout("us");
    QTest::qWait(200);
    keys({"alt+d"}); // "&Выход"
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }));
}

// --- the keyboard focus of a window that has just opened -------------------------------

// Presses keys the moment a window other than the main one is on the screen, before the
// program has handled anything that happened since. A window the keys did not take away is
// closed by hand after two seconds, and counted.
class KeysAtOnce : public QObject {
public:
    KeysAtOnce(QWidget *main, QStringList keys) : main_(main), keys_(std::move(keys))
    {
        stuck_.setSingleShot(true);
        connect(&stuck_, &QTimer::timeout, this, [this] {
            if (shown && shown->isVisible()) {
                keptOpen = true;
                shown->close();
            }
        });
        qApp->installEventFilter(this);
    }
    ~KeysAtOnce() override { qApp->removeEventFilter(this); }

    QPointer<Form> shown;
    bool came = false;
    bool keptOpen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = qobject_cast<Form *>(watched);
        if (event->type() == QEvent::Show && form != nullptr && form != main_ && form->isWindow() &&
            !came) {
            shown = form;
            came = true;
            stuck_.start(2000);
            QObject::connect(
                form->windowHandle(), &QWindow::visibleChanged, this,
                [this](bool visible) {
                    if (visible)
                        QProcess::execute(QStringLiteral("xdotool"), QStringList{"key"} + keys_);
                },
                Qt::SingleShotConnection);
        }
        return false;
    }

private:
    QWidget *main_;
    QStringList keys_;
    QTimer stuck_;
};

// Fifty rounds unless the environment asks for fewer (CURVES_TEST_ROUNDS).
TEST_F(Desktop, AWindowOpenedByKeyboardTakesTheKeysPressedTheMomentItShowsFiftyTimesOver)
{
    const int asked = qEnvironmentVariableIntValue("CURVES_TEST_ROUNDS");
    const int rounds = asked > 0 ? asked : 50;
    for (const Kind &kind : kinds) {
        int opened = 0;
        int keptOpen = 0;
        for (int round = 0; round < rounds; ++round) {
            const KeysAtOnce back(main, {"alt+y"});
            QProcess menu;
            menu.start(QStringLiteral("xdotool"),
                       QStringList{"key", "--delay", "30", "F10"} + kind.menuKeys);
            EXPECT_TRUE(QTest::qWaitFor([&] { return back.came; }, 10000))
                << kind.title << " " << round;
            // Closed by the key, or else by the watcher after two seconds.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return back.shown.isNull() || !back.shown->isVisible(); }, 5000));
            opened += back.came ? 1 : 0;
            keptOpen += back.keptOpen ? 1 : 0;
            menu.waitForFinished();
            rules->hide();
            QTest::qWait(50);
        }
        std::cout << kind.title << ": opened " << opened << " times, the key did not arrive "
                  << keptOpen << " times" << std::endl;
        EXPECT_EQ(opened, rounds) << kind.title;
        EXPECT_EQ(keptOpen, 0) << kind.title;
    }
}

} // namespace
