#pragma once

#include "toolkit/Screen.h"

class Keys;

// A screen of the game: the toolkit's screen with its keyboard and with what
// screen readers see of its controls. Both are wired here, before the
// screen's own members and controls are made, so the toolkit's Screen knows
// nothing of them.
class AccessibleScreen : public Screen {
    Q_OBJECT
public:
    AccessibleScreen(Environment& environment, Kind kind);

protected:
    // The screen's keyboard, for its own keys (digits, default buttons).
    Keys& keys() { return *keys_; }

private:
    Keys* keys_;
};
