// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "LaunchLesson.h"
#include "MotionModels.h"
#include "Poppler.h"
#include "launch/LaunchWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves::platform;
using curves::FlightPhase;
using curves::overlays::LaunchLesson;

namespace {

// Each test gets its own models, and a window from open() works on their launch, so what a test
// does in the window can be read back from models.launch() and a launch set there is what the
// window opens with. The window is a local of the test, so it goes before the models it uses.
class Lesson : public ::testing::Test {
protected:
    std::unique_ptr<LaunchWindow> open()
    {
        auto window = createForm<LaunchWindow>(models.launch(), nullptr);
        // The clock stands at 0 from before the window is shown, so no reading of it depends on
        // how long the test takes.
        window->screenClock = [] { return 0.0; };
        showOnScreen(*window);
        return window;
    }

    static LaunchLesson &lessonOf(LaunchWindow &window)
    {
        auto *lesson = window.findChild<LaunchLesson *>();
        // EXPECT rather than ASSERT, because gtest's ASSERT leaves with a plain return, which a
        // function with a result can't have.
        EXPECT_NE(lesson, nullptr);
        return *lesson;
    }

    template <typename T> static T *control(LaunchWindow &window, const char *name)
    {
        auto *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    curves::MotionModels models;
};

// Asks the accessibility interface, as a screen reader does, so a control with the right caption
// but another accessible name is told apart.
QString spoken(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

TEST_F(Lesson, ControlsAreThereWithTheirNames)
{
    const auto window = open();
    const std::pair<const char *, const char *> named[] = {
        {"geometryBox", "Геометрия"},    {"energyBox", "Энергия"},
        {"arrowsBox", "Векторы"},        {"areasBox", "Площади"},
        {"onWhiteBox", "На белом фоне"}, {"saveButton", "Сохранить рисунок…"},
        {"printButton", "Печать…"}};
    for (const auto &[name, text] : named) {
        // Looked up as a plain QWidget, since the table mixes check boxes and push buttons.
        QWidget *widget = control<QWidget>(*window, name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible()) << name;
        EXPECT_EQ(spoken(widget), QString::fromUtf8(text)) << name;
    }
    EXPECT_FALSE(spoken(control<QSpinBox>(*window, "sectorsBox")).isEmpty());
}

// The arrow's tip dragged 60 px to the right and 60 up before the launch, by mouse and by a
// finger: the launch turns upward and speeds up, and the speed box follows.
TEST_F(Lesson, VelocityArrowDragsByMouseAndTouch)
{
    for (const bool byTouch : {false, true}) {
        // Both passes share the fixture's models, so without this the touch pass would start from
        // the launch the mouse pass left behind. It comes before open(), so the window starts from
        // it too.
        SCOPED_TRACE(byTouch ? "touch" : "mouse");
        // Each from a level launch at the first cosmic speed.
        models.launch().setLaunch(curves::Orbit::circularSpeed(300.0), 300.0, 0.0);
        const auto window = open();
        control<QCheckBox>(*window, "arrowsBox")->click();
        LaunchLesson &lesson = lessonOf(*window);
        const double before = window->speedBox->value();
        const QPoint tip = lesson.arrowTip().toPoint();
        // Pixel rows grow downward, so −60 is up.
        const QPoint to = tip + QPoint(60, -60);
        if (byTouch) {
            // Kept for the process, as Qt keeps the devices it knows.
            static QPointingDevice *const screen = QTest::createTouchDevice();
            // Each statement sends one event: the temporary sequence commits when it is destroyed,
            // at the semicolon. The id 0 makes the three events one finger.
            QTest::touchEvent(window->view, screen).press(0, tip);
            QTest::touchEvent(window->view, screen).move(0, to);
            QTest::touchEvent(window->view, screen).release(0, to);
        } else {
            QTest::mousePress(window->view, Qt::LeftButton, {}, tip);
            QTest::mouseMove(window->view, to);
            QTest::mouseRelease(window->view, Qt::LeftButton, {}, to);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->speedBox->value() > before; }, 5000));
        // The tip is pressed at a whole pixel: within a pixel's speed of the round figures.
        const double pixel = 1.0 / lesson.arrowScale().pxPerKmPerS;
        const double along = 60.0 * pixel;
        // The launch was level, so the drag adds its 60 px to the horizontal part and makes the
        // whole vertical part. With 20 px per km/s, say, 60 px are 3 km/s: from 7.7 the speed
        // becomes √(10.7² + 3²) ≈ 11.1 km/s and the angle atan(3/10.7) ≈ 15.7°, rounded to 16.
        EXPECT_NEAR(window->speedBox->value(), std::hypot(before + along, along), pixel);
        EXPECT_NEAR(models.launch().angle(),
                    std::round(std::atan2(along, before + along) * 180.0 / M_PI), 1.0);
    }
}

TEST_F(Lesson, ArrowStaysOnceLaunched)
{
    const auto window = open();
    control<QCheckBox>(*window, "arrowsBox")->click();
    QTest::mouseClick(window->launchButton, Qt::LeftButton);
    // Stops here unless the click did launch; otherwise the unchanged speed below would be tested
    // in the wrong phase.
    ASSERT_EQ(models.launch().phase(), FlightPhase::Flying);
    const double before = window->speedBox->value();
    // The tip is read after the launch, so the press lands where the lesson places the arrow now,
    // and a miss can't pass for a refusal.
    const QPoint tip = lessonOf(*window).arrowTip().toPoint();
    QTest::mousePress(window->view, Qt::LeftButton, {}, tip);
    QTest::mouseMove(window->view, tip + QPoint(60, -60));
    QTest::mouseRelease(window->view, Qt::LeftButton, {}, tip + QPoint(60, -60));
    EXPECT_EQ(window->speedBox->value(), before);
}

TEST_F(Lesson, SavesAndPrintsThePicture)
{
    const auto window = open();
    control<QCheckBox>(*window, "geometryBox")->click();
    LaunchLesson &lesson = lessonOf(*window);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString offered;
    // Answers with a fixed path in place of the user and keeps the name it was offered. It has to
    // be set before the button is clicked.
    lesson.askSavePath = [&](const QString &name) {
        offered = name;
        return folder.filePath(QStringLiteral("рисунок.png"));
    };
    control<QPushButton>(*window, "saveButton")->click();
    // The offered name carries the launch's speed and height with a decimal comma, and the unit
    // has no slash, which would split a path.
    EXPECT_EQ(offered, QStringLiteral("Запуск 7,7 км с, 300 км.png"));
    const QImage saved(folder.filePath(QStringLiteral("рисунок.png")));
    ASSERT_FALSE(saved.isNull());
    // The picture has at least twice the view's pixels across: a view 800 px wide gives 1600 or
    // more.
    EXPECT_GE(saved.width(), 2 * window->view->width());

    const QString pdf = folder.filePath(QStringLiteral("печать.pdf"));
    // Turns the printer to a PDF file and accepts, so the printed page can be read back without a
    // real printer.
    lesson.askPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    control<QPushButton>(*window, "printButton")->click();
    // Text is found on the page only if it was printed as text; a page printed as one image would
    // give none.
    const QString text = poppler::pageText(pdf, 1);
    EXPECT_TRUE(text.contains(window->speedReadout->text())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("тыс. км"))) << text.toStdString();
}
