#pragma once

class QWidget;

// What our windows ask of the window manager beyond what Qt's window flags
// say. Qt asks for the title bar through the decorations hint alone, and a
// window manager that reads the functions hint (openbox) still offers to
// minimise and maximise, with boxes in the title bar; so both hints are set.
namespace WindowManagerHints {

// A title bar with no window menu and no minimise, maximise or close box,
// and no way to minimise the window. A maximised window may still be
// maximised (that is how it shows), never restored to a smaller size.
// Called after the window exists and before it is shown; without an X11
// window system it does nothing.
void titleBarOnly(QWidget* window, bool maximised);

} // namespace WindowManagerHints
