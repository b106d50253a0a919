// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpriteScene.h"

#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace curves {

namespace {

bool zoomed(double factor)
{
    return factor != 1.0;
}

} // namespace

SpriteScene::SpriteScene() : pixels_(QSize(1, 1)) {}

AnimationView *SpriteScene::addViewOver(platform::Form &window)
{
    auto *view = new AnimationView(window.client(), *this);
    view->setObjectName(QStringLiteral("AnimationView"));
    view->setAttribute(Qt::WA_OpaquePaintEvent);
    colour_ = window.client()->palette().color(QPalette::Window);
    view->setAccessibleName(QStringLiteral("Полёт спутника"));
    window.setOverlay(view);
    view->coverParent();
    return view;
}

void SpriteScene::showOver(const QImage &picture, const QRect &place)
{
    pictures_.push_back({picture.convertToFormat(kRasterFormat), place});
    recomposeAll();
}

void SpriteScene::drawImage(QPoint at, const QImage &image)
{
    pixels_.drawImage(at, image);
    touch(at, image.size());
}

void SpriteScene::drawKeyed(QPoint at, const QImage &image)
{
    pixels_.drawKeyed(at, image);
    touch(at, image.size());
}

void SpriteScene::present()
{
    const QRegion touched = std::exchange(touched_, QRegion());
    if (touched.isEmpty())
        return;
    if (zoomed(factor()))
        rescale(touched);
    repaint(touched);
}

void SpriteScene::layOut(QSize size, double factor)
{
    const QSize kept = image().size();
    const QSize inContent(int(std::ceil(size.width() / factor)),
                          int(std::ceil(size.height() / factor)));
    const QSize needed = kept.expandedTo(inContent);
    if (needed != kept) {
        ImageSurface larger(needed);
        larger.drawImage(QPoint(0, 0), image());
        pixels_ = std::move(larger);
    }
    // What was touched before is repainted whole by the view for its new size.
    touched_ = QRegion();
    recomposeAll();
}

void SpriteScene::paint(QPainter &painter, const QRegion &region) const
{
    const QImage &shown = zoomed(factor()) ? scaled_ : composed_;
    for (const QRect &part : region)
        painter.drawImage(part.topLeft(), shown, part);
}

void SpriteScene::shownFirst()
{
    pixels_.clear();
    recomposeAll();
}

// Positions may lie anywhere in the 32-bit range, so the touched rectangle is scaled and
// clipped in doubles before it becomes a QRect. Scaled, it is rounded outward and widened by
// the filter's reach, so that no pixel the drawing changed keeps its old look.
void SpriteScene::touch(QPoint at, QSize size)
{
    const double f = factor();
    const double reach = zoomed(f) ? std::ceil(f) : 0.0;
    const double left = std::max(std::floor(at.x() * f) - reach, 0.0);
    const double top = std::max(std::floor(at.y() * f) - reach, 0.0);
    const double right = std::min(std::ceil((double(at.x()) + size.width()) * f) + reach,
                                  double(viewSize().width()));
    const double bottom = std::min(std::ceil((double(at.y()) + size.height()) * f) + reach,
                                   double(viewSize().height()));
    if (left >= right || top >= bottom)
        return;
    touched_ += QRect(int(left), int(top), int(right - left), int(bottom - top));
    compose(QRect(at, size));
}

void SpriteScene::compose(const QRect &part)
{
    const QRect kept = part & composed_.rect();
    if (kept.isEmpty())
        return;
    QPainter painter(&composed_);
    painter.fillRect(kept, colour_);
    for (const Picture &picture : pictures_) {
        painter.setClipRect(kept & picture.place);
        painter.drawImage(picture.place.topLeft(), picture.image);
    }
    painter.setClipping(false);
    painter.drawImage(kept.topLeft(), image(), kept);
}

// Each part is scaled from the composed pixels a margin beyond the filter's reach round it,
// with the whole picture's transformation, so that it shows what scaling the whole would.
// Rectangles that lie close together (a move's two) are scaled as one.
void SpriteScene::rescale(const QRegion &region)
{
    const double f = factor();
    const auto source = [f](const QRect &part) {
        return QRectF(part.x() / f, part.y() / f, part.width() / f, part.height() / f)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    };
    const QRect whole = region.boundingRect();
    double area = 0;
    for (const QRect &part : region)
        area += double(part.width()) * part.height();
    const bool asOne = double(whole.width()) * whole.height() <= 2 * area;
    QPainter painter(&scaled_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The composition is opaque: what is scaled replaces what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto scaleOver = [&](const QRect &part) {
        painter.setClipRect(part);
        const QRect from = source(part) & composed_.rect();
        painter.save();
        painter.scale(f, f);
        painter.drawImage(from.topLeft(), composed_, from);
        painter.restore();
    };
    if (asOne) {
        scaleOver(whole);
        return;
    }
    for (const QRect &part : region)
        scaleOver(part);
}

void SpriteScene::recomposeAll()
{
    composed_ = QImage(image().size(), kRasterFormat);
    compose(composed_.rect());
    if (!zoomed(factor()) || viewSize().isEmpty()) {
        scaled_ = QImage();
        return;
    }
    scaled_ = QImage(viewSize(), kRasterFormat);
    rescale(QRegion(scaled_.rect()));
}

} // namespace curves
