// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingLayer.h"

#include "Form.h"
#include "Image.h"
#include "PaintNow.h"
#include "Raster.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace curves::platform {

DrawingLayer::DrawingLayer(QWidget *area) : QWidget(area), area_(area), pixels_(area->size())
{
    setObjectName(QStringLiteral("DrawingLayer"));
    setAccessibleName(QStringLiteral("Полёт спутника"));
    // Clicks go to the controls and the window beneath, as if nothing lay over them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area->rect());
    area->installEventFilter(this);
}

void DrawingLayer::drawImage(QPoint at, const QImage &image)
{
    pixels_.drawImage(at, image);
    addTouched(at, image.size());
}

void DrawingLayer::drawKeyed(QPoint at, const QImage &image)
{
    pixels_.drawKeyed(at, image);
    addTouched(at, image.size());
}

void DrawingLayer::present()
{
    const QRegion touched = std::exchange(touched_, QRegion());
    if (touched.isEmpty())
        return;
    // Where the widgets beneath are known as last painted, the layer's pixels go over them
    // straight to the screen; elsewhere (and on a hidden layer, which paints nothing now, its
    // showing painting it whole) the window repaints them.
    const std::optional<QRegion> shown = unobscuredPart(*this, touched);
    if (shown && (*shown - beneathKnown_).isEmpty() &&
        paintUnobscured(*this, *shown, [this, &shown](QPainter &painter) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect &part : *shown)
                painter.drawImage(part.topLeft(), beneath_, part);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            paintPixels(painter, *shown);
        }))
        return;
    repaint(touched);
}

void DrawingLayer::zoomTo(double factor)
{
    factor_ = factor;
    beneathKnown_ = QRegion();
    followArea();
    update();
}

void DrawingLayer::setOrigin(QPoint origin)
{
    if (origin == origin_)
        return;
    origin_ = origin;
    followArea();
}

bool DrawingLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area_ && event->type() == QEvent::Resize)
        followArea();
    return QWidget::eventFilter(watched, event);
}

void DrawingLayer::followArea()
{
    setGeometry(QRect(origin_, area_->size() - QSize(origin_.x(), origin_.y())));
    beneathKnown_ = QRegion();
    const QSize kept = image().size();
    const QSize inContent(int(std::ceil(width() / factor_)), int(std::ceil(height() / factor_)));
    const QSize needed = kept.expandedTo(inContent);
    if (needed == kept)
        return;
    ImageSurface larger(needed);
    larger.drawImage(QPoint(0, 0), image());
    pixels_ = std::move(larger);
}

void DrawingLayer::showEvent(QShowEvent *event)
{
    if (!shownOnce_) {
        shownOnce_ = true;
        pixels_.clear();
    }
    // What lay beneath may have changed while the layer was hidden.
    beneathKnown_ = QRegion();
    QWidget::showEvent(event);
}

void DrawingLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QPoint at;
    if (const QImage *store = backingStoreUnder(*this, painter, at))
        keepBeneath(*store, at, event->region());
    paintPixels(painter, event->region());
}

void DrawingLayer::keepBeneath(const QImage &store, QPoint at, const QRegion &region)
{
    if (beneath_.size() != size() || beneath_.format() != store.format()) {
        beneath_ = QImage(size(), store.format());
        beneathKnown_ = QRegion();
    }
    const auto bytesPerPixel = std::ptrdiff_t(store.depth() / 8);
    for (const QRect &part : region) {
        const QRect kept = part & rect() & store.rect().translated(-at);
        for (int y = kept.top(); y <= kept.bottom(); ++y)
            std::memcpy(beneath_.scanLine(y) + kept.left() * bytesPerPixel,
                        store.constScanLine(y + at.y()) + (kept.left() + at.x()) * bytesPerPixel,
                        size_t(kept.width()) * size_t(bytesPerPixel));
        beneathKnown_ += kept;
    }
}

void DrawingLayer::paintPixels(QPainter &painter, const QRegion &region) const
{
    if (factor_ == 1.0) {
        for (const QRect &part : region)
            painter.drawImage(part.topLeft(), image(), part);
        return;
    }
    // The pictures beneath are composed with the retained pixels in content coordinates and
    // the two are scaled as one: scaled apart, the edges of what was drawn would blend with
    // nothing and outline the satellite's path over the picture. What is composed reaches a
    // margin beyond the filter's reach round each part and is drawn with the whole picture's
    // transformation, so that it shows what a whole repaint would show there. A move's
    // rectangles overlap: they are composed as one, unless they lie far apart.
    const auto inContent = [this](const QRect &part) {
        return QRectF(part.x() / factor_, part.y() / factor_, part.width() / factor_,
                      part.height() / factor_);
    };
    const auto withMargin = [&inContent](const QRect &part) {
        return inContent(part).toAlignedRect().adjusted(-2, -2, 2, 2);
    };
    const QRect whole = withMargin(region.boundingRect());
    double area = 0;
    for (const QRect &part : region)
        area += double(withMargin(part).width()) * withMargin(part).height();
    const bool asOne = double(whole.width()) * whole.height() <= 2 * area;
    const QImage together = asOne ? composed(whole) : QImage();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor_, factor_);
    for (const QRect &part : region) {
        // Within whatever clip the painter came with: the part of the window that shows.
        painter.save();
        painter.setClipRect(inContent(part), Qt::IntersectClip);
        if (asOne)
            painter.drawImage(whole.topLeft(), together);
        else
            painter.drawImage(withMargin(part).topLeft(), composed(withMargin(part)));
        painter.restore();
    }
    painter.restore();
}

QImage DrawingLayer::composed(const QRect &source) const
{
    QImage tile(source.size(), kRasterFormat);
    tile.fill(Qt::transparent);
    const Pictures &beneath = picturesBeneath();
    copyClipped(beneath.image, tile, beneath.at.x() - source.x(), beneath.at.y() - source.y(),
                CopyMode::Source);
    QPainter painter(&tile);
    painter.drawImage(QPoint(0, 0), image(), source);
    return tile;
}

// Kept as long as the pictures, their places and their showing stay as they were: composing
// them for every repaint would cost a tick more than its own drawing.
const DrawingLayer::Pictures &DrawingLayer::picturesBeneath() const
{
    std::vector<const Image *> below;
    std::vector<Pictures::Shown> shown;
    for (const QObject *child : area_->children()) {
        if (child == this)
            break;
        const auto *picture = qobject_cast<const Image *>(child);
        if (picture == nullptr || picture->isHidden() || picture->fit() != Image::Fit::Natural)
            continue;
        below.push_back(picture);
        shown.push_back({picture->picture().cacheKey(), designedGeometry(picture)});
    }
    if (shown == pictures_.shown && !pictures_.image.isNull())
        return pictures_;
    QRect extent;
    for (const Pictures::Shown &picture : shown)
        extent |= picture.place;
    pictures_.shown = std::move(shown);
    pictures_.at = extent.topLeft();
    pictures_.image = QImage(extent.size().expandedTo(QSize(1, 1)), kRasterFormat);
    pictures_.image.fill(Qt::transparent);
    QPainter painter(&pictures_.image);
    painter.translate(-extent.topLeft());
    for (const Image *picture : below) {
        const QRect place = designedGeometry(picture);
        painter.setClipRect(place);
        painter.drawImage(place.topLeft(), picture->picture());
    }
    return pictures_;
}

// Positions may lie anywhere in the 32-bit range, so the touched rectangle is scaled and
// clipped in doubles before it becomes a QRect. Scaled, it is rounded outward and widened by
// the filter's reach, so that no pixel the drawing changed keeps its old look.
void DrawingLayer::addTouched(QPoint at, QSize size)
{
    const double reach = factor_ == 1.0 ? 0.0 : std::ceil(factor_);
    const double left = std::max(std::floor(at.x() * factor_) - reach, 0.0);
    const double top = std::max(std::floor(at.y() * factor_) - reach, 0.0);
    const double right =
        std::min(std::ceil((double(at.x()) + size.width()) * factor_) + reach, double(width()));
    const double bottom =
        std::min(std::ceil((double(at.y()) + size.height()) * factor_) + reach, double(height()));
    if (left >= right || top >= bottom)
        return;
    touched_ += QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace curves::platform
