// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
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

    // The height of what stands above the content at a factor (a menu bar, whose font grows
    // with it); none by default.
    using HeightAbove = std::function<int(double factor)>;

    // The factor at which `designed`, with `above` over it, fills `available` in the
    // dimension that binds, rounded down to a twentieth so that the content never outgrows
    // it; 1 where that is below kSmallestFit (the designed content fits already, or nearly,
    // or scrolls as designed).
    static double fitting(QSize designed, QSize available, const HeightAbove &above = {});

    Zoom();
    ~Zoom() override;

    double factor() const;
    double fit() const { return fit_; }

    // The fit, and the factor with it, as the zoom keys had never been pressed.
    void setFit(double fit);
    // What tells the fit for the screen as it is now (the main window's).
    void setFitter(std::function<double()> fitter) { fitter_ = std::move(fitter); }
    // The screen changed: the factor follows the new fit, but a factor the user chose with
    // the keys stays, no larger than the new fit.
    void refit();
    void zoomIn();
    void zoomOut();
    // Back to the fit for the screen as it is now.
    void reset();
    // Whether the factor is one the user chose with the keys rather than the fit.
    bool chosen() const { return steps_ != 0 || base_ != fit_; }

    // The application's style with every size it gives (indicators, slider handles, scroll
    // bars, frames) at the factor, so that a control's parts, and where a click hits them,
    // grow with the control; one for every window. None (the application's own) at factor 1.
    QStyle *style();

signals:
    void changed(double factor);

private:
    // The base stepped by the keys, before the bounds are applied.
    double unclamped() const;
    void stepTo(int steps);
    // The base the keys step from, and the steps taken from it.
    struct Level {
        double base = 1.0;
        int steps = 0;
    };
    // Sets the level; tells the windows if the factor moved.
    void settle(Level level);
    // Tells every window the new factor; the old style lives until they have all left it.
    void announce();

    double fit_ = 1.0;
    double base_ = 1.0; // the fit when the keys were first pressed, or a fit they were held to
    int steps_ = 0;     // presses of Ctrl+plus less those of Ctrl+minus since the base
    std::function<double()> fitter_;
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
