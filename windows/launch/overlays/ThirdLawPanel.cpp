// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThirdLawPanel.h"

#include "Inks.h"
#include "OverlayText.h"
#include "launch/FlightTexts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace curves::overlays {

namespace {

// T²/a³ in s²/km³ is about 1e-4: shown as a multiple of 10⁻⁴.
QString ratioText(double ratio)
{
    // A ratio of 0.0000990427 is written as 0,990427·10⁻⁴.
    return russianNumber(ratio * 1e4, 6) + QStringLiteral("·10⁻⁴");
}

// The upper ends of the plot's axes, a³ in km³ and T² in s². Starting from 1 keeps thirdLawPoint
// from dividing by zero when the list is empty.
struct Extent {
    double a3 = 1.0;
    double t2 = 1.0;
};

Extent extentOf(const std::vector<ThirdLaw> &laws)
{
    Extent extent;
    for (const ThirdLaw &law : laws) {
        // The tenth to spare keeps the largest path's point off the edge, at 1/1.1 or about 91% of
        // the axis.
        extent.a3 = std::max(extent.a3, law.a * law.a * law.a * 1.1);
        extent.t2 = std::max(extent.t2, law.period * law.period * 1.1);
    }
    return extent;
}

} // namespace

// Each row must have exactly three cells, because paintThirdLaw reads columns 0 to 2 of every row,
// the heading included.
QList<QStringList> thirdLawCells(const std::vector<ThirdLaw> &laws)
{
    QList<QStringList> cells{
        {QStringLiteral("a, тыс. км"), QStringLiteral("T"), QStringLiteral("T²/a³, с²/км³")}};
    for (const ThirdLaw &law : laws)
        cells << QStringList{russianNumber(law.a / 1000.0, 2), flightDuration(law.period),
                             ratioText(law.ratio)};
    return cells;
}

QString keplerConstantText()
{
    // Goes through the same ratioText as the table's last column, so the constant and the ratios
    // can be compared digit by digit.
    return QStringLiteral("4π²/GM = ") + ratioText(keplerConstant());
}

QPointF thirdLawPoint(const QRectF &plot, const std::vector<ThirdLaw> &laws, const ThirdLaw &law)
{
    // The scale is worked out anew from laws, so the points of one plot must all be given the same
    // list. For a single path in a plot 220 px wide and 110 px high, the point lies 200 px right
    // of the origin and 100 px above it.
    const Extent extent = extentOf(laws);
    return {plot.left() + law.a * law.a * law.a / extent.a3 * plot.width(),
            plot.bottom() - law.period * law.period / extent.t2 * plot.height()};
}

namespace {

// The plot of T² against a³ through the origin, with the law's line and the paths' points.
void paintThirdLawPlot(QPainter &painter, const QRectF &plot, const std::vector<ThirdLaw> &laws,
                       const OverlayStyle &style, double text)
{
    const QColor plain = style.ink(pictures::ink::axes);
    QPen axes(plain, 1.5);
    painter.setPen(axes);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    drawLabel(painter, plot.topLeft() - QPointF(text * 1.5, text), QStringLiteral("T²"), plain,
              style);
    drawLabel(painter, plot.bottomRight() - QPointF(text * 1.5, 0), QStringLiteral("a³"), plain,
              style);
    // The law itself: T² = (4π²/GM)·a³, to the plot's edge.
    const Extent extent = extentOf(laws);
    // Finds which edge the line meets first. If T² at the right end of the a³ axis would pass
    // extent.t2, the line stops at the top, where a³ = T²/(4π²/GM); otherwise it runs to the right
    // edge.
    const double a3AtTop = std::min(extent.a3, extent.t2 / keplerConstant());
    painter.setPen(QPen(style.ink(pictures::ink::guide), 1.5, Qt::DashLine));
    // thirdLawPoint cubes a and squares the period, so the roots are taken here to land on the
    // wanted a³ and T². It does not read the ratio, hence the 0.
    painter.drawLine(
        plot.bottomLeft(),
        thirdLawPoint(plot, laws,
                      {std::cbrt(a3AtTop), std::sqrt(keplerConstant() * a3AtTop), 0.0}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.ink(pictures::ink::curve));
    // The radius follows the labels, 3.8 px at 19 px, and is held at 3 px or more so that the
    // points stay visible on a small picture.
    const double dot = std::max(3.0, style.labelPixels / 5.0);
    for (const ThirdLaw &law : laws)
        painter.drawEllipse(thirdLawPoint(plot, laws, law), dot, dot);
}

} // namespace

// Works from the top down: the table, the constant under it, and the plot in whatever height is
// left. Each further path therefore takes one text line from the plot.
void paintThirdLaw(QPainter &painter, const QRectF &area, const std::vector<ThirdLaw> &laws,
                   const OverlayStyle &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor plain = style.ink(pictures::ink::axes);
    const QFontMetricsF metrics(labelFont(style));
    const double text = metrics.height();
    // The table in columns, each as wide as its widest cell.
    const QList<QStringList> cells = thirdLawCells(laws);
    // Each column starts one text height beyond the widest cell of the column before.
    double x = area.left();
    for (int column = 0; column < 3; ++column) {
        QStringList lines;
        double width = 0.0;
        for (const QStringList &row : cells) {
            lines << row[column];
            width = std::max(width, metrics.horizontalAdvance(row[column]));
        }
        drawLines(painter, QPointF(x, area.top()), lines, plain, style);
        x += width + text;
    }
    // Counts the rows and one more line for the constant. With three paths the cells have four
    // rows, so the table takes five line heights and the constant is written four lines down,
    // right under the last row.
    const double tableHeight = text * (static_cast<double>(cells.size()) + 1.0);
    drawLabel(painter, QPointF(area.left(), area.top() + tableHeight - text), keplerConstantText(),
              plain, style);
    // The margins hold the axis labels. With 20 px text and three paths the plot begins 120 px
    // below the area's top and 30 px in from its left, and ends 20 px short of its right and 30 px
    // above its bottom.
    const QRectF plot = area.adjusted(text * 1.5, tableHeight + text, -text, -text * 1.5);
    // A long table can leave too little room, and adjusted may even give a negative height; the
    // plot is then left out and the table stands alone.
    if (plot.height() > text && plot.width() > text)
        paintThirdLawPlot(painter, plot, laws, style, text);
    painter.restore();
}

} // namespace curves::overlays
