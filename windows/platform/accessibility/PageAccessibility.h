// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace curves::platform {

// The browser engine says its page's focused element (the document itself when nothing inside
// has the focus) is focused whether or not its view has the window's keyboard focus, so beside
// a focused button of the window the document said it was focused too. From this call on,
// assistive technology reaches every engine view's page through stand-ins that say they are
// focused only while their view has the focus, and hears the engine's events about the page
// from them; the view itself says it is focused only while nothing in its page does. Called
// with each browser made, once the engine's view inside it exists: the engine installs its own
// way of describing views when it makes the first one, and the one installed last wins.
void readPageFocusThroughView(QWidget *browser);

} // namespace curves::platform
