// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/BitBtn.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace curves::platform {

namespace {

constexpr int kGlyphSize = 16;

// A filled arrowhead whose tip is at `tip`, pointing along `angle` (degrees, y up).
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): in the order the comment above names
void drawArrowHead(QPainter &painter, QPointF tip, double angle, double length)
{
    const double radians = angle * M_PI / 180.0;
    const QPointF back(-std::cos(radians) * length, std::sin(radians) * length);
    const QPointF side(std::sin(radians) * length * 0.6, std::cos(radians) * length * 0.6);
    painter.drawPolygon(QPolygonF{tip, tip + back + side, tip + back - side});
}

// Retry: a circular arrow, the sign of doing it again.
void drawRetry(QPainter &painter, double s)
{
    const QRectF circle(s * 0.18, s * 0.18, s * 0.64, s * 0.64);
    painter.setPen(QPen(QColor(0, 128, 0), s * 0.14, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, 90 * 16, 270 * 16); // from the top, round the left, to the right
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    drawArrowHead(painter, QPointF(s * 0.82, s * 0.62), 90, s * 0.3);
}

// Ignore: an arrow leaping over a bar, the sign of passing something by.
void drawIgnore(QPainter &painter, double s)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 0, 0));
    painter.drawRect(QRectF(s * 0.44, s * 0.5, s * 0.12, s * 0.4));
    QPainterPath leap;
    leap.moveTo(s * 0.1, s * 0.85);
    leap.cubicTo(s * 0.2, s * 0.1, s * 0.7, s * 0.1, s * 0.78, s * 0.62);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 128, 0), s * 0.12, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(leap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    drawArrowHead(painter, QPointF(s * 0.84, s * 0.9), -70, s * 0.32);
}

ModalResult resultOf(BitBtnKind kind)
{
    return kind == bkIgnore ? ModalResult::Ignore : ModalResult::Retry;
}

} // namespace

QIcon bitBtnGlyph(BitBtnKind kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == bkIgnore)
        drawIgnore(painter, size);
    else
        drawRetry(painter, size);
    return QIcon(pixmap);
}

BitBtn::BitBtn(BitBtnKind kind, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent), kind_(kind), modalResult_(resultOf(kind))
{
    zoomTo(1.0);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // Connected before any click handler, so the window has its result when they run.
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto *form = qobject_cast<Form *>(window()))
            form->setModalResult(modalResult_);
    });
}

void BitBtn::zoomTo(double factor)
{
    const int size = zoomed(kGlyphSize, factor);
    setIcon(bitBtnGlyph(kind_, size));
    setIconSize(QSize(size, size));
}

BitBtn *addBitBtn1(QWidget *parent, BitBtnKind kind, const QString &caption, const QRect &place,
                   std::function<void()> click)
{
    auto *button = new BitBtn(kind, caption, parent);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(place);
    // The window is found at the click: a content widget may join its window after this.
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, click = std::move(click)] { guarded(button->window(), click); });
    return button;
}

} // namespace curves::platform
