// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/ZoomedStyle.h"

#include "platform/forms/Zoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace curves::platform {

namespace {

// Gives the parts of controls their sizes and hit areas at a zoom factor. The designed values come
// from the base style through QProxyStyle. Those a finger aims at pass through forFinger, which
// above factor 1 also holds them to the fingertip's width; other metrics are only scaled. For spin
// boxes and combo boxes the arrows are widened leftwards and the edit field is cut to end before
// them.
constexpr double kFingertipMillimetres = 9.0;
constexpr double kFingertipOnFullHd = 40.0; // pixels of a 1080-line screen
constexpr int kFullHdLines = 1080;

// The sizes a finger aims at; the others only grow with the factor.
bool aimedAtByFinger(QStyle::PixelMetric metric)
{
    return metric == QStyle::PM_ScrollBarExtent || metric == QStyle::PM_SliderLength ||
           metric == QStyle::PM_ScrollBarSliderMin;
}

// The arrows' part of a spin box or a combo box at `width`, from the right edge of the
// style's own, which the style keeps at its designed width whatever the metrics say.
QRect widened(const QRect &designed, const QStyleOption &control, int width)
{
    const int right = designed.right();
    // At most the control's right half: in a control 100 wide from 0, with the arrow's right edge
    // at 97, a width of 40 starts at 58, but 60 starts at 50, not 38. The + 1 is there because
    // QRect's right edge is its last pixel.
    const int left = std::max(control.rect.left() + control.rect.width() / 2, right - width + 1);
    return QRect(QPoint(left, designed.top()), QPoint(right, designed.bottom()));
}

} // namespace

int fingertip(const QScreen *screen)
{
    if (screen == nullptr)
        return 0;
    const double lines = screen->geometry().height();
    const double millimetres = screen->physicalSize().height();
    // 1080 lines over 300 mm give 32.4, rounded up to 33; 2160 lines with no physical size give
    // 80.
    const double pixels = millimetres > 0 ? lines * kFingertipMillimetres / millimetres
                                          : lines * kFingertipOnFullHd / kFullHdLines;
    return int(std::ceil(pixels));
}

ZoomedStyle::ZoomedStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor)
{
}

int ZoomedStyle::forFinger(int designed, const QWidget *widget) const
{
    const int atFactor = zoomed(designed, factor_);
    if (factor_ <= 1.0)
        return atFactor;
    const QScreen *screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    return std::max(atFactor, fingertip(screen));
}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    // Zero and negative metrics pass unchanged, as the minimum of 1 below would turn them into a
    // visible size.
    if (designed <= 0)
        return designed;
    return aimedAtByFinger(metric) ? forFinger(designed, widget)
                                   : std::max(1, zoomed(designed, factor_));
}

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl part, const QWidget *widget) const
{
    const QRect designed = QProxyStyle::subControlRect(control, option, part, widget);
    const auto arrows = [&](SubControl arrowPart) {
        const QRect own = QProxyStyle::subControlRect(control, option, arrowPart, widget);
        // A part the style does not show has no valid rectangle and must not be widened into one.
        if (!own.isValid())
            return own;
        return widened(own, *option, forFinger(own.width(), widget));
    };
    if (control == CC_SpinBox) {
        if (part == SC_SpinBoxUp || part == SC_SpinBoxDown)
            return arrows(part);
        if (part == SC_SpinBoxEditField) {
            const QRect up = arrows(SC_SpinBoxUp);
            // The field's right edge moves to the pixel before the arrows: from 80 to 57 when they
            // start at 58. The minimum with 0 keeps the field from growing when it already ends
            // earlier.
            return up.isValid()
                       ? designed.adjusted(0, 0, std::min(0, up.left() - 1 - designed.right()), 0)
                       : designed;
        }
    }
    if (control == CC_ComboBox) {
        if (part == SC_ComboBoxArrow)
            return arrows(part);
        if (part == SC_ComboBoxEditField) {
            const QRect arrow = arrows(SC_ComboBoxArrow);
            return designed.adjusted(0, 0, std::min(0, arrow.left() - 1 - designed.right()), 0);
        }
    }
    return designed;
}

QRect ZoomedStyle::subElementRect(SubElement element, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (factor_ > 1.0 && (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect))
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace curves::platform
