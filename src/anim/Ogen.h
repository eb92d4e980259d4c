#pragma once

#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

#include "toolkit/Controls.h"

class QTimer;
class Screen;

// The eye box: its back colour with the eyeballs drawn over it at their own
// size from the top left corner. Takes no mouse input.
class OogDoos : public QWidget {
    Q_OBJECT
public:
    OogDoos(QWidget* parent, const QString& name);
    void setBackgroundPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap achtergrond_;
};

// The pair of eyes beside the question of an exercise screen: the pupils
// follow the pointer over the whole screen, the lids blink every 3.5 s.
// The screen owns it, calls setUp() as the first step of its set-up and shows
// or hides fraOgen itself; both timers run from creation to the screen's close.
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

private:
    Screen& screen_;
};
