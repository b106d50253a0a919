// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemStart.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace curves {

namespace {

// Qt's message handler is a plain function, so it reaches the watcher through this pointer,
// set only while the application object is being constructed.
WindowSystemStart *watching = nullptr;

const QString kNoDisplay = QStringLiteral("could not connect to display");

} // namespace

WindowSystemStart::WindowSystemStart()
    : previous_(qInstallMessageHandler(&WindowSystemStart::handle))
{
    watching = this;
}

WindowSystemStart::~WindowSystemStart()
{
    watching = nullptr;
    qInstallMessageHandler(previous_);
    for (const Held &message : held_) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        previous_(message.type, context, message.text);
    }
}

QString WindowSystemStart::failureLine(const QString &fatal) const
{
    for (const Held &message : held_) {
        if (!message.text.startsWith(kNoDisplay))
            continue;
        const QString display = message.text.mid(kNoDisplay.size()).trimmed();
        if (display.isEmpty())
            return QStringLiteral("curves: нет дисплея: переменная DISPLAY не задана; "
                                  "запустите программу в графическом сеансе");
        return QStringLiteral("curves: нет связи с дисплеем «%1»; "
                              "запустите программу в графическом сеансе")
            .arg(display);
    }
    return QStringLiteral("curves: не удалось запустить оконную систему: ") +
           fatal.section(u'\n', 0, 0);
}

void WindowSystemStart::handle(QtMsgType type, const QMessageLogContext &context,
                               const QString &text)
{
    if (type != QtFatalMsg) {
        watching->held_.push_back({type, QString::fromUtf8(context.category), text});
        return;
    }
    std::fprintf(stderr, "%s\n", watching->failureLine(text).toLocal8Bit().constData());
    std::fflush(stderr);
    // Qt's state is half built: no destructor may run, only the exit handlers for what the
    // program has made outside itself.
    std::quick_exit(1);
}

} // namespace curves
