#pragma once

class QByteArray;
class QWidget;

// What our windows ask of the window manager beyond what Qt's window flags
// say. Qt asks for a title bar without boxes through the decorations hint
// alone, and leaves every function allowed, so a window manager that goes by
// the functions hint still offers to minimise and maximise; both are set.
// Without an X11 window system these do nothing.
namespace WindowManagerHints {

// A title bar with no window menu and no minimise, maximise or close box,
// and no way to minimise the window. A maximised window may still be
// maximised (that is how it shows), never restored to a smaller size.
// Called after the window exists and before it is shown.
void titleBarOnly(QWidget* window, bool maximised);

// openbox reads neither hint for its boxes: it leaves minimise and maximise
// off toolbar windows only, reads the type only when it maps a window, and
// neither maximises a toolbar window nor makes it full screen.
bool boxesByWindowType();
// Before the window is mapped: a toolbar window, or a normal one again.
void setToolbarType(QWidget* window, bool toolbar);
// Whether the window manager holds the window (it lets go of a withdrawn
// window only after the unmap has reached it).
bool isManaged(QWidget* window);
// A native event of a window that says the window manager may have taken
// it or let it go.
bool isManagedChange(const QByteArray& eventType, const void* message);
// A title bar only, and the window neither moved nor resized by the player:
// for a window that fills the work area by itself.
void fixedInPlace(QWidget* window);
// A native event of a window that says the window manager's frame of it
// has a new size.
bool isFrameChange(const QByteArray& eventType, const void* message);

} // namespace WindowManagerHints
