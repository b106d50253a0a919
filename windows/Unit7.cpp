// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit7.h"

#include "FlightTexts.h"
#include "SpeedSlider.h"
#include "platform/controls/Label.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace curves::platform;
using curves::FlightPhase;
using curves::LaunchModel;
using curves::Orbit;

namespace {

// The controls stand in a column right of the picture.
constexpr int kColumn = 664;
// The slider's width as well as the readouts'. placeSpeedMarks maps speeds onto it, so a slider of
// another width would no longer match its marks.
constexpr int kColumnWidth = 352;
constexpr int kMarkWidth = 118;
constexpr int kSliderTop = 40;
constexpr int kSliderHeight = 30;
// TrackBar1Change divides by ten and showSpeed multiplies by ten to match. The marks are scaled by
// LaunchModel::kMaxSpeed, so they meet the handle only while this is ten times that speed.
constexpr int kSliderSteps = 200; // tenths of km/s up to 20 km/s

// An entry's position here is also its index in ComboBox1; FormCreate and ComboBox1Change convert
// between the two.
constexpr std::array<int, 3> kTimeSpeeds{1, 10, 100};

// How often the flight's numbers change while the body flies, in seconds on screen.
constexpr double kReadoutSeconds = 0.1;
// The most screen time one tick advances: after a stall the flight goes on, it does not jump.
constexpr double kLongestTick = 0.25;

QFont readoutFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 13);
}

QLabel *addCaption(QWidget *client, const char *name, const QRect &place, const char *text)
{
    return addLabel(client, QLatin1String(name), place, QString::fromUtf8(text), readoutFont(),
                    clWhite, Wrap::None);
}

// A line of numbers that changes as the body flies: a screen reader reads its text as it is.
QLabel *addReadout(QWidget *client, const char *name, int top)
{
    QLabel *label = addLabel(client, QLatin1String(name), QRect(kColumn, top, kColumnWidth, 20),
                             QString(), readoutFont(), clWhite, Wrap::None);
    // With an empty name Qt reports the label's current text, so each later setText reaches the
    // screen reader without a second call.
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
    // A plain child widget paints no background of its own; this makes it fill itself with the
    // palette's Window colour set below. The line gets its place later, from placeSpeedMarks.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::white);
    line->setPalette(palette);
    return line;
}

// A speed box in the Russian number format that takes a decimal point typed for the comma, as
// on the keyboards of other layouts.
class SpeedBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &input, int &position) const override
    {
        // One character replaces one, so the cursor position stays valid. The input is changed in
        // place: a typed "7.9" becomes "7,9" before the base class judges it.
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        return QDoubleSpinBox::validate(input, position);
    }
};

QDoubleSpinBox *addSpeedBox(QWidget *client)
{
    auto *box = new SpeedBox(client);
    box->setObjectName(QStringLiteral("SpinEdit1"));
    box->setAccessibleName(QStringLiteral("Начальная скорость, км/с"));
    box->setLocale(QLocale(QLocale::Russian));
    box->setRange(0.0, LaunchModel::kMaxSpeed);
    box->setDecimals(2);
    // One step equals one position of the slider.
    box->setSingleStep(0.1);
    // The path changes once a typed number is finished, not at every digit.
    box->setKeyboardTracking(false);
    place(box, kColumn + 230, 8, 90, 26);
    return box;
}

QSlider *addSpeedSlider(QWidget *client)
{
    QSlider *slider = newSpeedSlider(client, 0, kSliderSteps);
    place(slider, kColumn, kSliderTop, kColumnWidth, kSliderHeight);
    return slider;
}

// A height box in whole km: a typed fraction ("10,92", or "10.92" from another layout) is not
// read as its digits run together but rounded to the nearest km when the typing is finished.
class HeightBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // A fraction is Intermediate, never Acceptable: Qt lets the typing go on, takes no value from
    // it, and calls fixup when the editing ends. Text such as "10,9x" fits no fraction and is
    // Invalid, so the last key is refused.
    QValidator::State validate(QString &input, int &position) const override
    {
        if (input.contains(QLatin1Char(',')) || input.contains(QLatin1Char('.')))
            return kFraction.match(input).hasMatch() ? QValidator::Intermediate
                                                     : QValidator::Invalid;
        return QSpinBox::validate(input, position);
    }

    // For example, "10.92" becomes "10,92", is read as 10.92 and rounded to "11". A number outside
    // the range ends at the nearer limit, and text that is no number is left to the base class.
    void fixup(QString &input) const override
    {
        QString number = input.trimmed();
        number.replace(QLatin1Char('.'), QLatin1Char(','));
        bool ok = false;
        const double value = QLocale(QLocale::Russian).toDouble(number, &ok);
        if (ok)
            input = QString::number(
                std::clamp(static_cast<int>(std::lround(value)), minimum(), maximum()));
        else
            QSpinBox::fixup(input);
    }

private:
    // Digits may be missing on either side of the separator, so the half-typed "10," and ",5" are
    // let through, but a second separator is not. As a member it is built once per box, not at
    // every key.
    const QRegularExpression kFraction{QStringLiteral("^\\s*\\d*[,.]\\d*\\s*$")};
};

QSpinBox *addHeightBox(QWidget *client)
{
    auto *box = new HeightBox(client);
    box->setObjectName(QStringLiteral("SpinEdit2"));
    box->setAccessibleName(QStringLiteral("Высота запуска, км"));
    box->setLocale(QLocale(QLocale::Russian));
    box->setRange(0, static_cast<int>(LaunchModel::kMaxHeight));
    box->setSingleStep(10);
    box->setKeyboardTracking(false);
    place(box, kColumn + 230, 126, 90, 26);
    return box;
}

QComboBox *addTimeSpeedBox(QWidget *client)
{
    auto *box = new QComboBox(client);
    box->setObjectName(QStringLiteral("ComboBox1"));
    box->setAccessibleName(QStringLiteral("Скорость времени"));
    box->setAccessibleDescription(QStringLiteral(
        "При ×1 секунда на экране\u00a0— 9 минут полёта: один оборот по окружности на "
        "высоте 300\u00a0км длится около 10\u00a0секунд"));
    // Items are added in the table's order, which keeps their indexes equal to the table's.
    for (const int factor : kTimeSpeeds)
        box->addItem(QStringLiteral("×%1").arg(factor));
    // Its drop-down list is a control of its own to a screen reader, named after the box.
    box->view()->setAccessibleName(QStringLiteral("Скорость времени: выбор"));
    place(box, kColumn + 230, 160, 90, 26);
    return box;
}

// The display's frame rate, within what a timer can keep.
double framesPerSecond(const QWidget *window)
{
    // A window without a screen counts as 60 Hz. The lower bound also keeps the result from being
    // zero, since the constructor divides by it to get tickSeconds_.
    const QScreen *display = window->screen();
    const double rate = display != nullptr ? display->refreshRate() : 60.0;
    return std::clamp(rate, 24.0, 240.0);
}

} // namespace

// The constructor builds and connects the controls but shows no flight: the values come with
// FormCreate. Button1 and Button2 share a provisional place and have no text until placeSpeedMarks
// gives them both.
TForm7::TForm7(LaunchModel &model, ReferenceOpener openReference)
    : Form(QStringLiteral("Запуск спутника"), clBlack, Opens::Maximized, TitleBar::NoButtons),
      PaintBox1(new curves::AnimationView(client(), orbit)),
      Label1(
          addCaption(client(), "Label1", QRect(kColumn, 12, 220, 20), "Начальная скорость, км/с:")),
      SpinEdit1(addSpeedBox(client())), TrackBar1(addSpeedSlider(client())),
      Bevel1(addMarkLine(client(), "Bevel1")), Bevel2(addMarkLine(client(), "Bevel2")),
      Button1(addButton(client(), "Button1", QRect(kColumn, 80, kMarkWidth, 36), QString())),
      Button2(addButton(client(), "Button2", QRect(kColumn, 80, kMarkWidth, 36), QString())),
      Label2(addCaption(client(), "Label2", QRect(kColumn, 130, 220, 20), "Высота запуска, км:")),
      SpinEdit2(addHeightBox(client())),
      Label3(addCaption(client(), "Label3", QRect(kColumn, 164, 220, 20), "Скорость времени:")),
      ComboBox1(addTimeSpeedBox(client())),
      Button3(
          addButton(client(), "Button3", QRect(kColumn, 198, 110, 30), QStringLiteral("&Пуск"))),
      Button4(addButton(client(), "Button4", QRect(kColumn + 121, 198, 110, 30),
                        QStringLiteral("П&ауза"))),
      Button5(addButton(client(), "Button5", QRect(kColumn + 242, 198, 110, 30),
                        QStringLiteral("&Шаг"))),
      Button6(
          addButton(client(), "Button6", QRect(kColumn, 234, 110, 30), QStringLiteral("Снача&ла"))),
      Button7(addButton(client(), "Button7", QRect(kColumn + 121, 234, 231, 30),
                        QStringLiteral("Справка о &кривой"))),
      Label4(addReadout(client(), "Label4", 282)), Label5(addReadout(client(), "Label5", 304)),
      Label6(addReadout(client(), "Label6", 326)), Label7(addReadout(client(), "Label7", 348)),
      Label8(addReadout(client(), "Label8", 386)), Label9(addReadout(client(), "Label9", 408)),
      Label10(addReadout(client(), "Label10", 430)), Label11(addReadout(client(), "Label11", 452)),
      Label12(addReadout(client(), "Label12", 474)),
      Label13(addLabel(client(), QStringLiteral("Label13"), QRect(kColumn, 510, kColumnWidth, 90),
                       QString(), pixelFont(QStringLiteral("Times New Roman"), 19), clAqua,
                       Wrap::Words)),
      BitBtn1(addBitBtn1(client(), bkRetry, QStringLiteral("&Назад"), QRect(kColumn, 631, 75, 25),
                         [this] { BitBtn1Click(); })),
      model_(model), openReference_(std::move(openReference)),
      tickSeconds_(1.0 / framesPerSecond(this))
{
    // The clock starts at its first reading, so readings mean something only as differences, which
    // is how Timer1Timer uses them. The timer is held by a shared pointer, so copies of this
    // function share one starting point.
    screenClock = [clock = std::make_shared<QElapsedTimer>()] {
        if (!clock->isValid())
            clock->start();
        return static_cast<double>(clock->nsecsElapsed()) * 1e-9;
    };
    setDesignedPlace(-4, -4, 1032, 742);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent); // the orbit's picture covers it whole
    PaintBox1->setFont(readoutFont());                // for the marks' words and the scale
    PaintBox1->setAccessibleName(QStringLiteral("Рисунок: траектория спутника вокруг Земли"));
    place(PaintBox1, 8, 8, 648, 648);
    Button1->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по окружности"));
    Button2->setAccessibleDescription(
        QStringLiteral("Задать скорость, при которой тело движется по параболе"));
    Button5->setAccessibleDescription(QStringLiteral("Продвинуть остановленный полёт на шаг"));
    Button7->setAccessibleDescription(
        QStringLiteral("Открыть математическую справку о кривой, по которой летит тело"));
    Label13->hide();
    // A screen reader finds what a box is for by its caption.
    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(SpinEdit2);
    Label3->setBuddy(ComboBox1);

    // From here on a value set by code would also call these handlers, so showSpeed and FormCreate
    // block the signals while they set the controls.
    onEvent(SpinEdit1, &QDoubleSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    onEvent(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    onEvent(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    onEvent(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    onEvent(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    onEvent(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    onEvent(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    onEvent(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    onEvent(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    onEvent(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    onEvent(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });

    // At the display's pace, and only while the body flies.
    Timer1.setTimerType(Qt::PreciseTimer);
    // The interval is in whole milliseconds: 60 frames a second give 16.67, rounded to 17. The
    // timer is only set up here; showBody starts and stops it.
    Timer1.setInterval(static_cast<int>(std::lround(1000.0 * tickSeconds_)));
    onEvent(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm7::FormCreate()
{
    // The model is opened first because the selection below and showPath both read its state.
    model_.open();
    // Unblocked, the selection would run ComboBox1Change and write back to the model. A factor
    // missing from the table, shown as the first entry, would then be replaced by 1.
    const QSignalBlocker blocker(ComboBox1);
    const auto factor = std::find(kTimeSpeeds.begin(), kTimeSpeeds.end(), model_.timeSpeed());
    ComboBox1->setCurrentIndex(
        factor == kTimeSpeeds.end() ? 0 : static_cast<int>(factor - kTimeSpeeds.begin()));
    showPath();
}

void TForm7::SpinEdit1Change()
{
    // setSpeed ends in showSpeed, which writes to this box and the slider again. Its signal
    // blockers keep that from becoming a loop.
    setSpeed(SpinEdit1->value());
}

void TForm7::TrackBar1Change()
{
    setSpeed(TrackBar1->value() / 10.0);
}

// This sets speed, height and angle together, because the circular speed at another angle would
// give an ellipse. The speed is worked out for the current height.
void TForm7::Button1Click()
{
    // The circle is a level launch at v₁; v₂ gives a parabola at any angle.
    model_.setLaunch(Orbit::circularSpeed(model_.height()), model_.height(), 0.0);
    showPath();
}

void TForm7::Button2Click()
{
    // The exact value goes straight to the model instead of through the box, which rounds to
    // hundredths. A speed of 11.186 shown as 11,19 and read back would be above the escape speed,
    // and the parabola would turn into a hyperbola.
    setSpeed(Orbit::escapeSpeed(model_.height()));
}

void TForm7::SpinEdit2Change()
{
    // Both characteristic speeds depend on the height, so the marks and the path texts have to be
    // renewed, not just the flight.
    model_.setHeight(SpinEdit2->value());
    showPath();
}

void TForm7::ComboBox1Change()
{
    // An index of -1, when nothing is selected, counts as the first entry.
    model_.setTimeSpeed(
        kTimeSpeeds.at(static_cast<size_t>(std::max(0, ComboBox1->currentIndex()))));
}

// Like the pause, step and restart handlers, this changes only the model. showFlight then reads
// the new phase and sets the timer and buttons to match; the path is unchanged, so showPath is not
// needed.
void TForm7::Button3Click()
{
    model_.launch();
    showFlight();
}

void TForm7::Button4Click()
{
    model_.togglePause();
    showFlight();
}

void TForm7::Button5Click()
{
    model_.step();
    showFlight();
}

void TForm7::Button6Click()
{
    model_.restart();
    showFlight();
}

void TForm7::Button7Click()
{
    if (!openReference_)
        return;
    // Nothing flies under the reference window; the flight goes on when it closes.
    Timer1.stop();
    openReference_(referenceCurveOf(model_.orbit().kind()), *this);
    // Finding the timer stopped, showBody sets lastTick_ anew before starting it, so the time
    // spent in the reference window does not count as flight.
    showFlight();
}

void TForm7::Timer1Timer()
{
    // The flight follows the time that passed, not the timer's nominal interval, which the
    // timer does not keep.
    const double now = screenClock();
    // After a stall of 2 seconds the flight advances by 0.25, and the other 1.75 are dropped, not
    // caught up later, because lastTick_ moves to now all the same. A clock that went back counts
    // as no time.
    model_.tick(std::clamp(now - lastTick_, 0.0, kLongestTick));
    lastTick_ = now;
    // The numbers change ten times a second, as fast as they can be read: laying out their
    // text costs more than the rest of a tick.
    const bool readouts =
        ++ticksSinceReadouts_ >= ticksPerReadout() || model_.phase() != FlightPhase::Flying;
    // A tick that ends the flight shows its numbers at once: showBody stops the timer below, so no
    // later tick would bring the final values.
    if (readouts)
        showReadouts();
    showBody();
}

int TForm7::ticksPerReadout() const
{
    // At 60 ticks a second this gives 6, at 24 it gives 2 (2.4 rounded). It is never below 1.
    return std::max(1, static_cast<int>(std::lround(kReadoutSeconds / tickSeconds_)));
}

void TForm7::BitBtn1Click()
{
    close();
}

// The common route for the speed box, the slider and Button2: the model takes the speed first,
// then the controls are set from the model.
void TForm7::setSpeed(double kmPerS)
{
    model_.setSpeed(kmPerS);
    showPath();
}

void TForm7::showSpeed()
{
    // The blockers hold until the method returns. Without them the rounded values shown would flow
    // back into the model: 7.906 would become 7.91 through the box and then 7.9 through the
    // slider.
    const QSignalBlocker speedBlocker(SpinEdit1);
    const QSignalBlocker sliderBlocker(TrackBar1);
    const QSignalBlocker heightBlocker(SpinEdit2);
    SpinEdit1->setValue(model_.speed());
    // The slider shows the nearest tenth, so 7.91 stands at position 79, while the model keeps the
    // finer value.
    TrackBar1->setValue(static_cast<int>(std::lround(model_.speed() * 10.0)));
    TrackBar1->setAccessibleDescription(russianNumber(model_.speed(), 2) + QStringLiteral(" км/с"));
    SpinEdit2->setValue(static_cast<int>(std::lround(model_.height())));
}

void TForm7::placeSpeedMarks()
{
    // In designed coordinates, as the slider was placed; the form scales both alike. The style
    // draws the handle at the window's factor.
    QStyleOptionSlider option;
    option.initFrom(TrackBar1);
    option.orientation = Qt::Horizontal;
    const int handle = static_cast<int>(
        std::lround(TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, &option, TrackBar1) /
                    zoomFactor()));
    // The handle's centre travels the column width less one handle, starting half a handle in.
    // With a handle of 12, half the greatest speed gives 664 + 6 + 170 = 840, the middle of the
    // column. Scaling over the full width would put the marks beside the handle.
    const auto xOf = [handle](double speed) {
        return kColumn + handle / 2 +
               static_cast<int>(
                   std::lround((kColumnWidth - handle) * speed / LaunchModel::kMaxSpeed));
    };
    const double first = Orbit::circularSpeed(model_.height());
    const double second = Orbit::escapeSpeed(model_.height());
    const int top = kSliderTop + kSliderHeight;
    // The first mark's button ends at its place, the second's begins at its: never overlapping.
    const int x1 = xOf(first);
    // The escape speed is √2 times the circular one at the same height, so this mark lies to the
    // right of the first.
    const int x2 = xOf(second);
    place(Bevel1, x1 - 1, top, 2, 10);
    place(Bevel2, x2, top, 2, 10);
    // With x1 at 804 the button covers 687 to 804, and its right edge meets that of the mark line,
    // which covers 803 and 804.
    place(Button1, x1 - kMarkWidth + 1, top + 10, kMarkWidth, 36);
    place(Button2, x2, top + 10, kMarkWidth, 36);
    const QString firstText = russianNumber(first, 2) + QStringLiteral(" км/с");
    const QString secondText = russianNumber(second, 2) + QStringLiteral(" км/с");
    Button1->setText(QStringLiteral("первая космическая\n") + firstText);
    Button2->setText(QStringLiteral("вторая космическая\n") + secondText);
    Button1->setAccessibleName(QStringLiteral("Первая космическая скорость, ") + firstText);
    Button2->setAccessibleName(QStringLiteral("Вторая космическая скорость, ") + secondText);
}

// Run after each change of speed, height or launch. It renews what depends on the path alone, then
// ends with showFlight for what depends on the moment.
void TForm7::showPath()
{
    showSpeed();
    placeSpeedMarks();
    const Orbit &orbit = model_.orbit();
    Label8->setText(QStringLiteral("Эксцентриситет: e = ") + eccentricityText(orbit));
    remark_ = beyondTheMoonRemark(orbit);
    // Forgetting the phase makes showBody call showPhase even if the phase is the same, since
    // Label13 may have to show the new remark or hide the old one.
    shownPhase_.reset();
    Label9->setText(QStringLiteral("Траектория: ") + kindWords(orbit));
    const auto period = orbit.period();
    QString periodText = QStringLiteral("нет, траектория незамкнута");
    // The fall is tested before the period, so a vertical fall gets its own wording whatever
    // period() returns. An open path has no period and keeps the text set above.
    if (orbit.kind() == curves::OrbitKind::Fall)
        periodText = QStringLiteral("нет, тело падает отвесно");
    else if (period)
        periodText = flightDuration(*period);
    Label10->setText(QStringLiteral("Период обращения: ") + periodText);
    Label11->setText(QStringLiteral("Высота перигея: ") + heightText(orbit.perigeeRadius()));
    const auto apogee = orbit.apogeeRadius();
    Label12->setText(QStringLiteral("Высота апогея: ") +
                     (apogee ? heightText(*apogee) : QStringLiteral("нет, траектория незамкнута")));
    // The local orbit hides the member of the same name, so the member, which the view draws, is
    // reached through this.
    this->orbit.showPath(orbit);
    PaintBox1->setAccessibleDescription(
        QStringLiteral("Траектория: ") + kindWords(orbit) +
        QStringLiteral("; Земля в фокусе, в масштабе; отрезок внизу слева\u00a0— ") +
        russianNumber(this->orbit.scaleBarKm(), 0) + QStringLiteral(" км"));
    showFlight();
}

// The full refresh, used after a button or a new path. Timer1Timer calls the two halves itself so
// that it can skip the readouts on most ticks.
void TForm7::showFlight()
{
    showReadouts();
    showBody();
}

void TForm7::showReadouts()
{
    // Height, speed and distance are taken from one state, so the lines agree with each other.
    const curves::OrbitState state = model_.state();
    Label4->setText(QStringLiteral("Время полёта: ") + flightDuration(model_.flightTime()));
    Label5->setText(QStringLiteral("Высота: ") + heightText(state.radius()));
    Label6->setText(QStringLiteral("Скорость: ") + russianNumber(state.speed(), 3) +
                    QStringLiteral(" км/с"));
    Label7->setText(QStringLiteral("Расстояние от центра Земли: ") +
                    russianNumber(state.radius(), 1) + QStringLiteral(" км"));
    // Counting restarts here, so a refresh caused by a button also puts off the next timed one.
    ticksSinceReadouts_ = 0;
}

void TForm7::showBody()
{
    const FlightPhase phase = model_.phase();
    orbit.showFlightAt(model_.flightTime());
    // This method runs on every tick, but captions and buttons change only with the phase. An
    // empty shownPhase_ differs from any phase and so forces the update.
    if (phase != shownPhase_)
        showPhase(phase);
    // Only a stopped timer is started, since starting a running one would begin its interval
    // again. The clock is read first, so time spent paused or before the launch is not counted in
    // the first tick.
    if (phase == FlightPhase::Flying && !Timer1.isActive()) {
        lastTick_ = screenClock();
        Timer1.start();
    } else if (phase != FlightPhase::Flying)
        Timer1.stop();
}

// Sets the buttons that depend on the phase and chooses the caption. While the flight has not
// ended, Label13 holds the path's remark and is hidden if there is none; the outcome replaces it
// at the end, and a restart brings it back.
void TForm7::showPhase(FlightPhase phase)
{
    shownPhase_ = phase;
    Button4->setText(phase == FlightPhase::Paused ? QStringLiteral("Про&должить")
                                                  : QStringLiteral("П&ауза"));
    // In the other phases there is nothing to pause or continue. A step is offered only during a
    // pause.
    Button4->setEnabled(phase == FlightPhase::Flying || phase == FlightPhase::Paused);
    Button5->setEnabled(phase == FlightPhase::Paused);
    Button6->setEnabled(phase != FlightPhase::Ready);
    const bool ended = phase == FlightPhase::Landed || phase == FlightPhase::Escaped;
    Label13->setVisible(ended || !remark_.isEmpty());
    if (!ended)
        Label13->setText(remark_);
    else
        Label13->setText(phase == FlightPhase::Landed
                             ? QStringLiteral("Спутник упал на Землю")
                             : QStringLiteral("Тело удалилось на 10 радиусов Земли и больше не "
                                              "вернётся: оно навсегда покидает Землю"));
}
