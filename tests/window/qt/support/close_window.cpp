// SPDX-License-Identifier: MIT
// Asks one X window to close, as a window manager's close box does: a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol, sent to the
// window's own client. A virtual X server has no window manager to send it.
// Usage: close_window <window id>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Looks up two protocol atoms, puts them into one client message, sends it to the window named on
// the command line and waits for the server's verdict. Exit status 2 means a bad argument, 1 a
// failure at the X server, and 0 that the server took the message, not that the window has closed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window <window id>\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    // The whole argument must be a number. Base 0 takes 26 and 0x1a alike, while 12x leaves end at
    // the x and is refused.
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "close_window: '%s' is no window id\n", argv[1]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked of it, and it must
    // still be disconnected to be freed.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "close_window: cannot reach the X server\n");
        xcb_disconnect(connection);
        return 1;
    }
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) {
        std::fprintf(stderr, "close_window: the X server names no window protocols\n");
        xcb_disconnect(connection);
        return 1;
    }

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&event));
    // The check waits for the server's answer, so it must come before the disconnect. The error is
    // a separate allocation and stays readable afterwards.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, sent),
                                                                           &std::free);
    xcb_disconnect(connection);
    if (error) {
        std::fprintf(stderr, "close_window: the X server refused the message (error %d)\n", error->error_code);
        return 1;
    }
    return 0;
}
