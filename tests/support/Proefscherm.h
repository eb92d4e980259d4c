#pragma once

#include "toolkit/Screen.h"

// A screen of the given kind that notes the scale it is loaded at.
class Proefscherm : public Screen {
public:
    using Screen::Screen;
    double schaalBijLaden = 0;

protected:
    void Load() override { schaalBijLaden = scale(); }
};
