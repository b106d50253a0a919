// SPDX-License-Identifier: GPL-3.0-or-later
// Below bare-tick: no toolkit at all. A window that puts a 40 x 30 picture, the satellite's
// size, in another colour each tick through the X connection, its loop sleeping in poll until
// the tick's deadline or an X event as Qt's does: per tick the same system calls as bare-tick
// (the loop's poll, libxcb's poll before its write, one write). What this costs a CPU is what
// the X connection and the kernel take for a tick; bare-tick's figure above it is the
// toolkit's.
// Usage: bare-xcb INTERVAL_MS
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <vector>

int main(int argc, char **argv)
{
    const int interval = argc == 2 ? std::atoi(argv[1]) : 0;
    if (interval <= 0)
        return 2;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("bare-xcb: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 640, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char title[] = "bare-xcb";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, window, 0, nullptr);
    xcb_map_window(connection, window);
    xcb_flush(connection);

    constexpr int kWidth = 40, kHeight = 30;
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_MONOTONIC, &time);
        return int64_t(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
    };
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    int64_t deadline = now() + interval * 1000;
    for (unsigned tick = 0;; ++tick) {
        for (int64_t left; (left = deadline - now()) > 0;) {
            if (poll(&watched, 1, int((left + 999) / 1000)) < 0)
                return 1;
            if ((watched.revents & POLLIN) != 0)
                while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                    std::free(event);
            if (xcb_connection_has_error(connection) != 0)
                return 0;
        }
        deadline += interval * 1000;
        std::fill(pixels.begin(), pixels.end(), tick % 2 == 0 ? 0x000000u : 0xffffffu);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, context, kWidth, kHeight, 100,
                      100, 0, screen->root_depth, uint32_t(pixels.size() * 4),
                      reinterpret_cast<const uint8_t *>(pixels.data()));
        xcb_flush(connection);
    }
}
