// SPDX-License-Identifier: GPL-3.0-or-later
// screen-damage QUIET_MS TIMEOUT_MS [-- COMMAND [ARGS...]]
//
// What the X server itself says reached the screen: prints one line per damage report on the
// root window, "MS X Y WIDTH HEIGHT", the time in milliseconds since the start (since the
// command was started, when one is given). Ends once nothing has changed for QUIET_MS after
// a first change, or after TIMEOUT_MS. Independent of the program's own timers, so it shows
// the intervals a viewer sees and when a window has been painted.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the command without waiting for it; its output goes where ours goes.
bool startCommand(char **argv)
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror("screen-damage: exec");
        _exit(127);
    }
    return child > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool withCommand = argc > 4 && std::string(argv[3]) == "--";
    if (argc != 3 && !withCommand) {
        std::fprintf(stderr, "usage: screen-damage QUIET_MS TIMEOUT_MS [-- COMMAND [ARGS...]]\n");
        return 2;
    }
    const double quietMs = std::atof(argv[1]);
    const double timeoutMs = std::atof(argv[2]);

    Display *display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "screen-damage: no X display with the damage extension\n");
        return 2;
    }
    const Damage damage =
        XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    // The damage object reports the whole screen as it starts; that is no change.
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const Clock::time_point start = Clock::now();
    if (withCommand && !startCommand(argv + 4))
        return 2;
    double last = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        const double now = millisecondsSince(start);
        const double until = last < 0 ? timeoutMs : std::min(timeoutMs, last + quietMs);
        if (now >= until)
            break;
        if (XPending(display) == 0) {
            poll(&connection, 1, int(until - now) + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + XDamageNotify)
            continue;
        const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
        last = millisecondsSince(start);
        std::printf("%.3f %d %d %d %d\n", last, notify.area.x, notify.area.y, notify.area.width,
                    notify.area.height);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return 0;
}
