// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "Animation.h"
#include "BuiltInPicture.h"
#include "Error.h"

using namespace curves::platform;
using curves::addHiddenCaption;
using curves::builtInPicture;
using curves::startTicking;

namespace {

constexpr int kStoredScrollPosition = 176;

// White text on the window's light colour cannot be read: each caption carries a backing of
// the star field's black over its own rectangle.
void backWithBlack(QLabel *caption)
{
    QPalette palette = caption->palette();
    palette.setColor(QPalette::Window, colourOf(clBlack, palette));
    caption->setPalette(palette);
    caption->setAutoFillBackground(true);
}

} // namespace

TForm3::TForm3(curves::DemoModel &model, const curves::DemoLaw &demoLaw)
    : Form(QStringLiteral("Демонстрация"), clDefault, Opens::Maximized, TitleBar::NoButtons),
      Image1(new Image(Image::Fit::Natural, client())),
      // Above the picture, below the captions and the button.
      view(scene.addViewOver(*this)),
      Label1(addHiddenCaption(
          client(), "Label1", QRect(624, 16, 358, 105),
          "При движении тела в поле Земного тяготения скорость V1=7,9 км/с, при "
          "которой е=0 и тело движется по круговой траектории радиуса R, называется "
          "круговой или первой космической скоростью.")),
      Label2(
          addHiddenCaption(client(), "Label2", QRect(624, 152, 363, 84),
                           "При движении тела в поле Земного тяготения скоростью V>7,9 км/с и е<1, "
                           "тело будет двигаться по эллиптической траектории.")),
      Label3(
          addHiddenCaption(client(), "Label3", QRect(624, 256, 343, 105),
                           "При движении тела в поле Земного тяготения скорость V2=11,2 км/с, тело "
                           "движется по параболической траектории, называется параболической или "
                           "второй космической скоростью.")),
      Label4(addHiddenCaption(
          client(), "Label4", QRect(624, 392, 292, 105),
          "При движении тела в поле Земного тяготения скорость V3=16,7  км/с, тело "
          "движется по гиперболической траектории, называется третьей космической "
          "скоростью.")),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(8, 672, 75, 25),
                         [this] { BitBtn1Click(); })),
      model_(model), demoLaw_(demoLaw)
{
    setDesignedPlace(192, 110, 812, 480);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Рисунок: звёздное небо с Землёй в центре"));
    place(Image1, 0, 0, 601, 601);
    guarded(this,
            [this] { Image1->setPicture(builtInPicture(QStringLiteral(":/curves/demo.bmp"))); });
    scene.showOver(Image1->picture(), designedGeometry(Image1));

    for (QLabel *label : {Label1, Label2, Label3, Label4})
        backWithBlack(label);
    // A caption a move shows may be scrolled to where the window is too small for it.
    reserveRoomFor({Label1, Label2, Label3, Label4});
    // The window opens with "Назад" focused, its one control.
    BitBtn1->setFocus();
    setScrollPosition(kStoredScrollPosition);

    startTicking(Timer1, 25, this, [this] { Timer1Timer(); });
}

void TForm3::FormCreate()
{
    model_.open();
    compositor_.load(scene, QStringLiteral("фон2.bmp"));
    compositor_.startAt(pixelPoint(model_.placeAtStart()));
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        label->move(632, 400);
}

void TForm3::Timer1Timer()
{
    const auto move = model_.tick(demoLaw_);
    if (!move)
        return;
    caption(move->law)->setVisible(true);
    compositor_.drawMove(pixelPoint(move->oldPos), pixelPoint(move->newPos));
}

void TForm3::BitBtn1Click()
{
    // The button's kind has already ended the modal showing; hiding takes the window away.
    hide();
}

QLabel *TForm3::caption(curves::DemoLaw law) const
{
    using curves::DemoLaw;
    switch (law) {
    case DemoLaw::Circle:
        return Label1;
    case DemoLaw::Ellipse:
        return Label2;
    case DemoLaw::Parabola:
        return Label3;
    case DemoLaw::Hyperbola:
        return Label4;
    case DemoLaw::None:
        break;
    }
    throw curves::Error("A move along no path has no caption");
}
