// The pictures of the exercise screens, made ahead.

#include "resources/BuiltinPictures.h"

namespace BuiltinPictures {

void makeExercisePictures()
{
    for (auto make : {capsuleCyan, capsuleGreen, capsuleRed, faceHappy, faceSad, eyeballs, pupil, speaker, tileHelp,
                      tileSettings, tileCloseGreen, tileMusic, tileMusicChoice})
        (void)make();
    for (int phase = 0; phase <= 3; ++phase)
        (void)lid(phase);
}

} // namespace BuiltinPictures
