// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "BitmapFile.h"
#include "Error.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace curves::test {
namespace {

// Checks loadBitmap on ordinary failures, on files whose claimed size is dangerous to believe, and
// on a corpus of sample pictures. The failure tests turn the thrown Error into text through
// errorOf and compare it whole. The oversized cases make a file or pipe, then measure how many
// bytes the thread reads while the loader refuses it. The corpus tests derive a Verdict from each
// file's folder and name, and compare accepted pictures with Qt's own decoding.
constexpr const char *kInvalid = "Bitmap image is not valid";

// Gives "loaded" when nothing is thrown, so an unexpected success shows up as a plain text
// mismatch. Exceptions other than Error pass through and fail the test in GoogleTest.
std::string errorOf(const QString &name)
{
    try {
        loadBitmap(name);
    } catch (const Error &error) {
        return error.what();
    }
    return "loaded";
}

using BitmapFileTest = InTemporaryFolder;

TEST_F(BitmapFileTest, MissingFileNamesItsFullPathAndTheReason)
{
    EXPECT_EQ(errorOf("фон2.bmp"), "Cannot open file \"" + pathOf("фон2.bmp").toStdString() +
                                       "\". No such file or directory");
}

TEST_F(BitmapFileTest, DirectoryIsNotAFile)
{
    ASSERT_TRUE(QDir().mkdir("x.bmp"));
    EXPECT_EQ(errorOf("x.bmp"),
              "Cannot open file \"" + pathOf("x.bmp").toStdString() + "\". Is a directory");
}

TEST_F(BitmapFileTest, UnreadableFileIsRefusedWithTheReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeBitmap("locked.bmp", QImage(4, 4, QImage::Format_RGB32));
    // Mode 0 refuses even the file's owner. Root bypasses the check, hence the skip above.
    ASSERT_EQ(::chmod(pathOf("locked.bmp").toLocal8Bit().constData(), 0), 0);
    EXPECT_EQ(errorOf("locked.bmp"),
              "Cannot open file \"" + pathOf("locked.bmp").toStdString() + "\". Permission denied");
}

TEST_F(BitmapFileTest, OtherPicturesNamedBmpAreNotValid)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The explicit "PNG" decides the format whatever the suffix, so the content contradicts the
    // name.
    ASSERT_TRUE(image.save(pathOf("png.bmp"), "PNG"));
    writeFile("empty.bmp", QByteArray());
    EXPECT_EQ(errorOf("png.bmp"), kInvalid);
    EXPECT_EQ(errorOf("empty.bmp"), kInvalid);
}

TEST_F(BitmapFileTest, ReportsTheStatedDepth)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    writeBitmap("blue.bmp", image);
    const Bitmap bitmap = loadBitmap("blue.bmp");
    EXPECT_EQ(bitmap.image.size(), QSize(3, 2));
    // The depth is the file's 24 bits, not the 32 that the source image uses in memory.
    EXPECT_EQ(bitmap.bitsPerPixel, 24);
    // The last pixel of the last row; pure blue would come out red if the channels were swapped.
    EXPECT_EQ(bitmap.image.pixel(2, 1), qRgb(0, 0, 255));
}

// Bytes this thread has asked the system to read so far.
qint64 bytesReadByThisThread()
{
    // The file holds "key: value" pairs. rchar counts bytes passed through read calls even when
    // they come from the page cache, so cached pixels are counted as well.
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    qint64 value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    ADD_FAILURE() << "no rchar in /proc/thread-self/io";
    return 0;
}

struct Oversized {
    const char *name;
    // Makes the file in the working folder and gives the name to load; a file it keeps open
    // is left in `kept`.
    std::function<QString(int &kept)> make;
};

void PrintTo(const Oversized &file, std::ostream *out)
{
    *out << file.name;
}

// A header that claims the largest accepted picture, 4096 x 4096 at 32 bits (64 MiB of
// pixels), and nothing behind it.
QByteArray largestHeader()
{
    return bmpFile(4096, 4096, 32, 0, 0, {});
}

QString sparseFile(const QString &name, const QByteArray &head, qint64 size)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(head), head.size());
    // Growing the file past the head leaves a hole that reads as zeros, so a file of many
    // megabytes needs little disk space where the file system supports holes.
    EXPECT_TRUE(file.resize(size));
    return name;
}

class OversizedBitmapTest : public InTemporaryFolder,
                            public ::testing::WithParamInterface<Oversized> {};

// Such files are refused from their headers and their size before any pixel is read.
TEST_P(OversizedBitmapTest, IsRefusedBeforeItsPixelsAreRead)
{
    int kept = -1;
    const QString name = GetParam().make(kept);
    // Taken after the file is made, so that only the loading falls between the two readings.
    const qint64 before = bytesReadByThisThread();
    EXPECT_EQ(errorOf(name), kInvalid);
    // 16 KiB leaves room for headers, buffering and the reading of the counter itself, but is far
    // below the pixels claimed.
    EXPECT_LT(bytesReadByThisThread() - before, 16 * 1024);
    // The pipe must stay open until loading is over: its bytes are lost once the last descriptor
    // closes.
    if (kept >= 0)
        ::close(kept);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OversizedBitmapTest,
    ::testing::Values(
        Oversized{"ClaimsThirtyThousandSquareIn80MiB",
                  [](int &) {
                      // A row takes 30000 x 3 = 90000 bytes, so the picture claims 2.7 billion
                      // bytes while the file has only 80 MiB.
                      return sparseFile("huge.bmp", bmpFile(30000, 30000, 24, 0, 0, {}),
                                        qint64(80) << 20);
                  }},
        Oversized{"ClaimsMoreThanItsSize",
                  [](int &) { return sparseFile("short.bmp", largestHeader(), qint64(60) << 20); }},
        Oversized{"DevZero", [](int &) { return QStringLiteral("/dev/zero"); }},
        Oversized{"FifoWithAPlausibleHeader",
                  [](int &kept) {
                      const QByteArray path("fifo.bmp");
                      EXPECT_EQ(::mkfifo(path.constData(), 0600), 0);
                      // Open for writing and reading, so that neither end waits for the other;
                      // filled until the pipe takes no more.
                      kept = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                      EXPECT_GE(kept, 0);
                      QByteArray bytes = largestHeader();
                      bytes.append(1 << 20, '\0');
                      // The non-blocking write stops when the pipe is full and returns the part
                      // that fitted. Over 32 KiB must be waiting, so a loader that went on reading
                      // could exceed the 16 KiB limit.
                      EXPECT_GT(::write(kept, bytes.constData(), bytes.size()), 32 * 1024);
                      return QStringLiteral("fifo.bmp");
                  }}),
    [](const auto &info) { return std::string(info.param.name); });

// What the corpus says of a file: g and the hostile folder's well-formed pictures must
// load, b and every other hostile file must not, q may go either way.
enum class Verdict { Loads, Fails, Either };

struct CorpusFile {
    QString path;
    Verdict verdict;
};

void PrintTo(const CorpusFile &file, std::ostream *out)
{
    *out << file.path.toStdString();
}

std::vector<CorpusFile> corpusFiles()
{
    std::vector<CorpusFile> files;
    const QString root = QStringLiteral(CURVES_TEST_DATA);
    QDirIterator it(root, {"*.bmp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString folder = QFileInfo(path).dir().dirName();
        const QString name = QFileInfo(path).fileName();
        // Failing is the default, which covers b and the hostile files not named below.
        Verdict verdict = Verdict::Fails;
        if (folder == "g")
            verdict = Verdict::Loads;
        else if (folder == "q")
            verdict = Verdict::Either;
        else if (folder == "hostile" && (name.startsWith("valid") || name.startsWith("topdown") ||
                                         name == QStringLiteral("фон2.bmp")))
            verdict = Verdict::Loads;
        files.push_back({path, verdict});
    }
    // Directory iteration has no promised order; sorting keeps the index in each test's name
    // stable for the same set of files.
    std::sort(files.begin(), files.end(),
              [](const CorpusFile &a, const CorpusFile &b) { return a.path < b.path; });
    return files;
}

QImage qtDecoding(const QString &path)
{
    QImageReader reader(path, "bmp");
    // Keeps the reader to the bmp format named above instead of choosing one from the content.
    reader.setDecideFormatFromContent(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

class CorpusTest : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusTest, LoadsSoundFilesAndRefusesTheRest)
{
    const CorpusFile &file = GetParam();
    try {
        const QImage first = loadBitmap(file.path).image;
        EXPECT_NE(file.verdict, Verdict::Fails) << "accepted";
        EXPECT_FALSE(first.isNull());
        EXPECT_LE(first.sizeInBytes(), 64 * 1024 * 1024);
        // Loading again exposes pixels that depend on leftover memory instead of the file. Both
        // results are converted to ARGB32 because QImage equality also compares formats.
        const QImage second = loadBitmap(file.path).image;
        const QImage argb = first.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(argb, second.convertToFormat(QImage::Format_ARGB32)) << "two loads differ";
        // Applies to the files that may go either way too: once accepted, they must decode as Qt
        // decodes them.
        EXPECT_EQ(argb, qtDecoding(file.path));
    } catch (const Error &error) {
        EXPECT_NE(file.verdict, Verdict::Loads) << "refused";
        EXPECT_STREQ(error.what(), kInvalid);
    }
}

// Test names may hold only ASCII letters, digits and underscores, so other characters become
// underscores: "фон2.bmp" in hostile gives "hostile____2" before the index. The index keeps names
// unique when two files reduce to the same text.
INSTANTIATE_TEST_SUITE_P(Files, CorpusTest, ::testing::ValuesIn(corpusFiles()),
                         [](const auto &info) {
                             const QFileInfo file(info.param.path);
                             QString name = file.dir().dirName() + "_" + file.completeBaseName();
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber() || c.unicode() > 127)
                                     c = '_';
                             }
                             return name.toStdString() + "_" + std::to_string(info.index);
                         });

TEST(CorpusFolder, HoldsEveryFile)
{
    // 136 files in all. Without this a missing or incomplete corpus would just yield fewer tests;
    // the sum must follow when files are added or removed.
    EXPECT_EQ(corpusFiles().size(), size_t(27 + 41 + 20 + 48));
}

} // namespace
} // namespace curves::test
