#pragma once

#include <QPoint>
#include <QtGlobal>

// The watching eyes without a widget: where the pupils stand for a pointer
// position, and how the lids step through a blink.
namespace OogLogica {

// What the eye set-up reads from the controls and the screen, in twips.
struct Maten {
    double lidLeft = 0; // imgOgen
    double lidTop = 0;
    double lidWidth = 0;    // the lid picture's own width
    double pupilWidth0 = 0; // Pupil(0)
    double pupilHeight0 = 0;
    double pupilWidth1 = 0; // Pupil(1)
    double schermBreedteTwips = 0;
    double schermHoogteTwips = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

// The geometry the pupil tick needs, kept as 32-bit floats.
struct Geometrie {
    float PupilX[2] = {0, 0}; // pupil lefts with the pointer at the left edge
    float PupilY = 0;         // pupil top with the pointer at the top edge
    float Bereik = 0;         // travel over the whole screen, both axes
    float SchermBreedte = 0;  // pixels
    float SchermHoogte = 0;
};

Geometrie zetOp(const Maten& m);

// A pupil's place in twips; the left is kept as a float, the top as a double.
// Not clamped: a pointer beyond the screen puts the pupil beyond its range.
struct PupilPlek {
    float left;
    double top;
};
PupilPlek pupilPlek(const Geometrie& g, int oog, QPoint pointerPixels);

// Lid picture 0 stays 3000 ms, every closed phase 100 ms.
constexpr int kOpenMs = 3000;
constexpr int kKnipMs = 100;

// One blink tick: turns the direction at either end, steps the phase and
// returns the interval until the next tick.
int knipStap(qint16& knipFase, qint16& knipRichting);

} // namespace OogLogica
