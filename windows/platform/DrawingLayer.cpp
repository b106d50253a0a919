// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingLayer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
    updateTouched(at, image.size());
}

void DrawingLayer::drawKeyed(QPoint at, const QImage &image)
{
    pixels_.drawKeyed(at, image);
    updateTouched(at, image.size());
}

void DrawingLayer::zoomTo(double factor)
{
    factor_ = factor;
    followArea();
    update();
}

bool DrawingLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area_ && event->type() == QEvent::Resize)
        followArea();
    return QWidget::eventFilter(watched, event);
}

void DrawingLayer::followArea()
{
    setGeometry(area_->rect());
    const QSize kept = image().size();
    const QSize inContent(int(std::ceil(area_->width() / factor_)),
                          int(std::ceil(area_->height() / factor_)));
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
    QWidget::showEvent(event);
}

void DrawingLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (factor_ == 1.0) {
        for (const QRect &part : event->region())
            painter.drawImage(part.topLeft(), image(), part);
        return;
    }
    // Each part is drawn from the retained pixels under it and a margin beyond the filter's
    // reach, so that a part shows exactly what a whole repaint would show there.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect &part : event->region()) {
        const QRectF under(part.x() / factor_, part.y() / factor_, part.width() / factor_,
                           part.height() / factor_);
        const QRect source = under.toAlignedRect().adjusted(-2, -2, 2, 2) & image().rect();
        if (source.isEmpty())
            continue;
        painter.setClipRect(part);
        painter.drawImage(QRectF(source.x() * factor_, source.y() * factor_,
                                 source.width() * factor_, source.height() * factor_),
                          image(), QRectF(source));
    }
}

// Positions may lie anywhere in the 32-bit range, so the touched rectangle is scaled and
// clipped in doubles before it becomes a QRect. Scaled, it is rounded outward and widened by
// the filter's reach, so that no pixel the drawing changed keeps its old look.
void DrawingLayer::updateTouched(QPoint at, QSize size)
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
    update(QRect(int(left), int(top), int(right - left), int(bottom - top)));
}

} // namespace curves::platform
