// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inks.h"
#include "ReferenceSources.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

// The documents' drawn figures, drawn as the documents set them: every name stands clear of
// every line and name yet next to a line of its own colour; the small marks (angle arcs,
// arrowheads) neither touch nor run into one another; and a dotted line is the hyperbola's main
// rectangle and nothing else, as in the window's diagram.

namespace {

using curves::test::documentSource;
using curves::test::expandedDocument;

// Pixels a name keeps from any line, and the farthest it may stand from a line of its colour.
constexpr int kClearance = 5;
constexpr int kReach = 10;

// A figure's drawing, one element a line as the generator writes it.
struct Figure {
    QString opening; // <svg …>
    QStringList strokes;
    QStringList marks; // class="arc" or class="arrow"
    QStringList labels;
};

// The font of the figures' texts, from the style sheet, as SVG attributes.
QString figureTextStyle()
{
    const QRegularExpression rule(QStringLiteral("svg text \\{[^}]*font-size: (\\d+)px"));
    const QString size = rule.match(documentSource("style.css")).captured(1);
    EXPECT_FALSE(size.isEmpty());
    return QStringLiteral("font-family=\"Liberation Serif\" font-size=\"%1\" ").arg(size);
}

Figure split(const QString &svg)
{
    Figure figure;
    const QStringList lines = svg.split('\n', Qt::SkipEmptyParts);
    figure.opening = lines.front();
    const QString style = figureTextStyle();
    for (QString line : lines.mid(1, lines.size() - 2)) {
        if (line.contains(QStringLiteral("<text "))) {
            figure.labels.push_back(
                line.replace(QStringLiteral("<text "), QStringLiteral("<text ") + style));
        } else if (line.contains(QStringLiteral("class=\"arc\"")) ||
                   line.contains(QStringLiteral("class=\"arrow\""))) {
            figure.marks.push_back(line);
        } else {
            figure.strokes.push_back(line);
        }
    }
    return figure;
}

QImage drawn(const Figure &figure, const QStringList &elements)
{
    const QString svg = figure.opening + '\n' + elements.join('\n') + QStringLiteral("\n</svg>");
    QSvgRenderer renderer(svg.toUtf8());
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 230;
}

QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour an element is drawn in: a text's fill, a line's stroke.
QString inkOf(const QString &element)
{
    const QRegularExpression colour(element.contains(QStringLiteral("<text"))
                                        ? QStringLiteral("fill=\"(#[0-9a-f]{6})\"")
                                        : QStringLiteral("stroke=\"(#[0-9a-f]{6})\""));
    return colour.match(element).captured(1);
}

QString name(const QString &label)
{
    return QString(label).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
}

// Pixels from the box to the nearest inked pixel of the image; infinite on a blank image.
double distanceToInk(const QImage &image, const QRect &box)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) {
                const int dx = std::max({box.left() - x, 0, x - box.right()}),
                          dy = std::max({box.top() - y, 0, y - box.bottom()});
                nearest = std::min(nearest, std::hypot(double(dx), double(dy)));
            }
    return nearest;
}

std::vector<Figure> figuresOf(const QString &document)
{
    const QRegularExpression svg(QStringLiteral("<svg.*?</svg>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    std::vector<Figure> figures;
    for (auto match = svg.globalMatch(document); match.hasNext();)
        figures.push_back(split(match.next().captured()));
    return figures;
}

class ReferenceFigure : public ::testing::TestWithParam<const char *> {};

TEST_P(ReferenceFigure, KeepsEveryLabelClearOfEveryLineAndByItsOwn)
{
    const QString document = expandedDocument(GetParam());
    EXPECT_FALSE(document.contains(QStringLiteral("<!--figure:"))) << "a figure no code draws";
    int labels = 0;
    for (const Figure &figure : figuresOf(document)) {
        for (const QString &label : figure.labels) {
            QStringList others = figure.labels;
            others.removeOne(label);
            const QImage lines = drawn(figure, figure.strokes + figure.marks + others);
            const QRect box = inkBox(drawn(figure, {label}));
            ASSERT_TRUE(box.isValid()) << label.toStdString();
            ++labels;
            EXPECT_GE(distanceToInk(lines, box), kClearance)
                << "line or name within " << kClearance << " px of \"" << name(label).toStdString()
                << "\" at " << box.x() << ", " << box.y();
            // A name in the colour of some line names that line, so it stands by one of them.
            QStringList ownColour;
            for (const QString &line : figure.strokes + figure.marks)
                if (inkOf(line) == inkOf(label))
                    ownColour.push_back(line);
            if (ownColour.isEmpty())
                continue;
            const double away = distanceToInk(drawn(figure, ownColour), box);
            EXPECT_LE(away, kReach) << "\"" << name(label).toStdString() << "\" stands " << away
                                    << " px from the nearest line of its colour";
        }
    }
    EXPECT_GT(labels, 8);
}

// An angle's arc and an arrowhead are read as separate marks only if each stands apart.
TEST_P(ReferenceFigure, KeepsItsArcsAndArrowheadsApart)
{
    for (const Figure &figure : figuresOf(expandedDocument(GetParam()))) {
        std::vector<QImage> marks;
        for (const QString &mark : figure.marks)
            marks.push_back(drawn(figure, {mark}));
        for (size_t i = 0; i < marks.size(); ++i)
            for (size_t j = i + 1; j < marks.size(); ++j) {
                int touching = 0;
                for (int y = 1; y + 1 < marks[i].height(); ++y)
                    for (int x = 1; x + 1 < marks[i].width(); ++x) {
                        if (!inked(marks[j], x, y))
                            continue;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                touching += inked(marks[i], x + dx, y + dy);
                    }
                EXPECT_EQ(touching, 0) << "\n"
                                       << figure.marks[qsizetype(i)].toStdString() << "\n"
                                       << figure.marks[qsizetype(j)].toStdString();
            }
    }
}

// Dotted is the main rectangle's line, in the document as in the window's diagram.
TEST_P(ReferenceFigure, DotsOnlyTheMainRectangle)
{
    const QString frame =
        QStringLiteral("#%1").arg(pictures::ink::frame & 0xffffff, 6, 16, QLatin1Char('0'));
    const QRegularExpression dash(QStringLiteral("stroke-dasharray=\"([0-9.]+)"));
    for (const Figure &figure : figuresOf(expandedDocument(GetParam())))
        for (const QString &line : figure.strokes) {
            const auto pattern = dash.match(line);
            const bool dotted = pattern.hasMatch() && pattern.captured(1).toDouble() <= 2;
            EXPECT_EQ(dotted, inkOf(line) == frame) << line.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReferenceFigure,
    ::testing::Values("circle.html", "ellipse.html", "parabola.html", "hyperbola.html"),
    [](const auto &info) {
        return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
    });

} // namespace
