// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingLayer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    // A hidden layer paints nothing now; its showing paints it whole.
    if (!touched_.isEmpty())
        repaint(touched_);
    touched_ = QRegion();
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
    const QSize needed = kept.expandedTo(area_->size());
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
    for (const QRect &part : event->region())
        painter.drawImage(part.topLeft(), image(), part);
}

// Positions may lie anywhere in the 32-bit range, so the touched rectangle is clipped in 64
// bits before it becomes a QRect.
void DrawingLayer::addTouched(QPoint at, QSize size)
{
    const qint64 left = std::max<qint64>(at.x(), 0);
    const qint64 top = std::max<qint64>(at.y(), 0);
    const qint64 right = std::min<qint64>(qint64(at.x()) + size.width(), width());
    const qint64 bottom = std::min<qint64>(qint64(at.y()) + size.height(), height());
    if (left >= right || top >= bottom)
        return;
    touched_ += QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace curves::platform
