// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "Error.h"
#include "JpegImage.h"

namespace curves::test {
namespace {

// Checks decodeJpeg on one good picture and on damaged input. Each BrokenCase carries a function
// that gets the good bytes and returns bad ones, and the parameterised test expects the same Error
// text for all of them.
QByteArray redBlue()
{
    return readFile(QStringLiteral(CURVES_TEST_DATA "/jpeg/red-blue.jpg"));
}

// JPEG is lossy, so each channel may be off by up to 8: a red of 247 still passes for 255.
bool near(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 8 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 8 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 8;
}

TEST(JpegImage, DecodesABaselinePicture)
{
    const QByteArray data = redBlue();
    ASSERT_FALSE(data.isEmpty());
    const QImage image = decodeJpeg(data);
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_TRUE(near(image.pixel(1, 4), qRgb(255, 0, 0))) << std::hex << image.pixel(1, 4);
    EXPECT_TRUE(near(image.pixel(14, 4), qRgb(0, 0, 255))) << std::hex << image.pixel(14, 4);
}

struct BrokenCase {
    const char *name;
    QByteArray (*make)(const QByteArray &good);
};

// GoogleTest finds this by argument lookup and shows the case name instead of raw bytes.
void PrintTo(const BrokenCase &c, std::ostream *out)
{
    *out << c.name;
}

class BrokenJpegTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenJpegTest, IsNotValid)
{
    const QByteArray data = GetParam().make(redBlue());
    try {
        decodeJpeg(data);
        FAIL() << "decoded";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "JPEG image is not valid");
    }
}

// The entropy-coded data starts right after the start-of-scan segment.
int scanDataAt(const QByteArray &jpeg)
{
    // The big-endian length counts its own two bytes but not the marker: a marker at 100 with
    // length 12 puts the data at 114.
    const int sos = jpeg.indexOf("\xff\xda");
    const int length = (uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]);
    return sos + 2 + length;
}

const BrokenCase kBroken[] = {
    {"Empty", [](const QByteArray &) { return QByteArray(); }},
    {"NotAJpeg", [](const QByteArray &) { return QByteArray("BM not a jpeg at all"); }},
    {"HeaderOnly", [](const QByteArray &good) { return good.left(20); }},
    {"CutInTheScan", [](const QByteArray &good) { return good.left(scanDataAt(good) + 4); }},
    {"MarkerInTheScan",
     [](const QByteArray &good) {
         QByteArray bad = good;
         // In scan data 0xff is a plain value only when 0 follows; with 0xd3 after it, it reads as
         // a marker.
         bad[scanDataAt(good) + 2] = char(0xff);
         bad[scanDataAt(good) + 3] = char(0xd3);
         return bad;
     }},
    {"ZeroWidth",
     [](const QByteArray &good) {
         QByteArray bad = good;
         // Marker (2 bytes), length (2), precision (1) and height (2) come first, so the width is
         // at offsets 7 and 8.
         const int sof = good.indexOf("\xff\xc0");
         bad[sof + 7] = 0;
         bad[sof + 8] = 0;
         return bad;
     }},
};

INSTANTIATE_TEST_SUITE_P(Data, BrokenJpegTest, ::testing::ValuesIn(kBroken),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace curves::test
