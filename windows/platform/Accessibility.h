// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractScrollArea;
class QWidget;

namespace curves::platform {

// What assistive technology (a screen reader over AT-SPI) is told beyond Qt's defaults: the
// application is called by its title, not by Qt's application name (an identifier); pictures
// and animation views are images; and the application's windows are the program's own, not
// the hidden window Qt Quick draws the browser's view in. Called once, by the application
// object.
void installAccessibility();

// Names a scroll area's two scroll bars, which Qt leaves unnamed.
void nameScrollBars(QAbstractScrollArea *area);

// Makes assistive technology take a widget a window draws on for a picture, as it takes the
// pictures. Called before anything asks the widget what it is.
void showAsPicture(QWidget *widget);

} // namespace curves::platform
