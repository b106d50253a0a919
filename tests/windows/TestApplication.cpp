// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestApplication.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using curves::platform::Application;

// Runs the window tests under one Application whose error reporter either fails the test or, while
// a RecordedErrors lives, collects the texts.
void failOnErrorBox()
{
    Application::instance().setErrorReporter([](QWidget *, const QString &text) {
        ADD_FAILURE() << "error box: " << text.toStdString();
    });
}

RecordedErrors::RecordedErrors()
{
    // The reporter keeps a pointer to this object, so the destructor has to replace it.
    Application::instance().setErrorReporter(
        [this](QWidget *, const QString &text) { texts.push_back(text); });
}

RecordedErrors::~RecordedErrors()
{
    failOnErrorBox();
}

void whenLoopRuns(std::function<void()> step)
{
    QTimer::singleShot(0, &Application::instance(), std::move(step));
}

int main(int argc, char **argv)
{
    // A platform chosen from outside wins; the default must be set before the Application is
    // built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv,
                            QStringLiteral("Кривые второго порядка. Законы физики и математики."));
    failOnErrorBox();
    return RUN_ALL_TESTS();
}

QImage onScreen(const QWidget &widget)
{
    const QWidget *window = widget.window();
    // The grab covers the whole window, so the widget's rectangle is cut out in window
    // coordinates.
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(QRect(widget.mapTo(window, QPoint()), widget.size()));
}
