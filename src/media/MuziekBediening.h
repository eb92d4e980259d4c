#pragma once

#include <QObject>

#include <array>

#include "media/Deuntjes.h"

class Button;
class Frame;
class ImageControl;
class OptionButton;
class Screen;
class frmMuziek;

// The music controls a screen carries in its icon bar: the on/off icon, the
// icon that opens the tune panel, and the panel with a button for every tune
// of the tune table but the start tune, and O.K. Every copy shares the one tune number held by the music host; the
// selection of the buttons belongs to the screen.
//
// The controls are children of the screen. The panel is raised above what the
// screen created before; a screen that has controls lying above the panel
// raises those afterwards.
class MuziekBediening : public QObject {
    Q_OBJECT

public:
    // The menu and the exercise screens place the controls differently.
    enum class Plek { Menu, Oefening };
    Q_ENUM(Plek)

    MuziekBediening(Screen& screen, frmMuziek& muziek, Plek plek);

    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int Index);
    void cmdMuziekKeuze_Click();

    // The tune number a tune button stands for ("1" to "7").
    static QString Tag(int Index);

    ImageControl* imgMuziek;
    ImageControl* imgMuziek2;
    Frame* fraMuziek;
    std::array<OptionButton*, kKnoppen> optMuziek{};
    Button* cmdMuziekKeuze;

private:
    frmMuziek& muziek_;
};
