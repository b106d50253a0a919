// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnimationTestSupport.h"
#include "TestApplication.h"

#include "MotionModels.h"
#include "Unit2.h"
#include "launch/LaunchWindow.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

// Records where the reference window sent it.
class RecordingBrowser : public curves::Browser {
public:
    RecordingBrowser(QWidget *parent, QStringList &asked) : Browser(parent), asked_(asked) {}
    void navigate(const QString &path) override { asked_ << path; }
    QString title() const override { return {}; }
    void setLoadFinishedHandler(std::function<void(bool)>) override {}
    void setZoom(double) override {}

private:
    QStringList &asked_;
};

class Launch : public ::testing::Test {
protected:
    // Opens the window as the menu does; its reference window records its document.
    std::unique_ptr<LaunchWindow> open()
    {
        auto window = curves::platform::createForm<LaunchWindow>(
            models.launch(), [this](int curve, curves::platform::Form &owner) {
                timerRanUnderReference = dynamic_cast<LaunchWindow &>(owner).ticker.isActive();
                curves::platform::createForm<TForm2>(curve, [this](QWidget *parent) {
                    return new RecordingBrowser(parent, documents);
                });
            });
        // The window's screen time runs only as the test ticks.
        window->screenClock = [this] { return screenNow; };
        showOnScreen(*window);
        return window;
    }

    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Ticks as the timer would, each one frame of screen time after the last.
    void ticks(LaunchWindow &window, int count)
    {
        for (int i = 0; i < count; ++i) {
            screenNow += window.tickSeconds();
            window.tick();
        }
    }

    curves::MotionModels models;
    QStringList documents;
    bool timerRanUnderReference = true;
    double screenNow = 0.0;
};

// What a screen reader says of a control.
inline QString spoken(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}
