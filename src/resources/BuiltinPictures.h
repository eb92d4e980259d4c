#pragma once

// The pictures that belong to the screens themselves. Each is painted in code
// at its own pixel size the first time it is asked for and kept; later calls
// return the kept copy. A QGuiApplication must exist.
//
// Transparent areas have alpha 0; pixels whose place is fixed (eye openings,
// the pupil's glint, the tool tile's bevel) are exact.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace BuiltinPictures {

QPixmap programIcon(int size = 32);     // flower with a smiling face, any size
QIcon programIconSet();                 // 16, 32, 48, 64, 128 and 256 pixels
QPixmap lessonMakerIcon(int size = 32); // the flower with a pencil: the lesson maker
QIcon lessonMakerIconSet();

QPixmap logo(); // 360 x 204, the maker's key and name
// The logo's pixels, part of the program file, no longer held in memory once
// the splash is gone (read from the file again if it is drawn after all).
void releaseLogoPages();
QPixmap sky();       // 850 x 580, one colour per row, #8AB9F2 down to #E0F4FC
QPixmap skyColumn(); // 1 x 580, a column of the sky: what screens keep and stretch
constexpr int SkyWidth = 850;
constexpr int SkyHeight = 580;
QPixmap handPointer(); // 32 x 32, fingertip at column 13, row 5
QCursor handCursor();  // the hand pointer with its hot spot on the fingertip

// 42 x 42 tool tiles: the bevelled frame with a drawing on its face.
QPixmap tileCloseRed();
QPixmap tileCloseGreen();
QPixmap tileInfo();
QPixmap tileMusic();
QPixmap tileMusicChoice();
QPixmap tileSettings();
QPixmap tileHelp();

// 64 x 64 loudspeaker with sound waves, on transparent ground.
QPixmap speaker();

// The watching eyes: balls under the lids, pupils over both.
QPixmap eyeballs();     // 97 x 49
QPixmap pupil();        // 25 x 25
QPixmap lid(int phase); // 97 x 49; 0 open .. 3 shut, other values are clamped

// 162 x 43 answer capsules.
QPixmap capsuleCyan();
QPixmap capsuleGreen();
QPixmap capsuleRed();

// 32 x 32 judgement faces on a blue square, fully opaque.
QPixmap faceHappy();
QPixmap faceSad();

// Makes every picture above that an exercise screen shows, so that the first
// opening of an exercise finds them made, as every later one does.
void makeExercisePictures();

} // namespace BuiltinPictures
