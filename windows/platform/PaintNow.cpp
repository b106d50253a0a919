// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintNow.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QWindow>

namespace curves::platform {

namespace {

// Draws part of a widget directly into the QImage behind its window and flushes just that part to
// the screen. paintNow first has unobscuredPart cut the region to what shows, then hands the
// result to paintUnobscured, which does the drawing; a caller holding such a region can go
// straight to the second step. Both the drawing and backingStoreUnder depend on a store that is an
// image at pixel ratio 1, where window coordinates are also image pixels.
QImage *storeImage(QBackingStore *store)
{
    if (store == nullptr)
        return nullptr;
    QPaintDevice *device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    return image->devicePixelRatio() == 1.0 ? image : nullptr;
}

} // namespace

std::optional<QRegion> unobscuredPart(const QWidget &widget, const QRegion &region)
{
    QRegion shown = region & widget.rect();
    QPoint offset;
    const QWidget *child = &widget;
    while (!child->isWindow()) {
        const QWidget *parent = child->parentWidget();
        offset += child->pos();
        // `shown` is now in the parent's coordinates, as the siblings' geometries are. For a child
        // at (10, 20) in a parent at (5, 5) of the window, `offset` ends as (15, 25), which the
        // return takes off again.
        shown.translate(child->pos());
        shown &= parent->rect();
        const QObjectList &siblings = parent->children();
        const QRect bounds = shown.boundingRect();
        // Qt keeps children in stacking order, so only those after `child` can lie over it.
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            // Checked by its flag rather than cast: a window may have dozens of controls.
            if (!siblings.at(i)->isWidgetType())
                continue;
            const auto *above = static_cast<const QWidget *>(siblings.at(i));
            if (above->isWindow() || !above->isVisible() || !bounds.intersects(above->geometry()))
                continue;
            // Geometry alone decides, so a see-through sibling counts as covering too.
            if (shown.intersects(above->geometry()))
                return std::nullopt;
        }
        child = parent;
    }
    return shown.translated(-offset);
}

bool paintNow(QWidget &widget, const QRegion &region,
              const std::function<void(QPainter &, const QRegion &)> &paint)
{
    const std::optional<QRegion> shown = unobscuredPart(widget, region);
    return shown && paintUnobscured(widget, *shown, [&paint, &shown](QPainter &painter) {
               paint(painter, *shown);
           });
}

bool paintUnobscured(QWidget &widget, const QRegion &shown,
                     const std::function<void(QPainter &)> &paint)
{
    QWidget *top = widget.window();
    QWindow *native = top->windowHandle();
    if (!widget.isVisible() || !widget.updatesEnabled() || native == nullptr ||
        !native->isExposed())
        return false;
    QBackingStore *store = top->backingStore();
    if (storeImage(store) == nullptr)
        return false;
    // Nothing shows, so the work counts as done and `paint` is not called.
    if (shown.isEmpty())
        return true;
    const QPoint offset = widget.mapTo(top, QPoint(0, 0));
    const QRegion inWindow = shown.translated(offset);
    store->beginPaint(inWindow);
    {
        // The painter's block ends before endPaint and flush, as painting must be finished by
        // then.
        QPainter painter(store->paintDevice());
        // A rectangle: a clip of several makes the raster engine set up span clipping for
        // the whole window's height and draw every picture through it, on every tick.
        painter.setClipRect(inWindow.boundingRect());
        painter.translate(offset);
        paint(painter);
    }
    store->endPaint();
    store->flush(inWindow, native);
    return true;
}

const QImage *backingStoreUnder(const QWidget &widget, const QPainter &painter, QPoint &at)
{
    const QImage *image = storeImage(widget.window()->backingStore());
    // In a grab the painter's device is another one, so the store's pixels would not be those
    // beneath.
    if (image == nullptr || painter.paintEngine()->paintDevice() != image)
        return nullptr;
    at = widget.mapTo(widget.window(), QPoint(0, 0));
    return image;
}

} // namespace curves::platform
