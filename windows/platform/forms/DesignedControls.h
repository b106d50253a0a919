// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>

class QStyle;
class QWidget;

namespace curves::platform {

// What a form's controls were designed with (places, fonts, the minimum size of a scroll
// area's content), kept on each the first time the form scales it, and the scaling itself.

// `font` at `factor`.
QFont zoomedFont(QFont font, double factor);

// The font `widget` was designed with, kept on it from now on.
QFont keepDesignedFont(QWidget *widget);
// The font `widget` was designed with: the kept one, or its font before any scaling.
QFont designedFont(const QWidget *widget);

// Gives the style to the parts of controls that the style draws and sizes; a browser's
// engine and the like keep their own.
void styleControls(QWidget *area, QStyle *style);

// The font set on `widget` itself, as designed, at `factor`; the others follow their parent's.
void zoomFont(QWidget *widget, double factor);

// Places the controls on `area` at `factor`, the content's corner at `origin`, where the
// area has no layout to place them; `overlay` covers the area from that corner.
void placeControls(QWidget *area, double factor, QPoint origin, QWidget *overlay = nullptr);

// Scales the controls on `area`: their places (the content's corner at `origin`), their
// fonts, and the content of those that draw it themselves; `overlay` covers the area from
// that corner.
void zoomArea(QWidget *area, double factor, QPoint origin = QPoint(), QWidget *overlay = nullptr);

} // namespace curves::platform
