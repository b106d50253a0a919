// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/application/Application.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// The window tests run under the program's own application object (created by the tests'
// main); any error box a test does not expect fails it.
void failOnErrorBox();

// Records the error boxes shown while it lives instead of showing them.
class RecordedErrors {
public:
    RecordedErrors();
    ~RecordedErrors();

    std::vector<QString> texts;
};

// Runs `step` once the event loop (a modal showing's, say) is running.
void whenLoopRuns(std::function<void()> step);

// What the window system has now of `widget`'s place in its window, with no event handled
// first.
QImage onScreen(const QWidget &widget);
