// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheet.h"

#include "Inks.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Draws a diagram on a white image through one painter, which stays open from construction until
// finish(). Callers turn curve units into layout pixels with at(), and the painter's scale turns
// those into stored pixels. Shapes cover one another in call order. Names pass through label() and
// place(), which reports their boxes to the label layer and asks whether to draw them, while
// formula() paints directly and reports nothing.
const QColor kInk(ink::axes);

QImage blankSheet(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont serif(int pixels, bool italic)
{
    QFont font("Liberation Serif");
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

} // namespace

// The painter opens on image_, so image_ must be declared before painter_ in the class. Labels
// take a sixteenth of the shorter side but at least 13 pixels: 345 x 241 gives 15, 128 x 128 gives
// 13.
Sheet::Sheet(QSize shown, QSize pixels, QPointF origin, double unit, LabelLayer *labels)
    : shown_(shown), image_(blankSheet(pixels)), painter_(&image_), origin_(origin), unit_(unit),
      labelSize_(std::max(13, std::min(shown.width(), shown.height()) / 16)), labels_(labels)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // The two factors may differ: 345 x 241 stored as 341 x 272 scales by about 0.99 and 1.13. The
    // casts matter, as integer division would make the first factor 0.
    painter_.scale(double(pixels.width()) / shown.width(),
                   double(pixels.height()) / shown.height());
}

QPointF Sheet::at(double x, double y) const
{
    // With origin (64, 64) and unit 12, the point (0, 4) lands at (64, 16).
    return origin_ + QPointF(x * unit_, -y * unit_);
}

void Sheet::grid(double step)
{
    painter_.setPen(QPen(QColor(205, 220, 235), 1.0));
    const double pixels = step * unit_;
    // The remainder starts the lines so that one passes through the origin: 64 mod 12 = 4 gives 4,
    // 16 and on to 64. The step must be positive, or the loop would not advance.
    for (double x = std::fmod(origin_.x(), pixels); x < shown_.width(); x += pixels)
        painter_.drawLine(QPointF(x, 0), QPointF(x, shown_.height()));
    for (double y = std::fmod(origin_.y(), pixels); y < shown_.height(); y += pixels)
        painter_.drawLine(QPointF(0, y), QPointF(shown_.width(), y));
}

void Sheet::axes(const QString &xName, const QString &yName, std::optional<QPointF> originName)
{
    const double w = shown_.width(), h = shown_.height();
    painter_.setPen(QPen(kInk, 1.2));
    // The line stops short of the arrow's tip, so its blunt end does not show past the point.
    painter_.drawLine(QPointF(2, origin_.y()), QPointF(w - 3, origin_.y()));
    painter_.drawLine(QPointF(origin_.x(), h - 2), QPointF(origin_.x(), 3));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kInk);
    painter_.drawPolygon(QPolygonF({QPointF(w - 1, origin_.y()), QPointF(w - 10, origin_.y() - 3.5),
                                    QPointF(w - 10, origin_.y() + 3.5)}));
    painter_.drawPolygon(QPolygonF(
        {QPointF(origin_.x(), 1), QPointF(origin_.x() - 3.5, 10), QPointF(origin_.x() + 3.5, 10)}));
    const int size = labelSize_;
    // Clear of the arrowheads, of the axes and of a curve that passes near them.
    label(QPointF(w - size * 0.7, origin_.y() + size + 1), xName);
    label(QPointF(origin_.x() + 8, size * 0.85 - 1), yName);
    label(origin_ + originName.value_or(QPointF(-size * 1.05, size)), "O");
}

void Sheet::curve(const QPainterPath &pixels, const QColor &colour)
{
    // axes() leaves a solid brush set, which would fill the curve.
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(pixels);
}

void Sheet::segment(QPointF from, QPointF to, const QColor &colour, bool dashed, double width)
{
    QPen pen(colour, width, dashed ? Qt::CustomDashLine : Qt::SolidLine, Qt::RoundCap);
    // Dash lengths count in pen widths: at width 1.5 they are 6 pixels on and 4.5 off, before the
    // round caps lengthen each dash.
    if (dashed)
        pen.setDashPattern({4.0, 3.0});
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void Sheet::equalMark(QPointF from, QPointF to, const QColor &colour, double at)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // The ends must differ, since the direction is found by dividing by their distance.
    const QPointF along = d / length, across(-along.y() * 5, along.x() * 5);
    const QPointF mid = from + d * at;
    QRectF box;
    for (double offset : {-2.0, 2.0}) {
        const QPointF c = mid + along * offset;
        segment(c - across, c + across, colour, false, 1.4);
        // Corners may come in any order, hence normalized(); the margin is half the stroke's width
        // and also gives a level or upright stroke a box with some area.
        box |= QRectF(c - across, c + across).normalized().adjusted(-0.7, -0.7, 0.7, 0.7);
    }
    // Mark and segment are stored in image pixels, as the boxes of the names are.
    if (labels_ != nullptr)
        labels_->marks.emplace_back(painter_.transform().mapRect(box),
                                    painter_.transform().map(QLineF(from, to)));
}

void Sheet::point(QPointF at, const QString &name, QPointF shift, const QColor &colour)
{
    painter_.setPen(QPen(Qt::white, 1.0));
    painter_.setBrush(colour);
    painter_.drawEllipse(at, 3.2, 3.2);
    if (name.isEmpty())
        return;
    // Only the first character is the name and the rest its subscript, so "F1" becomes F with a
    // lowered 1.
    const QString base = name.left(1);
    label(at + shift, base, name.mid(1), 0, colour.darker(130));
}

bool Sheet::place(const QRectF &box)
{
    if (labels_ == nullptr)
        return true;
    // The box is recorded even when the name is then left off. Mapping includes the caller's
    // rotation, so a turned word gets its upright bounding box.
    labels_->boxes.push_back(painter_.transform().mapRect(box));
    return labels_->drawn;
}

void Sheet::label(QPointF pixel, const QString &text, const QString &subscript, int size,
                  const QColor &colour)
{
    if (size == 0)
        size = labelSize_;
    // Names of points and variables italic, words upright.
    const bool word = text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
    // Integer arithmetic: size 15 gives a subscript of 11.
    const QFont main = serif(size, !word), small = serif(size * 2 / 3 + 1, false);
    const double advance = QFontMetricsF(main).horizontalAdvance(text);
    const QPointF subscriptAt = pixel + QPointF(advance + 0.5, size * 0.25);
    // The tight box is relative to the start of the baseline, which is what `pixel` means here.
    QRectF box = QFontMetricsF(main).tightBoundingRect(text).translated(pixel);
    if (!subscript.isEmpty())
        box |= QFontMetricsF(small).tightBoundingRect(subscript).translated(subscriptAt);
    if (!place(box))
        return;
    painter_.setPen(colour);
    painter_.setFont(main);
    painter_.drawText(pixel, text);
    if (subscript.isEmpty())
        return;
    painter_.setFont(small);
    painter_.drawText(subscriptAt, subscript);
}

void Sheet::formula(QPointF centre, const QString &text, int size)
{
    // Variables italic; digits, indices and signs upright, as the documents set formulas.
    const QFont italic = serif(size, true), upright = serif(size, false);
    // The runs are measured before anything is drawn, because centring needs the whole width.
    std::vector<std::pair<QString, bool>> runs;
    double width = 0;
    // Splits "r₁ + r₂ = 2a" into "r", "₁ + ", "r", "₂ = 2" and "a".
    const QRegularExpression run(QStringLiteral("[A-Za-z]+|[^A-Za-z]+"));
    for (auto match = run.globalMatch(text); match.hasNext();) {
        const QString part = match.next().captured();
        runs.emplace_back(part, part.front().isLetter() && part.front().unicode() < 128);
        width += QFontMetricsF(runs.back().second ? italic : upright).horizontalAdvance(part);
    }
    const QFontMetricsF metrics(upright);
    const QRectF placed(centre.x() - width / 2 - 6, centre.y() - metrics.height() / 2 - 3,
                        width + 12, metrics.height() + 6);
    painter_.setPen(QPen(QColor(150, 160, 190), 1.0));
    painter_.setBrush(QColor(255, 250, 225));
    painter_.drawRoundedRect(placed, 4, 4);
    painter_.setPen(kInk);
    // Centres the text's height, not its baseline: ascent 14 and descent 4 put the baseline 5
    // below the centre.
    QPointF pen(centre.x() - width / 2, centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    for (const auto &[part, isItalic] : runs) {
        painter_.setFont(isItalic ? italic : upright);
        painter_.drawText(pen, part);
        // Advances by the same metrics as in the measuring loop, so the runs fill exactly the
        // width the frame was made for.
        pen.rx() += QFontMetricsF(painter_.font()).horizontalAdvance(part);
    }
}

QImage Sheet::finish()
{
    // Painting has to end before the image is handed over; nothing can be drawn on the sheet
    // afterwards.
    painter_.end();
    return image_;
}

} // namespace pictures
