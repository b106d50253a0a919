// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchControls.h"

#include "LaunchModel.h"
#include "LaunchPresets.h"
#include "SpeedSlider.h"
#include "platform/controls/Label.h"
#include "platform/forms/Form.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace curves::platform;
using curves::LaunchModel;

namespace curves::launch {

namespace {

// Builds the controls of the launch form: each add function makes one widget on the client, names
// it, sets its range and place, and hands it back. Nothing is connected here and no link between a
// box and its slider is made; that is left to the caller. The number boxes report a value once
// typing is finished, and two of them override validation to cope with a decimal point or a
// fraction.
constexpr int kSliderSteps = 200; // tenths of km/s up to 20 km/s

} // namespace

QFont readoutFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 13);
}

QLabel *addCaption(QWidget *client, const char *name, const QRect &place, const char *text)
{
    // The name is read as Latin-1 and so should be ASCII; the text is read as UTF-8, which
    // Cyrillic needs.
    return addLabel(client, QLatin1String(name), place, QString::fromUtf8(text), readoutFont(),
                    clWhite, Wrap::None);
}

QLabel *addReadout(QWidget *client, const char *name, int top)
{
    QLabel *label = addLabel(client, QLatin1String(name), QRect(kColumn, top, kColumnWidth, 20),
                             QString(), readoutFont(), clWhite, Wrap::None);
    // With an empty accessible name Qt offers a screen reader the label's own text, so a changed
    // readout is read with its current number.
    label->setAccessibleName(QString());
    return label;
}

QPushButton *addButton(QWidget *client, const char *name, const QRect &where, const QString &text)
{
    auto *button = new QPushButton(text, client);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(where);
    return button;
}

QWidget *addMarkLine(QWidget *client, const char *name)
{
    auto *line = new QWidget(client);
    line->setObjectName(QLatin1String(name));
    // A plain child widget does not fill its background by default; without this the white set
    // below would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::white);
    line->setPalette(palette);
    return line;
}

namespace {

// A speed box in the Russian number format that takes a decimal point typed for the comma, as
// on the keyboards of other layouts.
class SpeedBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &input, int &position) const override
    {
        // The text is changed in place, so the point turns into a comma in the box as it is typed.
        // One character replaces one, which leaves the cursor position valid.
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        return QDoubleSpinBox::validate(input, position);
    }
};

} // namespace

QDoubleSpinBox *addSpeedBox(QWidget *client)
{
    auto *box = new SpeedBox(client);
    box->setObjectName(QStringLiteral("speedBox"));
    box->setAccessibleName(QStringLiteral("Начальная скорость, км/с"));
    box->setLocale(QLocale(QLocale::Russian));
    box->setRange(0.0, LaunchModel::kMaxSpeed);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    // The path changes once a typed number is finished, not at every digit.
    box->setKeyboardTracking(false);
    place(box, kColumn + 230, 8, 90, 26);
    return box;
}

QSlider *addSpeedSlider(QWidget *client)
{
    // The slider counts in tenths while the box holds hundredths, so values must be converted
    // between them: 7.3 km/s is position 73, and 7.73 has no exact position.
    QSlider *slider = newSpeedSlider(client, 0, kSliderSteps);
    slider->setObjectName(QStringLiteral("speedSlider"));
    place(slider, kColumn, kSliderTop, kColumnWidth, kSliderHeight);
    return slider;
}

namespace {

// A height box in whole km: a typed fraction ("10,92", or "10.92" from another layout) is not
// read as its digits run together but rounded to the nearest km when the typing is finished.
class HeightBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString &input, int &position) const override
    {
        // Intermediate lets the fraction stay while it is typed but does not accept it as a value,
        // which leads Qt to call fixup at the end. Text that breaks the pattern, such as a second
        // comma, is refused at once.
        if (input.contains(QLatin1Char(',')) || input.contains(QLatin1Char('.')))
            return kFraction.match(input).hasMatch() ? QValidator::Intermediate
                                                     : QValidator::Invalid;
        return QSpinBox::validate(input, position);
    }

    void fixup(QString &input) const override
    {
        // Works on a copy, so that text which is not a number reaches the base class unchanged.
        // "10.92" becomes "10,92", is read as 10.92 and rounded to "11".
        QString number = input.trimmed();
        number.replace(QLatin1Char('.'), QLatin1Char(','));
        bool ok = false;
        // The Russian locale reads a comma as the decimal sign, hence the replacement before it.
        const double value = QLocale(QLocale::Russian).toDouble(number, &ok);
        if (ok)
            input = QString::number(
                std::clamp(static_cast<int>(std::lround(value)), minimum(), maximum()));
        else
            QSpinBox::fixup(input);
    }

private:
    // Digits are optional on both sides, so the half-typed "10," and ",5" both pass. There is no
    // place for a sign.
    const QRegularExpression kFraction{QStringLiteral("^\\s*\\d*[,.]\\d*\\s*$")};
};

} // namespace

QSpinBox *addHeightBox(QWidget *client)
{
    auto *box = new HeightBox(client);
    box->setObjectName(QStringLiteral("heightBox"));
    box->setAccessibleName(QStringLiteral("Высота запуска, км"));
    box->setLocale(QLocale(QLocale::Russian));
    box->setRange(0, static_cast<int>(LaunchModel::kMaxHeight));
    box->setSingleStep(10);
    // With tracking on, typing 300 would report 3 and 30 as heights on the way.
    box->setKeyboardTracking(false);
    place(box, kColumn + 230, kHeightTop, 90, 26);
    return box;
}

QComboBox *addTimeSpeedBox(QWidget *client)
{
    auto *box = new QComboBox(client);
    box->setObjectName(QStringLiteral("timeSpeedBox"));
    box->setAccessibleName(QStringLiteral("Скорость времени"));
    // Nine minutes a second is 540 times real time: a turn at 300 km takes about 5420 s, hence
    // some 10 s on the screen.
    box->setAccessibleDescription(QStringLiteral(
        "При ×1 секунда на экране\u00a0— 9 минут полёта: один оборот по окружности на "
        "высоте 300\u00a0км длится около 10\u00a0секунд"));
    // Items keep the order of kTimeSpeeds, so an item's index is also that of its factor.
    for (const int factor : kTimeSpeeds)
        box->addItem(QStringLiteral("×%1").arg(factor));
    // Its drop-down list is a control of its own to a screen reader, named after the box.
    box->view()->setAccessibleName(QStringLiteral("Скорость времени: выбор"));
    place(box, kColumn + 230, kTimeSpeedTop, 90, 26);
    return box;
}

double framesPerSecond(const QWidget *window)
{
    const QScreen *display = window->screen();
    // Without a screen 60 is assumed. The clamp also covers a rate reported as zero, so a caller
    // may divide by the result: a frame lasts from about 4 to 42 ms.
    const double rate = display != nullptr ? display->refreshRate() : 60.0;
    return std::clamp(rate, 24.0, 240.0);
}

QSlider *addHeightSlider(QWidget *client)
{
    // One position is one kilometre, the same unit as the height box, so values pass between them
    // without conversion.
    QSlider *slider = newSpeedSlider(client, 0, static_cast<int>(LaunchModel::kMaxHeight));
    slider->setObjectName(QStringLiteral("heightSlider"));
    slider->setAccessibleName(QStringLiteral("Высота запуска"));
    // Arrow keys move by 100 km, against 10 km for a step of the box.
    slider->setSingleStep(100);
    slider->setPageStep(1000);
    slider->setTickInterval(5000);
    place(slider, kColumn, kHeightTop + 30, kColumnWidth, 24);
    return slider;
}

QSpinBox *addAngleBox(QWidget *client)
{
    auto *box = new QSpinBox(client);
    box->setObjectName(QStringLiteral("angleBox"));
    box->setAccessibleName(QStringLiteral("Угол запуска к горизонту, градусы"));
    // The range is symmetric about the horizon; a negative angle launches downwards.
    box->setRange(-static_cast<int>(LaunchModel::kMaxAngle),
                  static_cast<int>(LaunchModel::kMaxAngle));
    // The sign is shown after the number but is not part of the box's value.
    box->setSuffix(QStringLiteral("°"));
    box->setKeyboardTracking(false);
    place(box, kColumn + 230, kAngleTop, 90, 26);
    return box;
}

QComboBox *addExamplesBox(QWidget *client)
{
    auto *box = new QComboBox(client);
    box->setObjectName(QStringLiteral("examplesBox"));
    box->setAccessibleName(QStringLiteral("Примеры"));
    box->setPlaceholderText(QStringLiteral("выбрать"));
    for (const LaunchPreset &preset : launchPresets())
        box->addItem(QString::fromStdString(preset.name));
    // No example is chosen at the start, and the placeholder shows instead. Code that looks up a
    // preset by the current index must allow for -1.
    box->setCurrentIndex(-1);
    box->view()->setAccessibleName(QStringLiteral("Примеры: выбор"));
    place(box, kColumn + 120, kExamplesTop, kColumnWidth - 120, 26);
    return box;
}

} // namespace curves::launch
