// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures (as compiled into the program) and the run-time backgrounds have
// the sizes and formats the windows are laid out for.

#include "BuiltInPicture.h"
#include "PictureFiles.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace picturefiles;

namespace {

// Checks each picture against a table row of expected properties, one parameterised gtest case per
// picture. A bitmap's bytes are read once and used twice, for its header fields and for the size
// Qt decodes. A JPEG is checked by its marker bytes, then decoded through the program's own
// builtInPicture.
struct BmpCase {
    const char *name;
    QString path;
    int width, height, bits;
};

// gtest finds this by argument-dependent lookup and shows the name in place of a byte dump.
void PrintTo(const BmpCase &c, std::ostream *out)
{
    *out << c.name;
}

class BmpFormat : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpFormat, HasItsSizeAndBitDepthUncompressed)
{
    const BmpCase &c = GetParam();
    const QByteArray bytes = bytesOf(c.path);
    const BmpHeader header = bmpHeader(bytes);
    EXPECT_EQ(header.width, c.width);
    // The sign only tells the row order, so either order passes.
    EXPECT_EQ(std::abs(header.height), c.height);
    EXPECT_EQ(header.bitsPerPixel, c.bits);
    EXPECT_EQ(header.compression, 0u) << "plain BI_RGB pixels";
    if (c.bits == 8) {
        EXPECT_LE(header.paletteEntries, 256u);
        const std::uint32_t entries = header.paletteEntries == 0 ? 256 : header.paletteEntries;
        const auto pixelsAt =
            static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
        // The pixels must start after both headers and 4 bytes per palette entry: with 256
        // entries, at 14 + 40 + 1024 = 1078 or later.
        EXPECT_GE(static_cast<std::uint32_t>(pixelsAt), 14 + 40 + 4 * entries) << "palette missing";
    }
    const QImage pixels = bmpPixels(bytes);
    EXPECT_EQ(pixels.size(), QSize(c.width, c.height));
}

// The last argument names the cases; gtest needs these names unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BmpFormat,
    testing::Values(BmpCase{"icon", ":/curves/icon.bmp", 32, 32, 24},
                    BmpCase{"demo", ":/curves/demo.bmp", 600, 600, 8},
                    BmpCase{"transform", ":/curves/transform.bmp", 1000, 632, 8},
                    BmpCase{"background2", runtimeSource("фон2.bmp"), 600, 600, 8},
                    BmpCase{"background3", runtimeSource("фон3.bmp"), 1000, 632, 8}),
    [](const testing::TestParamInfo<BmpCase> &info) { return std::string(info.param.name); });

struct JpegCase {
    const char *resource;
    int width, height;
};

void PrintTo(const JpegCase &c, std::ostream *out)
{
    *out << c.resource;
}

class JpegFormat : public testing::TestWithParam<JpegCase> {};

// libjpeg only has to handle baseline JFIF: a progressive or headerless file would be a
// regression even if other decoders took it.
TEST_P(JpegFormat, IsBaselineJfifOfItsSize)
{
    const JpegCase &c = GetParam();
    const QByteArray bytes = bytesOf(QString::fromLatin1(c.resource));
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4)));
    // The identifier follows two 2-byte markers and a 2-byte length, hence offset 6. The explicit
    // size 5 keeps the closing zero byte in the comparison.
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2))) << "baseline frame";
    // The whole file is searched, but compressed data cannot match by chance: there FF is followed
    // only by 00 or a restart marker.
    EXPECT_FALSE(bytes.contains(QByteArray("\xFF\xC2", 2))) << "progressive frame";
    const QImage decoded = curves::builtInPicture(QString::fromLatin1(c.resource));
    EXPECT_EQ(decoded.size(), QSize(c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegFormat,
                         testing::Values(JpegCase{":/curves/main.jpg", 387, 507},
                                         JpegCase{":/curves/circle.jpg", 128, 128},
                                         JpegCase{":/curves/ellipse.jpg", 341, 272},
                                         JpegCase{":/curves/parabola.jpg", 300, 250},
                                         JpegCase{":/curves/hyperbola.jpg", 300, 300}));

} // namespace
