// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpriteCompositor.h"
#include "TransformModel.h"
#include "animation/SpriteScene.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/Image.h"

#include <QLabel>
#include <QSlider>
#include <QTimer>

// "Модели превращения": a slider stands for the initial speed; as the user moves it, the
// satellite's path turns from a circle into an ellipse, a parabola and a hyperbola. Opened
// modally, destroyed when it closes.
class TForm5 : public curves::platform::Form {
public:
    explicit TForm5(curves::TransformModel &model);

    void FormCreate() override;
    void TrackBar1Change();
    void Timer1Timer();
    void BitBtn1Click();

    // What the satellite is drawn on; made before the view that shows it.
    curves::SpriteScene scene;
    curves::platform::Image *const Image1;
    curves::AnimationView *const view;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QSlider *const TrackBar1;
    curves::platform::BitBtn *const BitBtn1;
    QTimer Timer1;

private:
    curves::TransformModel &model_;
    curves::SpriteCompositor compositor_;
};
