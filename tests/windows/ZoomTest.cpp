// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom factor: how it is fitted and stepped, how a form scales what its window designed,
// and what the animation windows show at fractional factors.
#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Raster.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "animation/AnimationView.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Zoom.h"

#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace curves::platform;

namespace {

Zoom &zoom()
{
    return Application::instance().zoom();
}

// Every test leaves the run's factor as it found it: 1.
class AtFactor : public ::testing::Test {
protected:
    ~AtFactor() override { zoom().setFit(1.0); }
};

TEST(ZoomFitting, FillsTheBindingDimensionInTwentiethsAndKeepsNearFitsAsDesigned)
{
    const QSize workspace(1032, 742);
    const struct {
        QSize available;
        double factor;
    } cases[] = {
        {{1366, 720}, 1.0},   // fits nearly: as designed
        {{1280, 752}, 1.0},   // fits already
        {{1024, 560}, 1.0},   // smaller: scrolls as designed
        {{1920, 1035}, 1.35}, // height binds: 1.395 rounded down
        {{1300, 2000}, 1.25}, // width binds: 1.2597
        {{1280, 980}, 1.0},   // 1.24: below the smallest fit
        {{2560, 1395}, 1.85}, {{3840, 2115}, 2.85}, {{1290, 928}, 1.25}, // just at the smallest fit
        {{1290, 927}, 1.0},                                              // just below it
        {{9000, 9000}, 3.0}, // never beyond the largest factor
        {{0, 0}, 1.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Zoom::fitting(workspace, c.available), c.factor)
            << c.available.width() << "x" << c.available.height();
}

TEST_F(AtFactor, KeysStepTheFactorByATenthWithinItsLimitsAndBackToTheFitExactly)
{
    zoom().setFit(1.35);
    QSignalSpy changes(&zoom(), &Zoom::changed);
    zoom().zoomIn();
    EXPECT_DOUBLE_EQ(zoom().factor(), 1.35 * 1.1);
    zoom().zoomOut();
    zoom().zoomOut();
    EXPECT_DOUBLE_EQ(zoom().factor(), 1.35 / 1.1);
    zoom().reset();
    EXPECT_EQ(zoom().factor(), 1.35);
    EXPECT_EQ(changes.count(), 4);

    for (int i = 0; i < 40; ++i)
        zoom().zoomIn();
    EXPECT_EQ(zoom().factor(), Zoom::kMaximum);
    zoom().zoomOut();
    EXPECT_LT(zoom().factor(), Zoom::kMaximum);
    for (int i = 0; i < 40; ++i)
        zoom().zoomOut();
    EXPECT_EQ(zoom().factor(), Zoom::kMinimum);
    const int atTheLimit = int(changes.count());
    zoom().zoomOut();
    EXPECT_EQ(changes.count(), atTheLimit); // nothing changes beyond it
    zoom().zoomIn();
    EXPECT_GT(zoom().factor(), Zoom::kMinimum);
}

// A small window of every kind of control the windows are designed with.
class Designed : public Form {
public:
    Designed()
        : Form(QStringLiteral("Окно"), clNavy, Opens::Normal, TitleBar::Default),
          caption(addLabel(client(), QStringLiteral("Label1"), QRect(20, 30, 200, 40),
                           QStringLiteral("Подпись в две строки, если она длинная"),
                           pixelFont(QStringLiteral("Times New Roman"), 19), clWhite, Wrap::Words)),
          picture(new Image(Image::Fit::Natural, client())),
          button(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(24, 200, 75, 25),
                            [] {})),
          scroll(new QScrollArea(client())), content(new QWidget),
          inner(new QLabel(QStringLiteral("Внутри"), content)),
          slider(new QSlider(Qt::Horizontal, client()))
    {
        place(slider, 20, 100, 150, 30);
        setGeometry(100, 80, 300, 240);
        place(picture, 230, 10, 40, 40);
        QImage squares(20, 20, QImage::Format_RGB32);
        squares.fill(Qt::red);
        picture->setPicture(squares);
        place(scroll, 230, 100, 60, 60);
        content->setMinimumSize(120, 120);
        scroll->setWidget(content);
        inner->setGeometry(10, 90, 50, 20);
    }

    QLabel *caption;
    Image *picture;
    BitBtn *button;
    QScrollArea *scroll;
    QWidget *content;
    QLabel *inner;
    QSlider *slider;
};

TEST_F(AtFactor, AFormScalesPlacesFontsGlyphsContentAndItsDesignedPlaceAndComesBackExactly)
{
    Designed window;
    showOnScreen(window);
    const QRect place = window.geometry();
    const QRect caption = window.caption->geometry();
    const QSize glyph = window.button->iconSize();

    zoom().setFit(1.5);
    EXPECT_EQ(window.zoomFactor(), 1.5);
    EXPECT_EQ(window.button->geometry(), QRect(36, 300, 113, 38)); // edges scaled and rounded
    EXPECT_EQ(window.picture->geometry(), QRect(345, 15, 60, 60));
    EXPECT_EQ(window.scroll->geometry(), QRect(345, 150, 90, 90));
    EXPECT_EQ(window.content->minimumSize(), QSize(180, 180));
    EXPECT_EQ(window.inner->geometry(), QRect(15, 135, 75, 30));
    EXPECT_EQ(window.caption->font().pixelSize(), 28); // rounded down, never outgrowing its box
    EXPECT_EQ(window.caption->pos(), QPoint(30, 45));
    EXPECT_GE(window.caption->height(), window.caption->heightForWidth(300));
    EXPECT_EQ(window.client()->font().pixelSize(), 16); // 11 by default
    EXPECT_EQ(window.button->iconSize(), glyph * 1.5);
    // The parts the style sizes, where a click hits them, grow too.
    for (const QStyle::PixelMetric part : {QStyle::PM_SliderLength, QStyle::PM_SliderThickness}) {
        const int designed = QApplication::style()->pixelMetric(part, nullptr, window.slider);
        EXPECT_EQ(window.slider->style()->pixelMetric(part, nullptr, window.slider),
                  zoomed(designed, 1.5));
    }
    EXPECT_EQ(window.size(), QSize(450, 360));
    // The picture drawn that many times its size, smoothly, from its corner.
    const QImage picture = window.picture->grab().toImage();
    EXPECT_EQ(picture.pixel(28, 28), QColor(Qt::red).rgb());
    EXPECT_NE(picture.pixel(31, 31), QColor(Qt::red).rgb());

    // Moved by the window once scaled: the new place is designed, and scaled too.
    curves::platform::place(window.button, 10, 10, 75, 25);
    EXPECT_EQ(window.button->geometry(), QRect(15, 15, 113, 38));
    curves::platform::place(window.button, 24, 200, 75, 25);

    zoom().setFit(1.0);
    EXPECT_EQ(window.button->geometry(), QRect(24, 200, 75, 25));
    EXPECT_EQ(window.caption->geometry(), caption);
    EXPECT_EQ(window.caption->font().pixelSize(), 19);
    EXPECT_EQ(window.inner->geometry(), QRect(10, 90, 50, 20));
    EXPECT_EQ(window.content->minimumSize(), QSize(120, 120));
    EXPECT_EQ(window.button->iconSize(), glyph);
    EXPECT_EQ(window.slider->style(), QApplication::style());
    EXPECT_EQ(window.geometry(), place);
}

TEST_F(AtFactor, APictureWithATwiceAsLargeVersionShowsThatOneAboveFactorOne)
{
    Designed window;
    QImage blue(387, 507, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    window.picture->setPicture(blue, QStringLiteral(":/curves/main@2x.jpg"));
    showOnScreen(window);
    const QPoint middle(20, 20);
    EXPECT_EQ(window.picture->grab().toImage().pixel(middle), QColor(Qt::blue).rgb());
    zoom().setFit(1.5);
    window.picture->grab(); // the first paint at the factor, with the picture it has
    QCoreApplication::processEvents();
    EXPECT_NE(window.picture->grab().toImage().pixel(middle), QColor(Qt::blue).rgb());
    zoom().setFit(1.0);
    EXPECT_EQ(window.picture->grab().toImage().pixel(middle), QColor(Qt::blue).rgb());
}

TEST_F(AtFactor, AWindowFirstShownAtAFactorTakesItAndAHiddenOneFollowsChanges)
{
    zoom().setFit(2.0);
    Designed shownLater;
    Designed hidden;
    showOnScreen(hidden);
    hidden.hide();
    zoom().zoomIn();
    EXPECT_EQ(hidden.button->geometry(), zoomed(QRect(24, 200, 75, 25), 2.2));
    EXPECT_EQ(hidden.size(), QSize(660, 528));
    showOnScreen(shownLater);
    EXPECT_EQ(shownLater.zoomFactor(), 2.2);
    EXPECT_EQ(shownLater.picture->geometry(), QRect(506, 22, 88, 88));
}

TEST_F(AtFactor, ZoomKeysWorkInEveryWindowForAllAndF11TogglesFullScreen)
{
    zoom().setFit(1.5);
    Designed one;
    Designed other;
    showOnScreen(one);
    showOnScreen(other);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double factor;
    } presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.65},
        {Qt::Key_Equal, Qt::ControlModifier, 1.815},
        {Qt::Key_Minus, Qt::ControlModifier, 1.65},
        {Qt::Key_0, Qt::ControlModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 1.5 / 1.1},
    };
    for (const auto &press : presses) {
        QTest::keyClick(&one, press.key, press.modifiers);
        EXPECT_NEAR(zoom().factor(), press.factor, 1e-9) << QTest::toString(press.key);
        EXPECT_NEAR(other.zoomFactor(), press.factor, 1e-9);
    }

    QTest::keyClick(&other, Qt::Key_F11);
    EXPECT_TRUE(other.windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(one.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&other, Qt::Key_F11);
    EXPECT_FALSE(other.windowState() & Qt::WindowFullScreen);
}

// --- the animations at fractional factors -------------------------------------------------

// What the window's surface shows over the background picture, as the window system got it.
QImage shownAfterEvents(Form &window)
{
    QCoreApplication::processEvents();
    return onScreen(window);
}

QImage scaledSmoothly(const QImage &picture, double factor)
{
    QImage scaled(int(std::ceil(picture.width() * factor)),
                  int(std::ceil(picture.height() * factor)), QImage::Format_RGB32);
    scaled.fill(Qt::black);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor, factor);
    painter.drawImage(0, 0, picture.convertToFormat(curves::kRasterFormat));
    return scaled;
}

// A frame of the window's picture area, and the edges of the pictures in it (x, then y, in
// its own pixels), where the window's colour and the pictures blend as they are rounded.
struct Frame {
    QImage shown;
    std::vector<int> columns;
    std::vector<int> rows;
};

// The rectangle that holds every pixel of `expected` (less a border the filter blends with
// what lies beyond, and the pictures' edges) that the frame does not show.
QRect differences(const Frame &frame, const QImage &expected)
{
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
               std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    const auto onEdge = [](int at, const std::vector<int> &edges) {
        return std::any_of(edges.begin(), edges.end(),
                           [at](int edge) { return std::abs(at - edge) <= 2; });
    };
    QRect found;
    for (int y = 2; y < expected.height() - 3; ++y)
        for (int x = 2; x < expected.width() - 3; ++x)
            if (!onEdge(x, frame.columns) && !onEdge(y, frame.rows) &&
                !near(frame.shown.pixel(x, y), expected.pixel(x, y)))
                found |= QRect(x, y, 1, 1);
    return found;
}

struct Animation {
    const char *name;
    const char *background;
    // Opens the window and runs a few hundred ticks of its animation.
    std::function<std::unique_ptr<Form>(curves::MotionModels &)> run;
};

// Shows the window as its modal showing does, lets `start` set the flight going, and runs a
// few hundred ticks of it, each painted.
template <class Window>
std::unique_ptr<Form> animated(std::unique_ptr<Window> window,
                               const std::function<void(Window &)> &start = {})
{
    window->Timer1.stop();
    showOnScreen(*window);
    if (start)
        start(*window);
    for (int i = 0; i < 300; ++i) {
        window->Timer1Timer();
        QCoreApplication::processEvents();
    }
    return window;
}

const curves::DemoLaw ellipse = curves::DemoLaw::Ellipse;

const Animation animations[] = {
    {"demonstration", "фон2.bmp",
     [](curves::MotionModels &models) {
         return animated(createForm<TForm3>(models.demo(), ellipse));
     }},
    {"experiment", "фон2.bmp",
     [](curves::MotionModels &models) {
         return animated<TForm4>(createForm<TForm4>(models.experiment()), [](TForm4 &window) {
             window.RadioGroup1->item(0)->click(); // 7.9: an orbit
             window.Button1Click();
         });
     }},
    {"transformation", "фон3.bmp",
     [](curves::MotionModels &models) {
         return animated<TForm5>(createForm<TForm5>(models.transform()), [](TForm5 &window) {
             window.TrackBar1->setValue(120); // an ellipse
         });
     }},
};

// The window's picture area as it is on screen after the animation has run at `factor`.
Frame frameAt(const Animation &animation, double factor)
{
    zoom().setFit(factor);
    RunTimeFolder folder;
    curves::MotionModels models;
    const std::unique_ptr<Form> window = animation.run(models);
    const QSize picture = backgroundPicture(QString::fromUtf8(animation.background)).size();
    const auto *layer = window->findChild<curves::AnimationView *>();
    Frame frame{shownAfterEvents(*window).copy(
                    QRect(layer->mapTo(window.get(), QPoint()), zoomed(picture, factor))),
                {zoomed(picture.width(), factor)},
                {zoomed(picture.height(), factor)}};
    for (const Image *shown : layer->parentWidget()->findChildren<Image *>()) {
        const QRect place = zoomed(designedGeometry(shown), factor);
        frame.columns.insert(frame.columns.end(), {place.left(), place.right() + 1});
        frame.rows.insert(frame.rows.end(), {place.top(), place.bottom() + 1});
    }
    return frame;
}

class Frames : public AtFactor, public ::testing::WithParamInterface<double> {};

// What the windows show at factor 1 is what their tests check (the background where the
// satellite passed, the window's picture elsewhere, one satellite); at any other factor it is
// that picture scaled, but for the satellite's own edge.
TEST_P(Frames, AfterHundredsOfTicksAreTheDesignedFrameScaledWithNoTrail)
{
    const double factor = GetParam();
    for (const Animation &animation : animations) {
        const QImage expected = scaledSmoothly(frameAt(animation, 1.0).shown, factor);
        const QRect found = differences(frameAt(animation, factor), expected);

        const QSize satellite = [] {
            RunTimeFolder folder;
            return keyedSprite().size();
        }();
        EXPECT_LE(found.width(), std::ceil(satellite.width() * factor) + 4) << animation.name;
        EXPECT_LE(found.height(), std::ceil(satellite.height() * factor) + 4) << animation.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, Frames, ::testing::Values(1.25, 1.4, 1.5, 1.75, 2.0, 2.5),
                         [](const ::testing::TestParamInfo<double> &info) {
                             return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

class Ticks : public AtFactor, public ::testing::WithParamInterface<double> {};

// A tick brings its move straight onto the screen, over the window as it was painted: after
// hundreds of them the screen holds, to the bit, what a whole repaint of the window shows.
TEST_P(Ticks, LeaveOnScreenWhatAWholeRepaintShows)
{
    zoom().setFit(GetParam());
    for (const Animation &animation : animations) {
        RunTimeFolder folder;
        curves::MotionModels models;
        const std::unique_ptr<Form> window = animation.run(models);
        EXPECT_EQ(shownAfterEvents(*window),
                  window->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << animation.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, Ticks, ::testing::Values(1.0, 1.35, 2.0),
                         [](const ::testing::TestParamInfo<double> &info) {
                             return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

} // namespace
