// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpriteScene.h"

#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace curves {

namespace {

// Shows a picture built up from drawings, with one moving drawing kept apart on top, and repaints
// just the rectangles that changed. Every drawing goes into pixels_, while still_ leaves out the
// current moving one; composed_ is the window colour, the pictures from showOver() and still_ over
// them, and scaled_ is composed_ at a zoom factor other than 1. drawImage() and drawKeyed() gather
// screen rectangles in touched_ and toRescale_, and present() must follow to bring them onto the
// screen. paint() then lays the moving drawing over composed_ or scaled_.
bool zoomed(double factor)
{
    return factor != 1.0;
}

// An image already in the format comes back sharing its data and cacheKey(), by which drawKeyed()
// knows the same drawing again; a converted one has a new key.
QImage inRasterFormat(const QImage &image)
{
    return image.format() == kRasterFormat ? image : image.convertToFormat(kRasterFormat);
}

// Whether `source` drawn over `part` of `target` (its corner at `at`) would change a pixel.
bool changes(const QImage &source, const QImage &target, QPoint at, const QRect &part)
{
    // Rows are compared as 32-bit pixels, so both images must be in the raster format and `part`
    // must lie inside both. Subtracting `at` turns a target position into a source one: with
    // at.y() = -3, target row 0 is source row 3.
    const auto bytes = size_t(part.width()) * sizeof(QRgb);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y - at.y()));
        const auto *to = reinterpret_cast<const QRgb *>(target.constScanLine(y));
        if (std::memcmp(from + (part.left() - at.x()), to + part.left(), bytes) != 0)
            return true;
    }
    return false;
}

} // namespace

SpriteScene::SpriteScene() : pixels_(QSize(1, 1)), still_(QSize(1, 1)) {}

AnimationView *SpriteScene::addViewOver(platform::Form &window)
{
    auto *view = new AnimationView(window.client(), *this);
    view->setObjectName(QStringLiteral("AnimationView"));
    view->setAttribute(Qt::WA_OpaquePaintEvent);
    // The view's constructor has already laid the scene out, so this colour enters at the next
    // composition, in layOut() or shownFirst() at the latest.
    colour_ = window.client()->palette().color(QPalette::Window);
    view->setAccessibleName(QStringLiteral("Полёт спутника"));
    window.setOverlay(view);
    view->coverParent();
    return view;
}

void SpriteScene::showOver(const QImage &picture, const QRect &place)
{
    pictures_.push_back({inRasterFormat(picture), place});
    recomposeAll();
}

void SpriteScene::drawImage(QPoint at, const QImage &image)
{
    const QRect part = within(at, image.size());
    if (moving_.shown && part.intersects(within(moving_.at, moving_.image.size()))) {
        // Covered whole (a patch put back over the satellite), it leaves nothing behind.
        if (part.contains(within(moving_.at, moving_.image.size()))) {
            // Asked for before `shown` is cleared, as movingOnScreen() is empty for a hidden
            // drawing.
            touched_ += movingOnScreen();
            moving_.shown = false;
        } else {
            // Partly covered, the drawing stays visible round the patch. It is settled before the
            // patch goes into pixels_, while its pixels there are still whole.
            settleMoving();
        }
    }
    pixels_.drawImage(at, image);
    if (part.isEmpty())
        return;
    const QImage drawn = inRasterFormat(image);
    // A patch that merely restores the background equals still_ already, so nothing is composed or
    // scaled again; the place the moving drawing left is in touched_ by now.
    if (!changes(drawn, still_.image(), at, part))
        return;
    still_.drawImage(at, drawn);
    stillChanged(part);
}

void SpriteScene::drawKeyed(QPoint at, const QImage &image)
{
    // A second keyed drawing: the first stays where it was drawn.
    settleMoving();
    pixels_.drawKeyed(at, image);
    const QImage drawn = inRasterFormat(image);
    // The scaled copy is kept as long as the same image is drawn again, wherever it is drawn.
    if (drawn.cacheKey() != moving_.image.cacheKey())
        movingScaled_ = QImage();
    moving_ = {at, drawn, true};
    // Before movingOnScreen(), which takes the drawing's zoomed size from the scaled copy.
    prescaleMoving();
    touched_ += movingOnScreen();
}

void SpriteScene::present()
{
    // Rescaling comes before the repaint, because paint() reads scaled_ when zoomed.
    if (zoomed(factor()) && !toRescale_.isEmpty())
        rescale(std::exchange(toRescale_, QRegion()));
    const QRegion touched = std::exchange(touched_, QRegion());
    if (!touched.isEmpty())
        repaint(touched);
}

void SpriteScene::layOut(QSize size, double factor)
{
    const QSize kept = image().size();
    // The content needed to fill the view, rounded up: 800 pixels at factor 1.5 need 534. The
    // surfaces grow but never shrink here, so drawings outside a view made smaller are kept.
    const QSize inContent(int(std::ceil(size.width() / factor)),
                          int(std::ceil(size.height() / factor)));
    const QSize needed = kept.expandedTo(inContent);
    if (needed != kept) {
        for (ImageSurface *surface : {&pixels_, &still_}) {
            ImageSurface larger(needed);
            larger.drawImage(QPoint(0, 0), surface->image());
            *surface = std::move(larger);
        }
    }
    // The view repaints whole for its new size and factor.
    touched_ = QRegion();
    // Rectangles gathered so far are in the old factor's pixels; recomposeAll() scales everything
    // anew.
    toRescale_ = QRegion();
    // Emptied because prescaleMoving() leaves an existing copy alone.
    movingScaled_ = QImage();
    prescaleMoving();
    recomposeAll();
}

void SpriteScene::paint(QPainter &painter, const QRegion &region) const
{
    const QImage &shown = zoomed(factor()) ? scaled_ : composed_;
    for (const QRect &part : region)
        painter.drawImage(part.topLeft(), shown, part);
    if (!moving_.shown || !region.intersects(movingOnScreen()))
        return;
    painter.setClipRegion(region & movingOnScreen());
    if (zoomed(factor()))
        painter.drawImage(movingScaledAt(), movingScaled_);
    else
        painter.drawImage(moving_.at, moving_.image);
}

void SpriteScene::shownFirst()
{
    // Whatever was drawn before the first showing is dropped; the pictures from showOver() stay,
    // being held in their own list.
    pixels_.clear();
    still_.clear();
    moving_.shown = false;
    recomposeAll();
}

QRect SpriteScene::within(QPoint at, QSize size) const
{
    // Worked out in 64 bits, since a position near the end of the int range plus a width would
    // overflow. A 20 by 10 image at (-5, 0) on a 100 by 100 surface gives (0, 0, 15, 10).
    const qint64 left = std::max<qint64>(at.x(), 0);
    const qint64 top = std::max<qint64>(at.y(), 0);
    const qint64 right = std::min<qint64>(qint64(at.x()) + size.width(), image().width());
    const qint64 bottom = std::min<qint64>(qint64(at.y()) + size.height(), image().height());
    if (left >= right || top >= bottom)
        return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

// Scaled, a rectangle is rounded outward and widened by the filter's reach, so that no pixel
// a drawing changed keeps its old look.
QRect SpriteScene::onScreen(const QRect &part) const
{
    const double f = factor();
    if (!zoomed(f))
        return part;
    const double reach = std::ceil(f);
    const double left = std::max(std::floor(part.x() * f) - reach, 0.0);
    const double top = std::max(std::floor(part.y() * f) - reach, 0.0);
    // QRect::right() is the last column inside, hence the added 1. At factor 1.5, columns 10 to 19
    // give 15 to 30, and with a reach of 2 the result is 13 to 32.
    const double right =
        std::min(std::ceil((part.right() + 1.0) * f) + reach, double(viewSize().width()));
    const double bottom =
        std::min(std::ceil((part.bottom() + 1.0) * f) + reach, double(viewSize().height()));
    if (left >= right || top >= bottom)
        return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

void SpriteScene::settleMoving()
{
    if (!moving_.shown)
        return;
    moving_.shown = false;
    const QRect part = within(moving_.at, moving_.image.size());
    if (part.isEmpty())
        return;
    // Copied from image(), where the drawing already lies over its background, so its see-through
    // parts bring along what was beneath them.
    still_.drawImage(part.topLeft(), image().copy(part));
    stillChanged(part);
}

void SpriteScene::stillChanged(const QRect &part)
{
    // Composed at once, but scaled only in present(), so that several changes to one place are
    // scaled together.
    compose(part);
    const QRect shown = onScreen(part);
    touched_ += shown;
    if (zoomed(factor()))
        toRescale_ += shown;
}

void SpriteScene::compose(const QRect &part)
{
    const QRect kept = part & composed_.rect();
    if (kept.isEmpty())
        return;
    QPainter painter(&composed_);
    painter.fillRect(kept, colour_);
    for (const Picture &picture : pictures_) {
        // A picture is drawn unscaled from its place's corner and cut off at the place's edges;
        // later pictures cover earlier ones.
        painter.setClipRect(kept & picture.place);
        painter.drawImage(picture.place.topLeft(), picture.image);
    }
    // Otherwise still_ would be drawn only inside the last picture's place.
    painter.setClipping(false);
    painter.drawImage(kept.topLeft(), still_.image(), kept);
}

// Each part is scaled from the composed pixels a margin beyond the filter's reach round it,
// with the whole picture's transformation, so that it shows what scaling the whole would.
// Rectangles that lie close together (a move's two) are scaled as one.
void SpriteScene::rescale(const QRegion &region)
{
    const double f = factor();
    const auto source = [f](const QRect &part) {
        // At factor 1.5, view columns 13 to 32 come from 8.67 to 21.33, aligned to 8 to 22 and
        // widened to 6 to 24.
        return QRectF(part.x() / f, part.y() / f, part.width() / f, part.height() / f)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    };
    const QRect whole = region.boundingRect();
    double area = 0;
    for (const QRect &part : region)
        area += double(part.width()) * part.height();
    // Two 20 by 20 squares side by side, 10 apart, span 1000 pixels against a limit of 1600 and
    // are scaled as one; 60 apart they span 2000 and are scaled singly.
    const bool asOne = double(whole.width()) * whole.height() <= 2 * area;
    QPainter painter(&scaled_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The composition is opaque: what is scaled replaces what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const auto scaleOver = [&](const QRect &part) {
        // Set before the painter is scaled, so the clip is in view pixels and cuts off the margin
        // that source() added.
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
    // The new image's pixels are undefined until compose() fills the whole of it with the window
    // colour.
    composed_ = QImage(image().size(), kRasterFormat);
    compose(composed_.rect());
    // At factor 1 paint() takes composed_ directly, so no scaled copy is held.
    if (!zoomed(factor()) || viewSize().isEmpty()) {
        scaled_ = QImage();
        return;
    }
    scaled_ = QImage(viewSize(), kRasterFormat);
    rescale(QRegion(scaled_.rect()));
}

// Once for each drawing and factor: a tick draws the satellite as it is.
void SpriteScene::prescaleMoving()
{
    if (!zoomed(factor()) || moving_.image.isNull() || !movingScaled_.isNull())
        return;
    // Rounded up so that the last partial pixel has room: 33 pixels at 1.25 are 41.25 and get 42.
    movingScaled_ = QImage(int(std::ceil(moving_.image.width() * factor())),
                           int(std::ceil(moving_.image.height() * factor())), kRasterFormat);
    // A new QImage has undefined pixels, which would show through wherever the drawing is
    // transparent.
    movingScaled_.fill(Qt::transparent);
    QPainter painter(&movingScaled_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(factor(), factor());
    painter.drawImage(QPoint(0, 0), moving_.image);
}

// Positions may lie anywhere in the 32-bit range, so the moving drawing's place on screen is
// found in doubles before it becomes a QRect.
QRect SpriteScene::movingOnScreen() const
{
    if (!moving_.shown)
        return {};
    const double f = factor();
    const QSize size = zoomed(f) ? movingScaled_.size() : moving_.image.size();
    // Rounded just as in movingScaledAt(), so the rectangle repainted is the one the drawing is
    // painted in.
    const double left = zoomed(f) ? std::round(moving_.at.x() * f) : moving_.at.x();
    const double top = zoomed(f) ? std::round(moving_.at.y() * f) : moving_.at.y();
    const double x0 = std::max(left, 0.0);
    const double y0 = std::max(top, 0.0);
    const double x1 = std::min(left + size.width(), double(viewSize().width()));
    const double y1 = std::min(top + size.height(), double(viewSize().height()));
    if (x0 >= x1 || y0 >= y1)
        return {};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// paint() calls this only after movingOnScreen() has met the region, so the drawing reaches into
// the view and its rounded corner fits an int.
QPoint SpriteScene::movingScaledAt() const
{
    return {int(std::round(moving_.at.x() * factor())), int(std::round(moving_.at.y() * factor()))};
}

} // namespace curves
