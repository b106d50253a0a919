// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrbitScene.h"

#include "LaunchModel.h"
#include "launch/FlightTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace curves {

namespace {

// A quarter of a degree between the points of a drawn conic: smooth at any size on screen.
constexpr double kSweepStep = M_PI / 720.0;
constexpr double kViewRadiusKm = LaunchModel::kViewRadii * kEarthRadiusKm;
constexpr double kBodyRadius = 5.0;
// How much of the Earth picture's width the globe takes, as the picture generator drew it.
constexpr double kEarthShare = 0.8;

const QColor kPathColour(150, 150, 150);
const QColor kTraceColour(255, 214, 64);
const QColor kMarkColour(255, 110, 80);
const QColor kTextColour(Qt::white);

// The sweeps the picture shows: a closed path whole, an open one out to ten Earth radii either
// side of its perigee.
std::pair<double, double> sweepRange(const Orbit &orbit)
{
    if (orbit.closed())
        return {0.0, 2.0 * M_PI};
    const double limit = orbit.sweepAt(*orbit.timeToReach(kViewRadiusKm));
    return {-limit, limit};
}

// The conic's points from one sweep to another; a fall's segment from the launch point down
// to the surface.
std::vector<Vector2> conicPoints(const Orbit &orbit, double from, double to)
{
    if (orbit.kind() == OrbitKind::Fall)
        return {orbit.at(0.0).position, {0.0, kEarthRadiusKm}};
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kSweepStep)));
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        if (const auto point = orbit.pointAtSweep(from + (to - from) * i / steps))
            points.push_back(*point);
    return points;
}

// A kept path from its launch to its end: round once, or to the ground, or out to ten Earth
// radii.
std::vector<Vector2> keptPoints(const Orbit &orbit)
{
    const auto end = flightEnd(orbit);
    return conicPoints(orbit, 0.0, end ? orbit.sweepAt(*end) : 2.0 * M_PI);
}

bool sameLaunch(const Orbit &a, const Orbit &b)
{
    return a.launchSpeed() == b.launchSpeed() && a.launchHeight() == b.launchHeight() &&
           a.launchAngle() == b.launchAngle();
}

// The largest of 1, 2 and 5 times a power of ten that is not above `km`.
double roundLength(double km)
{
    const double power = std::pow(10.0, std::floor(std::log10(km)));
    for (const double factor : {5.0, 2.0})
        if (factor * power <= km)
            return factor * power;
    return power;
}

} // namespace

QPointF OrbitScene::toPixels(Vector2 km) const
{
    return origin_ + QPointF(km.x * scale_, -km.y * scale_);
}

QRect OrbitScene::bodyRect() const
{
    const QPointF centre = toPixels(body_);
    const double r = (kBodyRadius + 2.0) * factor();
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r).toAlignedRect();
}

void OrbitScene::showPath(const Orbit &orbit)
{
    orbit_ = orbit;
    time_ = 0.0;
    body_ = orbit.at(0.0).position;
    redraw();
    update();
}

void OrbitScene::showFlightAt(double time)
{
    if (!orbit_)
        return;
    const QRect before = bodyRect();
    QRect touched = overlay_ ? overlay_->movingBounds(orbit_->at(time_)) : QRect();
    // Going back in time (a new launch) starts the trace again.
    if (time < time_) {
        picture_ = still_;
        tracedSweep_ = 0.0;
        tracedWhole_ = false;
        touched = QRect(QPoint(0, 0), viewSize());
    }
    time_ = time;
    body_ = orbit_->at(time).position;
    touched |= traceTo(orbit_->sweepAt(time));
    if (overlay_)
        touched |= overlay_->movingBounds(orbit_->at(time));
    // Painted now rather than at the event loop's next turn: a tick wakes the program once.
    repaint(QRegion(touched) | before | bodyRect());
}

void OrbitScene::showKept(const KeptPaths &kept)
{
    kept_.assign(kept.paths().begin(), kept.paths().end());
    redraw();
    update();
}

void OrbitScene::setOverlay(const OrbitSceneOverlay *overlay)
{
    overlay_ = overlay;
    recompose();
}

void OrbitScene::recompose()
{
    redraw();
    update();
}

void OrbitScene::addStillLayer(StillLayer layer)
{
    layers_.push_back(std::move(layer));
    redraw();
    update();
}

QColor OrbitScene::keptColour(int number)
{
    // Apart from one another, from the trace's yellow and from Earth's blue, on black.
    static const std::array<QColor, KeptPaths::kMaxKept> colours{
        QColor(255, 110, 90), QColor(120, 230, 120), QColor(90, 200, 255),  QColor(230, 130, 255),
        QColor(255, 170, 60), QColor(80, 230, 210),  QColor(255, 120, 190), QColor(230, 230, 230)};
    return colours.at(static_cast<size_t>(std::max(0, number - 1)) % colours.size());
}

QPointF OrbitScene::keptLabelPlace(const Orbit &orbit) const
{
    const auto end = flightEnd(orbit);
    const auto point =
        end ? std::optional<Vector2>(orbit.at(*end).position) : orbit.pointAtSweep(M_PI);
    return toPixels(point.value_or(orbit.at(0.0).position));
}

void OrbitScene::layOut(QSize /*size*/, double /*factor*/)
{
    redraw();
}

void OrbitScene::redraw()
{
    if (!orbit_)
        return;
    const auto [from, to] = sweepRange(*orbit_);
    const std::vector<Vector2> conic = conicPoints(*orbit_, from, to);
    // Every kept path in view, out to the flight's ten Earth radii.
    std::vector<Vector2> shown = conic;
    for (const KeptPaths::Kept &path : kept_)
        for (const Vector2 &p : keptPoints(path.orbit))
            shown.push_back({std::clamp(p.x, -kViewRadiusKm, kViewRadiusKm),
                             std::clamp(p.y, -kViewRadiusKm, kViewRadiusKm)});
    fit(shown);
    drawStill(conic);
    traceTo(orbit_->sweepAt(time_));
}

void OrbitScene::fit(const std::vector<Vector2> &conic)
{
    double left = -kEarthRadiusKm, right = kEarthRadiusKm;
    double bottom = -kEarthRadiusKm, top = kEarthRadiusKm;
    for (const Vector2 &p : conic) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    // A margin for the marks' words and the scale bar.
    const double margin = 0.06 * std::max(right - left, top - bottom);
    left -= margin;
    right += margin;
    bottom -= margin;
    top += margin;
    scale_ = std::min(viewSize().width() / (right - left), viewSize().height() / (top - bottom));
    const QPointF centre(viewSize().width() / 2.0, viewSize().height() / 2.0);
    origin_ = centre - QPointF((left + right) / 2.0 * scale_, -(top + bottom) / 2.0 * scale_);
    scaleBarKm_ = roundLength(0.25 * viewSize().width() / scale_);
}

void OrbitScene::drawStill(const std::vector<Vector2> &conic)
{
    still_ = QImage(viewSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    still_.fill(Qt::black);
    QPainter painter(&still_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), viewSize()), sky_);
    painter.setFont(viewFont());

    drawKept(painter);
    QPolygonF drawn;
    for (const Vector2 &p : conic)
        drawn << toPixels(p);
    painter.setPen(QPen(kPathColour, factor(), Qt::DashLine));
    painter.drawPolyline(drawn);

    // Earth over the conic: a path that meets it goes no further.
    // The picture's globe fills kEarthShare of it, its halo the rest.
    const double half = kEarthRadiusKm * scale_ / kEarthShare;
    painter.drawImage(QRectF(origin_ - QPointF(half, half), QSizeF(2 * half, 2 * half)), earth_);

    const bool launchedAtPerigee = orbit_->launchedAtPerigee();
    if (orbit_->kind() == OrbitKind::Ellipse) {
        drawMark(painter, launchedAtPerigee ? 0.0 : M_PI, QStringLiteral("перигей"));
        drawMark(painter, launchedAtPerigee ? M_PI : 0.0, QStringLiteral("апогей"));
    } else if (orbit_->kind() == OrbitKind::Parabola || orbit_->kind() == OrbitKind::Hyperbola) {
        drawMark(painter, 0.0, QStringLiteral("перигей"));
    }
    drawScaleBar(painter);
    for (const StillLayer &layer : layers_)
        layer(painter, *this);
    if (overlay_)
        overlay_->paintStill(painter, viewSize(), factor());
    painter.end();

    picture_ = still_;
    tracedSweep_ = 0.0;
    tracedWhole_ = false;
}

void OrbitScene::drawKept(QPainter &painter) const
{
    const QFontMetricsF metrics(painter.font());
    for (const KeptPaths::Kept &path : kept_) {
        if (sameLaunch(path.orbit, *orbit_))
            continue;
        const QColor colour = keptColour(path.number);
        QPolygonF drawn;
        for (const Vector2 &p : keptPoints(path.orbit))
            drawn << toPixels(p);
        painter.setPen(QPen(colour, 2.0 * factor(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(drawn);
        // Beside its end, away from Earth, kept inside the picture.
        const QString label = keptPathLabel(path.orbit);
        const QPointF end = keptLabelPlace(path.orbit);
        const QPointF away = end - origin_;
        const double distance = std::max(1.0, std::hypot(away.x(), away.y()));
        QRectF box(QPointF(0, 0), metrics.size(0, label) + QSizeF(4, 2));
        box.moveCenter(end + away / distance * (box.width() / 2 + 6 * factor()));
        const QRectF inside(QPointF(0, 0), viewSize());
        box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, inside.right() - box.width())));
        box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, inside.bottom() - box.height())));
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, label);
    }
}

void OrbitScene::drawMark(QPainter &painter, double sweep, const QString &name) const
{
    // Only where it lies outside Earth.
    const auto point = orbit_->pointAtSweep(sweep);
    if (!point || length(*point) < kEarthRadiusKm)
        return;
    const QPointF at = toPixels(*point);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    painter.drawEllipse(at, 3.5 * factor(), 3.5 * factor());
    // The word beyond the mark, away from Earth.
    const QPointF outward =
        (at - origin_) / std::max(1.0, std::hypot(at.x() - origin_.x(), at.y() - origin_.y()));
    const QPointF textCentre = at + outward * 22.0 * factor();
    painter.setPen(kTextColour);
    painter.drawText(QRectF(textCentre.x() - 40 * factor(), textCentre.y() - 9 * factor(),
                            80 * factor(), 18 * factor()),
                     Qt::AlignCenter, name);
}

void OrbitScene::drawScaleBar(QPainter &painter) const
{
    const double barPixels = scaleBarKm_ * scale_;
    const double f = factor();
    const QPointF start(12.0 * f, viewSize().height() - 14.0 * f);
    const QPointF end = start + QPointF(barPixels, 0.0);
    const QPointF tick(0.0, 4.0 * f);
    painter.setPen(QPen(kTextColour, 1.5 * f));
    painter.drawLine(start, end);
    painter.drawLine(start - tick, start + tick);
    painter.drawLine(end - tick, end + tick);
    painter.drawText(QRectF(start.x(), start.y() - 24 * f, std::max(barPixels, 120.0 * f), 18 * f),
                     Qt::AlignLeft | Qt::AlignBottom,
                     russianNumber(scaleBarKm_, 0) + QStringLiteral(" км"));
}

QRect OrbitScene::traceTo(double sweep)
{
    QPolygonF flown;
    if (orbit_->kind() == OrbitKind::Fall) {
        flown << toPixels(orbit_->at(0.0).position) << toPixels(body_);
    } else if (orbit_->closed() && sweep >= 2.0 * M_PI) {
        // Once round, the whole path is flown.
        if (tracedWhole_)
            return {};
        tracedWhole_ = true;
        for (const Vector2 &p : conicPoints(*orbit_, 0.0, 2.0 * M_PI))
            flown << toPixels(p);
    } else {
        if (sweep <= tracedSweep_)
            return {};
        for (const Vector2 &p : conicPoints(*orbit_, tracedSweep_, sweep))
            flown << toPixels(p);
        tracedSweep_ = sweep;
    }
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTraceColour, 2.0 * factor(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(flown);
    const int pad = static_cast<int>(std::ceil(3.0 * factor()));
    return flown.boundingRect().toAlignedRect().adjusted(-pad, -pad, pad, pad);
}

void OrbitScene::paint(QPainter &painter, const QRegion &region) const
{
    for (const QRect &part : region)
        painter.drawImage(part.topLeft(), picture_, part);
    if (!orbit_)
        return;
    if (overlay_) {
        painter.save();
        painter.setClipRegion(region, Qt::IntersectClip);
        overlay_->paintMoving(painter, orbit_->at(time_));
        painter.restore();
    }
    const QRegion underBody = region & bodyRect();
    if (underBody.isEmpty())
        return;
    painter.setClipRegion(underBody, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5 * factor()));
    painter.setBrush(Qt::white);
    painter.drawEllipse(toPixels(body_), kBodyRadius * factor(), kBodyRadius * factor());
}

} // namespace curves
