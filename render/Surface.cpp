// SPDX-License-Identifier: GPL-3.0-or-later
#include "Surface.h"

#include "Raster.h"

namespace curves {

namespace {

// The compositor's rasters are already in the format; converting keeps other callers right.
QImage inRasterFormat(const QImage &image)
{
    return image.format() == kRasterFormat ? image : image.convertToFormat(kRasterFormat);
}

} // namespace

ImageSurface::ImageSurface(QSize size) : image_(size, kRasterFormat)
{
    clear();
}

void ImageSurface::drawImage(QPoint at, const QImage &image)
{
    copyClipped(inRasterFormat(image), image_, at.x(), at.y(), CopyMode::Source);
}

void ImageSurface::drawKeyed(QPoint at, const QImage &image)
{
    copyClipped(inRasterFormat(image), image_, at.x(), at.y(), CopyMode::Keyed);
}

void ImageSurface::clear()
{
    image_.fill(Qt::transparent);
}

} // namespace curves
