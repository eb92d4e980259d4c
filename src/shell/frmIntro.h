#pragma once

#include "access/AccessibleScreen.h"
#include "toolkit/Controls.h"

class QTimer;

// The splash screen: product name, version and the maker's logo; three
// seconds after it is loaded its timer runs the start sequence.
class frmIntro : public AccessibleScreen {
    Q_OBJECT
public:
    explicit frmIntro(Environment& environment);

    void Timer1_Timer();

    Frame* FrameIntro;
    ImageControl* imgVelorix;
    Label* Label1;
    Label* Label2;
    Label* lblVersion;
    Label* lblIntro3;
    Label* lblDank;
    QTimer* Timer1;

Q_SIGNALS:
    // Once, right after the splash's first paint: it is on screen.
    void getoond();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDialogBorder();

    bool getoondGemeld_ = false;
};
