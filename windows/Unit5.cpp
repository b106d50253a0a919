// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit5.h"

#include "Animation.h"
#include "BuiltInPicture.h"
#include "SpeedSlider.h"
#include "platform/Label.h"

using namespace curves::platform;
using curves::builtInPicture;
using curves::startTicking;

namespace {

// The object name must be Latin-1, since it goes through QLatin1String, while the text is decoded
// as UTF-8 because it holds Cyrillic letters.
QLabel *addSpeedMark(QWidget *client, const char *name, const QRect &place, const char *text)
{
    QLabel *label = addLabel(client, QLatin1String(name), place, QString::fromUtf8(text),
                             pixelFont(QStringLiteral("MS Sans Serif"), 13), clWhite, Wrap::None);
    // The text ends with a blank; the spoken name is the speed alone.
    label->setAccessibleName(label->text().trimmed());
    return label;
}

// What a slider position stands for, as a screen reader says it beside the bare number.
QString speedDescription(int position)
{
    // The law comes from TransformModel itself, so no speed limit or slider position is repeated
    // here that could drift from the model's.
    switch (curves::TransformModel::lawFor(position)) {
    case curves::TransformLaw::Circle:
        return QStringLiteral("Первая космическая скорость, 7,9 км/с: тело движется по окружности");
    case curves::TransformLaw::Ellipse:
        return QStringLiteral("Больше 7,9 и меньше 11,2 км/с: тело движется по эллипсу");
    case curves::TransformLaw::Parabola:
        return QStringLiteral("Вторая космическая скорость, 11,2 км/с: тело движется по параболе");
    // Leaving the switch leads to the hyperbola's sentence, so a position without a law is
    // described as a hyperbola too.
    case curves::TransformLaw::Hyperbola:
    case curves::TransformLaw::None:
        break;
    }
    return QStringLiteral(
        "Больше второй космической скорости, 11,2 км/с: тело движется по гиперболе");
}

QSlider *addSpeedSlider(QWidget *client)
{
    QSlider *slider = newSpeedSlider(client, 1, 297);
    // This comes before the connection below and may not change the value at all, so the first
    // description has to be set by hand.
    slider->setValue(1);
    slider->setAccessibleDescription(speedDescription(slider->value()));
    // The slider is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it.
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider](int position) {
        slider->setAccessibleDescription(speedDescription(position));
    });
    place(slider, 208, 640, 801, 33);
    return slider;
}

} // namespace

// Members are built in the order the header declares them, not the order written here. So scene
// exists by the time addViewOver uses it, and the widgets stack in the order they are created. The
// button's lambda only stores this; it does not touch the half-built form.
TForm5::TForm5(curves::TransformModel &model)
    : Form(QStringLiteral("Модели превращения"), clBlack, Opens::Maximized, TitleBar::Default),
      Image1(new Image(Image::Fit::Natural, client())),
      // Above the picture, below the speed marks, the slider and the button.
      view(scene.addViewOver(*this)),
      Label1(addSpeedMark(client(), "Label1", QRect(208, 688, 50, 16), "7,9 км/с ")),
      Label2(addSpeedMark(client(), "Label2", QRect(424, 688, 57, 16), "11,2 км/с ")),
      Label3(addSpeedMark(client(), "Label3", QRect(696, 688, 57, 16), "16,7 км/с ")),
      TrackBar1(addSpeedSlider(client())),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(24, 672, 75, 25),
                         [this] { BitBtn1Click(); })),
      model_(model)
{
    setDesignedPlace(-96, 82, 1032, 742);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Рисунок: звёздное небо с Землёй"));
    place(Image1, 8, 0, 1001, 633);
    guarded(this, [this] {
        Image1->setPicture(builtInPicture(QStringLiteral(":/curves/transform.bmp")));
    });
    // This reads both the picture and the place of Image1, so it has to follow setPicture and
    // place above.
    scene.showOver(Image1->picture(), designedGeometry(Image1));

    // Connected only now that the slider is set up: from here on its value changes only
    // through the user, by mouse or keyboard.
    onEvent(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    startTicking(Timer1, 15, this, [this] { Timer1Timer(); });
}

void TForm5::FormCreate()
{
    // Opening the model yields the satellite's starting point, which the compositor needs once it
    // has loaded its background.
    const curves::Point start = model_.open();
    compositor_.load(scene, QStringLiteral("фон3.bmp"));
    compositor_.startAt(pixelPoint(start));
}

void TForm5::TrackBar1Change()
{
    // Nothing is drawn here. The model only learns the new position, and the change becomes
    // visible through the moves that later ticks return.
    model_.sliderChanged(TrackBar1->value());
}

void TForm5::Timer1Timer()
{
    // An empty result means there is no move to draw, and the picture stays as it is. Otherwise
    // the compositor gets both ends of the move.
    const auto move = model_.tick();
    if (move)
        compositor_.drawMove(pixelPoint(move->oldPos), pixelPoint(move->newPos));
}

void TForm5::BitBtn1Click()
{
    close();
}
