// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animation.h"
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Unit3.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace curves::platform;

namespace {

// The part of the client area the window shows, which scrolls over it.
const QWidget *visibleArea(const Form &window)
{
    return window.client()->parentWidget();
}

class Demonstration : public ::testing::Test {
protected:
    // Opens the window as the menu does, with its timer left to the test.
    std::unique_ptr<TForm3> open()
    {
        auto window = createForm<TForm3>(models.demo(), demoLaw);
        window->Timer1.stop();
        showOnScreen(*window);
        return window;
    }

    RunTimeFolder folder;
    QImage background = backgroundPicture(QStringLiteral("фон2.bmp"));
    curves::MotionModels models;
    curves::DemoLaw demoLaw = curves::DemoLaw::Circle;
};

TEST_F(Demonstration, IsDesignedWithPictureHiddenCaptionsAndButton)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Демонстрация"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->windowFlags() & Qt::CustomizeWindowHint); // no title-bar buttons
    EXPECT_EQ(window->Image1->picture().size(), QSize(600, 600));
    EXPECT_EQ(window->Timer1.interval(), 25);
    EXPECT_EQ(window->Timer1.timerType(), Qt::PreciseTimer);
    EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("&Назад"));

    const std::vector<std::pair<QLabel *, QString>> captions{
        {window->Label1,
         QStringLiteral("При движении тела в поле Земного тяготения скорость V1=7,9 км/с, "
                        "при которой е=0 и тело движется по круговой траектории радиуса "
                        "R, называется круговой или первой космической скоростью.")},
        {window->Label2,
         QStringLiteral("При движении тела в поле Земного тяготения скоростью V>7,9 км/с "
                        "и е<1, тело будет двигаться по эллиптической траектории.")},
        {window->Label3,
         QStringLiteral("При движении тела в поле Земного тяготения скорость V2=11,2 км/с, "
                        "тело движется по параболической траектории, называется "
                        "параболической или второй космической скоростью.")},
        {window->Label4,
         QStringLiteral("При движении тела в поле Земного тяготения скорость V3=16,7  км/с, "
                        "тело движется по гиперболической траектории, называется третьей "
                        "космической скоростью.")}};
    for (const auto &[label, text] : captions) {
        EXPECT_EQ(label->text(), text);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->pos(), QPoint(632, 400)); // all four parked at one place
        EXPECT_EQ(label->font().pixelSize(), 19);
        EXPECT_EQ(label->accessibleName(), text);
    }
}

// Where the window is at least 697 pixels high the stored scroll position clamps to 0 and
// every control stands at its designed place in the client area.
TEST_F(Demonstration, TallWindowShowsTheContentUnscrolled)
{
    const auto window = open();
    const QWidget *shown = visibleArea(*window);
    ASSERT_GE(shown->height(), 697);
    EXPECT_EQ(window->scrollPosition(), 0);
    EXPECT_EQ(window->Image1->mapTo(shown, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(window->BitBtn1->mapTo(shown, QPoint(0, 0)), QPoint(8, 672));
    EXPECT_EQ(window->BitBtn1->size(), QSize(75, 25));
}

// A lower window keeps the content scrolled, picture and drawing together; growing it lets
// the position drop, and the content moves down with it.
TEST_F(Demonstration, LowWindowScrollsPictureAndDrawingAsOne)
{
    auto window = createForm<TForm3>(models.demo(), demoLaw);
    window->Timer1.stop();
    window->setWindowState(Qt::WindowNoState);
    // Wide enough for the captions: only the height scrolls.
    window->resize(1100, 600);
    showOnScreen(*window);
    const QWidget *shown = visibleArea(*window);
    const int low = window->scrollPosition();
    EXPECT_EQ(low, 697 - shown->height());
    EXPECT_EQ(window->Image1->mapTo(shown, QPoint(0, 0)), QPoint(0, -low));
    EXPECT_EQ(window->view->mapTo(shown, QPoint(0, 0)), QPoint(0, -low));

    // Each new height once the visible area has followed it.
    const auto resize = [&window, shown](int height) {
        const int before = shown->height();
        window->resize(1100, height);
        return QTest::qWaitFor([shown, before] { return shown->height() != before; });
    };
    ASSERT_TRUE(resize(500)); // shrinking keeps the position
    EXPECT_EQ(window->scrollPosition(), low);
    ASSERT_TRUE(resize(650));
    EXPECT_EQ(window->scrollPosition(), 697 - shown->height());

    ASSERT_TRUE(resize(260)); // lower than the stored position needs: stays within range
    EXPECT_LE(window->scrollPosition(), 697 - shown->height());
}

TEST_F(Demonstration, VeryLowWindowOpensAtTheStoredPosition)
{
    auto window = createForm<TForm3>(models.demo(), demoLaw);
    window->Timer1.stop();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 400);
    showOnScreen(*window);
    EXPECT_EQ(window->scrollPosition(), 176);
}

// However small the window, the area scrolls far enough for every caption a move may show,
// hidden as they all are at first.
TEST_F(Demonstration, TheScrolledExtentCoversEveryCaption)
{
    auto window = createForm<TForm3>(models.demo(), demoLaw);
    window->Timer1.stop();
    window->setWindowState(Qt::WindowNoState);
    window->resize(812, 480);
    showOnScreen(*window);
    for (QLabel *caption : {window->Label1, window->Label2, window->Label3, window->Label4}) {
        ASSERT_FALSE(caption->isVisible());
        EXPECT_TRUE(window->client()->rect().contains(caption->geometry()))
            << caption->objectName().toStdString();
    }
    EXPECT_EQ(window->client()->width(), 632 + window->Label2->width());
}

struct LawCase {
    curves::DemoLaw law;
    int captionShown; // 1..4
};

void PrintTo(const LawCase &c, std::ostream *out)
{
    *out << "law " << static_cast<int>(c.law);
}

class DemonstrationLaw : public Demonstration, public ::testing::WithParamInterface<LawCase> {};

// Each tick shows the law's caption and moves the satellite where the model says, with the
// background back at the old place; the picture shows through everywhere else.
TEST_P(DemonstrationLaw, TicksShowTheCaptionAndMoveTheSatellite)
{
    demoLaw = GetParam().law;
    const auto window = open();
    curves::MotionModels reference;
    reference.demo().open();
    ASSERT_EQ(reference.demo().placeAtStart(), (curves::Point{348, 36}));
    const std::array<QLabel *, 4> captions{window->Label1, window->Label2, window->Label3,
                                           window->Label4};

    for (int tick = 1; tick <= 200; ++tick) {
        const auto expected = reference.demo().tick(demoLaw);
        const QImage before = window->scene.image();
        window->Timer1Timer();
        const QImage &layer = window->scene.image();
        if (!expected) {
            EXPECT_EQ(layer, before) << "tick " << tick;
            continue;
        }
        ASSERT_TRUE(spriteAt(layer, pixelPoint(expected->newPos))) << "tick " << tick;
        ASSERT_TRUE(backgroundAt(layer, background, pixelPoint(expected->oldPos),
                                 pixelPoint(expected->newPos)))
            << "tick " << tick;
    }
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(captions[k - 1]->isVisible(), k == GetParam().captionShown) << "Label" << k;
}

INSTANTIATE_TEST_SUITE_P(AllLaws, DemonstrationLaw,
                         ::testing::Values(LawCase{curves::DemoLaw::Circle, 1},
                                           LawCase{curves::DemoLaw::Ellipse, 2},
                                           LawCase{curves::DemoLaw::Parabola, 3},
                                           LawCase{curves::DemoLaw::Hyperbola, 4}));

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On the pixels the window shows, the shown caption's white text stands on a backing of
// its own that fills the caption's rectangle, dark enough to read; beside it the window
// keeps its own colour.
TEST_P(DemonstrationLaw, CaptionIsReadableOnTheScreen)
{
    demoLaw = GetParam().law;
    const auto window = open();
    window->Timer1Timer();
    const std::array<QLabel *, 4> captions{window->Label1, window->Label2, window->Label3,
                                           window->Label4};
    QLabel *caption = captions.at(static_cast<size_t>(GetParam().captionShown - 1));
    ASSERT_TRUE(caption->isVisible());
    const QImage screen = window->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(caption->mapTo(window->client(), QPoint(0, 0)), caption->size());

    std::map<QRgb, int> counts;
    QRgb brightest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y) | 0xff000000;
            ++counts[pixel];
            if (luminance(pixel) > luminance(brightest))
                brightest = pixel;
        }
    const QRgb backing = std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                             return a.second < b.second;
                         })->first;
    EXPECT_EQ(brightest, qRgb(255, 255, 255));
    EXPECT_GE(contrast(brightest, backing), 4.5);
    for (const QPoint corner :
         {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
        EXPECT_EQ(screen.pixel(corner) | 0xff000000, backing) << corner.x() << ", " << corner.y();
    const QRgb windowColour = window->client()->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(screen.pixel(place.right() + 4, place.top()) | 0xff000000, windowColour);
}

TEST_F(Demonstration, FirstCircleMoveLeavesTheStartForTheCircle)
{
    const auto window = open();
    window->Timer1Timer();
    EXPECT_TRUE(spriteAt(window->scene.image(), QPoint(338, 156)));
    EXPECT_TRUE(backgroundAt(window->scene.image(), background, QPoint(348, 36), QPoint(338, 156)));
    // Nothing else is drawn: the layer is clear beside the two rectangles.
    EXPECT_EQ(window->scene.image().pixel(10, 10), 0u);
}

TEST_F(Demonstration, ReadsTheMainWindowsLawOnEveryTick)
{
    const auto window = open();
    window->Timer1Timer();
    demoLaw = curves::DemoLaw::Ellipse;
    window->Timer1Timer();
    EXPECT_TRUE(window->Label1->isVisible()); // a caption once shown stays
    EXPECT_TRUE(window->Label2->isVisible());
    demoLaw = curves::DemoLaw::None;
    const QImage before = window->scene.image();
    window->Timer1Timer();
    EXPECT_EQ(window->scene.image(), before);
}

TEST_F(Demonstration, DrawingSurvivesRepaintsOfTheWindow)
{
    const auto window = open();
    window->Timer1Timer();
    window->client()->repaint();
    const QImage screen = window->client()->grab().toImage().convertToFormat(curves::kRasterFormat);
    EXPECT_TRUE(spriteAt(screen, QPoint(338, 156)));
}

} // namespace
