#pragma once

class QWidget;

// What our windows ask of the window manager beyond what Qt's window flags
// say. Qt asks for a title bar without boxes through the decorations hint
// alone, and leaves every function allowed, so a window manager that goes by
// the functions hint still offers to minimise and maximise; both are set.
// (openbox reads neither for its minimise, maximise and close boxes.)
namespace WindowManagerHints {

// A title bar with no window menu and no minimise, maximise or close box,
// and no way to minimise the window. A maximised window may still be
// maximised (that is how it shows), never restored to a smaller size.
// Called after the window exists and before it is shown; without an X11
// window system it does nothing.
void titleBarOnly(QWidget* window, bool maximised);

} // namespace WindowManagerHints
