/*
 * Sets and reads window properties with xcb over the X11 connection that Qt already holds. The
 * setters replace a whole property and then flush; the queries wait for the server's reply, and
 * the event tests compare the atom of a property notification with a named one. The atoms for all
 * of this come from one shared table, so a name costs a round trip once. Without an X11 connection
 * the setters return at once and the queries answer false.
 */
#include "toolkit/WindowManagerHints.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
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
    // The Hints bits go into the first word of the property and say which later words count. The
    // Function bits go into the second word and the Decoration bits into the third, so equal
    // values such as 1u << 1 do not clash.
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionResize = 1u << 1,
    FunctionMove = 1u << 2,
    FunctionMaximize = 1u << 4,
    DecorationBorder = 1u << 1,
    DecorationTitle = 1u << 3,
};

// Null when Qt runs on another platform than X11, such as Wayland; callers test for that.
xcb_connection_t* x11Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // No reply means the request failed. The caller gets XCB_ATOM_NONE, which atom() does not
    // store, so a later call asks again.
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// An atom lives as long as the X server, and the process has one connection:
// each name is asked once, not at every window shown or every property change
// (the title marquee changes one every 600 ms).
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const xcb_atom_t result = internAtom(connection, name);
    if (result != XCB_ATOM_NONE)
        known.insert(key, result);
    return result;
}

// The length 64 counts units of 32 bits, so at most 256 bytes are read. A missing property, one of
// another type and a failed request give an empty array.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom(connection, name), type, 0, 64), nullptr);
    QByteArray value;
    if (reply)
        value =
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// The running window manager's name for itself.
QByteArray windowManagerName(xcb_connection_t* connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check = property(connection, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    // A window id takes four bytes; with fewer, no window manager has announced itself.
    if (check.size() < 4)
        return {};
    xcb_window_t manager = XCB_NONE;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return property(connection, manager, "_NET_WM_NAME", atom(connection, "UTF8_STRING"));
}

void setMotifHints(QWidget* window, std::uint32_t functions)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, functions,
                                             DecorationBorder | DecorationTitle, 0, 0};
    // Replaces the whole property, so the last caller decides: fixedInPlace after titleBarOnly
    // leaves no function allowed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motifHints,
                        motifHints, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
    // xcb buffers its requests; without the flush this one could wait until something else is
    // sent.
    xcb_flush(connection);
}

} // namespace

namespace WindowManagerHints {

void titleBarOnly(QWidget* window, bool maximised)
{
    // For a window that is not maximised the functions are 4 (move); for a maximised one 4 | 16 |
    // 2 = 22.
    setMotifHints(window, FunctionMove | (maximised ? FunctionMaximize | FunctionResize : 0u));
}

bool boxesByWindowType()
{
    xcb_connection_t* connection = x11Connection();
    return connection && windowManagerName(connection) == "Openbox";
}

namespace {

bool isPropertyChange(const QByteArray& eventType, const void* message, const char* name)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // The top bit of the type marks an event sent by another client, so it is masked off before
    // the comparison. The cast to a property event below is valid only after this test.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = x11Connection();
    return connection && static_cast<const xcb_property_notify_event_t*>(message)->atom == atom(connection, name);
}

} // namespace

bool isFrameChange(const QByteArray& eventType, const void* message)
{
    return isPropertyChange(eventType, message, "_NET_FRAME_EXTENTS");
}

bool isManaged(QWidget* window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    // ICCCM: the window manager sets WM_STATE on a window it holds, and
    // removes it (or sets it to Withdrawn, 0) when it lets the window go.
    const QByteArray state =
        property(connection, static_cast<xcb_window_t>(window->winId()), "WM_STATE", atom(connection, "WM_STATE"));
    // Stays 0, and so not managed, when the property is missing or too short.
    std::uint32_t value = 0;
    if (state.size() >= int(sizeof value))
        std::memcpy(&value, state.constData(), sizeof value);
    return value != 0;
}

bool isManagedChange(const QByteArray& eventType, const void* message)
{
    return isPropertyChange(eventType, message, "WM_STATE");
}

void fixedInPlace(QWidget* window)
{
    // The functions flag is still set, so 0 means that no function is allowed, not that nothing
    // was said.
    setMotifHints(window, 0u);
}

void setToolbarType(QWidget* window, bool toolbar)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // The types stand in order of preference, with the normal one as fallback. A normal window
    // sends from the second element on, one atom long.
    const std::array<xcb_atom_t, 2> types{atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, toolbar ? 2u : 1u,
                        toolbar ? types.data() : types.data() + 1);
    xcb_flush(connection);
}

} // namespace WindowManagerHints
