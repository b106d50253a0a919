// SPDX-License-Identifier: GPL-3.0-or-later
// A whiteboard's finger: what it aims at is never narrower than a fingertip and grows with the
// factor, and taps, drags, flicks and pinches work as the mouse and the zoom keys do.
#include "AnimationTestSupport.h"
#include "TestApplication.h"
#include "TouchEvents.h"

#include "platform/forms/Form.h"
#include "platform/forms/Zoom.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace curves::platform;

namespace {

// Drives a window of ordinary controls with synthetic touch events at several zoom factors, and
// checks how large the touched parts are and what the gestures do. The fixture builds and shows a
// fresh window for each test, and the test then sets the factor and either probes the style's hit
// areas pixel by pixel or sends a gesture and waits for its effect. The factor belongs to the
// application object and so outlives a test, which is why the fixture puts it back.
Zoom &zoom()
{
    return Application::instance().zoom();
}

// The style options the controls draw and hit-test with.
struct SpinBox : QSpinBox {
    using QSpinBox::initStyleOption;
    using QSpinBox::QSpinBox;
};
// The using declaration makes a protected Qt member public, so that the free functions below can
// fill an option from outside the class.
struct ComboBox : QComboBox {
    using QComboBox::initStyleOption;
    using QComboBox::QComboBox;
};
struct Slider : QSlider {
    using QSlider::initStyleOption;
    using QSlider::QSlider;
};

// Every kind of control a finger uses in the windows, at the windows' designed sizes.
class Controls : public Form {
public:
    // The base is built before the members, so client() can already serve as the parent of the
    // controls, which then owns them.
    Controls()
        : Form(QStringLiteral("Окно"), clNavy, Opens::Normal, TitleBar::Default),
          spin(new SpinBox(client())), combo(new ComboBox(client())),
          slider(new Slider(Qt::Horizontal, client())),
          check(new QCheckBox(QStringLiteral("Показать"), client())),
          radio(new QRadioButton(QStringLiteral("Первая"), client())),
          memo(new QPlainTextEdit(client()))
    {
        setGeometry(100, 80, 420, 260);
        place(spin, 10, 10, 81, 21);
        spin->setRange(0, 1000);
        place(combo, 100, 10, 81, 21);
        combo->addItems({QStringLiteral("×1"), QStringLiteral("×10")});
        place(slider, 10, 40, 150, 30);
        slider->setRange(0, 100);
        place(check, 10, 80, 120, 17);
        place(radio, 10, 100, 120, 17);
        place(memo, 200, 40, 200, 200);
        QStringList lines;
        // Two hundred lines are far more than the memo's height holds, so its scroll bar has a
        // range to move through.
        for (int line = 1; line <= 200; ++line)
            lines << QStringLiteral("Строка %1 правил").arg(line);
        memo->setPlainText(lines.join(u'\n'));
    }

    SpinBox *spin;
    ComboBox *combo;
    Slider *slider;
    QCheckBox *check;
    QRadioButton *radio;
    QPlainTextEdit *memo;
};

class Touch : public ::testing::Test {
protected:
    // This body runs before the window member is destroyed, and also after a failed test, so the
    // next test's window is built at factor 1.
    ~Touch() override { zoom().setFit(1.0); }

    void SetUp() override { showOnScreen(window); }

    Controls window;
};

// The bounding box of the points of `widget` that `hits`.
QRect hitBox(const QWidget &widget, const std::function<bool(QPoint)> &hits)
{
    // The box starts null, with width 0, and stays so if nothing hits. Hits at (60, 2) and (80, 9)
    // alone give a box 21 wide and 8 high, with any gap between them counted in.
    QRect box;
    for (int y = 0; y < widget.height(); ++y)
        for (int x = 0; x < widget.width(); ++x)
            if (hits(QPoint(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect spinUpArrow(const Controls &window)
{
    // Filled anew on each call, because the option carries the control's current size, which
    // changes with the factor.
    QStyleOptionSpinBox option;
    window.spin->initStyleOption(&option);
    return hitBox(*window.spin, [&](QPoint at) {
        return window.spin->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, at,
                                                           window.spin) == QStyle::SC_SpinBoxUp;
    });
}

QRect comboArrow(const Controls &window)
{
    QStyleOptionComboBox option;
    window.combo->initStyleOption(&option);
    return hitBox(*window.combo, [&](QPoint at) {
        return window.combo->style()->hitTestComplexControl(
                   QStyle::CC_ComboBox, &option, at, window.combo) == QStyle::SC_ComboBoxArrow;
    });
}

QRect sliderHandle(const Controls &window)
{
    QStyleOptionSlider option;
    window.slider->initStyleOption(&option);
    return hitBox(*window.slider, [&](QPoint at) {
        return window.slider->style()->hitTestComplexControl(
                   QStyle::CC_Slider, &option, at, window.slider) == QStyle::SC_SliderHandle;
    });
}

// The thickness of the memo's scroll bar, as a QRect's width.
QRect memoScrollBar(const Controls &window)
{
    // Wrapped in a QRect so that this function has the same signature as the other measurements
    // and fits in one table with them.
    return QRect(QPoint(), window.memo->verticalScrollBar()->size());
}

// 9 mm of the screen, by the size it reports.
int fingertipOf(const QScreen &screen)
{
    // Pixels per millimetre times nine, rounded up: 1080 pixels over 300 mm give 32.4, so 33.
    return int(std::ceil(9.0 * screen.geometry().height() / screen.physicalSize().height()));
}

TEST_F(Touch, WhatAFingerAimsAtIsAFingertipWideAndGrowsWithTheFactor)
{
    const struct {
        const char *name;
        QRect (*part)(const Controls &);
    } parts[] = {
        {"spin box arrow", spinUpArrow},
        {"combo box arrow", comboArrow},
        {"slider handle", sliderHandle},
        {"scroll bar", memoScrollBar},
    };
    // Measured before the first setFit, while the factor is still 1; later these widths would
    // already be scaled.
    std::vector<int> designed;
    for (const auto &part : parts)
        designed.push_back(part.part(window).width());
    const int fingertip = fingertipOf(*window.screen());
    for (const double factor : {1.35, 2.8}) {
        zoom().setFit(factor);
        for (size_t i = 0; i < std::size(parts); ++i) {
            const QRect hit = parts[i].part(window);
            SCOPED_TRACE(std::string(parts[i].name) + " at " + std::to_string(factor));
            EXPECT_GE(hit.width(), fingertip);
            // The one pixel allows for rounding: a part designed 17 wide comes to 22.95 at 1.35,
            // so 21 is enough.
            EXPECT_GE(hit.width(), int(designed[i] * factor) - 1);
            EXPECT_GT(hit.height(), 0);
        }
    }
}

TEST_F(Touch, ATapDoesWhatAClickDoes)
{
    zoom().setFit(1.35);
    // The combo box comes last because its popup stays open after the tap, until the end of the
    // test.
    const struct {
        const char *name;
        QWidget *control;
        QPoint at; // from the control's right edge, half way down its upper half
        std::function<bool()> done;
    } taps[] = {
        {"check box", window.check, {-10, 0}, [this] { return window.check->isChecked(); }},
        {"radio button", window.radio, {-10, 0}, [this] { return window.radio->isChecked(); }},
        {"spin box arrow", window.spin, {-4, 0}, [this] { return window.spin->value() == 1; }},
        {"combo box", window.combo, {-4, 0}, [this] { return window.combo->view()->isVisible(); }},
    };
    for (const auto &t : taps) {
        // A quarter of the height lies in the upper half, where the spin box has its up arrow, so
        // its value goes from 0 to 1.
        const QPoint at(t.control->width() + t.at.x(), t.control->height() / 4);
        tap(t.control, at);
        EXPECT_TRUE(QTest::qWaitFor(t.done, 5000)) << t.name;
    }
    window.combo->hidePopup();
}

TEST_F(Touch, AFingerDragsASliderAndFlicksATextBox)
{
    zoom().setFit(1.35);
    // Taken after setFit, since the handle's place and size depend on the factor.
    const QRect handle = sliderHandle(window);
    // The right edge lies beyond the handle's centre at the maximum, so the value must stop at
    // 100.
    drag(window.slider, handle.center(), QPoint(window.slider->width() - 1, handle.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.slider->value() == 100; }, 5000))
        << window.slider->value();

    QWidget *text = window.memo->viewport();
    // The finger moves upwards, which pulls later lines into view and raises the scroll value from
    // 0. How far it goes is left open.
    drag(text, QPoint(text->width() / 2, text->height() - 10), QPoint(text->width() / 2, 10));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window.memo->verticalScrollBar()->value() > 0; }, 5000));
}

TEST_F(Touch, TwoFingersSpreadOrPinchedZoomAsTheKeysDo)
{
    zoom().setFit(1.35);
    // At 125 apart the fingers reach from x 28 to 153.
    const QPoint empty(90, 200); // below the controls, left of the text
    // Two steps need a ratio of 1.21 and three need 1.331, so 1.25 gives two. Backwards, 0.8 lies
    // between 1/1.21 and 1/1.331.
    const struct {
        int from, to;
        double factor;
    } pinches[] = {
        {100, 125, 1.35 * 1.1 * 1.1}, // 1.25 times apart: two steps of 1.1, not three
        {125, 100, 1.35},             // 0.8 times: two steps back
        {100, 105, 1.35},             // less than a step
    };
    // The order matters, as each pinch starts from the factor the one before left: 1.35, then
    // 1.6335, then 1.35 again.
    for (const auto &p : pinches) {
        pinch(&window, empty, p.from, p.to);
        EXPECT_DOUBLE_EQ(zoom().factor(), p.factor) << p.from << " to " << p.to;
    }
}

} // namespace
