#pragma once

#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

#include "anim/OogDoos.h"
#include "toolkit/Controls.h"

class QTimer;
class Screen;

// The pair of eyes beside the question of an exercise screen: the pupils
// follow the pointer over the whole screen, the lids blink every 3.5 s.
// The screen owns it, calls setUp() as the first step of its set-up and shows
// or hides fraOgen itself. The blink timer runs from creation to the screen's
// close; the pupil tick from creation until the pointer rests over one of the
// program's windows, and again from the next move the program sees there
// (over another program's window it cannot see the moves, and goes on).
class Ogen {
public:
    // Place and size of fraOgen in twips on the screen.
    Ogen(Screen& screen, int left, int top, int width, int height);
    Ogen(const Ogen&) = delete;
    Ogen& operator=(const Ogen&) = delete;

    // The eye set-up: the pupils' geometry for this screen size. The blink
    // starts closing again, from the lid picture that is shown now.
    void setUp();
    // The pupil tick: both pupils follow the pointer.
    void tmrOgen1_Timer();
    // The blink tick: the next lid picture.
    void tmrOgen2_Timer();

    Frame* fraOgen;
    OogDoos* Picture1;
    ImageControl* imgOgen;
    ImageControl* Pupil[2];
    QPixmap Image1[4];
    QTimer* tmrOgen1;
    QTimer* tmrOgen2;

    float PupilX[2] = {0, 0};
    float PupilY = 0;
    float Bereik = 0;
    float SchermBreedte = 0;
    float SchermHoogte = 0;
    qint16 KnipFase = 0;
    qint16 KnipRichting = 0; // the set-up makes it +1

    // Ticks the pointer stood still over a window of the program before the
    // pupil tick stops.
    static constexpr int kRustTikken = 3;

    // A move of the pointer over a window of the program: the pupil tick
    // follows it at once, and runs again.
    void wek();

private:
    Screen& screen_;
    QPoint vorige_{-1, -1};
    int stil_ = 0;
};
