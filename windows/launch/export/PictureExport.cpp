// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include "SaveFile.h"
#include "launch/FlightTexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace curves::picture {

// Turns one paint callback into PNG bytes, SVG bytes or a printed page. Each form fills its own
// background and then calls the callback with the screen size, so the callback works in screen
// units and the painter's scale does any enlarging. savePicture() picks the form from the file
// name, builds the bytes in memory and hands them to saveWhole(), whose message it returns;
// printPicture() draws straight onto the printer it is given.
QByteArray pictureAsPng(const PaintPicture &paint, QSize size, double scale, bool onWhite)
{
    const double factor = std::max(2.0, scale);
    QImage image((QSizeF(size) * factor).toSize(), QImage::Format_RGB32);
    image.fill(onWhite ? Qt::white : Qt::black);
    {
        // The inner block ends the painter before the image is encoded. An 800 by 600 picture at
        // scale 1 is still drawn at factor 2, as 1600 by 1200.
        QPainter painter(&image);
        painter.scale(factor, factor);
        paint(painter, size, onWhite);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pictureAsSvg(const PaintPicture &paint, QSize size, bool onWhite, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // The size is written in mm; at the 96 dpi SVG readers assume a pixel stays a pixel.
    svg.setResolution(96);
    svg.setTitle(title);
    {
        // The generator writes the document out when its painter ends, so the block must close
        // before the bytes are returned. Size, view box and resolution have to be set before
        // painting starts.
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), size), onWhite ? Qt::white : Qt::black);
        paint(painter, size, onWhite);
    }
    return bytes;
}

void printPicture(QPrinter &printer, const PaintPicture &paint, QSize size,
                  const QStringList &readouts, bool onWhite)
{
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF paper(QPointF(0, 0), page.size());
    QFont font = painter.font();
    font.setPointSizeF(11.0);
    painter.setFont(font);
    // Measured against the printer, so the line height is in the page's own pixels.
    const double line = QFontMetricsF(font, &printer).height();
    const double below = line * (static_cast<double>(readouts.size()) + 1.0);
    // The tighter of width and height wins. On a page of 4000 by 6000 with lines of 100 and five
    // readouts, 600 are kept below; an 800 by 600 picture could grow 5 times by width and 9 by
    // height, so it takes 5.
    const double factor =
        std::min(paper.width() / size.width(), (paper.height() - below) / size.height());
    painter.save();
    painter.scale(factor, factor);
    painter.fillRect(QRect(QPoint(0, 0), size), onWhite ? Qt::white : Qt::black);
    paint(painter, size, onWhite);
    painter.restore();
    painter.setPen(Qt::black);
    // One blank line follows the picture; the extra 1.0 in `below` pays for it, so the last
    // readout still fits when height sets the factor.
    double y = size.height() * factor + line;
    for (const QString &readout : readouts) {
        painter.drawText(QRectF(0, y, paper.width(), line), Qt::AlignLeft, readout);
        y += line;
    }
}

QString defaultPictureName(const Orbit &orbit, const QString &suffix)
{
    // A plain space in the thousands, one a name can be typed with.
    return QStringLiteral("Запуск %1 км с, %2 км.%3")
        .arg(russianNumber(orbit.launchSpeed(), 1), russianNumber(orbit.launchHeight(), 0), suffix)
        .replace(QChar(0x00A0), QLatin1Char(' '));
}

QString savePicture(const QString &path, const PaintPicture &paint, QSize size, bool onWhite)
{
    // Letter case does not matter, so ".SVG" counts too.
    const bool vector =
        QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes =
        vector ? pictureAsSvg(paint, size, onWhite, QFileInfo(path).completeBaseName())
               : pictureAsPng(paint, size, 2.0, onWhite);
    return print::saveWhole(path, bytes);
}

} // namespace curves::picture
