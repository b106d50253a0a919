// SPDX-License-Identifier: GPL-3.0-or-later
// What every window the menu opens modally does alike: "&Назад" ends its showing, and a
// missing or broken picture at its opening is reported once, after which the animation
// windows' ticks draw nothing.
#include "AnimationTestSupport.h"
#include "BlankBrowser.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "launch/LaunchWindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace curves::platform;

namespace {

const curves::DemoLaw kCircle = curves::DemoLaw::Circle;

// One window as the tables drive it, opened as the menu does, with its timer left to the test.
struct Opened {
    std::unique_ptr<Form> window;
    QWidget *back = nullptr;             // its "&Назад"
    std::function<void()> tick;          // one tick of its timer, if it has one
    std::function<QImage()> layer;       // what its sprite scene holds
    std::function<void()> startMoving;   // what must happen before its ticks move anything
    std::function<void()> checkDesigned; // what a failed opening must leave as designed
};

template <class Window> Opened animation(std::unique_ptr<Window> window)
{
    Window *w = window.get();
    w->Timer1.stop();
    return {std::move(window),
            w->BitBtn1,
            [w] { w->Timer1Timer(); },
            [w] { return w->scene.image(); },
            [] {},
            [] {}};
}

Opened reference(curves::MotionModels &)
{
    auto window = createForm<TForm2>(3, [](QWidget *parent) { return new BlankBrowser(parent); });
    QWidget *back = window->BitBtn1;
    return {std::move(window), back, {}, {}, {}, {}};
}

Opened demonstration(curves::MotionModels &models)
{
    Opened opened = animation(createForm<TForm3>(models.demo(), kCircle));
    const auto *window = static_cast<const TForm3 *>(opened.window.get());
    opened.checkDesigned = [window] {
        EXPECT_EQ(window->Label1->pos(), QPoint(624, 16));
        EXPECT_EQ(window->Label4->pos(), QPoint(624, 392));
    };
    return opened;
}

Opened experiment(curves::MotionModels &models)
{
    Opened opened = animation(createForm<TForm4>(models.experiment()));
    auto *window = static_cast<TForm4 *>(opened.window.get());
    // A speed picked on the model, so that no reload reports its own failure.
    opened.startMoving = [window, &models] {
        models.experiment().chooseSpeed(0);
        QTest::mouseClick(window->Button1, Qt::LeftButton);
    };
    return opened;
}

Opened transformation(curves::MotionModels &models)
{
    return animation(createForm<TForm5>(models.transform()));
}

Opened launch(curves::MotionModels &models)
{
    auto window = createForm<LaunchWindow>(models.launch(), LaunchWindow::ReferenceOpener());
    QWidget *back = window->backButton;
    return {std::move(window), back, {}, {}, {}, {}};
}

struct Leaving {
    const char *name;
    Opened (*open)(curves::MotionModels &);
    ModalResult result;
};

void PrintTo(const Leaving &c, std::ostream *out)
{
    *out << c.name;
}

class BackButton : public ::testing::TestWithParam<Leaving> {
protected:
    RunTimeFolder folder;
    curves::MotionModels models;
};

TEST_P(BackButton, EndsTheModalShowingAndHidesTheWindow)
{
    RecordedErrors errors;
    const Opened opened = GetParam().open(models);
    whenLoopRuns([&opened] { QTest::mouseClick(opened.back, Qt::LeftButton); });
    EXPECT_EQ(opened.window->showModal(), GetParam().result);
    EXPECT_FALSE(opened.window->isVisible());
    EXPECT_TRUE(errors.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, BackButton,
    ::testing::Values(Leaving{"Reference", reference, ModalResult::Cancel},
                      Leaving{"Demonstration", demonstration, ModalResult::Retry},
                      Leaving{"Experiment", experiment, ModalResult::Cancel},
                      Leaving{"Transformation", transformation, ModalResult::Cancel},
                      Leaving{"Launch", launch, ModalResult::Cancel}),
    [](const auto &info) { return std::string(info.param.name); });

struct BrokenFile {
    const char *name;
    Opened (*open)(curves::MotionModels &);
    const char *file;
    QByteArray contents; // empty: the file is missing
    const char *message; // %1 is the file's full path
};

void PrintTo(const BrokenFile &c, std::ostream *out)
{
    *out << c.name;
}

class BrokenPictureAtOpening : public ::testing::TestWithParam<BrokenFile> {
protected:
    RunTimeFolder folder;
    curves::MotionModels models;
};

// The failure is reported once; the window opens, and its ticks draw nothing and report
// nothing.
TEST_P(BrokenPictureAtOpening, IsReportedOnceAndTicksDrawNothing)
{
    const QString name = QString::fromUtf8(GetParam().file);
    if (GetParam().contents.isEmpty())
        folder.remove(name);
    else
        folder.write(name, GetParam().contents);
    RecordedErrors errors;
    const Opened opened = GetParam().open(models);
    showOnScreen(*opened.window);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(
        errors.texts[0],
        QString::fromUtf8(GetParam().message).replace(QStringLiteral("%1"), folder.path(name)));
    EXPECT_TRUE(opened.window->isVisible());
    opened.checkDesigned();
    opened.startMoving();
    for (int tick = 0; tick < 5; ++tick)
        opened.tick();
    EXPECT_TRUE(blank(opened.layer()));
    EXPECT_EQ(errors.texts.size(), 1u);
}

const char kMissing[] = "Cannot open file \"%1\". No such file or directory.";
const char kNotValid[] = "Bitmap image is not valid.";

INSTANTIATE_TEST_SUITE_P(
    EveryAnimationWindow, BrokenPictureAtOpening,
    ::testing::Values(
        BrokenFile{"DemonstrationBackgroundMissing", demonstration, "фон2.bmp", {}, kMissing},
        BrokenFile{"DemonstrationSpriteMissing", demonstration, "спутник2.bmp", {}, kMissing},
        BrokenFile{"DemonstrationBackgroundBroken", demonstration, "фон2.bmp", "BM not a picture",
                   kNotValid},
        BrokenFile{"DemonstrationSpriteBroken", demonstration, "спутник2.bmp", "GIF89a", kNotValid},
        BrokenFile{"ExperimentBackgroundMissing", experiment, "фон2.bmp", {}, kMissing},
        BrokenFile{"ExperimentSpriteMissing", experiment, "спутник2.bmp", {}, kMissing},
        BrokenFile{"TransformationBackgroundMissing", transformation, "фон3.bmp", {}, kMissing}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
