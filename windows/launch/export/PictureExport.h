// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Orbit.h"

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace curves::picture {

// Paints the launch picture at its screen size onto any device: the window's drawing area,
// a larger image, an SVG, a printed page. `onWhite` asks for paper's white instead of the sky.
using PaintPicture = std::function<void(QPainter &painter, QSize size, bool onWhite)>;

// The picture as PNG at `scale` times the screen's pixels (2 at least), labels grown alike.
QByteArray pictureAsPng(const PaintPicture &paint, QSize size, double scale, bool onWhite);

// The picture as SVG: its paths, marks and text stay vector objects.
QByteArray pictureAsSvg(const PaintPicture &paint, QSize size, bool onWhite, const QString &title);

// The picture across the page's width, the flight's readouts below it.
void printPicture(QPrinter &printer, const PaintPicture &paint, QSize size,
                  const QStringList &readouts, bool onWhite);

// The name the save dialog offers: "Запуск 9,0 км с, 300 км.png" (no slash in a file name).
QString defaultPictureName(const Orbit &orbit, const QString &suffix);

// Saves the picture whole or not at all, as SVG for a ".svg" name and PNG otherwise; the
// message for the user when it fails, empty when saved.
QString savePicture(const QString &path, const PaintPicture &paint, QSize size, bool onWhite);

} // namespace curves::picture
