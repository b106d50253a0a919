// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ConicGeometry.h"
#include "KmView.h"
#include "MotionArrows.h"
#include "OrbitLaws.h"

#include <QPainter>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace curves::overlays {

// What a lesson lays over the launch picture, as its controls choose: the still part (the
// sectors, the curve's geometry with its readouts, the energy bars' frame, Kepler's third law)
// composed once into the picture, and the moving part (the focal radii, the arrows, the energy
// bars) over the body at each moment.
class LessonOverlay {
public:
    struct Choices {
        bool geometry = false;
        bool energy = false;
        bool arrows = false;
        bool areas = false;
        int sectors = 8;
        bool thirdLaw = false;
    };

    void choose(const Choices &choices) { choices_ = choices; }
    const Choices &choices() const { return choices_; }
    // The path flown and the third law of the kept closed paths.
    void showPath(const Orbit &orbit, std::vector<ThirdLaw> laws);
    // The picture's size and zoom, and whether it is drawn on white paper.
    void layOut(QSize size, double factor, bool onWhite);

    void paintStill(QPainter &painter, const KmView &view) const;
    void paintMoving(QPainter &painter, const KmView &view, const OrbitState &state) const;
    // The pixels paintMoving may touch for that moment: what a tick repaints.
    QRect movingBounds(const KmView &view, const OrbitState &state) const;

    // The arrows' scale for the picture's size.
    ArrowScale arrowScale() const;
    const OverlayStyle &style() const { return style_; }

private:
    QRectF energyArea() const;
    QRectF thirdLawArea() const;
    QPointF lawPlace() const;

    Choices choices_;
    std::optional<Orbit> orbit_;
    std::optional<ConicGeometry> conic_;
    std::vector<ThirdLaw> laws_;
    QSize size_;
    OverlayStyle style_;
};

} // namespace curves::overlays
