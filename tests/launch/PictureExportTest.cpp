// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"
#include "LaunchPaper.h"
#include "LessonOverlay.h"
#include "Poppler.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace curves;
using namespace curves::overlays;

namespace {

// The 3:2 size gives round numbers below: the exported PNG is 1200 by 800, and the comparison is
// made at 60 by 40.
const QSize kScreen(600, 400);

// An ellipse with its geometry and sectors beside two kept paths, as the window's picture
// would hold it.
picture::PaintPicture ellipsePicture()
{
    // The function captures nothing and builds orbit, scene and overlay afresh at each call, so
    // the screen, the files and the printer can each call it with their own size and still get the
    // same flight.
    return [](QPainter &painter, QSize size, bool onWhite) {
        const Orbit orbit(8.5, 300.0);
        // The scale follows the height, so the picture spans 40,000 km from top to bottom at any
        // size: at 400 px that is 0.01 px per km. Earth's centre is in the middle.
        const picture::LaunchScene scene{
            {{size.width() / 2.0, size.height() / 2.0}, size.height() / 40000.0},
            orbit,
            2000.0,
            {Orbit(7.9, 300.0), Orbit(9.5, 300.0)}};
        // The overlay must have its choices, its path and its layout before it is painted; layOut
        // takes the size and background of this very call.
        LessonOverlay overlay;
        overlay.choose({true, false, false, true, 4});
        overlay.showPath(orbit, {});
        overlay.layOut(size, 16.0 / OverlayStyle::kCaptionPixels, onWhite);
        picture::paintLaunchPaper(painter, scene, overlay, onWhite);
    };
}

QImage onScreen(bool onWhite)
{
    // This is the reference the exported files are compared with: the same painting function run
    // straight onto an image of the screen's size, over a plain background.
    QImage image(kScreen, QImage::Format_RGB32);
    image.fill(onWhite ? Qt::white : Qt::black);
    QPainter painter(&image);
    ellipsePicture()(painter, kScreen, onWhite);
    return image;
}

// How far two pictures differ, as the mean difference of their channels, 0..255, compared at a
// tenth of the size so that the renderers' antialiasing and hinting do not count.
double difference(const QImage &a, const QImage &b)
{
    // Both pictures are brought to this one size whatever their own, so a wrong size does not show
    // in the result and has to be checked separately.
    const QSize small = kScreen / 10;
    const QImage x = a.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0.0;
    for (int j = 0; j < small.height(); ++j)
        for (int i = 0; i < small.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels for each pixel: equal pictures give 0, and black against white gives 255.
    return sum / (3.0 * small.width() * small.height());
}

bool runs(const QString &program, const QStringList &arguments)
{
    // execute waits for the program to finish and returns a negative number when it cannot start
    // or crashes, so a program that is not installed also gives false.
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

TEST(PictureExport, FilesOpenElsewhereAndShowTheScreensPicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Both backgrounds go through the whole export, because the painting is told which one it is
    // on and may choose its inks by it.
    for (const bool onWhite : {true, false}) {
        SCOPED_TRACE(onWhite);
        // The Cyrillic names take non-ASCII paths through the saving and through the outside
        // programs as well.
        const QString svg = folder.filePath(QStringLiteral("Запуск.svg"));
        const QString png = folder.filePath(QStringLiteral("Запуск.png"));
        // savePicture answers with an empty string on success and a message on failure; comparing,
        // rather than asking isEmpty, makes the test print that message.
        ASSERT_EQ(picture::savePicture(svg, ellipsePicture(), kScreen, onWhite), QString());
        ASSERT_EQ(picture::savePicture(png, ellipsePicture(), kScreen, onWhite), QString());

        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("<path")) << "the paths are vector objects";
        EXPECT_TRUE(text.contains("<text")) << "the labels are vector text";

        const QString fromSvg = folder.filePath(QStringLiteral("svg.png"));
        // The -b option fills whatever the SVG leaves transparent with the colour the reference
        // picture starts from; another colour there would count as a difference.
        ASSERT_TRUE(
            runs(QStringLiteral("rsvg-convert"), {QStringLiteral("-b"), onWhite ? "white" : "black",
                                                  QStringLiteral("-o"), fromSvg, svg}));
        const QImage rendered(fromSvg);
        // Checked here because difference() would scale a picture of the wrong size to fit and
        // hide the error.
        ASSERT_EQ(rendered.size(), kScreen);
        // Nearer the screen's picture than a blank page is, by far.
        QImage blank(kScreen, QImage::Format_RGB32);
        blank.fill(onWhite ? Qt::white : Qt::black);
        // The limit follows from how much is drawn: if a blank page were 20 away from the screen's
        // picture, an export would have to be nearer than 4. A fixed number would depend on how
        // densely the scene is filled.
        const double tolerance = difference(blank, onScreen(onWhite)) / 5.0;
        EXPECT_LT(difference(rendered, onScreen(onWhite)), tolerance);

        // ImageMagick reads the PNG at twice the screen's pixels, the same picture.
        EXPECT_EQ(poppler::run(QStringLiteral("identify"),
                               {QStringLiteral("-format"), QStringLiteral("%w %h"), png}),
                  QStringLiteral("1200 800"));
        // The PNG is brought back to the screen's size by ImageMagick, so that reading the file is
        // also tested by a program other than Qt.
        const QString fromPng = folder.filePath(QStringLiteral("png.png"));
        ASSERT_TRUE(runs(QStringLiteral("convert"),
                         {png, QStringLiteral("-resize"), QStringLiteral("600x400"), fromPng}));
        EXPECT_LT(difference(QImage(fromPng), onScreen(onWhite)), tolerance);
    }
}

TEST(PictureExport, PrintedPageHoldsThePictureAndTheReadoutsOnA4)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    {
        // The printer lives in its own block and is gone before the PDF is read, so the file is
        // complete by then.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        picture::printPicture(
            printer, ellipsePicture(), kScreen,
            {QStringLiteral("Скорость: 8,50 км/с"), QStringLiteral("Высота: 300,0 км")}, true);
    }
    EXPECT_EQ(poppler::pageCount(pdf), 1);
    EXPECT_TRUE(poppler::pageSize(pdf).contains(QStringLiteral("A4")))
        << poppler::pageSize(pdf).toStdString();
    // The third text looked for is in neither of the two readouts passed to printPicture, so
    // finding it shows that the page holds more than those lines, and holds it as text rather than
    // as pixels.
    const QString text = poppler::pageText(pdf, 1);
    for (const char *word : {"Скорость: 8,50 км/с", "Высота: 300,0 км", "млн км²"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    // On white: the page's corner is paper, and the ellipse's sectors are on it.
    const QImage page = poppler::renderedPage(pdf, 1, 50);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(PictureExport, NamesTheFlightAndLeavesNothingWhenItCannotSave)
{
    // The unit km/s loses its slash in the name, since a slash would be taken for a folder
    // separator. The speed has one decimal after a comma, and thousands in the height are set
    // apart.
    EXPECT_EQ(picture::defaultPictureName(Orbit(9.0, 300.0), QStringLiteral("png")),
              QStringLiteral("Запуск 9,0 км с, 300 км.png"));
    EXPECT_EQ(picture::defaultPictureName(Orbit(11.2, 1500.0), QStringLiteral("svg")),
              QStringLiteral("Запуск 11,2 км с, 1 500 км.svg"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder in this path does not exist, so the file cannot be created: a message must come
    // back, and no file may be left behind.
    const QString missing = folder.filePath(QStringLiteral("нет такой папки/Запуск.png"));
    EXPECT_FALSE(picture::savePicture(missing, ellipsePicture(), kScreen, true).isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}
