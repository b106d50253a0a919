// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationView.h"
#include "KeptPaths.h"
#include "Orbit.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <functional>
#include <optional>
#include <vector>

namespace curves {

// What a lesson lays over the orbit's picture: its still part drawn into the still picture
// each time it is composed (for the view's size and zoom factor), its moving part over the
// traced path at each paint, within the bounds it gives for a moment of the flight.
class OrbitSceneOverlay {
public:
    virtual ~OrbitSceneOverlay() = default;
    virtual void paintStill(QPainter &painter, QSize size, double factor) const = 0;
    virtual QRect movingBounds(const OrbitState &state) const = 0;
    virtual void paintMoving(QPainter &painter, const OrbitState &state) const = 0;
};

// The picture of a launch: Earth to scale at the focus, the whole conic thin and dashed, the
// part flown traced over it, the perigee and the apogee marked, a scale bar in km, and the
// body; beside it the paths kept from earlier launches, each in its colour and labelled near
// its end. The view is fitted so that the closed paths, or the open ones out to ten Earth
// radii, fill it. What does not change is kept drawn; a move of the body repaints only the
// rectangles it touched. Lines, marks and the body are drawn at the view's factor, in the
// view's font; the fit follows the view's size.
class OrbitScene : public AnimationScene {
public:
    // A new path: drawn afresh, nothing flown, the body at the launch point.
    void showPath(const Orbit &orbit);
    // The body at this flight time, the path traced up to it, on the screen at once.
    void showFlightAt(double time);
    // The kept paths, drawn into the still picture; the one flown now among them is drawn as
    // the flight's own path.
    void showKept(const KeptPaths &kept);

    // Something more drawn into the still picture, over the paths, whenever it is composed.
    using StillLayer = std::function<void(QPainter &painter, const OrbitScene &scene)>;
    void addStillLayer(StillLayer layer);
    // The colour a kept path of this launch number is drawn in.
    static QColor keptColour(int number);
    // Where a kept path's label is drawn, in client pixels.
    QPointF keptLabelPlace(const Orbit &orbit) const;
    // The overlay drawn with the picture (none by default); it outlives the scene or is
    // taken away first.
    void setOverlay(const OrbitSceneOverlay *overlay);
    // The picture composed again, as after an overlay's choices changed.
    void recompose();

    // Client pixels of a point in km from Earth's centre.
    QPointF toPixels(Vector2 km) const;
    double pixelsPerKm() const { return scale_; }
    // The scale bar's length in km, a round number.
    double scaleBarKm() const { return scaleBarKm_; }
    // Where the body is drawn.
    QRect bodyRect() const;
    // What is kept drawn: everything but the body.
    const QImage &picture() const { return picture_; }

    void layOut(QSize size, double factor) override;
    void paint(QPainter &painter, const QRegion &region) const override;

private:
    // The scale and Earth's place that make the conic's points fill the view.
    void fit(const std::vector<Vector2> &conic);
    void drawStill(const std::vector<Vector2> &conic);
    // Everything drawn again for the size and factor, the flight traced as far as it went.
    void redraw();
    // The perigee or the apogee at that sweep, named, where it lies outside Earth.
    void drawMark(QPainter &painter, double sweep, const QString &name) const;
    // Bottom left, with its length in km.
    void drawScaleBar(QPainter &painter) const;
    void drawKept(QPainter &painter) const;
    // Traces the path from the sweep traced so far up to `sweep`; returns the pixels touched.
    QRect traceTo(double sweep);

    // Earth from space and the stars behind, as the other windows' pictures show them.
    const QImage earth_{QStringLiteral(":/curves/launch-earth.png")};
    const QImage sky_{QStringLiteral(":/curves/launch-sky.jpg")};
    std::optional<Orbit> orbit_;
    std::vector<KeptPaths::Kept> kept_;
    std::vector<StillLayer> layers_;
    const OrbitSceneOverlay *overlay_ = nullptr;
    QImage still_;   // background, Earth, the dashed conic, marks, scale bar
    QImage picture_; // the still picture with the flown part traced
    double scale_ = 1.0;
    QPointF origin_; // Earth's centre in pixels
    double scaleBarKm_ = 0.0;
    double time_ = 0.0;
    double tracedSweep_ = 0.0;
    bool tracedWhole_ = false;
    Vector2 body_;
};

} // namespace curves
