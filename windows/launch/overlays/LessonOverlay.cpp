// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonOverlay.h"

#include "EnergyBars.h"
#include "GeometryOverlay.h"
#include "Inks.h"
#include "OverlayText.h"
#include "SectorOverlay.h"
#include "ThirdLawPanel.h"

#include <QFontMetricsF>

#include <algorithm>

namespace curves::overlays {

namespace {

// Far enough for the geometry's lines to leave any picture.
constexpr double kReachKm = 1e7;

} // namespace

// Replaces the orbit, the conic derived from it and the laws together, so that the paint methods
// never pair one path with another's geometry. Until the first call orbit_ is empty and nothing is
// painted.
void LessonOverlay::showPath(const Orbit &orbit, std::vector<ThirdLaw> laws)
{
    orbit_ = orbit;
    conic_ = conicGeometry(orbit);
    laws_ = std::move(laws);
}

// Must come before painting or asking for a scale: each area below is worked out from size_ and
// style_, and a default QSize is -1 by -1. A factor of 1.5 makes the labels 28.5 px.
void LessonOverlay::layOut(QSize size, double factor, bool onWhite)
{
    size_ = size;
    style_ = OverlayStyle::atZoom(factor, onWhite);
}

ArrowScale LessonOverlay::arrowScale() const
{
    // The second cosmic speed from low orbit about a fifth of the picture, g at the surface a
    // tenth.
    const double side = std::min(size_.width(), size_.height());
    // With a shorter side of 1000 px this is 18 px per km/s and 10 px per m/s²: 11.2 km/s draws
    // about 202 px and 9.8 m/s² draws 98 px.
    return {side * 0.018, side * 0.01};
}

// Shared by the still frame, the moving bars and movingBounds, so the bars land in their frame and
// are repainted where they are drawn.
QRectF LessonOverlay::energyArea() const
{
    // Twelve label heights is the least width, which keeps room for text in a small picture. At
    // 1000 by 600 px with 19 px labels, 240 beats 228, and the area runs from x = 741 to 981, one
    // label height off the right edge.
    const double width = std::max(size_.width() * 0.24, style_.labelPixels * 12);
    return {size_.width() - width - style_.labelPixels, style_.labelPixels, width,
            size_.height() * 0.42};
}

QRectF LessonOverlay::thirdLawArea() const
{
    // The lower half across the whole picture: the table's three columns need the width.
    const double margin = style_.labelPixels * 0.5;
    // In a picture 600 px high with 19 px labels the panel starts at 270 and is 282.5 high,
    // leaving two and a half label heights free at the bottom.
    const double top = size_.height() * 0.45;
    return {margin, top, size_.width() - 2 * margin,
            size_.height() - top - style_.labelPixels * 2.5};
}

// Rests on paintStill starting the readouts half a label height from the top left; if their start
// or number of lines changes, this offset must follow. The extra half line is the gap below them.
QPointF LessonOverlay::lawPlace() const
{
    // Under the curve's readouts at the top left: five lines of them.
    return {style_.labelPixels * 0.5,
            style_.labelPixels * 0.5 + QFontMetricsF(labelFont(style_)).height() * 5.5};
}

// The order is the stacking order: the sectors' fills go down first, so the curve's geometry and
// its readouts stay legible over them, and the third law's panel comes last.
void LessonOverlay::paintStill(QPainter &painter, const KmView &view) const
{
    if (!orbit_)
        return;
    // The legend sits two label heights below lawPlace, leaving that line to the law of the focal
    // radii, which paintMoving writes there.
    if (choices_.areas)
        paintSectors(painter, view, *orbit_, equalTimeSectors(*orbit_, choices_.sectors),
                     lawPlace() + QPointF(0, style_.labelPixels * 2), style_);
    if (choices_.geometry && conic_) {
        paintGeometry(painter, view, *conic_, kReachKm, style_);
        drawLines(painter, QPointF(style_.labelPixels * 0.5, style_.labelPixels * 0.5),
                  geometryReadouts(*conic_), style_.ink(pictures::ink::axes), style_);
    }
    // Only the frame belongs to the still picture; paintMoving fills in the bars for the body's
    // state.
    if (choices_.energy)
        paintEnergyFrame(painter, energyArea(), *orbit_, style_);
    if (choices_.thirdLaw && !laws_.empty())
        paintThirdLaw(painter, thirdLawArea(), laws_, style_);
}

// Whatever is painted here must also be covered by movingBounds, or a tick would leave stale
// pixels behind.
void LessonOverlay::paintMoving(QPainter &painter, const KmView &view,
                                const OrbitState &state) const
{
    if (!orbit_)
        return;
    if (choices_.geometry && conic_)
        paintFocalRadii(painter, view, *conic_, state.position, lawPlace(), style_);
    if (choices_.arrows)
        paintMotionArrows(painter, view, state, arrowScale(), style_);
    if (choices_.energy)
        paintEnergyBars(painter, energyArea(), energyAt(state), *orbit_, style_);
}

// Gathers the points that the chosen moving parts reach, widens the rectangle for their labels,
// then adds the parts with fixed places. It is empty if there is no path or no moving part is
// chosen. It covers the given state alone, so what an earlier state painted lies in that state's
// own rectangle.
QRect LessonOverlay::movingBounds(const KmView &view, const OrbitState &state) const
{
    if (!orbit_ || !(choices_.geometry || choices_.arrows || choices_.energy))
        return {};
    const QPointF body = view.toPixels(state.position);
    // One pixel in size rather than none, because QRectF::united ignores a null rectangle and the
    // point would be lost.
    QRectF bounds(body, QSizeF(1, 1));
    const auto include = [&bounds, &view](Vector2 km) {
        bounds = bounds.united(QRectF(view.toPixels(km), QSizeF(1, 1)));
    };
    if (choices_.geometry && conic_) {
        include(conic_->focus1);
        if (conic_->focus2)
            include(*conic_->focus2);
        // Adds the foot of the perpendicular from the body to each directrix. The projection needs
        // direction to be of unit length: for a line through (8000, 0) along (0, 1) and a body at
        // (5000, 3000), along is 3000 and the foot is (8000, 3000).
        for (const Line &directrix : conic_->directrices) {
            const Vector2 offset{state.position.x - directrix.point.x,
                                 state.position.y - directrix.point.y};
            const double along =
                offset.x * directrix.direction.x + offset.y * directrix.direction.y;
            include({directrix.point.x + directrix.direction.x * along,
                     directrix.point.y + directrix.direction.y * along});
        }
    }
    if (choices_.arrows) {
        const ArrowScale scale = arrowScale();
        const Vector2 g = gravityAt(state.position);
        // The tips are worked out as in paintMotionArrows, with y negated for the screen; the two
        // must change together.
        bounds = bounds
                     .united(QRectF(body + QPointF(state.velocity.x, -state.velocity.y) *
                                               scale.pxPerKmPerS,
                                    QSizeF(1, 1)))
                     .united(QRectF(body + QPointF(g.x, -g.y) * scale.pxPerMPerS2, QSizeF(1, 1)));
    }
    // The labels go right of and below their points, a dozen label heights at most.
    const double label = style_.labelPixels;
    // With 19 px labels this adds 19 px to the left and above, for line widths and arrowheads, 228
    // px to the right and 57 px below.
    QRectF touched = bounds.adjusted(-label, -label, label * 12, label * 3);
    if (choices_.geometry && conic_)
        touched = touched.united(QRectF(lawPlace(), QSizeF(label * 16, label * 2)));
    if (choices_.energy)
        touched = touched.united(energyBarsRect(energyArea(), style_));
    // Rounds outwards to whole pixels, so that partly covered edge pixels are repainted too.
    return touched.toAlignedRect();
}

} // namespace curves::overlays
