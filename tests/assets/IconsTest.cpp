// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icons: each size is what its name says, with a transparent background around
// an opaque Moon, and the scalable drawing covers the same disc.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// Checks the icon files in the source tree by their pixels. The raster icons are loaded one size
// at a time and sampled at the corners and the middle; the SVG is rendered at 256 by 256 and its
// outline compared with the largest raster icon.
QString iconPath(const QString &name)
{
    return QString::fromUtf8(CURVES_ASSETS_SOURCE "/") + name;
}

class IconSize : public testing::TestWithParam<int> {};

TEST_P(IconSize, IsAnOpaqueMoonOnATransparentSquare)
{
    const int side = GetParam();
    const QImage icon(iconPath(QStringLiteral("icon-%1.png").arg(side)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(side, side));
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    const QRgb middle = icon.pixel(side / 2, side / 2);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_GT(qGray(middle), 60) << "the Moon is lit, not a black disc";
}

INSTANTIATE_TEST_SUITE_P(Theme, IconSize, testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

TEST(ScalableIcon, CoversTheSameDiscAsTheLargestPicture)
{
    QSvgRenderer svg(iconPath(QStringLiteral("icon.svg")));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(256, 256, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the comparison reads alpha where the drawing left
    // nothing.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage picture =
        QImage(iconPath(QStringLiteral("icon-256.png"))).convertToFormat(QImage::Format_ARGB32);
    int differing = 0, covered = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Half-transparent edge pixels go to the nearer side, so smoothing differences count
            // little.
            const bool inDrawing = qAlpha(drawn.pixel(x, y)) > 127,
                       inPicture = qAlpha(picture.pixel(x, y)) > 127;
            differing += inDrawing != inPicture;
            covered += inPicture;
        }
    }
    // Above 32768 pixels; this also keeps the limit below from resting on an almost empty picture.
    EXPECT_GT(covered, 256 * 256 / 2);
    // Under one percent: with 50000 covered pixels, at most 499 may differ.
    EXPECT_LT(differing, covered / 100);
}

} // namespace
