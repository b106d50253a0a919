// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "Error.h"
#include "MotionModels.h"
#include "SpriteCompositor.h"
#include "Surface.h"

#include <QFile>
#include <QPainter>

#include <climits>
#include <vector>

namespace curves::test {
namespace {

// Runs SpriteCompositor on an in-memory surface and compares the result with ExpectedFrame, a
// second composition built from plain pixel reads and writes. A test loads the pictures, calls
// startAt to save the first patch, then moves or restores; a move puts the saved patch back, saves
// the one under the new position and draws the sprite there. ExpectedFrame keeps no patch of its
// own, so the test must tell it where the patch was saved and where it is drawn. The later tests
// cover clipping, reloading and failed loads.
const QString kBackground = QStringLiteral("фон2.bmp");
const QString kSprite = QString::fromUtf8(SpriteCompositor::kSpriteFile);
const QSize kSurfaceSize(800, 700); // larger than the background, as a window is
constexpr QRgb kCorner = 0xffff0000;
constexpr QRgb kKey = 0xff102030;

// A background whose every pixel differs from its neighbours, so a shifted copy shows.
QImage makeBackground(int width, int height)
{
    // Red steps by 7 per column and green by 5 per row, modulo 256. Both steps are odd, so a value
    // comes back only after 256 pixels, and a copy shifted by less than that differs.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
    }
    return image;
}

// A 40 x 40 satellite: key colour at (1, 1) and in a frame round a disc, the corner colour
// elsewhere on the frame, so keying by the corner instead shows.
QImage makeSprite()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 200, 120));
    painter.drawEllipse(QRect(6, 6, 28, 28));
    // The painter has to finish before setPixel changes the image directly.
    painter.end();
    for (int i = 0; i < 40; ++i)
        image.setPixel(i, 0, kCorner);
    // Keying by the corner would leave a hole here, in the middle of the disc. Pixel (1, 1) keeps
    // the key colour, since the disc starts at 6.
    image.setPixel(20, 20, kCorner);
    return image;
}

// What the surface must hold, computed pixel by pixel from the pictures as Qt reads them.
class ExpectedFrame {
public:
    // Starts as the surface should look after setup: the background from (0, 0), transparent
    // beyond it, and no sprite yet.
    ExpectedFrame(const QImage &background, const QImage &sprite)
        : background_(background), sprite_(sprite), frame_(kSurfaceSize, QImage::Format_ARGB32)
    {
        frame_.fill(Qt::transparent);
        for (int y = 0; y < background_.height(); ++y) {
            for (int x = 0; x < background_.width(); ++x)
                frame_.setPixel(x, y, background_.pixel(x, y));
        }
    }

    // Background pixels where the patch lay, or nothing where the patch lay outside it.
    void putBackPatch(QPoint savedAt, QPoint drawnAt)
    {
        for (int y = 0; y < sprite_.height(); ++y) {
            for (int x = 0; x < sprite_.width(); ++x) {
                // Source and target advance together: with a patch saved at (100, 80) and drawn at
                // (437, 243), background pixel (105, 80) lands on (442, 243).
                const qint64 fromX = qint64(savedAt.x()) + x;
                const qint64 fromY = qint64(savedAt.y()) + y;
                const qint64 toX = qint64(drawnAt.x()) + x;
                const qint64 toY = qint64(drawnAt.y()) + y;
                if (inside(frame_, toX, toY))
                    frame_.setPixel(int(toX), int(toY),
                                    inside(background_, fromX, fromY)
                                        ? background_.pixel(int(fromX), int(fromY))
                                        : qRgba(0, 0, 0, 0));
            }
        }
    }

    void putSprite(QPoint at)
    {
        // Needs a sprite of at least 2 by 2 pixels; the test with a 1 by 1 sprite checks its pixel
        // directly instead.
        const QRgb key = sprite_.pixel(1, 1);
        for (int y = 0; y < sprite_.height(); ++y) {
            for (int x = 0; x < sprite_.width(); ++x) {
                // Tests pass positions up to INT_MAX, where adding 39 would overflow an int. The
                // sum is made in 64 bits and narrowed only once inside has found it within the
                // frame.
                const qint64 toX = qint64(at.x()) + x;
                const qint64 toY = qint64(at.y()) + y;
                if (sprite_.pixel(x, y) != key && inside(frame_, toX, toY))
                    frame_.setPixel(int(toX), int(toY), sprite_.pixel(x, y));
            }
        }
    }

    const QImage &image() const { return frame_; }

private:
    static bool inside(const QImage &image, qint64 x, qint64 y)
    {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height();
    }

    QImage background_;
    QImage sprite_;
    QImage frame_;
};

::testing::AssertionResult sameFrame(const QImage &actual, const QImage &expected)
{
    // Uses the format of the expected frame, so that raw values, alpha included, can be compared.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (a.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << a.pixel(x, y)
                       << ", expected " << expected.pixel(x, y);
        }
    }
    return ::testing::AssertionSuccess();
}

class SpriteCompositorTest : public InTemporaryFolder {
protected:
    void SetUp() override
    {
        // Must come first: it creates the folder the two pictures are written to and makes it
        // current, which lets the compositor open them by bare name.
        InTemporaryFolder::SetUp();
        writeBitmap(kBackground, makeBackground(600, 600));
        writeBitmap(kSprite, makeSprite());
    }

    // Reads both files anew at each call, so a test that spoils a picture has to take its frame
    // beforehand.
    ExpectedFrame expectedFrame() const
    {
        return ExpectedFrame(QImage(pathOf(kBackground)), QImage(pathOf(kSprite)));
    }

    // Leaves the bare background on the surface: startAt saves the patch under the start position
    // but draws no sprite.
    void setupAt(QPoint start)
    {
        compositor.load(surface, kBackground);
        compositor.startAt(start);
    }

    // Declared before the compositor and so destroyed after it; calls such as restore draw here
    // without being handed the surface again.
    ImageSurface surface{kSurfaceSize};
    SpriteCompositor compositor;
};

TEST_F(SpriteCompositorTest, FirstFiveCircleTicksMatchAnIndependentComposition)
{
    MotionModels models;
    DemoModel &demo = models.demo();
    demo.open();
    compositor.load(surface, kBackground);
    const Point p = demo.placeAtStart();
    const QPoint start(p.x, p.y);
    compositor.startAt(start);
    ASSERT_EQ(start, QPoint(348, 36));

    ExpectedFrame expected = expectedFrame();
    ASSERT_TRUE(sameFrame(surface.image(), expected.image())) << "after setup";

    const std::vector<QPoint> path = {{338, 156}, {341, 156}, {344, 157}, {347, 158}, {350, 159}};
    // Where the compositor last saved a patch. It is kept apart from the old position the model
    // reports, because one says what the patch holds and the other where it goes.
    QPoint saved = start;
    for (size_t tick = 0; tick < path.size(); ++tick) {
        const std::optional<DemoMove> move = demo.tick(DemoLaw::Circle);
        ASSERT_TRUE(move.has_value());
        const QPoint old(move->oldPos.x, move->oldPos.y);
        const QPoint next(move->newPos.x, move->newPos.y);
        ASSERT_EQ(next, path[tick]) << "tick " << tick + 1;

        compositor.drawMove(old, next);
        // The patch goes back before the sprite is drawn. From (338, 156) to (341, 156) the two
        // squares share 37 of 40 columns, so the other order would wipe out most of the new
        // sprite.
        expected.putBackPatch(saved, old);
        expected.putSprite(next);
        saved = next;
        ASSERT_TRUE(sameFrame(surface.image(), expected.image())) << "tick " << tick + 1;
    }
}

// What the surface held each time it was asked to bring its drawing onto the screen.
class PresentLog : public ImageSurface {
public:
    using ImageSurface::ImageSurface;
    // QImage shares its data until one side is written to, so each stored entry stays as it was
    // when presented, whatever is drawn later.
    void present() override { presented.push_back(image()); }
    std::vector<QImage> presented;
};

// A tick reaches the screen in one repaint, and only once both of its drawings are done.
TEST_F(SpriteCompositorTest, MoveIsPresentedOnceWhole)
{
    PresentLog log(kSurfaceSize);
    compositor.load(log, kBackground);
    compositor.startAt(QPoint(100, 80));
    // Drops what load and startAt presented, so that the count below is for drawMove alone.
    log.presented.clear();
    compositor.drawMove(QPoint(100, 80), QPoint(103, 82));

    ExpectedFrame expected = expectedFrame();
    expected.putBackPatch(QPoint(100, 80), QPoint(100, 80));
    expected.putSprite(QPoint(103, 82));
    ASSERT_EQ(log.presented.size(), 1u);
    EXPECT_TRUE(sameFrame(log.presented.front(), expected.image()));
}

TEST_F(SpriteCompositorTest, LoadDrawsTheBackgroundBeforeTheFirstPatchIsSaved)
{
    compositor.load(surface, kBackground);
    // The far corner of the background has the colour (97, 179, 0). A pixel that was not drawn
    // would be black once its alpha is set, and would not match.
    EXPECT_EQ(surface.image().pixel(599, 599) | 0xff000000,
              QImage(pathOf(kBackground)).pixel(599, 599));
}

// The experiment's launch moves the sprite without a save: the patch from the earlier
// position is what appears at the launch point.
TEST_F(SpriteCompositorTest, RestoreDrawsThePatchSavedAtTheLastPosition)
{
    setupAt(QPoint(100, 80));
    compositor.restore(QPoint(437, 243));

    ExpectedFrame expected = expectedFrame();
    expected.putBackPatch(QPoint(100, 80), QPoint(437, 243));
    EXPECT_TRUE(sameFrame(surface.image(), expected.image()));
}

// With the sprite at (200, 300), surface pixel (201, 301) is the sprite's (1, 1), (220, 320) is
// the centre of its disc and (239, 339) is its last pixel, which has the key colour.
TEST_F(SpriteCompositorTest, KeyColourIsPixelOneOneNotTheCorner)
{
    setupAt(QPoint(0, 0));
    compositor.drawMove(QPoint(0, 0), QPoint(200, 300));

    const QImage background(pathOf(kBackground));
    const QImage &drawn = surface.image();
    EXPECT_EQ(drawn.pixel(200, 300), kCorner); // corner colour is drawn
    EXPECT_EQ(drawn.pixel(220, 320), kCorner);
    EXPECT_EQ(drawn.pixel(201, 301), background.pixel(201, 301)); // key colour left out
    EXPECT_EQ(drawn.pixel(239, 339), background.pixel(239, 339));
}

// There is no pixel (1, 1) to take a key from, so the single pixel is drawn although it has the
// colour that is the key in the other tests.
TEST_F(SpriteCompositorTest, SpriteTooSmallForAKeyPixelIsDrawnWhole)
{
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(kKey);
    writeBitmap(kSprite, tiny);
    setupAt(QPoint(0, 0));
    compositor.drawMove(QPoint(0, 0), QPoint(5, 5));
    EXPECT_EQ(surface.image().pixel(5, 5), kKey);
}

// Far and partly outside positions: after drawing there and putting the patch back, the
// surface is as after setup, with nothing left outside the background.
TEST_F(SpriteCompositorTest, FarPositionsAreClippedAndLeaveNoTrail)
{
    // These cover no overlap at all, sums that overflow an int, and partial overlap. At (-20, -20)
    // a quarter of the sprite shows; at (580, 570) it crosses the right and bottom edges of the
    // background; at (-39, 599) only its last column is on the surface, with one row over the
    // background.
    const std::vector<QPoint> positions = {
        {-50000, -50000}, {70000, 10},        {10, 90000},        {-20, -20},        {580, 570},
        {590, 100},       {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX - 10, 5}, {-39, 599}};
    for (const QPoint &at : positions) {
        SCOPED_TRACE(testing::Message() << "at " << at.x() << ", " << at.y());
        // Wipes the surface and loads again, so that a position that fails cannot spoil the next
        // one.
        surface.clear();
        setupAt(QPoint(300, 300));
        compositor.drawMove(QPoint(300, 300), at);
        ExpectedFrame drawn = expectedFrame();
        // No putBackPatch is needed: the patch saved at (300, 300) returns to its own place and
        // changes nothing.
        drawn.putSprite(at);
        EXPECT_TRUE(sameFrame(surface.image(), drawn.image()));

        compositor.restore(at);
        EXPECT_TRUE(sameFrame(surface.image(), expectedFrame().image()));
    }
}

// Outside the background the patch is transparent: putting it back erases the sprite down
// to whatever lies under the surface.
TEST_F(SpriteCompositorTest, PatchOutsideTheBackgroundErasesTheSprite)
{
    setupAt(QPoint(650, 620));
    // Moving to the same place still draws the sprite and saves the patch there. The point is past
    // the 600 by 600 background but on the 800 by 700 surface, so that patch is wholly
    // transparent.
    compositor.drawMove(QPoint(650, 620), QPoint(650, 620));
    EXPECT_EQ(surface.image().pixel(650, 620), kCorner);
    compositor.restore(QPoint(650, 620));
    EXPECT_EQ(qAlpha(surface.image().pixel(650, 620)), 0);
    EXPECT_EQ(qAlpha(surface.image().pixel(670, 640)), 0);
}

TEST_F(SpriteCompositorTest, ReloadDrawsTheBackgroundAgainAndKeepsThePatch)
{
    setupAt(QPoint(100, 100));
    compositor.drawMove(QPoint(100, 100), QPoint(200, 200));
    // The whole background is drawn over the sprite, which does not come back by itself.
    compositor.reloadBackground();
    EXPECT_TRUE(sameFrame(surface.image(), expectedFrame().image()));

    compositor.restore(QPoint(10, 10));
    ExpectedFrame expected = expectedFrame();
    // The patch comes from (200, 200), where the last move saved it, and not from the start at
    // (100, 100).
    expected.putBackPatch(QPoint(200, 200), QPoint(10, 10));
    EXPECT_TRUE(sameFrame(surface.image(), expected.image()));
}

TEST_F(SpriteCompositorTest, FailedReloadThrowsOnceAndKeepsTheOldBackground)
{
    setupAt(QPoint(100, 100));
    const QImage before = surface.image();
    // Taken while the file is still a picture; after the overwrite below there would be no
    // background to read.
    ExpectedFrame expected = expectedFrame();
    writeFile(kBackground, "not a picture");
    // The inner handler checks the text, then rethrows so that EXPECT_THROW still sees the Error.
    EXPECT_THROW(
        {
            try {
                compositor.reloadBackground();
            } catch (const Error &error) {
                EXPECT_STREQ(error.what(), "Bitmap image is not valid");
                throw;
            }
        },
        Error);
    EXPECT_EQ(surface.image(), before);

    // The old background remains usable: the move puts the first patch back unchanged and adds the
    // sprite.
    compositor.drawMove(QPoint(100, 100), QPoint(300, 300));
    expected.putSprite(QPoint(300, 300));
    EXPECT_TRUE(sameFrame(surface.image(), expected.image()));
}

// backgroundDrawn tells whether load got as far as drawing the background before it threw. That is
// so only when the sprite alone is missing, because the background is loaded and drawn first.
struct FailedSetupCase {
    const char *name;
    bool removeBackground;
    bool removeSprite;
    bool backgroundDrawn;
};

void PrintTo(const FailedSetupCase &c, std::ostream *out)
{
    *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class FailedSetupTest : public SpriteCompositorTest,
                        public ::testing::WithParamInterface<FailedSetupCase> {};

// Loading stops at the failed file; later calls draw nothing and throw nothing, and a reload
// throws its own failure each time it is asked for.
TEST_P(FailedSetupTest, LaterCallsTouchNothingUnloaded)
{
    const FailedSetupCase &c = GetParam();
    if (c.removeBackground) {
        ASSERT_TRUE(QFile::remove(pathOf(kBackground)));
    }
    if (c.removeSprite) {
        ASSERT_TRUE(QFile::remove(pathOf(kSprite)));
    }
    // With both files gone the error names the background, the first one to be opened.
    const QString missing = c.removeBackground ? kBackground : kSprite;
    const std::string message =
        "Cannot open file \"" + pathOf(missing).toStdString() + "\". No such file or directory";

    try {
        compositor.load(surface, kBackground);
        FAIL() << "load did not throw";
    } catch (const Error &error) {
        EXPECT_EQ(error.what(), message);
    }
    const QImage afterSetup = surface.image();
    // The surface starts out transparent, so any alpha at (0, 0) means that the background was
    // drawn.
    EXPECT_EQ(qAlpha(afterSetup.pixel(0, 0)) != 0, c.backgroundDrawn);

    // No case has a sprite loaded by now, so these calls must leave the surface as it is, also at
    // far positions.
    EXPECT_NO_THROW(compositor.startAt(QPoint(10, 10)));
    EXPECT_NO_THROW(compositor.restore(QPoint(10, 10)));
    EXPECT_NO_THROW(compositor.drawMove(QPoint(10, 10), QPoint(-70000, 70000)));
    EXPECT_NO_THROW(compositor.drawMove(QPoint(20, 20), QPoint(30, 30)));
    EXPECT_EQ(surface.image(), afterSetup);

    if (c.removeBackground) {
        EXPECT_THROW(compositor.reloadBackground(), Error);
        EXPECT_THROW(compositor.reloadBackground(), Error);
        // Once the file is back, the next reload succeeds without another load.
        writeBitmap(kBackground, makeBackground(600, 600));
    }
    EXPECT_NO_THROW(compositor.reloadBackground());
    // The sprite file may still be missing here. That does no harm, since the frame's constructor
    // only reads pixels of the background.
    EXPECT_TRUE(sameFrame(surface.image(), expectedFrame().image()));
    // A reload brings back the background and not the sprite, so this move still draws nothing.
    EXPECT_NO_THROW(compositor.drawMove(QPoint(20, 20), QPoint(20, 20)));
    EXPECT_TRUE(sameFrame(surface.image(), expectedFrame().image()));
}

INSTANTIATE_TEST_SUITE_P(Loads, FailedSetupTest,
                         ::testing::Values(FailedSetupCase{"Background", true, false, false},
                                           FailedSetupCase{"Sprite", false, true, true},
                                           FailedSetupCase{"Both", true, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace curves::test
