// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExperimentModel.h"
#include "SpriteCompositor.h"
#include "animation/SpriteScene.h"
#include "platform/BitBtn.h"
#include "platform/Form.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

// "Эксперимент": the user picks an initial speed and launches the satellite, which then
// circles Earth or escapes, with the caption that names the outcome. The window has no
// picture: the star field appears where the compositor draws it, first when a speed is
// picked. Opened modally, destroyed when it closes.
class TForm4 : public curves::platform::Form {
public:
    explicit TForm4(curves::ExperimentModel &model);

    void FormCreate() override;
    void RadioGroup1Click();
    void Button1Click();
    void Timer1Timer();
    void BitBtn1Click();

    // What the satellite is drawn on; made before the view that shows it.
    curves::SpriteScene scene;
    curves::AnimationView *const view;
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    curves::platform::RadioGroup *const RadioGroup1;
    QPushButton *const Button1;
    curves::platform::BitBtn *const BitBtn1;
    // Never shown: checked while the model's flight is paused.
    QCheckBox *const CheckBox1;
    QTimer Timer1;

private:
    void showMove(const std::optional<curves::ExperimentMove> &move);
    void mirrorPause();
    QLabel *caption(curves::FlightOutcome outcome) const;

    curves::ExperimentModel &model_;
    curves::SpriteCompositor compositor_;
};
