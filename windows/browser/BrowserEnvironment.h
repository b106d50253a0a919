#pragma once

#include <QByteArray>

namespace curves {

// Prepares the process for the browser module; call it in main before the application object
// is made. The engine then draws in software: Qt's xcb OpenGL integration and Chromium's GPU
// use are turned off and Qt Quick renders in software, so the late-loaded engine needs no
// shared OpenGL contexts (which would slow every start-up) and writes no shader caches under
// the home directory. As root, Chromium's sandbox cannot start and is turned off.
void prepareBrowserEngine();

// Adds a switch to those the engine starts with, unless it is there already; has no effect
// once the engine runs.
void addChromiumFlag(const QByteArray &flag);

} // namespace curves
