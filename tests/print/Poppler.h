// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

// What poppler's own tools read from a PDF, an oracle apart from the program's code.
namespace poppler {

// Everything `program` prints for `arguments`, or an empty string when it fails.
QString run(const QString &program, const QStringList &arguments);

// The text of one page (from 1), as pdftotext reads it.
QString pageText(const QString &pdf, int page);

// The number of pages and the page size line ("595.28 x 841.89 pts (A4)") pdfinfo gives.
int pageCount(const QString &pdf);
QString pageSize(const QString &pdf);

// The pages (from 1) that hold a raster picture, one entry per picture, as pdfimages lists.
QList<int> picturePages(const QString &pdf);

// The box (in points from the page's top left) of the first word on the page that is `word`,
// as pdftotext -bbox places it; empty if there is none.
QRectF wordBox(const QString &pdf, int page, const QString &word);

// One page rendered by pdftoppm at `dpi`.
QImage renderedPage(const QString &pdf, int page, int dpi);

} // namespace poppler
