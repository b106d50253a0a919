// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/Zoom.h"

#include "platform/forms/ZoomedStyle.h"

#include <algorithm>
#include <cmath>

namespace curves::platform {

// Turns a fit and a count of key steps into one bounded factor, and scales designed sizes by it.
// Key steps, refits and resets go through settle(), which announces only a factor that moved.
// Announcing drops the old style, and style() makes the next on demand.
Zoom::Zoom() = default;
Zoom::~Zoom() = default;

double Zoom::fitting(QSize designed, QSize available, const HeightAbove &above)
{
    if (designed.isEmpty() || available.isEmpty())
        return 1.0;
    // 800x600 in 1920x1080 gives min(2.4, 1.8), so 36 twentieths; a bar 30 high lowers that to 35,
    // as 1050 + 30 just fits.
    const double binding = std::min(double(available.width()) / designed.width(),
                                    double(available.height()) / designed.height());
    // The small epsilon keeps an exact twentieth from rounding down to the one below.
    int twentieths = int(std::floor(binding * 20.0 + 1e-9));
    // What stands above the content grows with it, though not in proportion.
    while (above && twentieths > 0 &&
           zoomed(designed.height(), twentieths / 20.0) + above(twentieths / 20.0) >
               available.height())
        --twentieths;
    const double rounded = twentieths / 20.0;
    return rounded < kSmallestFit ? 1.0 : std::min(rounded, kMaximum);
}

double Zoom::unclamped() const
{
    return base_ * std::pow(kStep, steps_);
}

double Zoom::factor() const
{
    return std::clamp(unclamped(), kMinimum, kMaximum);
}

void Zoom::setFit(double fit)
{
    fit_ = fit;
    base_ = fit;
    steps_ = 0;
    announce();
}

void Zoom::refit()
{
    if (!fitter_)
        return;
    // Read before fit_ changes, since chosen() compares base_ with it.
    const bool wasChosen = chosen();
    fit_ = fitter_();
    if (!wasChosen || factor() > fit_)
        settle({fit_, 0});
    else
        settle({base_, steps_});
}

void Zoom::zoomIn()
{
    // Unclamped, 2.9 steps to 3.19, shown as 3.0; further presses add nothing, so one press back
    // returns to 2.9.
    if (unclamped() < kMaximum)
        stepTo(steps_ + 1);
}

void Zoom::zoomOut()
{
    if (unclamped() > kMinimum)
        stepTo(steps_ - 1);
}

void Zoom::reset()
{
    if (fitter_)
        fit_ = fitter_();
    settle({fit_, 0});
}

void Zoom::stepTo(int steps)
{
    settle({base_, steps});
}

void Zoom::settle(Level level)
{
    const double before = factor();
    base_ = level.base;
    steps_ = level.steps;
    if (factor() != before)
        announce();
}

void Zoom::announce()
{
    // Keeps the old style alive until directly connected slots return; style_ is null meanwhile,
    // so style() builds for the new factor.
    const std::unique_ptr<QStyle> previous = std::move(style_);
    emit changed(factor());
}

QStyle *Zoom::style()
{
    if (style_ == nullptr && factor() != 1.0)
        style_ = std::make_unique<ZoomedStyle>(factor());
    return style_.get();
}

int zoomed(int designed, double factor)
{
    return int(std::lround(designed * factor));
}

QRect zoomed(const QRect &designed, double factor)
{
    const int left = zoomed(designed.left(), factor);
    const int top = zoomed(designed.top(), factor);
    // Left 3, width 3 at 1.5 gives edges 5 and 9, so width 4; scaling the width alone would give 5
    // and overlap a neighbour at 6.
    return QRect(left, top, zoomed(designed.left() + designed.width(), factor) - left,
                 zoomed(designed.top() + designed.height(), factor) - top);
}

QSize zoomed(const QSize &designed, double factor)
{
    return QSize(zoomed(designed.width(), factor), zoomed(designed.height(), factor));
}

} // namespace curves::platform
