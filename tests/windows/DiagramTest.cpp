// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlankBrowser.h"
#include "Diagrams.h"
#include "TestApplication.h"
#include "Unit2.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

// The diagrams as the reference window shows them: the marked focal equalities measured on
// the shown pixels, and the text strokes compared with the diagram drawn at that size.

namespace {

using curves::platform::createForm;

// The picture control of the chosen curve, as painted on screen.
QImage shownDiagram(int referenceCurve, QSize *stored)
{
    const auto form = createForm<TForm2>(referenceCurve,
                                         [](QWidget *parent) { return new BlankBrowser(parent); });
    const std::array<curves::platform::Image *, 4> images{form->Image1, form->Image2, form->Image3,
                                                          form->Image4};
    curves::platform::Image *image = images.at(static_cast<size_t>(referenceCurve - 1));
    *stored = image->picture().size();
    return image->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int luma(QRgb pixel)
{
    return qGray(pixel);
}

// Colour classes of the drawing's inks, wide enough for anti-aliasing and the JPEG.
bool isCurveBlue(QRgb p)
{
    return qRed(p) < 110 && qBlue(p) > 110 && qBlue(p) - qRed(p) > 70 && qBlue(p) - qGreen(p) > 50;
}
bool isFocusRed(QRgb p)
{
    return qRed(p) > 130 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool isGuideGrey(QRgb p)
{
    return qRed(p) > 60 && qRed(p) < 150 && std::abs(qRed(p) - qGreen(p)) < 15 &&
           qBlue(p) - qRed(p) >= 5 && qBlue(p) - qRed(p) <= 35;
}

using Ink = bool (*)(QRgb);

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Centres of the marked points of one ink: the blobs wide enough to hold a square of it
// 2 * core + 1 pixels wide, which its lines and letters are not.
std::vector<QPointF> dots(const QImage &image, Ink ink, int core)
{
    std::vector<QPoint> cores;
    for (int y = core; y + core < image.height(); ++y)
        for (int x = core; x + core < image.width(); ++x) {
            bool full = true;
            for (int dy = -core; dy <= core && full; ++dy)
                for (int dx = -core; dx <= core && full; ++dx)
                    full = ink(image.pixel(x + dx, y + dy));
            if (full)
                cores.emplace_back(x, y);
        }
    std::vector<std::vector<QPoint>> blobs;
    for (const QPoint core : cores) {
        auto near =
            std::find_if(blobs.begin(), blobs.end(), [core](const std::vector<QPoint> &blob) {
                return std::any_of(blob.begin(), blob.end(),
                                   [core](QPoint p) { return (p - core).manhattanLength() <= 2; });
            });
        if (near == blobs.end())
            blobs.push_back({core});
        else
            near->push_back(core);
    }
    std::vector<QPointF> centres;
    for (const auto &blob : blobs) {
        QPointF sum;
        for (const QPoint p : blob)
            sum += p;
        centres.push_back(sum / double(blob.size()));
    }
    return centres;
}

// Points on the middle of the curve's stroke: the centres of short runs of its ink across
// rows and columns, away from the points marked in that ink and their names.
std::vector<QPointF> curvePoints(const QImage &image, const std::vector<QPointF> &avoid)
{
    std::vector<QPointF> points;
    auto scan = [&](int lines, int length, bool rows) {
        for (int line = 0; line < lines; ++line) {
            int start = -1;
            for (int i = 0; i <= length; ++i) {
                const bool on =
                    i < length && isCurveBlue(rows ? image.pixel(i, line) : image.pixel(line, i));
                if (on && start < 0)
                    start = i;
                if (!on && start >= 0) {
                    const double centre = (start + i - 1) / 2.0;
                    if (i - start <= 4)
                        points.push_back(rows ? QPointF(centre, line) : QPointF(line, centre));
                    start = -1;
                }
            }
        }
    };
    scan(image.height(), image.width(), true);
    scan(image.width(), image.height(), false);
    points.erase(std::remove_if(points.begin(), points.end(),
                                [&](QPointF p) {
                                    return std::any_of(avoid.begin(), avoid.end(), [p](QPointF a) {
                                        return distance(p, a) < 24;
                                    });
                                }),
                 points.end());
    return points;
}

// The column of the leftmost vertical line: the middle, weighted by darkness, of the first
// run of columns that are dark over a third of the picture's height or more.
double leftmostLineColumn(const QImage &image)
{
    double sum = 0, weight = 0;
    for (int x = 0; x < image.width(); ++x) {
        int dark = 0, darkness = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int value = luma(image.pixel(x, y));
            dark += value < 200;
            darkness += 255 - value;
        }
        if (dark * 3 >= image.height()) {
            sum += double(x) * darkness;
            weight += darkness;
        } else if (weight > 0) {
            break;
        }
    }
    return sum / weight;
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// What each curve's marked equality measures at a point of it (the same for every point of
// the curve), from the marked points found on the shown picture; and the marked point itself.
struct Measured {
    std::function<double(QPointF)> property;
    QPointF marked;
    std::vector<QPointF> avoid; // points marked in the curve's colour, with their names
    std::vector<std::pair<const char *, double>> equalities; // marked equalities, as differences
};

using Measure = Measured (*)(const QImage &);

// The property at each point found on the curve.
std::vector<double> curveValues(const QImage &image, const Measured &m)
{
    std::vector<double> values;
    for (const QPointF p : curvePoints(image, m.avoid))
        values.push_back(m.property(p));
    return values;
}

Measured circle(const QImage &image)
{
    // Shown enlarged: its lines are three pixels wide.
    const std::vector<QPointF> centre = dots(image, isFocusRed, 2),
                               points = dots(image, isCurveBlue, 2);
    EXPECT_EQ(centre.size(), 1u);
    EXPECT_EQ(points.size(), 4u); // A to D
    const QPointF o = centre.at(0);
    Measured m{[o](QPointF p) { return distance(p, o); }, points.at(0), points, {}};
    for (size_t i = 1; i < points.size(); ++i)
        m.equalities.emplace_back("|OA| = |OB|, |OC|, |OD|",
                                  distance(points[i], o) - distance(points[0], o));
    return m;
}

// 2a: the distance between the curve's vertices on the focal axis. Near a vertex the curve
// is x = v + k dy^2, so each side's v is fitted to the curve's points close to the axis
// (a segment drawn along the axis may cover the vertex itself).
double vertexDistance(const QImage &image, QPointF f1, QPointF f2,
                      const std::vector<QPointF> &avoid)
{
    const QPointF centre = (f1 + f2) / 2;
    double v[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        double n = 0, su = 0, sx = 0, suu = 0, sux = 0;
        for (const QPointF p : curvePoints(image, avoid)) {
            const double dy = p.y() - centre.y();
            if (std::abs(dy) > 8 || (p.x() > centre.x()) != bool(side))
                continue;
            const double u = dy * dy;
            n += 1, su += u, sx += p.x(), suu += u * u, sux += u * p.x();
        }
        EXPECT_GE(n, 4) << "side " << side;
        const double k = (n * sux - su * sx) / (n * suu - su * su);
        v[side] = (sx - k * su) / n;
    }
    return v[1] - v[0];
}

// A curve with two foci whose marked equality combines the distances to them into 2a.
Measured twoFoci(const QImage &image, double (*combine)(double, double))
{
    const std::vector<QPointF> foci = dots(image, isFocusRed, 1),
                               marked = dots(image, isCurveBlue, 1);
    EXPECT_EQ(foci.size(), 2u);
    EXPECT_EQ(marked.size(), 1u);
    if (foci.size() != 2 || marked.empty())
        return {};
    const QPointF f1 = foci[0], f2 = foci[1], m = marked[0];
    auto property = [f1, f2, combine](QPointF p) {
        return combine(distance(p, f1), distance(p, f2));
    };
    return {
        property, m, marked, {{"at M, = 2a", property(m) - vertexDistance(image, f1, f2, marked)}}};
}

Measured ellipse(const QImage &image)
{
    return twoFoci(image, [](double r1, double r2) { return r1 + r2; });
}

Measured hyperbola(const QImage &image)
{
    return twoFoci(image, [](double r1, double r2) { return std::abs(r1 - r2); });
}

Measured parabola(const QImage &image)
{
    const std::vector<QPointF> focus = dots(image, isFocusRed, 1),
                               marked = dots(image, isCurveBlue, 1),
                               foot = dots(image, isGuideGrey, 1);
    EXPECT_EQ(focus.size(), 1u);
    EXPECT_EQ(marked.size(), 1u);
    EXPECT_EQ(foot.size(), 1u);
    const QPointF f = focus.at(0), m = marked.at(0), n = foot.at(0);
    const double directrix = leftmostLineColumn(image);
    Measured measured{
        [f, directrix](QPointF p) { return distance(p, f) - (p.x() - directrix); }, m, {m}, {}};
    measured.equalities = {
        {"|MF| = |MN|", distance(m, f) - distance(m, n)},
        {"along the curve, |PF| = distance to the directrix", median(curveValues(image, measured))},
        {"N on the directrix", n.x() - directrix},
        {"MN at right angles to it", n.y() - m.y()}};
    return measured;
}

struct Case {
    const char *name;
    int referenceCurve;
    Measure measure;
    const char *equality; // what `property` is equal to along the whole curve
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class ShownDiagram : public ::testing::TestWithParam<Case> {};

// Along the whole curve as shown, and at its marked point, the focal property holds within a
// pixel; so do the other marked equalities.
TEST_P(ShownDiagram, MarkedEqualitiesHoldWithinAPixel)
{
    QSize stored;
    const QImage shown = shownDiagram(GetParam().referenceCurve, &stored);
    const Measured m = GetParam().measure(shown);
    if (HasFailure())
        return;
    const std::vector<double> values = curveValues(shown, m);
    ASSERT_GT(values.size(), 100u);
    const double value = median(values);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::cout << GetParam().name << ": " << GetParam().equality << " = " << value
              << " px along the curve (" << *low << " to " << *high << " over " << values.size()
              << " points), " << m.property(m.marked) << " at the marked point\n";
    EXPECT_NEAR(m.property(m.marked), value, 1.0);
    const size_t within = std::count_if(values.begin(), values.end(),
                                        [value](double v) { return std::abs(v - value) <= 1.0; });
    EXPECT_GE(double(within), 0.98 * values.size());
    for (const auto &[name, difference] : m.equalities) {
        std::cout << "  " << name << ": off by " << difference << " px\n";
        EXPECT_LE(std::abs(difference), 1.0) << name;
    }
}

// Every stroke of the diagram drawn at the shown size, letters included, is on the screen:
// near every dark pixel of the drawing the screen is at least half as dark.
TEST_P(ShownDiagram, EveryStrokeOfTheDrawingSurvives)
{
    QSize stored;
    const QImage shown = shownDiagram(GetParam().referenceCurve, &stored);
    const pictures::Diagram &diagram =
        pictures::diagrams().at(static_cast<size_t>(GetParam().referenceCurve - 1));
    ASSERT_EQ(stored, diagram.stored);
    ASSERT_EQ(shown.size(), diagram.shown);
    const QImage drawn = diagram.draw(diagram.shown, nullptr).convertToFormat(QImage::Format_RGB32);
    // A stored picture cannot place a stroke closer than its own pixel, as shown.
    const int reach =
        std::max(1, int(std::lround(std::max(double(diagram.shown.width()) / stored.width(),
                                             double(diagram.shown.height()) / stored.height()))));
    int strokes = 0, lost = 0;
    for (int y = reach; y + reach < drawn.height(); ++y)
        for (int x = reach; x + reach < drawn.width(); ++x) {
            const int ink = luma(drawn.pixel(x, y));
            if (ink > 128)
                continue;
            ++strokes;
            int darkest = 255;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    darkest = std::min(darkest, luma(shown.pixel(x + dx, y + dy)));
            lost += darkest > (ink + 255) / 2;
        }
    std::cout << GetParam().name << ": " << lost << " of " << strokes << " dark pixels lost\n";
    EXPECT_EQ(lost, 0);
}

// Every name is clear of every line by a margin, at each size the picture is stored in:
// drawn without its names, the diagram has no stroke pixel in or near any name's box (a
// formula sits on its own panel, over the lines). An equal-length mark stands clear of
// every line but the segment it marks.
TEST_P(ShownDiagram, EveryNameAndMarkStandsClearOfTheLines)
{
    const pictures::Diagram &diagram =
        pictures::diagrams().at(static_cast<size_t>(GetParam().referenceCurve - 1));
    for (const QSize size : {diagram.stored, diagram.shown * 2}) {
        const double scale = double(size.width()) / diagram.shown.width();
        pictures::LabelLayer labels{false, {}, {}};
        const QImage strokes = diagram.draw(size, &labels).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(labels.boxes.empty());
        // In the shown picture's pixels: a name keeps 2 of them, a mark 8.
        auto darkNear = [&](const QRectF &box, double margin, auto excluded) {
            const QRect pixels =
                box.adjusted(-margin, -margin, margin, margin).toAlignedRect() & strokes.rect();
            int dark = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    dark += luma(strokes.pixel(x, y)) < 200 && !excluded(QPointF(x, y));
            return dark;
        };
        for (const QRectF &box : labels.boxes)
            EXPECT_EQ(darkNear(box, 2 * scale, [](QPointF) { return false; }), 0)
                << GetParam().name << " at " << size.width() << " px: name at " << box.x() << ", "
                << box.y() << " (" << box.width() << " x " << box.height() << ")";
        for (const auto &[box, segment] : labels.marks) {
            auto onMark = [&, box = box, segment = segment](QPointF p) {
                const QPointF d = segment.p2() - segment.p1();
                const double across = std::abs(d.x() * (p.y() - segment.p1().y()) -
                                               d.y() * (p.x() - segment.p1().x())) /
                                      std::hypot(d.x(), d.y());
                return box.adjusted(-scale, -scale, scale, scale).contains(p) ||
                       across <= 2 * scale;
            };
            EXPECT_EQ(darkNear(box, 8 * scale, onMark), 0)
                << GetParam().name << " at " << size.width() << " px: mark at " << box.x() << ", "
                << box.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, ShownDiagram,
                         ::testing::Values(Case{"circle", 1, circle, "|OP| = R"},
                                           Case{"ellipse", 2, ellipse, "r1 + r2 = 2a"},
                                           Case{"parabola", 3, parabola,
                                                "|PF| - (distance to the directrix)"},
                                           Case{"hyperbola", 4, hyperbola, "|r1 - r2| = 2a"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
