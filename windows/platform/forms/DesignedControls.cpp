// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/DesignedControls.h"

#include "platform/controls/Label.h"
#include "platform/forms/Form.h"
#include "platform/forms/Zoom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace curves::platform {

namespace {

// What a control was designed with, kept on it the first time the form scales it.
constexpr const char *kDesignedGeometryKey = "curvesDesignedGeometry";
constexpr const char *kDesignedFontKey = "curvesDesignedFont";
constexpr const char *kDesignedMinimumKey = "curvesDesignedMinimum";

// Returns the value kept under the key, or keeps `now` and returns it. The first call must come
// before the widget is scaled, as later calls ignore `now`. Factors thus apply to the design and
// do not compound: a width of 100 at 1.5 and then at 2 becomes 150 and then 200, not 300.
template <class T> T designed(QWidget *widget, const char *key, const T &now)
{
    const QVariant kept = widget->property(key);
    if (kept.isValid())
        return kept.value<T>();
    widget->setProperty(key, QVariant::fromValue(now));
    return now;
}

} // namespace

QFont zoomedFont(QFont font, double factor)
{
    // pixelSize() is -1 for a font set in points, which is scaled by its point size instead.
    // Pixels round down, 11 at 1.5 giving 16; the 1e-9 saves a product that falls a hair short of
    // a whole number, and the minimum of 1 keeps the size valid.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor + 1e-9))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QFont keepDesignedFont(QWidget *widget)
{
    return designed(widget, kDesignedFontKey, widget->font());
}

// Only reads, unlike keepDesignedFont: keeping a font here would make zoomFont start setting one
// on a widget that merely inherits its font.
QFont designedFont(const QWidget *widget)
{
    const QVariant kept = widget->property(kDesignedFontKey);
    return kept.isValid() ? kept.value<QFont>() : widget->font();
}

void styleControls(QWidget *area, QStyle *style)
{
    // Qt does not pass a widget's style on to its children, so each control is given it. setStyle
    // takes no ownership: the style must outlive the controls.
    for (QWidget *part : area->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(part) != nullptr ||
            qobject_cast<QAbstractSlider *>(part) != nullptr ||
            qobject_cast<QAbstractSpinBox *>(part) != nullptr ||
            qobject_cast<QComboBox *>(part) != nullptr ||
            qobject_cast<QGroupBox *>(part) != nullptr)
            part->setStyle(style);
    }
}

void zoomFont(QWidget *widget, double factor)
{
    // A widget without a font of its own inherits its parent's, which may already be scaled;
    // keeping that one as designed would scale it twice.
    if (widget->property(kDesignedFontKey).isValid() || widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(zoomedFont(keepDesignedFont(widget), factor));
}

void placeControls(QWidget *area, double factor, QPoint origin, QWidget *overlay)
{
    // A layout sets its children's geometry itself and would undo what is set here.
    if (area->layout() != nullptr)
        return;
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        // The overlay is not scaled but fills the area from the origin to the bottom right corner.
        if (control == overlay)
            control->setGeometry(QRect(origin, area->size() - QSize(origin.x(), origin.y())));
        else
            control->setGeometry(
                zoomed(designed(control, kDesignedGeometryKey, control->geometry()), factor)
                    .translated(origin));
    }
}

// Goes on into the content of scroll areas and into plain containers that place their
// controls themselves. Nothing deeper is looked into: a browser's engine is built without the
// type information that dynamic_cast needs.
void zoomArea(QWidget *area, double factor, QPoint origin, QWidget *overlay)
{
    // Fonts come first, then places, then labels: growToText measures the text in the zoomed font
    // and, for a wrapped label, at the zoomed width. Placing also resets a label grown at an
    // earlier factor.
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow())
            zoomFont(control, factor);
    }
    placeControls(area, factor, origin, overlay);
    for (QWidget *control : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            growToText(label);
        if (auto *zoomable = dynamic_cast<Zoomable *>(control))
            zoomable->zoomTo(factor);
        if (auto *scroll = qobject_cast<QScrollArea *>(control)) {
            if (QWidget *content = scroll->widget()) {
                // The content is a child of the scroll area's viewport, not of this area, so
                // placeControls does not size it here.
                content->setMinimumSize(
                    zoomed(designed(content, kDesignedMinimumKey, content->minimumSize()), factor));
                zoomArea(content, factor);
            }
        } else if (control->metaObject() == &QWidget::staticMetaObject &&
                   control->layout() == nullptr) {
            // The test is for QWidget's own meta-object, so a subclass declaring Q_OBJECT is not
            // entered.
            zoomArea(control, factor);
        }
    }
}

void place(QWidget *control, int left, int top, int width, int height)
{
    const QRect designedPlace(left, top, width, height);
    // Once the form scales the control, it keeps the new designed place for the next factor.
    if (control->property(kDesignedGeometryKey).isValid()) {
        control->setProperty(kDesignedGeometryKey, designedPlace);
        const auto *form = qobject_cast<const Form *>(control->window());
        if (form == nullptr) {
            control->setGeometry(designedPlace);
            return;
        }
        const QPoint origin =
            control->parentWidget() == form->client() ? form->contentOrigin() : QPoint();
        // Only direct children of the client are shifted by the origin; deeper controls have
        // coordinates relative to their own parent.
        control->setGeometry(zoomed(designedPlace, form->zoomFactor()).translated(origin));
        return;
    }
    // Not scaled yet: the first placeControls will keep this geometry as the designed one.
    control->setGeometry(designedPlace);
}

QRect designedGeometry(const QWidget *control)
{
    const QVariant kept = control->property(kDesignedGeometryKey);
    return kept.isValid() ? kept.toRect() : control->geometry();
}

} // namespace curves::platform
