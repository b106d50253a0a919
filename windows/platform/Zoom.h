// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <memory>

class QStyle;

namespace curves::platform {

// The one zoom factor every window of the run shows its content at, on top of whatever scale
// the desktop sets. It starts at the fit chosen at start-up; the zoom keys step it for all
// windows at once, and nothing of it is kept after the run.
class Zoom : public QObject {
    Q_OBJECT

public:
    static constexpr double kMinimum = 0.75;
    static constexpr double kMaximum = 3.0;
    // One press of Ctrl+plus or Ctrl+minus multiplies or divides by this.
    static constexpr double kStep = 1.1;
    // A smaller fit would only blur the pictures, so the content stays as designed.
    static constexpr double kSmallestFit = 1.25;

    // The factor at which `designed` fills `available` in the dimension that binds, rounded
    // down to a twentieth so that the content never outgrows it; 1 where that is below
    // kSmallestFit (the designed content fits already, or nearly, or scrolls as designed).
    static double fitting(QSize designed, QSize available);

    Zoom();
    ~Zoom() override;

    double factor() const;
    double fit() const { return fit_; }

    // The start-up fit; the factor returns to it.
    void setFit(double fit);
    void zoomIn();
    void zoomOut();
    void reset();

    // The application's style with every size it gives (indicators, slider handles, scroll
    // bars, frames) at the factor, so that a control's parts, and where a click hits them,
    // grow with the control; one for every window. None (the application's own) at factor 1.
    QStyle *style();

signals:
    void changed(double factor);

private:
    // The fit stepped by the keys, before the bounds are applied.
    double unclamped() const;
    void stepTo(int steps);
    // Tells every window the new factor; the old style lives until they have all left it.
    void announce();

    double fit_ = 1.0;
    int steps_ = 0;                 // presses of Ctrl+plus less those of Ctrl+minus since the fit
    std::unique_ptr<QStyle> style_; // at factor(), made when first asked for
};

// A designed coordinate at `factor`; edges are scaled and rounded, so controls that touch by
// design still touch.
int zoomed(int designed, double factor);
QRect zoomed(const QRect &designed, double factor);
QSize zoomed(const QSize &designed, double factor);

} // namespace curves::platform

namespace curves::platform {

// A control that draws its own content at the zoom factor (a picture, an animation view, a
// button's glyph). Its form places and sizes it and tells it each factor, before it is first
// shown and at every change.
class Zoomable {
public:
    virtual void zoomTo(double factor) = 0;

protected:
    ~Zoomable() = default;
};

} // namespace curves::platform
