#pragma once

#include "access/AccessibleScreen.h"
#include "toolkit/Controls.h"

class QTimer;

// The farewell screen: thanks the player by name; 3.5 s after it is loaded
// the process ends.
class frmEinde : public AccessibleScreen {
    Q_OBJECT
public:
    explicit frmEinde(Environment& environment);

    void Timer1_Timer();

    QTimer* Timer1;
    Label* lblNaam;
    ImageControl* imgEinde;
    Label* Label1;
    Label* Label2;

protected:
    void Load() override;
};
