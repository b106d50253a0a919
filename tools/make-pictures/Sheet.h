// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Inks.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <optional>
#include <utility>
#include <vector>

namespace pictures {

// Where a sheet's names are, in the picture's pixels. With `drawn` false they
// are left off, so that the strokes they must keep clear of can be seen alone.
// Equal-length marks are noted with the segment they mark.
struct LabelLayer {
    bool drawn = true;
    std::vector<QRectF> boxes;
    std::vector<std::pair<QRectF, QLineF>> marks;
};

// A white drawing sheet with a mathematical coordinate system (y up, origin anywhere on
// the sheet, `unit` pixels per unit): the reference diagrams are drawn in curve units.
// Positions and sizes are pixels of the sheet as shown (`shown`); the picture is rendered
// at `pixels`, scaled on each axis, so that stretching it to `shown` gives the drawing.
class Sheet {
public:
    Sheet(QSize shown, QSize pixels, QPointF origin, double unit, LabelLayer *labels = nullptr);

    QPointF at(double x, double y) const;
    QPainter &painter() { return painter_; }

    void grid(double step);
    // The origin's name goes below left of it unless `originName` shifts it elsewhere.
    void axes(const QString &xName, const QString &yName,
              std::optional<QPointF> originName = std::nullopt);
    void curve(const QPainterPath &pixels, const QColor &colour = QColor(ink::curve));
    void segment(QPointF from, QPointF to, const QColor &colour, bool dashed, double width = 1.3);
    // A marked point: a filled dot and its name placed by `shift` pixels (x right, y down).
    void point(QPointF at, const QString &name, QPointF shift,
               const QColor &colour = QColor(200, 30, 30));
    // Italic serif text with optional subscript ("F" + "1"), baseline-left at `pixel`;
    // size 0 is the sheet's label size.
    void label(QPointF pixel, const QString &text, const QString &subscript = {}, int size = 0,
               const QColor &colour = Qt::black);
    // Two short strokes across the segment from `from` to `to`, at the fraction `at` of its
    // length: marks segments of equal length.
    void equalMark(QPointF from, QPointF to, const QColor &colour, double at = 0.5);
    // A formula centred on a light panel at `centre`, over whatever lies beneath it.
    void formula(QPointF centre, const QString &text, int size);

    QImage finish();

private:
    // Notes where a name goes, in the picture's pixels; false when it is to be left off.
    bool place(const QRectF &box);

    QSize shown_;
    QImage image_;
    QPainter painter_;
    QPointF origin_;
    double unit_;
    int labelSize_;
    LabelLayer *labels_;
};

// Samples a parametric curve given in curve units into a pixel path.
template <typename F>
QPainterPath sampled(const Sheet &sheet, double from, double to, int steps, F pointAt)
{
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = pointAt(from + (to - from) * i / steps);
        const QPointF pixel = sheet.at(p.x(), p.y());
        if (i == 0)
            path.moveTo(pixel);
        else
            path.lineTo(pixel);
    }
    return path;
}

} // namespace pictures
