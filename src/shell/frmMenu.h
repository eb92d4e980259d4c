#pragma once

#include "anim/TitelMarquee.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

class frmMuziek;
class MuziekBediening;

// The main menu: the two exercises, the info screen, the music and the way out.
class frmMenu : public Screen {
    Q_OBJECT
public:
    // Decodes the menu's pictures ahead of its Load (while the splash waits).
    static void leesPlaatjesVooraf();

    frmMenu(Environment& environment, frmMuziek& muziek);

    void cmdOefening1_Click();
    void cmdOefening2_Click();
    void imgInfo_Click();
    void imgSluiten_Click();

    Button* cmdOefening2;
    Button* cmdOefening1;
    ImageControl* img02;
    ImageControl* img01;
    Label* Label11;
    ImageControl* imgSluiten;
    ImageControl* imgInfo;
    Shape* shp1;
    Label* lblVraag2;
    Line* Line2;
    Line* Line1;
    MuziekBediening* muziekBediening;
    TitelMarquee titel;

protected:
    void Load() override;
    void closeRequested() override;
};
