#pragma once

class Screen;

// The screen transitions a screen may ask for. The flow object implements
// it; screens never create, show, hide or close other screens themselves.
class INavigator {
public:
    virtual ~INavigator() = default;
    virtual void startUp() = 0;                       // splash timer: music, menu, name prompt
    virtual void openExercise(int number) = 0;        // menu: an exercise's button, by its number
    virtual void openInfo() = 0;                      // menu: info icon
    virtual void quit() = 0;                          // menu: close icon, to the farewell screen
    virtual void leaveExercise(Screen& exercise) = 0; // close icon, or Nee at the series end
    virtual void openHelp(Screen& exercise) = 0;      // help icon
    virtual void closeInfo(Screen& info) = 0;         // info screen's button
    virtual void end() = 0;                           // farewell timer: the process ends
};
