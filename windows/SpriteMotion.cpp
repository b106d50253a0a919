// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpriteMotion.h"

#include "BitmapFile.h"
#include "Error.h"
#include "platform/Guard.h"
#include "platform/Label.h"

#include <QFile>

// Carries a move from the model to the screen: each tick's positions become QPoints and go to the
// compositor, which undraws the old place before it draws the new one.
QPoint pixelPoint(curves::Point position)
{
    return QPoint(position.x, position.y);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): old before new, as in every move record
void drawMove(curves::SpriteCompositor &compositor, curves::Point oldPos, curves::Point newPos)
{
    // The order matters where the two patches overlap: saved first, the new patch would include
    // the satellite itself and later put it back as a ghost.
    compositor.restore(pixelPoint(oldPos));
    compositor.saveAndDraw(pixelPoint(newPos));
}

void startTicking(QTimer &timer, int intervalMs, QWidget *window, std::function<void()> tick)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    curves::platform::onEvent(&timer, &QTimer::timeout, window, std::move(tick));
    timer.start();
}

QImage builtInBitmap(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw curves::Error("Built-in picture " + resourcePath.toStdString() + " is missing");
    return curves::decodeBitmap(file.readAll()).image.convertToFormat(QImage::Format_RGB32);
}

QLabel *addHiddenCaption(QWidget *parent, const char *name, const QRect &place, const char *text)
{
    using namespace curves::platform;
    QLabel *label =
        addLabel(parent, QLatin1String(name), place, QString::fromUtf8(text),
                 pixelFont(QStringLiteral("Times New Roman"), 19), clWhite, Wrap::Words);
    // Hidden explicitly, or Qt would show the label together with its parent.
    label->hide();
    return label;
}
