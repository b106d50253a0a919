// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include "Error.h"
#include "animation/SpriteScene.h"
#include "platform/BitBtn.h"
#include "platform/BoundedEnd.h"
#include "platform/ErrorReport.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Mnemonic.h"
#include "platform/WindowSystem.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <map>
#include <thread>

#include <gtest/gtest.h>

using namespace curves::platform;

namespace {

// The table pins the rule down to the last character alone: a blank, a quote, a bracket ")", "!"
// and "." all sort no later than the full stop and leave the text as it is, while "]", a digit and
// a Cyrillic letter sort after it and get one. An empty text has no last character and stays
// empty.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    const struct {
        const char *what;
        const char *shown;
    } cases[] = {
        {"Picture is not valid", "Picture is not valid."},
        {"No such file or directory.", "No such file or directory."},
        {"ends with a blank ", "ends with a blank "},
        {"(in brackets)", "(in brackets)"},
        {"in \"quotes\"", "in \"quotes\""},
        {"in 'quotes'", "in 'quotes'"},
        {"Вот!", "Вот!"},
        {"[list]", "[list]."},
        {"число 7", "число 7."},
        {"Файл не найден", "Файл не найден."},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.what)), QString::fromUtf8(c.shown)) << c.what;
}

// showErrorBox() returns only when its box is closed, so the box is looked at from a callback
// queued beforehand. The callback copies what it sees into locals, which are checked once the call
// has returned.
TEST(ErrorBox, IsACriticalBoxCaptionedWithTheApplicationTitle)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenLoopRuns([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only the lambda, not the test; the expectations below then fail
        // too, on the initial values of the locals.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Closes the box and with it the box's own event loop; without this showErrorBox() would
        // keep waiting.
        box->accept();
    });
    showErrorBox(nullptr, Application::instance().title(), QStringLiteral("Нет файла."));
    EXPECT_EQ(title, QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    EXPECT_EQ(text, QStringLiteral("Нет файла."));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// The message is thrown without a closing full stop and recorded with one, so the reporter
// receives the text as errorBoxText() completes it, not the raw message.
TEST(Guarded, ReportsTheFailureOnceAndSkipsTheRestOfTheHandler)
{
    RecordedErrors errors;
    bool restRan = false;
    guarded(nullptr, [&] {
        throw curves::Error("Cannot open file \"/x/1.txt\". No such file or directory");
        restRan = true;
    });
    EXPECT_FALSE(restRan);
    EXPECT_EQ(errors.texts,
              std::vector<QString>{"Cannot open file \"/x/1.txt\". No such file or directory."});
}

// The reporter itself runs a guarded() handler that fails. If that inner failure were reported
// too, it would call the reporter again, which would fail again without end; one entry in the list
// shows that the nesting is cut at the first level.
TEST(Guarded, DropsAFailureRaisedWhileABoxIsShowing)
{
    std::vector<QString> shown;
    Application::instance().setErrorReporter([&](QWidget *, const QString &text) {
        shown.push_back(text);
        // A timer ticking under the box fails again.
        guarded(nullptr, [] { throw curves::Error("again"); });
    });
    guarded(nullptr, [] { throw curves::Error("first"); });
    // The reporter set above belongs to the application-wide instance but refers to the local
    // list, so it must not stay in place after this test.
    failOnErrorBox();
    EXPECT_EQ(shown, std::vector<QString>{"first."});
}

TEST(OnEvent, ATickHandlerThatFailsIsReportedOnceAndTheTicksGoOn)
{
    RecordedErrors errors;
    QWidget window;
    QTimer timer;
    int ticks = 0;
    onEvent(&timer, &QTimer::timeout, &window, [&] {
        // The count goes up before the throw, so only the first tick fails and the failing tick is
        // counted. Reaching three therefore takes two more ticks after the failure.
        if (++ticks == 1)
            throw curves::Error("tick failed");
    });
    timer.start(0);
    // Runs the event loop until the condition holds or the wait times out, so a timer stopped by
    // the exception shows up as a failure rather than a hang.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(errors.texts, std::vector<QString>{"tick failed."});
}

// A virtual event handler that throws outside guarded(), as a paint or key handler could.
class ThrowingReceiver : public QObject {
public:
    // Counts the user events that arrive, the one that throws included.
    int delivered = 0;

protected:
    bool event(QEvent *event) override
    {
        // Events of other types go the usual way and leave the count alone.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++delivered == 1)
            throw curves::Error("event failed");
        return true;
    }
};

// Both events are queued before the single processEvents() call. The exception has to be stopped
// around the one delivery that raised it: if it escaped from the call, the second event would not
// be delivered there and the count would stay at 1.
TEST(Notify, AnExceptionFromAnEventHandlerIsReportedAndLaterEventsAreDelivered)
{
    RecordedErrors errors;
    ThrowingReceiver receiver;
    // The queue takes ownership of a posted event and deletes it after delivery, hence the heap
    // allocation.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.delivered, 2);
    EXPECT_EQ(errors.texts, std::vector<QString>{"event failed."});
}

// A form whose creation handler fails half way. The size set before the throw lets a test see that
// the work already done is kept.
class FailingForm : public Form {
public:
    FailingForm() : Form(QStringLiteral("Окно"), clDefault, Opens::Normal, TitleBar::Default) {}
    void FormCreate() override
    {
        resize(300, 200);
        throw curves::Error("Picture is not valid");
        restRan = true;
    }
    bool restRan = false;
};

TEST(CreateForm, AFailingCreationHandlerIsReportedAndTheWindowStillComes)
{
    RecordedErrors errors;
    const std::unique_ptr<FailingForm> form = createForm<FailingForm>();
    // Stops the test here if no form came back, since the checks below dereference it.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(300, 200));
    EXPECT_FALSE(form->restRan);
    EXPECT_EQ(errors.texts, std::vector<QString>{"Picture is not valid."});
}

// A form with one retry button, the base of the modal and key tests. The button is made in the
// initialiser list, after the Form base, because client() needs the base to be constructed and the
// pointer is const.
class ModalForm : public Form {
public:
    ModalForm()
        : Form(QStringLiteral("Модальное"), clBtnText, Opens::Maximized, TitleBar::NoButtons),
          back(new BitBtn(bkRetry, QStringLiteral("&Назад"), client()))
    {
        place(back, 8, 672, 75, 25);
    }
    BitBtn *const back;
};

// The handler only hides the form. That is enough to end the showing here because the button's
// result is already set by then; the next test shows that hiding without a result is not enough.
TEST(ShowModal, ARetryButtonGivesItsResultBeforeItsHandlerRunsAndHidingEndsTheShowing)
{
    ModalForm form;
    ModalResult seenByHandler = ModalResult::None;
    onEvent(form.back, &QPushButton::clicked, &form, [&] {
        seenByHandler = form.modalResult();
        form.hide();
    });
    bool modalWhileShown = false;
    // showModal() blocks until the showing ends, so whatever is to happen during it must be queued
    // first. click() emits its signal synchronously, so the handler has run by the time it
    // returns.
    whenLoopRuns([&] {
        modalWhileShown = form.isVisible() && QApplication::activeModalWidget() == &form;
        form.back->click();
    });
    EXPECT_EQ(form.showModal(), ModalResult::Retry);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_EQ(seenByHandler, ModalResult::Retry);
    EXPECT_FALSE(form.isVisible());
}

// The second callback is queued from within the first, after the form is hidden, so it can run in
// this showing only if the loop outlives the hiding. It then closes the form, which ends the
// showing with Cancel as no button gave a result.
TEST(ShowModal, HidingAloneDoesNotEndItButClosingEndsItWithCancel)
{
    ModalForm form;
    bool stillRunningAfterHide = false;
    whenLoopRuns([&] {
        form.hide();
        whenLoopRuns([&] {
            stillRunningAfterHide = true; // the showing's loop is still dispatching
            form.close();
        });
    });
    EXPECT_EQ(form.showModal(), ModalResult::Cancel);
    EXPECT_TRUE(stillRunningAfterHide);
}

// The first showing is ended by closing and so leaves Cancel behind. The second must not start
// with that old value, which would look like an answer already given.
TEST(ShowModal, EachShowingStartsWithoutAResult)
{
    ModalForm form;
    whenLoopRuns([&] { form.close(); });
    form.showModal();
    // Starts as Cancel, not None, so that the last check fails if the callback never runs.
    ModalResult atStart = ModalResult::Cancel;
    whenLoopRuns([&] {
        atStart = form.modalResult();
        form.back->click();
    });
    EXPECT_EQ(form.showModal(), ModalResult::Retry);
    EXPECT_EQ(atStart, ModalResult::None);
}

// A control that takes every key, as a browser's view of a document does.
class KeyTaker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // An accepted key event is not passed on to the parent widgets. A form that waited for
    // unhandled keys to reach it would thus never see Escape while this control has the focus.
    void keyPressEvent(QKeyEvent *event) override { event->accept(); }
};

// A window with a push button beside its "back" button, a slider, and a control that takes
// every key.
class KeyForm : public ModalForm {
public:
    KeyForm()
        : other(new QPushButton(QStringLiteral("Полетели!!!"), client())),
          slider(new QSlider(client())), taker(new KeyTaker(client()))
    {
        place(other, 100, 672, 75, 25);
        place(slider, 200, 600, 200, 30);
        place(taker, 400, 600, 200, 30);
        // A plain QWidget has no focus policy by default; with this one a click can focus the
        // control, while Tab still skips it.
        taker->setFocusPolicy(Qt::ClickFocus);
        onEvent(back, &QPushButton::clicked, this, [this] { ++backClicks; });
        onEvent(other, &QPushButton::clicked, this, [this] { ++otherClicks; });
    }
    QPushButton *const other;
    QSlider *const slider;
    KeyTaker *const taker;
    int backClicks = 0;
    int otherClicks = 0;
};

// Each row gets a new form, so the click counters start at zero. Enter on the slider or the key
// taker must press no button at all, whereas Escape reaches the back button from wherever the
// focus is.
TEST(Keys, EnterPressesTheFocusedButtonOnlyAndEscapeTheBackButtonWithItsResult)
{
    const struct {
        Qt::Key key;
        const char *focused; // "other", "back", "slider" or "taker"
        ModalResult result;  // None: the showing goes on
        int backClicks;
        int otherClicks;
    } cases[] = {
        {Qt::Key_Return, "other", ModalResult::None, 0, 1},
        {Qt::Key_Enter, "back", ModalResult::Retry, 1, 0},
        {Qt::Key_Return, "slider", ModalResult::None, 0, 0},
        {Qt::Key_Escape, "other", ModalResult::Retry, 1, 0},
        {Qt::Key_Escape, "slider", ModalResult::Retry, 1, 0},
        {Qt::Key_Escape, "taker", ModalResult::Retry, 1, 0},
        {Qt::Key_Enter, "taker", ModalResult::None, 0, 0},
    };
    for (const auto &c : cases) {
        KeyForm form;
        const std::map<std::string, QWidget *> controls{{"other", form.other},
                                                        {"back", form.back},
                                                        {"slider", form.slider},
                                                        {"taker", form.taker}};
        // The names in the table must match the keys of the map: at() throws on an unknown one.
        QWidget *focused = controls.at(c.focused);
        ModalResult during = ModalResult::Cancel;
        whenLoopRuns([&] {
            focused->setFocus();
            // Key_Enter is the key of the numeric pad, which Qt reports with the keypad modifier;
            // Key_Return is the main one and has none.
            QTest::keyClick(focused, c.key,
                            c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Read before close(), which would itself give Cancel and so hide a None. Closing is
            // still needed, as the rows expecting None would otherwise keep showModal() waiting.
            during = form.modalResult();
            form.close();
        });
        form.showModal();
        EXPECT_EQ(during, c.result) << c.focused << " " << c.key;
        EXPECT_EQ(form.backClicks, c.backClicks) << c.focused << " " << c.key;
        EXPECT_EQ(form.otherClicks, c.otherClicks) << c.focused << " " << c.key;
    }
}

// The only button is of the bkIgnore kind and has the focus, yet Escape must neither press it nor
// close the window: being focused, or being the sole button, does not make it a back button.
TEST(Keys, EscapeDoesNothingInAWindowWithoutABackButton)
{
    Form form(QStringLiteral("Главное"), clNavy, Opens::Normal, TitleBar::NoButtons);
    auto *exit = new BitBtn(bkIgnore, QStringLiteral("&Выход"), form.client());
    int clicks = 0;
    onEvent(exit, &QPushButton::clicked, &form, [&] { ++clicks; });
    form.show();
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(form.isVisible());
}

// Upper and lower case of a letter share a key, as with "Н" and "н", both 29. A character that is
// no Russian letter, such as the Latin "y" or "&", gives 0.
TEST(Keys, RussianLetterKeysAreTheStandardLayoutsKeyCodes)
{
    const struct {
        char16_t letter;
        quint32 keyCode;
    } cases[] = {{u'й', 24}, {u'Н', 29}, {u'н', 29}, {u'ъ', 35}, {u'ф', 38}, {u'В', 40},
                 {u'э', 48}, {u'ё', 49}, {u'я', 52}, {u'ю', 60}, {u'y', 0},  {u'&', 0}};
    for (const auto &c : cases)
        EXPECT_EQ(russianLayoutKeyCode(QChar(c.letter)), c.keyCode) << int(c.letter);
}

// Alt with a key as the X server reports it while the US layout is active.
bool pressAltWithKey(QWidget *receiver, Qt::Key key, quint32 keyCode, const QString &text)
{
    // The key code goes in as the native scan code, with the native virtual key and modifiers left
    // at 0. The event can live on the stack because sendEvent() delivers it before returning and
    // does not take ownership.
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, keyCode, 0, 0, text);
    QApplication::sendEvent(receiver, &press);
    return press.isAccepted();
}

// The accelerator of "&Назад" is "Н", whose key code is 29, so Alt with that key must press the
// button although the event says Latin "y". The first press, code 30, belongs to a letter no
// button uses; a total of exactly one click shows that it did nothing.
TEST(Keys, AnAcceleratorWorksByItsPhysicalKeyInAnotherLayout)
{
    KeyForm form;
    int clicks = 0;
    onEvent(form.back, &QPushButton::clicked, &form, [&] { ++clicks; });
    form.show();
    form.slider->setFocus();
    pressAltWithKey(form.slider, Qt::Key_U, 30, QStringLiteral("u")); // the key of "г": no button
    pressAltWithKey(form.slider, Qt::Key_Y, 29, QStringLiteral("y")); // the key of "Н"
    // The click may come only after the event loop has run, so it is waited for instead of being
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.otherClicks, 0);
}

// The rectangles exclude the frame, so the room left for a window is the screen less the margins:
// x from 1, y from 20, at most 1022 by 575. The low window moves up to 600 - 5 - 480 = 115, and
// the one off the right edge moves left to 1024 - 1 - 400 = 623.
TEST(FitInside, MovesAndShrinksAWindowWithItsFrameIntoTheFreeArea)
{
    const QRect screen(0, 0, 1024, 600);
    const QMargins frame(1, 20, 1, 5);
    const struct {
        QRect designed;
        QRect fitted;
    } cases[] = {
        {QRect(268, 125, 556, 326), QRect(268, 125, 556, 326)}, // fits: stays
        {QRect(-4, -4, 1032, 742), QRect(1, 20, 1022, 575)},    // too large: the whole screen
        {QRect(266, 181, 696, 480), QRect(266, 115, 696, 480)}, // too low: moved up
        {QRect(700, 10, 400, 300), QRect(623, 20, 400, 300)},   // off the right and top edges
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitInside(c.designed, screen, frame), c.fitted)
            << c.designed.x() << "," << c.designed.y();
    // The free area need not start at the origin: its lower edge is 24 + 744 = 768, so a height of
    // 742 puts the top at 26, not at the area's own top of 24.
    EXPECT_EQ(fitInside(QRect(-96, 82, 1032, 742), QRect(0, 24, 1366, 744), QMargins()),
              QRect(0, 26, 1032, 742)); // moved no further than needed
}

// The same button that ends a modal showing must leave the window open when it is shown without
// showModal().
TEST(BitBtn, InAModelessWindowTheResultHasNoEffect)
{
    ModalForm form;
    form.showInFront();
    form.back->click();
    EXPECT_TRUE(form.isVisible());
}

TEST(BitBtn, TheAccessibleNameIsTheCaptionWithoutItsAcceleratorMark)
{
    ModalForm form;
    EXPECT_EQ(form.back->accessibleName(), QStringLiteral("Назад"));
}

TEST(BitBtn, EachKindHasItsOwnGlyph)
{
    // Icons cannot be compared directly, so both are rendered at the same size and their pixels
    // compared.
    const QImage ignore = bitBtnGlyph(bkIgnore, 16).pixmap(16, 16).toImage();
    const QImage retry = bitBtnGlyph(bkRetry, 16).pixmap(16, 16).toImage();
    EXPECT_FALSE(ignore.isNull());
    EXPECT_NE(ignore, retry);
    EXPECT_NE(retry, QImage(16, 16, retry.format())); // something is drawn
}

// A square test picture: red top left, blue top right, green bottom left, white bottom right. With
// an odd size the right and lower parts are one pixel larger, as the half is rounded down.
QImage quadrants(int size)
{
    // This format ignores alpha, so the colours below can be given as plain RGB values.
    QImage picture(size, size, QImage::Format_RGB32);
    const int half = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixel(x, y,
                             x < half ? (y < half ? 0xff0000 : 0x00ff00)
                                      : (y < half ? 0x0000ff : 0xffffff));
    return picture;
}

TEST(Image, NaturalDrawsFromTheTopLeftClippedAndStretchedFillsTheControlSmoothly)
{
    QWidget parent;
    Image natural(Image::Fit::Natural, &parent);
    natural.setPicture(quadrants(8)); // larger than the control
    natural.resize(6, 6);
    // grab() renders the widget into a pixmap, so neither it nor its parent has to be shown.
    const QImage n = natural.grab().toImage();
    EXPECT_EQ(QColor(n.pixel(0, 0)), QColor(0xff0000));
    EXPECT_EQ(QColor(n.pixel(5, 5)), QColor(0xffffff)); // picture's (5, 5), not scaled
    // The quadrants of the 8-pixel picture meet at 4, so (3, 3) is still red. Scaled down to 6
    // pixels they would meet at 3, and centred the control would show the picture's (4, 4) here;
    // either way the pixel would be white.
    EXPECT_EQ(QColor(n.pixel(3, 3)), QColor(0xff0000));

    Image stretched(Image::Fit::Stretched, &parent);
    stretched.setPicture(quadrants(2));
    stretched.resize(8, 8);
    const QImage s = stretched.grab().toImage();
    EXPECT_EQ(QColor(s.pixel(0, 0)), QColor(0xff0000));
    EXPECT_EQ(QColor(s.pixel(7, 0)), QColor(0x0000ff));
    EXPECT_EQ(QColor(s.pixel(0, 7)), QColor(0x00ff00));
    EXPECT_EQ(QColor(s.pixel(7, 7)), QColor(0xffffff));
    // Filtered: next to the edge between red and blue the two colours blend.
    const QColor edge(s.pixel(3, 0));
    EXPECT_GT(edge.red(), 0);
    // Each of the two source columns covers four pixels, so column 3 is the last one on the red
    // side. Plain pixel repetition would leave it pure red, with no blue.
    EXPECT_GT(edge.blue(), 0);
    EXPECT_GT(edge.red(), edge.blue()); // still nearer its own quadrant's colour
}

// The designed rectangles are too small on purpose. A wrapped label keeps its position and width
// and grows downwards; an unwrapped one grows sideways to hold the whole line.
TEST(Label, GrowsWhereTheTextNeedsMoreRoomThanDesigned)
{
    QWidget client;
    const QFont font = pixelFont(QStringLiteral("Times New Roman"), 19);
    const QString text = QStringLiteral("Длинный текст, который не помещается в одну строку.");
    QLabel *wrapped = addLabel(&client, QStringLiteral("Label1"), QRect(10, 20, 120, 10), text,
                               font, clWhite, Wrap::Words);
    EXPECT_EQ(wrapped->geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(wrapped->width(), 120);
    // Only a lower bound, because the number of lines depends on the font the machine provides.
    EXPECT_GE(wrapped->height(), 3 * QFontMetrics(font).lineSpacing());

    QLabel *single = addLabel(&client, QStringLiteral("Label2"), QRect(0, 0, 10, 10), text, font,
                              clWhite, Wrap::None);
    EXPECT_GE(single->width(), QFontMetrics(font).horizontalAdvance(text));
    // Assistive tools get the visible text, not the "Label2" handed to addLabel().
    EXPECT_EQ(single->accessibleName(), text);
}

TEST(Accessibility, PicturesAndAnimationViewsAreImagesUnderTheirNames)
{
    QWidget client;
    client.resize(20, 20);
    Image picture(Image::Fit::Natural, &client);
    picture.setAccessibleName(QStringLiteral("Рисунок"));
    // Declared before the view that is built on it, so that it is destroyed after the view.
    curves::SpriteScene scene;
    curves::AnimationView view(&client, scene);
    view.setAccessibleName(QStringLiteral("Полёт спутника"));
    // The list type is spelled out because the two pointers have different types and none could be
    // deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{&picture, &view}) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::Graphic);
        EXPECT_EQ(node->text(QAccessible::Name), widget->accessibleName());
    }
}

// Qt Quick draws the browser's view in a window that is never shown, titled in English; the
// application's node has the program's windows only.
TEST(Accessibility, TheApplicationIsCalledByItsTitleAndHasOnlyItsOwnWindows)
{
    Form form(QStringLiteral("Окно"), clDefault, Opens::Normal, TitleBar::Default);
    form.show();
    QWindow offscreen;
    offscreen.setTitle(QStringLiteral("Offscreen"));

    QAccessibleInterface *application =
        QAccessible::queryAccessibleInterface(&Application::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->text(QAccessible::Name), Application::instance().title());
    QStringList windows;
    for (int index = 0; index < application->childCount(); ++index)
        windows << application->child(index)->text(QAccessible::Name);
    // Compares the whole list, so a missing form fails the test just as an extra window does.
    EXPECT_EQ(windows, QStringList{QStringLiteral("Окно")});
    // The lookup by node has to agree with the numbering used by child().
    EXPECT_EQ(application->indexOfChild(QAccessible::queryAccessibleInterface(&form)), 0);
}

} // namespace

TEST(EndProcessAfter, EndsAProcessThatWouldNeverEndWithTheGivenStatus)
{
    // This style runs the death test in a newly started copy of the test program instead of only
    // forking, which matters where other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, since ending the process would otherwise take the
    // whole test run with it. Its main thread never returns and runs no event loop, so the end has
    // to come without its help, and status 3 tells it from an ordinary exit with 0.
    EXPECT_EXIT(
        {
            curves::platform::endProcessAfter(std::chrono::milliseconds(50), 3);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        },
        ::testing::ExitedWithCode(3), "");
}
