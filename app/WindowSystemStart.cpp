// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemStart.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace curves {

namespace {

// Qt's message handler is a plain function, so it reaches the watcher through this pointer,
// set only while the application object is being constructed.
WindowSystemStart *watching = nullptr;

// The X11 window system's own category: Qt gives up after it has spoken only when the display
// it was to connect to did not answer.
const QString kX11Category = QStringLiteral("qt.qpa.xcb");

// The display Qt's X11 window system connects to: the one on the command line, else the
// environment's.
QString askedDisplay(int argc, char **argv)
{
    for (int i = argc - 2; i >= 1; --i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "--display")
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("DISPLAY");
}

} // namespace

WindowSystemStart::WindowSystemStart(int argc, char **argv)
    : display_(askedDisplay(argc, argv)),
      previous_(qInstallMessageHandler(&WindowSystemStart::handle))
{
    watching = this;
}

WindowSystemStart::~WindowSystemStart()
{
    watching = nullptr;
    qInstallMessageHandler(previous_);
    for (const Held &message : held_) {
        // Needs a name of its own: the context keeps only the raw pointer, which must stay valid
        // through the call below.
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        previous_(message.type, context, message.text);
    }
}

QString WindowSystemStart::failureLine(const QString &fatal) const
{
    const bool displayFailed = std::any_of(held_.cbegin(), held_.cend(), [](const Held &message) {
        return message.category == kX11Category;
    });
    if (displayFailed && display_.isEmpty())
        return QStringLiteral("curves: нет дисплея: переменная DISPLAY не задана; "
                              "запустите программу в графическом сеансе");
    if (displayFailed)
        return QStringLiteral("curves: нет связи с дисплеем «%1»; "
                              "запустите программу в графическом сеансе")
            .arg(display_);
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
