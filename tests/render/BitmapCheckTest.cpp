// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "BitmapFile.h"

#include <QtEndian>

#include <functional>

namespace curves::test {
namespace {

// Builds small bitmap files in memory and compares the answer of isAcceptedBitmap with the
// expected one. The helpers make a base file for each kind of pixel data, and with16 and with32
// overwrite one header field in a copy, so many refused cases differ from an accepted file in a
// single place. kCases pairs each file with its answer, and the suite at the end makes a
// separately named test of each entry.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(static_cast<char>(v));
    return result;
}

// 4 x 2, 8 bits, 4 palette entries: rows of 4 bytes, no padding needed.
QByteArray plain8(const QByteArray &pixels = bytes({0, 1, 2, 3, 3, 2, 1, 0}))
{
    return bmpFile(4, 2, 8, 0, 4, pixels);
}

// The fourth argument is the compression field: 1 is run-length coding at 8 bits, 2 the same at 4
// bits, 3 bit-field masks and 0 none.
QByteArray rle8(const QByteArray &stream)
{
    return bmpFile(4, 2, 8, 1, 4, stream);
}

QByteArray rle4(const QByteArray &stream)
{
    return bmpFile(4, 2, 4, 2, 4, stream);
}

// Works on its own copy of the file and writes the value in little-endian order, as BMP headers
// store it. Four bytes must exist from at onwards.
QByteArray with32(QByteArray file, int at, quint32 value)
{
    qToLittleEndian(value, file.data() + at);
    return file;
}

QByteArray with16(QByteArray file, int at, quint16 value)
{
    qToLittleEndian(value, file.data() + at);
    return file;
}

QByteArray wide8(int width, int height)
{
    // Rows are padded to a multiple of 4 bytes: a width of 8193 takes 8196.
    const int row = (width + 3) / 4 * 4;
    return bmpFile(width, height, 8, 0, 256, QByteArray(row * height, '\0'));
}

// 2 x 1 at 16 bits with bit-field masks right after the header.
QByteArray bitFields16(quint32 red, quint32 green, quint32 blue)
{
    QByteArray file = bmpFile(2, 1, 16, 3, 0, QByteArray(4, '\0'));
    QByteArray masks(12, '\0');
    qToLittleEndian(red, masks.data());
    qToLittleEndian(green, masks.data() + 4);
    qToLittleEndian(blue, masks.data() + 8);
    // The file header (14 bytes) and the info header (40) end at 54. Inserting 12 bytes of masks
    // there moves the pixels to 66, so the pixel offset at 10 must be rewritten too.
    file.insert(54, masks);
    return with32(file, 10, 66);
}

struct GuardCase {
    const char *name;
    // A function, so the bytes are built when the test runs and not while the table is set up;
    // wide8(4100, 4096) alone takes over 16 MB.
    std::function<QByteArray()> file;
    bool accepted;
};

void PrintTo(const GuardCase &c, std::ostream *out)
{
    *out << c.name;
}

class BitmapCheckTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(BitmapCheckTest, Decides)
{
    EXPECT_EQ(isAcceptedBitmap(GetParam().file()), GetParam().accepted);
}

// Fields patched below, by offset: 0 signature, 2 file size, 10 start of pixels, 14 header size,
// 18 width, 22 height, 26 planes, 28 depth, 30 compression, 34 image size, 38 density, 46 palette
// entries. In PixelsOverlapPalette the four 4-byte entries run from 54 to 70, so pixels starting
// at 60 fall inside them.
const GuardCase kCases[] = {
    {"Plain", [] { return plain8(); }, true},
    {"ShortByOneByte", [] { return plain8().chopped(1); }, false},
    {"NoSignature", [] { return with16(plain8(), 0, 0x4142); }, false},
    {"DeclaredSizePastTheEnd", [] { return with32(plain8(), 2, 200); }, false},
    {"DeclaredSizeShortIsHarmless", [] { return with32(plain8(), 2, 54); }, true},
    {"HeaderSize66", [] { return with32(plain8(), 14, 66); }, false},
    {"TwoPlanes", [] { return with16(plain8(), 26, 2); }, false},
    {"ZeroWidth", [] { return with32(plain8(), 18, 0); }, false},
    {"NegativeWidth", [] { return with32(plain8(), 18, quint32(-4)); }, false},
    {"TopDown", [] { return with32(plain8(), 22, quint32(-2)); }, true},
    {"HeightIntMin", [] { return with32(plain8(), 22, 0x80000000u); }, false},
    {"WidestSide", [] { return wide8(8192, 1); }, true},
    {"SideTooWide", [] { return wide8(8193, 1); }, false},
    {"TooManyPixels", [] { return wide8(4100, 4096); }, false},
    {"Bits7", [] { return with16(plain8(), 28, 7); }, false},
    {"JpegInside", [] { return with32(plain8(), 30, 4); }, false},
    {"Rle8With4Bits",
     [] {
         return with16(rle8(bytes({4, 1, 0, 0, 4, 2, 0, 1})), 28, 4);
     },
     false},
    {"HugeDensity", [] { return with32(plain8(), 38, 30000000); }, false},
    {"PaletteLargerThanDepth", [] { return with32(plain8(), 46, 257); }, false},
    {"PixelsOverlapPalette", [] { return with32(plain8(), 10, 60); }, false},
    {"PixelsPastTheEnd", [] { return with32(plain8(), 10, 1000); }, false},
    {"ImageSizePastTheEnd", [] { return with32(plain8(), 34, 9); }, false},
    {"IndexOutsidePalette",
     [] {
         // Four entries allow indices 0 to 3, so the final 4 is one too high.
         return plain8(bytes({0, 1, 2, 3, 3, 2, 1, 4}));
     },
     false},
    {"Index4BitRowPaddingIgnored",
     [] {
         // The three pixels are the nibbles 1, 2 and 3; the f after them and both 0xff bytes only
         // fill the row to 4 bytes.
         return bmpFile(3, 1, 4, 0, 4, bytes({0x12, 0x3f, 0xff, 0xff}));
     },
     true},
    {"Index4BitOutsidePaletteInTheLastPixel",
     [] {
         // The third pixel is the high nibble of 0x40, index 4.
         return bmpFile(3, 1, 4, 0, 4, bytes({0x12, 0x40, 0, 0}));
     },
     false},
    {"Index1BitWithOneEntry",
     [] {
         // 0x40 starts with the bits 0 and 1, and index 1 needs a second entry.
         return bmpFile(2, 1, 1, 0, 1, bytes({0x40, 0, 0, 0}));
     },
     false},
    {"Masks565", [] { return bitFields16(0xf800, 0x07e0, 0x001f); }, true},
    {"MaskEmpty", [] { return bitFields16(0xff00, 0x00ff, 0); }, false},
    {"MasksOverlap", [] { return bitFields16(0xf800, 0x0fe0, 0x001f); }, false},
    {"MaskWithAGap", [] { return bitFields16(0xf000, 0x0500, 0x001f); }, false},
    {"MaskWiderThanThePixel", [] { return bitFields16(0x1f0000, 0x07e0, 0x001f); }, false},
    {"Rle8Runs",
     [] {
         // Each pair is a count and an index: four 1s, then 0 0 ends the row; two 2s and two 3s
         // fill the next, and 0 1 ends the bitmap.
         return rle8(bytes({4, 1, 0, 0, 2, 2, 2, 3, 0, 1}));
     },
     true},
    {"Rle8Literal",
     [] {
         // 0 3 announces three literal indices, 1 2 3, followed by a 0 that pads them to an even
         // length; the run 1 3 then completes the row of four.
         return rle8(bytes({0, 3, 1, 2, 3, 0, 1, 3, 0, 0, 4, 2, 0, 1}));
     },
     true},
    {"Rle8RunPastTheRow",
     [] {
         return rle8(bytes({5, 1, 0, 0, 4, 2, 0, 1}));
     },
     false},
    {"Rle8ShortRow",
     [] {
         return rle8(bytes({3, 1, 0, 0, 4, 2, 0, 1}));
     },
     false},
    {"Rle8RowPastTheLast",
     [] {
         // The second 0 0 moves on to a third row, but the height is 2.
         return rle8(bytes({4, 1, 0, 0, 4, 2, 0, 0, 4, 2, 0, 1}));
     },
     false},
    {"Rle8Delta",
     [] {
         // 0 2 4 1 jumps 4 to the right and 1 row on, leaving the first row unwritten.
         return rle8(bytes({0, 2, 4, 1, 4, 2, 0, 1}));
     },
     false},
    {"Rle8EarlyEnd",
     [] {
         return rle8(bytes({4, 1, 0, 1}));
     },
     false},
    {"Rle8NoEnd",
     [] {
         // Both rows are full, but the closing 0 1 is absent.
         return rle8(bytes({4, 1, 0, 0, 4, 2}));
     },
     false},
    {"Rle8LiteralPastTheFile",
     [] {
         // 0 4 promises four literal indices and the file ends after two.
         return rle8(bytes({4, 1, 0, 0, 0, 4, 1, 2}));
     },
     false},
    {"Rle8IndexOutsidePalette",
     [] {
         return rle8(bytes({4, 1, 0, 0, 4, 9, 0, 1}));
     },
     false},
    {"Rle8TopDown",
     [] {
         // The stream is sound and only the height is negative: top-down order is accepted for
         // plain pixels but not for compressed ones.
         return with32(rle8(bytes({4, 1, 0, 0, 4, 2, 0, 1})), 22, quint32(-2));
     },
     false},
    {"Rle4Runs",
     [] {
         // A run alternates the two nibbles of its byte: 4, 0x12 gives 1 2 1 2.
         return rle4(bytes({4, 0x12, 0, 0, 4, 0x30, 0, 1}));
     },
     true},
    {"Rle4NibbleOutsidePalette",
     [] {
         return rle4(bytes({4, 0x14, 0, 0, 4, 0x30, 0, 1}));
     },
     false},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BitmapCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace curves::test
