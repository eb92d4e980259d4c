#pragma once

class Screen;

// The screen transitions a screen may ask for. The flow object implements
// it; screens never create, show, hide or close other screens themselves.
class INavigator {
public:
    virtual ~INavigator() = default;
    virtual void startVolgorde() = 0;                 // splash timer: music, menu, name prompt
    virtual void openOefening1() = 0;                 // menu: "oefening 1"
    virtual void openOefening2() = 0;                 // menu: "oefening 2"
    virtual void openInfo() = 0;                      // menu: info icon
    virtual void afsluiten() = 0;                     // menu: close icon, to the farewell screen
    virtual void verlaatOefening(Screen& oefening) = 0; // close icon, or Nee at the series end
    virtual void openHelp(Screen& oefening) = 0;      // help icon
    virtual void sluitInfo(Screen& info) = 0;         // info screen's button
    virtual void einde() = 0;                         // farewell timer: the process ends
};
