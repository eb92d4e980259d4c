#pragma once

#include <QCursor>

#include "access/AccessibleScreen.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Controls.h"

// The info screen: who made the program, how to reach the maker, and the
// usage agreement.
class frmGebruik : public AccessibleScreen {
    Q_OBJECT
public:
    explicit frmGebruik(Environment& environment);

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

    // The agreement as shipped with the program.
    static QString overeenkomst();
    static QUrl mailUrl();
    static QUrl websiteUrl();

    TextBox* Text2;
    Button* cmdSluit;
    QCursor curHand = BuiltinPictures::handCursor();
    ImageControl* imgVelorix;
    Label* lblMail;
    Label* lblURL;
    Label* lblWebsite;
    Label* lblEmail;
    Label* lblGebruik;

protected:
    void Load() override;
    void closeRequested() override;
};
