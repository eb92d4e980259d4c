#include "access/AccessibleScreen.h"

#include "access/Accessibility.h"
#include "access/Keys.h"

AccessibleScreen::AccessibleScreen(Environment& environment, Kind kind) : Screen(environment, kind)
{
    // Before anything on the screen asks for its accessible interface, which
    // is then kept.
    Accessibility::install();
    keys_ = new Keys(*this);
}
