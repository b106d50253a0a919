// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace curves {

// Prepares the process for the browser module; call it in main before the application object
// is made. The engine draws in software: Chromium's GPU use is turned off and Qt Quick renders
// in software, so it writes no shader caches under the home directory. Its accessibility tree
// is built while assistive technology is active, and only then. As root, Chromium's sandbox
// cannot start and is turned off.
void prepareBrowserEngine();

// Gives the process the shared OpenGL context the engine expects to find when it is loaded
// (it looks for its graphics backend there); call it before the browser module is first
// loaded. Made here rather than at start-up, where it would double the time to the first
// window for a program that may never show a document. Where no OpenGL context can be made,
// the engine goes on without one.
void shareOpenGLWithBrowserEngine();

// Adds a switch to those the engine starts with, unless it is there already; has no effect
// once the engine runs.
void addChromiumFlag(const QByteArray &flag);

} // namespace curves
