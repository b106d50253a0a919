// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit4.h"

#include "Animation.h"

#include <array>

using namespace curves::platform;
using curves::addHiddenCaption;
using curves::startTicking;

namespace {

// Runs the experiment window, where the user picks one of three starting speeds, launches the
// satellite and watches it move. The model decides the positions and the captions; the window
// passes it clicks and timer ticks and draws the moves that come back. Choosing a speed pauses the
// flight and the button launches it again from the start. Moves from the timer and from a launch
// take the same path through showMove, and a hidden check box mirrors the model's pause.
RadioGroup *addSpeedGroup(QWidget *client)
{
    auto *group = new RadioGroup(
        QStringLiteral("Значения начальной скорости, Vo (км/с)"),
        {QStringLiteral("7.9"), QStringLiteral("11.2"), QStringLiteral("42.1")}, 3, client);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setFont(pixelFont(QStringLiteral("Comic Sans MS"), 13));
    group->setAutoFillBackground(true);
    QPalette palette = group->palette();
    palette.setColor(QPalette::Window, colourOf(clBtnText, palette));
    const QColor text = colourOf(clWindow, palette);
    // Which of the two roles colours the title or the choices depends on the style, so both get
    // the light colour against the dark background.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    group->setPalette(palette);
    // The spoken names follow the order of the choices above, with a decimal comma where the
    // labels have a point. A fourth choice needs a fourth entry, or at() throws.
    const std::array<const char *, 3> spoken{"7,9 км/с", "11,2 км/с", "42,1 км/с"};
    for (int index = 0; index < group->count(); ++index)
        group->item(index)->setAccessibleName(
            QString::fromUtf8(spoken.at(static_cast<size_t>(index))));
    place(group, 700, 40, 277, 129);
    return group;
}

} // namespace

TForm4::TForm4(curves::ExperimentModel &model)
    : Form(QStringLiteral("Эксперимент"), clBtnText, Opens::Maximized, TitleBar::NoButtons),
      // Above the window's colour, below the captions and the controls.
      view(scene.addViewOver(*this)),
      Label1(addHiddenCaption(
          client(), "Label1", QRect(706, 184, 242, 63),
          "Тело бесконечно удаляется, постепенно освобождаясь от Земного притяжения.")),
      Label2(addHiddenCaption(
          client(), "Label2", QRect(706, 272, 250, 84),
          "Тело бесконечно удаляется из Солнечной системы, постепенно освобождаясь "
          "от притяжения Солнца.")),
      Label3(
          addHiddenCaption(client(), "Label3", QRect(706, 368, 276, 84),
                           "Тело движется по круговой орбите и при такой скорости тело становится "
                           "искусственным спутником Земли.")),
      RadioGroup1(addSpeedGroup(client())),
      Button1(new QPushButton(QStringLiteral("Полетели!!!"), client())),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(720, 472, 75, 25),
                         [this] { BitBtn1Click(); })),
      CheckBox1(new QCheckBox(QStringLiteral("CheckBox1"), client())), model_(model)
{
    setDesignedPlace(251, 148, 696, 480);
    onEvent(RadioGroup1, &RadioGroup::selected, this, [this] { RadioGroup1Click(); });

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("Полетели!!!"));
    place(Button1, 802, 472, 75, 25);
    onEvent(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setAccessibleName(QStringLiteral("Полёт приостановлен"));
    place(CheckBox1, 722, 16, 97, 17);
    // Only a starting value: FormCreate overwrites it with the model's own state.
    CheckBox1->setChecked(true);
    CheckBox1->hide();

    // Started last, when the widgets a tick may touch all exist.
    startTicking(Timer1, 20, this, [this] { Timer1Timer(); });
}

void TForm4::FormCreate()
{
    // Opening the model gives the start point, and the background is loaded before the satellite
    // is placed on it.
    const curves::Point start = model_.open();
    mirrorPause();
    compositor_.load(scene, QStringLiteral("фон2.bmp"));
    compositor_.startAt(pixelPoint(start));
}

void TForm4::RadioGroup1Click()
{
    // The pause comes first, so the flight stands still even when the reload below fails.
    model_.pause();
    mirrorPause();
    // A failed reload stops here, so the speed stays as it was.
    compositor_.reloadBackground();
    model_.chooseSpeed(RadioGroup1->itemIndex());
}

void TForm4::Button1Click()
{
    // The launch must come before position() is read, since the satellite is redrawn from the
    // point the model holds afterwards.
    model_.launch();
    // The flight restarts at the launch point: the satellite leaves its old place and the
    // first move puts back the launch point's own background.
    compositor_.restartAt(pixelPoint(model_.position()));
    mirrorPause();
    // Makes the first move at once instead of waiting up to 20 ms for the timer.
    Timer1Timer();
}

void TForm4::Timer1Timer()
{
    showMove(model_.tick());
}

void TForm4::BitBtn1Click()
{
    close();
}

void TForm4::showMove(const std::optional<curves::ExperimentMove> &move)
{
    // The model may answer a tick with no move; captions and picture then stay as they are.
    if (!move)
        return;
    caption(move->shown)->setVisible(true);
    for (curves::FlightOutcome hidden : move->hidden)
        caption(hidden)->setVisible(false);
    compositor_.drawMove(pixelPoint(move->oldPos), pixelPoint(move->newPos));
}

void TForm4::mirrorPause()
{
    CheckBox1->setChecked(model_.paused());
}

QLabel *TForm4::caption(curves::FlightOutcome outcome) const
{
    switch (outcome) {
    case curves::FlightOutcome::EscapeFromEarth:
        return Label1;
    case curves::FlightOutcome::EscapeFromSun:
        return Label2;
    case curves::FlightOutcome::Orbit:
        return Label3;
    }
    // Each outcome needs its own case above: reaching this line is undefined behaviour in a
    // release build.
    Q_UNREACHABLE();
}
