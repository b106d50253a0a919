// SPDX-License-Identifier: GPL-3.0-or-later
// first-paint X Y RRGGBB TIMEOUT_MS -- PROGRAM [ARGS...]
//
// Starts the program and watches one pixel of the X screen until it takes the given colour:
// the moment the program's first window has been painted there. Prints the time from the
// start in milliseconds and the program's peak resident memory at that moment, then ends
// the program. Measures any program the same way, so two can be compared in one run.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

unsigned long pixelAt(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 7 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: first-paint X Y RRGGBB TIMEOUT_MS -- PROGRAM [ARGS...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
    const auto timeout = std::chrono::milliseconds(std::atol(argv[4]));

    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first-paint: cannot open the X display\n");
        return 2;
    }
    if (pixelAt(display, x, y) == colour) {
        std::fprintf(stderr, "first-paint: the pixel has that colour before the program starts\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[6], argv + 6);
        std::perror("first-paint: exec");
        _exit(127);
    }

    int result = 1;
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (pixelAt(display, x, y) == colour) {
            const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
            std::printf("first-paint-ms %.1f peak-rss-kib %ld\n", ms, peakResidentKiB(child));
            result = 0;
            break;
        }
        if (elapsed > timeout || waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first-paint: no paint within the time allowed\n");
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
