// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QScreen;

namespace curves::platform {

// The application's style with every size it gives (indicators, slider handles, scroll bars,
// frames) at a zoom factor, so that a control's parts, and where a click or a finger hits
// them, grow with the control. Above factor 1 (a classroom's whiteboard or projector) what a
// finger aims at (a spin box's or combo box's arrow, a slider's handle, a scroll bar) is also
// never narrower than a fingertip on the control's screen, and a check box or a radio button
// takes a finger anywhere on its place, as a touch screen's do.
class ZoomedStyle : public QProxyStyle {
public:
    explicit ZoomedStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;

private:
    // The designed size at the factor, and at least a fingertip's width above factor 1.
    int forFinger(int designed, const QWidget *widget) const;

    double factor_;
};

// A fingertip's width, 9 mm, in the screen's pixels: by the screen's physical size where it
// reports one, else as 40 px are on a 1920 x 1080 screen.
int fingertip(const QScreen *screen);

} // namespace curves::platform
