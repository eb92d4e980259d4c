#pragma once

#include <vector>

#include "access/AccessibleScreen.h"
#include "anim/TitelMarquee.h"
#include "toolkit/Controls.h"

class frmMuziek;
class MuziekBediening;

// The main menu: a button for each exercise of the exercise table, the info
// screen, the music and the way out.
class frmMenu : public AccessibleScreen {
    Q_OBJECT
public:
    // Decodes the menu's pictures ahead of its Load (while the splash waits).
    static void leesPlaatjesVooraf();

    frmMenu(Environment& environment, frmMuziek& muziek);

    void cmdOefening_Click(int nummer);
    void imgInfo_Click();
    void imgSluiten_Click();

    // The button of exercise `nummer` (cmdOefening1, cmdOefening2, ...); nullptr for none.
    Button* cmdOefening(int nummer) const;
    ImageControl* img02;
    ImageControl* img01;
    Label* Label11;
    ImageControl* imgSluiten;
    ImageControl* imgInfo;
    Shape* shp1;
    Label* lblVraag2;
    Line* Line2;
    Line* Line1;

    // The tune controls and the title marquee.
    MuziekBediening* muziekBediening() const { return muziekBediening_; }
    TitelMarquee& titel() { return titel_; }

protected:
    void Load() override;
    void closeRequested() override;

private:
    TitelMarquee titel_;
    MuziekBediening* muziekBediening_ = nullptr;
    std::vector<Button*> cmdOefening_; // by number, from 1
};
