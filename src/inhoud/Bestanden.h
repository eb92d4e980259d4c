#pragma once

#include <QString>

#include <array>

// The content folder's fixed file names, in one place: the screens read these
// files and the content check checks them. The question files stand in the
// exercise table (exercise/Oefeningen), the tunes in the tune table
// (media/Deuntjes).
namespace Bestanden {

// In Beeld: the vegetable collages of the menu, the farewell screen and the
// exercise screens.
inline constexpr const char* kMenuLinks = "groenten2.gif";
inline constexpr const char* kMenuRechts = "groenten5.gif";
inline constexpr const char* kEinde = "groenten3.gif";
inline constexpr const char* kOefening = "groenten6.gif";
inline constexpr std::array<const char*, 4> kGroenten{kMenuLinks, kEinde, kMenuRechts, kOefening};

// Also in Beeld: landschap1.jpg to landschap<aantalLandschappen()>.jpg, of
// which an exercise screen draws one. The build makes as many (the number
// comes from the build, through the generated config header).
int aantalLandschappen();
QString landschap(int nummer);

// In Geluid: the sounds of a right and a wrong answer.
inline constexpr const char* kGoed = "goed.wav";
inline constexpr const char* kFout = "fout.wav";

// In Data: the text the help window rolls.
inline constexpr const char* kHelp = "Help.txt";

} // namespace Bestanden
