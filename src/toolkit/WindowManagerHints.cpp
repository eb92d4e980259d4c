/*
 * Writes the Motif hints property on a window through Qt's own X11 connection, telling the window
 * manager which functions and decorations to grant. The atom is looked up first, and each step
 * that fails leaves the window as it was.
 */
#include "toolkit/WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

// The Motif window manager hints, as every X11 window manager reads them.
enum : std::uint32_t {
    // The same bit means something else in each word of the property: 2 is decorations among the
    // flags, resize among the functions and border among the decorations.
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionResize = 1u << 1,
    FunctionMove = 1u << 2,
    FunctionMaximize = 1u << 4,
    DecorationBorder = 1u << 1,
    DecorationTitle = 1u << 3,
};

// Waits for the server's answer and creates the atom if it doesn't exist yet. The reply is ours to
// free.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

} // namespace

namespace WindowManagerHints {

void titleBarOnly(QWidget* window, bool maximised)
{
    // Null when Qt runs on another platform, such as Wayland.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations,
                                             FunctionMove | (maximised ? FunctionMaximize | FunctionResize : 0u),
                                             DecorationBorder | DecorationTitle, 0, 0};
    // The property's type is the same atom as its name. The functions word is 4 for a normal
    // window and 22 for a maximised one. winId() creates the native window if there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motifHints,
                        motifHints, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb buffers requests; flushing sends this one now.
    xcb_flush(connection);
}

} // namespace WindowManagerHints
