// SPDX-License-Identifier: GPL-3.0-or-later
// The launch window as a lesson uses it: the launch angle, the real flights, several paths on
// one picture and Newton's cannon. Expected numbers worked out apart from the program.
#include "LaunchFixture.h"

#include <QTest>

#include <gtest/gtest.h>

using curves::FlightPhase;
using curves::OrbitKind;

namespace {

TEST_F(Launch, TheLessonsControlsSayWhatTheyAre)
{
    const auto window = open();
    const std::vector<std::pair<QWidget *, QString>> names{
        {window->heightSlider, QStringLiteral("Высота запуска")},
        {window->angleBox, QStringLiteral("Угол запуска к горизонту, градусы")},
        {window->examplesBox, QStringLiteral("Примеры")},
        {window->newtonButton, QStringLiteral("Пушка Ньютона")},
        {window->clearButton, QStringLiteral("Очистить")},
    };
    for (const auto &[control, name] : names)
        EXPECT_EQ(spoken(control), name) << control->objectName().toStdString();
    EXPECT_EQ(window->angleBox->minimum(), -90);
    EXPECT_EQ(window->angleBox->maximum(), 90);
    EXPECT_EQ(window->angleBox->value(), 0);
    EXPECT_EQ(window->heightSlider->minimum(), 0);
    EXPECT_EQ(window->heightSlider->maximum(), 40000);
    EXPECT_EQ(window->heightSlider->value(), 300);
    EXPECT_EQ(window->examplesBox->currentIndex(), -1);
    EXPECT_EQ(window->angleCaption->buddy(), window->angleBox);
    EXPECT_EQ(window->examplesCaption->buddy(), window->examplesBox);
}

// The second cosmic speed gives a parabola at any angle; the first is a level circle.
TEST_F(Launch, TheMarksKeepOrLevelTheAngle)
{
    const auto window = open();
    window->angleBox->setValue(30);
    EXPECT_EQ(models.launch().angle(), 30.0);
    window->heightSlider->setValue(2000);
    EXPECT_EQ(window->heightBox->value(), 2000);
    click(window->secondCosmicMark);
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Parabola);
    EXPECT_EQ(window->angleBox->value(), 30);
    EXPECT_EQ(window->speedBox->text(), QStringLiteral("9,76"));
    click(window->firstCosmicMark);
    EXPECT_EQ(models.launch().orbit().kind(), OrbitKind::Circle);
    EXPECT_EQ(window->angleBox->value(), 0);
    EXPECT_EQ(window->speedBox->text(), QStringLiteral("6,90"));
    // Straight up below the second cosmic speed: up and back down.
    window->speedBox->setValue(5.0);
    window->angleBox->setValue(90);
    EXPECT_EQ(window->kindReadout->text(),
              QStringLiteral("Траектория: отрезок прямой (отвесно вверх и обратно, v < v₂)"));
}

struct Example {
    const char *name;
    const char *speed;
    int height;
    const char *kind;
    const char *period;
};

void PrintTo(const Example &e, std::ostream *out)
{
    *out << e.name;
}

class LaunchExample : public Launch, public ::testing::WithParamInterface<Example> {};

// Speeds from GM = 398 600 km³/s² and R = 6 371 km; periods 2π√(a³/GM).
TEST_P(LaunchExample, SetsSpeedHeightAndAngleAndSaysItsFact)
{
    const auto window = open();
    window->angleBox->setValue(20);
    const int index = window->examplesBox->findText(QString::fromUtf8(GetParam().name));
    ASSERT_GE(index, 0);
    window->examplesBox->setCurrentIndex(index);
    emit window->examplesBox->activated(index);
    EXPECT_EQ(window->speedBox->text(), QString::fromUtf8(GetParam().speed));
    EXPECT_EQ(window->heightBox->value(), GetParam().height);
    EXPECT_EQ(window->angleBox->value(), 0);
    EXPECT_EQ(window->kindReadout->text(),
              QStringLiteral("Траектория: ") + QString::fromUtf8(GetParam().kind));
    EXPECT_EQ(window->periodReadout->text(),
              QStringLiteral("Период обращения: ") + QString::fromUtf8(GetParam().period));
    EXPECT_TRUE(window->outcomeCaption->isVisible());
    EXPECT_TRUE(window->outcomeCaption->text().startsWith(QString::fromUtf8(GetParam().name)))
        << window->outcomeCaption->text().toStdString();
    // A launch of the user's own is no longer the example.
    window->speedBox->setValue(9.0);
    EXPECT_EQ(window->examplesBox->currentIndex(), -1);
    EXPECT_FALSE(window->outcomeCaption->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Flights, LaunchExample,
    ::testing::Values(Example{"МКС", "7,66", 420, "окружность (e = 0, v = v₁)", "1 ч 32 мин 49 с"},
                      Example{"«Восток-1»", "7,84", 181, "эллипс (0 < e < 1, v₁ < v < v₂)",
                              "1 ч 29 мин 26 с"},
                      Example{"Геостационарный спутник", "3,07", 35793,
                              "окружность (e = 0, v = v₁)", "23 ч 56 мин 04 с"},
                      Example{"«Луна-1»", "11,20", 200, "гипербола (e > 1, v > v₂)",
                              "нет, траектория незамкнута"}));

// What the picture says of its kept paths, after "запущенные траектории: ".
QString keptSaid(const LaunchWindow &window)
{
    const QString description = window.view->accessibleDescription();
    const QString lead = QStringLiteral("запущенные траектории: ");
    const qsizetype at = description.indexOf(lead);
    return at < 0 ? QString() : description.mid(at + lead.size());
}

TEST_F(Launch, LaunchesKeepTheirPathsInTheirColoursUntilCleared)
{
    const auto window = open();
    window->speedBox->setValue(9.0);
    click(window->launchButton);
    window->speedBox->setValue(6.5);
    click(window->launchButton);
    EXPECT_EQ(keptSaid(*window), QStringLiteral("9,0 км/с\u00a0— эллипс; 6,5 км/с\u00a0— эллипс"));
    // The first path, now an earlier one, is drawn whole in its own colour: at its apogee,
    // half a turn from the launch point, which the body launched now has not reached.
    const auto apogee = models.launch().keptPaths().paths().front().orbit.pointAtSweep(M_PI);
    ASSERT_TRUE(apogee);
    const QPoint at = window->scene.toPixels(*apogee).toPoint();
    const auto colourNear = [&](const QColor &colour) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (window->scene.picture().pixelColor(at + QPoint(dx, dy)) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(colourNear(curves::OrbitScene::keptColour(1)));
    click(window->clearButton);
    EXPECT_TRUE(models.launch().keptPaths().paths().empty());
    EXPECT_EQ(keptSaid(*window), QString());
    EXPECT_FALSE(colourNear(curves::OrbitScene::keptColour(1)));
    // Nine launches keep the last eight.
    for (int i = 0; i < 9; ++i) {
        window->speedBox->setValue(8.0 + 0.1 * i);
        click(window->launchButton);
    }
    EXPECT_TRUE(keptSaid(*window).startsWith(QStringLiteral("8,1 км/с")));
    EXPECT_TRUE(keptSaid(*window).endsWith(QStringLiteral("8,8 км/с\u00a0— эллипс")));
}

TEST_F(Launch, NewtonsCannonFliesTheFigureOneShotAfterAnother)
{
    const auto window = open();
    window->speedBox->setValue(9.5);
    click(window->launchButton);              // cleared by the figure
    window->timeSpeedBox->setCurrentIndex(2); // ×100
    click(window->newtonButton);
    EXPECT_EQ(models.launch().speed(), 6.0);
    EXPECT_EQ(models.launch().phase(), FlightPhase::Flying);
    const QString figure = QStringLiteral(
        "6,0 км/с\u00a0— эллипс; 7,0 км/с\u00a0— эллипс; 7,73 км/с\u00a0— окружность; "
        "9,0 км/с\u00a0— эллипс; 10,0 км/с\u00a0— эллипс; 10,93 км/с\u00a0— парабола; "
        "12,0 км/с\u00a0— гипербола");
    // Bounded: at ×100 the whole figure takes well under 100 000 ticks.
    for (int i = 0; i < 100000 && keptSaid(*window) != figure; ++i)
        ticks(*window, 1);
    ASSERT_EQ(keptSaid(*window), figure);
    EXPECT_EQ(models.launch().speed(), 12.0);
    // Each kept path lies in the picture, out to ten Earth radii.
    const QRectF shown(QPointF(0, 0), QSizeF(window->view->size()));
    for (const auto &path : models.launch().keptPaths().paths()) {
        const auto end = curves::flightEnd(path.orbit);
        const double last = end ? *end : *path.orbit.period();
        for (double t = 0; t <= last; t += last / 50) {
            const QPointF p = window->scene.toPixels(path.orbit.at(t).position);
            EXPECT_TRUE(shown.contains(p)) << path.orbit.launchSpeed() << " at " << t;
        }
    }
    // A choice of the user's own ends the figure.
    click(window->newtonButton);
    window->speedBox->setValue(9.0);
    for (int i = 0; i < 2000; ++i)
        ticks(*window, 1);
    EXPECT_EQ(models.launch().speed(), 9.0);
}

} // namespace
