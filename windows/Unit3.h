// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DemoModel.h"
#include "SpriteCompositor.h"
#include "animation/SpriteScene.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"

#include <QLabel>
#include <QTimer>

// "Демонстрация": the satellite moves around Earth along the path the main menu chose, with
// the caption that explains its cosmic velocity. Opened modally, destroyed when it closes.
//
// The client area (picture, animation view, captions, button) scrolls as one, so the satellite
// always stays on its picture. It is 697 pixels high; the stored scroll position 176 is
// clamped whenever the window's size is settled, so where the window is tall enough the
// controls stand at their designed places and no scroll bar shows. Sprite positions and the
// captions' place are coordinates in that area, which are the window's in that case.
class TForm3 : public curves::platform::Form {
public:
    // demoLaw is the main window's field, read on every tick.
    TForm3(curves::DemoModel &model, const curves::DemoLaw &demoLaw);

    void FormCreate() override;
    void Timer1Timer();
    void BitBtn1Click();

    // What the satellite is drawn on; made before the view that shows it.
    curves::SpriteScene scene;
    curves::platform::Image *const Image1;
    curves::AnimationView *const view;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    curves::platform::BitBtn *const BitBtn1;
    QTimer Timer1;

private:
    QLabel *caption(curves::DemoLaw law) const;

    curves::DemoModel &model_;
    const curves::DemoLaw &demoLaw_;
    curves::SpriteCompositor compositor_;
};
