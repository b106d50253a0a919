// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animation.h"

#include "platform/application/Guard.h"
#include "platform/controls/Label.h"

namespace curves {

// Turns model positions into pixels, starts a window's periodic ticks and builds captions that
// stay hidden until the window shows them.
QPoint pixelPoint(Point position)
{
    return QPoint(position.x, position.y);
}

void startTicking(QTimer &timer, int intervalMs, QWidget *window, std::function<void()> tick)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    // The handler is attached before the timer starts, so no tick goes unheard.
    platform::onEvent(&timer, &QTimer::timeout, window, std::move(tick));
    timer.start();
}

QLabel *addHiddenCaption(QWidget *parent, const char *name, const QRect &place, const char *text)
{
    using namespace platform;
    // The name is read as Latin-1 and must stay ASCII; the text is UTF-8.
    QLabel *label =
        addLabel(parent, QLatin1String(name), place, QString::fromUtf8(text),
                 pixelFont(QStringLiteral("Times New Roman"), 19), clWhite, Wrap::Words);
    label->hide();
    return label;
}

} // namespace curves
