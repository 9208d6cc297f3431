/*
 * Carries out window requests over Qt's own xcb connection; FindDisplay alone opens one for itself
 * and closes it again. The functions that take a window begin with Connection and give their "no"
 * answer when it is null. Names become atoms through Atom's cache, and RootOf finds the root
 * window that messages to the window manager are sent to. Replies are allocated by xcb and freed
 * here, while requests that have no reply are flushed so that they do not wait in xcb's buffer.
 */
#include "platform/window/X11_linux.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <qguiapplication_platform.h>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

// Null while no application object exists or when Qt runs on another platform. The connection
// stays Qt's, so nothing here may disconnect it.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// An atom is the server's for as long as the connection lasts, and the
// program has one connection, Qt's: each name is asked once (the frame's
// extents are polled by atom).
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The transparent std::less<> lets find take a string_view, so a known name is looked up
    // without building a std::string.
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto found = known.find(std::string_view(name)); found != known.end())
        return found->second;
    // The 0 asks the server to make the atom if it does not exist yet, so XCB_ATOM_NONE below
    // means that the request failed, not that the name is unknown.
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    // A failure is not remembered: the next call asks the server again.
    if (atom != XCB_ATOM_NONE) known.emplace(name, atom);
    return atom;
}

// XCB_WINDOW_NONE when the server gives no geometry, for instance because the window is gone. free
// takes the null reply too.
xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    free(reply);
    return root;
}

// Whether the running window manager lists the request among those it carries out.
bool WmSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE) return false;
    bool found = false;
    // The length counts 32-bit units. UINT32_MAX / 4 is 1073741823, the largest whose size in
    // bytes, 4294967292, still fits in 32 bits, so the list comes whole in one reply.
    const auto cookie = xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, UINT32_MAX / 4);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        // A missing property comes back with format 0; one of another type brings no value, so n
        // is 0 and nothing is found.
        if (reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value's length is in bytes: 40 bytes are 10 atoms.
            const int n = xcb_get_property_value_length(reply) / 4;
            found = std::find(atoms, atoms + n, atom) != atoms + n;
        }
        free(reply);
    }
    return found;
}

// A request about window to the window manager: a client message to the root window.
void AskWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                      std::array<uint32_t, 5> data) {
    // Zeroed first, so that no field left unset below goes out with stray bytes. The event is 32
    // bytes long, just what xcb_send_event reads.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // The event reaches the clients that selected one of these two masks on the root window, and a
    // window manager selects the redirect one. Nothing comes back to say whether it acted.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

} // namespace

bool X11Present() {
    return Connection() != nullptr;
}

bool X11MoveResize(WId window, QPoint global, TX11MoveResize action) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    const auto w = xcb_window_t(window);
    const xcb_window_t root = RootOf(c, w);
    const xcb_atom_t moveResize = Atom(c, "_NET_WM_MOVERESIZE");
    // Checked before the mouse is let go: on false the program still holds its grab and nothing
    // has changed.
    if (root == XCB_WINDOW_NONE || moveResize == XCB_ATOM_NONE || !WmSupports(c, root, moveResize))
        return false;
    // The press grabbed the mouse for us; the window manager needs it now.
    if (action == TX11MoveResize::Move) xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    // A negative coordinate on a screen to the left or above keeps its bits in the cast: -5 goes
    // out as 4294967291 and is -5 again when read as a signed number.
    AskWindowManager(c, root, w, moveResize,
                     {uint32_t(global.x()), uint32_t(global.y()), uint32_t(action),
                      XCB_BUTTON_INDEX_1, 1 /* sent by a normal application */});
    xcb_flush(c);
    return true;
}

// Asks the server anew for the window manager's list at each call, so a window manager started or
// replaced meanwhile is noticed; only the atoms are cached.
bool X11CanAskFrameExtents(WId window) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    const xcb_window_t root = RootOf(c, xcb_window_t(window));
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    return root != XCB_WINDOW_NONE && request != XCB_ATOM_NONE && extents != XCB_ATOM_NONE &&
           WmSupports(c, root, request);
}

// Does not check that the window manager knows the request; X11CanAskFrameExtents tells that
// beforehand. It returns without waiting, and the answer is read later with X11FrameExtents.
void X11AskFrameExtents(WId window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    const auto w = xcb_window_t(window);
    const xcb_window_t root = RootOf(c, w);
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE) return;
    // The request has no arguments: {} makes all five data words zero.
    AskWindowManager(c, root, w, request, {});
    xcb_flush(c);
}

std::optional<QMargins> X11FrameExtents(WId window) {
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) return std::nullopt;
    // Four units of 32 bits are asked for, hence the 16 bytes tested below; a shorter property
    // counts as no answer.
    const auto cookie =
        xcb_get_property(c, 0, xcb_window_t(window), extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::optional<QMargins> m;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4
        // gives left 1, top 30, right 2, bottom 4.
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    // Outside the if, as a reply of the wrong form has to be freed as well.
    free(reply);
    return m;
}

std::optional<QPoint> X11ScreenPosition(WId window) {
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    const auto w = xcb_window_t(window);
    const xcb_window_t root = RootOf(c, w);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    // The window's own point 0,0 is translated to the root's coordinates. The position in its
    // geometry would not do: that is relative to the parent, which may be a window manager's
    // frame.
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    if (!reply) return std::nullopt;
    const QPoint origin(reply->dst_x, reply->dst_y);
    free(reply);
    return origin;
}

TDisplayKind FindDisplay() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    // A variable set to an empty string counts as unset.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return wayland ? TDisplayKind::WaylandOnly : TDisplayKind::None;
    // Qt's X platform aborts the program when the server does not answer: knock first.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error is read from it, and before
    // xcb_disconnect frees it. The failed one must be disconnected too.
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (answers) return TDisplayKind::X;
    // With a dead server at DISPLAY, a set WAYLAND_DISPLAY gives WaylandOnly; without one the
    // result is XUnreachable.
    return wayland ? TDisplayKind::WaylandOnly : TDisplayKind::XUnreachable;
}

namespace {

// The window a property of type WINDOW names, or none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    const auto cookie = xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    // One unit was asked for, so a valid value is 4 bytes; a missing property or one of another
    // type leaves XCB_WINDOW_NONE.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return named;
}

} // namespace

bool X11WindowManagerRunning() {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE) return false;
    // There is no window to ask RootOf about, so the root is that of the first screen in the
    // connection's setup.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    const xcb_window_t child = WindowProperty(c, screen->root, check);
    // The root's property may outlive its window manager. The second read then fails on the
    // missing window, or finds no such property if the id now belongs to another.
    return child != XCB_WINDOW_NONE && WindowProperty(c, child, check) == child;
}

void X11SetWmName(WId window, const QString& name) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    bool latin1 = true;
    // "é" (0xE9) keeps the name Latin-1, "€" (0x20AC) turns the whole name to UTF-8. An empty name
    // stays Latin-1 and is written as an empty STRING.
    for (const QChar ch : name) latin1 = latin1 && ch.unicode() < 0x100;
    const QByteArray bytes = latin1 ? name.toLatin1() : name.toUtf8();
    const xcb_atom_t type = latin1 ? xcb_atom_t(XCB_ATOM_STRING) : Atom(c, "UTF8_STRING");
    if (type == XCB_ATOM_NONE) return;
    // Format 8 counts bytes, so the length is that of bytes, not of name: "€" is one QChar but
    // three bytes.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), XCB_ATOM_WM_NAME, type, 8,
                        uint32_t(bytes.size()), bytes.constData());
    xcb_flush(c);
}

bool X11SetShape(WId window, const QList<QRect>& rects) {
    xcb_connection_t* c = Connection();
    if (!c) return false;
    std::vector<xcb_rectangle_t> boxes;
    boxes.reserve(std::size_t(rects.size()));
    for (const QRect& r : rects)
        boxes.push_back(
            {int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    // YX_BANDED promises the server rectangles sorted by top and then left, in bands of equal top
    // and height. A QRegion's rectangles come in that order; a list built otherwise must keep to
    // it. SET replaces the earlier shape instead of adding to it.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         xcb_window_t(window), 0, 0, uint32_t(boxes.size()), boxes.data());
    xcb_flush(c);
    // True means that the request was sent; the server's verdict is not waited for.
    return true;
}
