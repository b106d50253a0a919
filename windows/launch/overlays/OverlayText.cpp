// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverlayText.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QStringList>

namespace curves::overlays {

QColor OverlayStyle::ink(QRgb colour) const
{
    if (onWhite)
        return QColor::fromRgb(colour);
    // Keep the hue the documents give each object, raised in lightness for the night sky.
    QColor dark = QColor::fromRgb(colour).toHsl();
    // Qt gives greys a hue of −1, which fromHslF does not accept, so it is raised to 0; their
    // saturation is 0, so the hue does not show. Lightness is turned round: black becomes 1.0, 0.5
    // becomes 0.7, and white would come to 0.4 but is held at 0.62.
    return QColor::fromHslF(std::max(0.0F, dark.hslHueF()), dark.hslSaturationF(),
                            std::max(0.62F, 1.0F - dark.lightnessF() * 0.6F));
}

QFont labelFont(const OverlayStyle &style)
{
    QFont font;
    // Pixel sizes are whole numbers; rounding up keeps text from falling below the asked size, so
    // 20.9 gives 21.
    font.setPixelSize(static_cast<int>(std::ceil(style.labelPixels)));
    return font;
}

void drawLabel(QPainter &painter, QPointF at, const QString &text, const QColor &ink,
               const OverlayStyle &style)
{
    drawLines(painter, at, QStringList{text}, ink, style);
}

void drawCentredLabel(QPainter &painter, QPointF at, const QString &text, const QColor &ink,
                      const OverlayStyle &style)
{
    // Undoes the offsets of drawLines: 7 is its 4 px shift plus half of the 6 px padding. A text
    // 40 by 20 px centred on (100, 100) is passed (73, 88), and its box then spans 77 to 123 and
    // 90 to 110.
    const QFontMetricsF metrics(labelFont(style));
    // drawLines sets its box 4 px right of and 2 px below its point, 6 px wider than the text.
    drawLines(painter,
              at - QPointF(metrics.horizontalAdvance(text) / 2 + 7, metrics.height() / 2 + 2),
              QStringList{text}, ink, style);
}

// The widest line sets the width of one backing shared by all of them. The height returned leaves
// out the 2 px shift of the box, and is 0 for an empty list.
double drawLines(QPainter &painter, QPointF at, const QStringList &lines, const QColor &ink,
                 const OverlayStyle &style)
{
    painter.save();
    const QFont font = labelFont(style);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double width = 0.0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double height = metrics.height() * static_cast<double>(lines.size());
    QColor backing = style.onWhite ? QColor(Qt::white) : QColor(0, 0, 0);
    // Partly transparent, so the paths beneath still show through.
    backing.setAlphaF(0.55);
    const QRectF box(at + QPointF(4, 2), QSizeF(width + 6, height));
    painter.fillRect(box, backing);
    painter.setPen(ink);
    double y = box.top();
    for (const QString &line : lines) {
        // drawText places the baseline, not the top, so the ascent is added; 3 px is half of the
        // box's extra width.
        painter.drawText(QPointF(box.left() + 3, y + metrics.ascent()), line);
        y += metrics.height();
    }
    painter.restore();
    return height;
}

} // namespace curves::overlays
