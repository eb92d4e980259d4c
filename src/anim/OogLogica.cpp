#include "anim/OogLogica.h"

namespace OogLogica {

Geometrie zetOp(const Maten& m)
{
    // Left to right as the designers wrote it; the 250 centres a pupil in its
    // ball, the 30 pulls both pupils a little towards the nose.
    Geometrie g;
    g.PupilX[0] = static_cast<float>(m.lidLeft - m.pupilWidth0 / 2 + 250 + 30);
    g.PupilX[1] = static_cast<float>(m.lidWidth / 2 + m.lidLeft - m.pupilWidth1 / 2 + 250 - 30);
    g.PupilY = static_cast<float>(m.lidTop - m.pupilHeight0 / 2 + 250);
    g.Bereik = static_cast<float>(m.lidWidth / 2 - 500);
    g.SchermBreedte = static_cast<float>(m.schermBreedteTwips / m.twipsPerPixelX);
    g.SchermHoogte = static_cast<float>(m.schermHoogteTwips / m.twipsPerPixelY);
    return g;
}

PupilPlek pupilPlek(const Geometrie& g, int oog, QPoint pointerPixels)
{
    const double x = pointerPixels.x();
    const double y = pointerPixels.y();
    PupilPlek plek;
    plek.left = static_cast<float>(double(g.Bereik) * x / double(g.SchermBreedte) + double(g.PupilX[oog]));
    plek.top = double(g.Bereik) * y / double(g.SchermHoogte) + double(g.PupilY);
    return plek;
}

int knipStap(qint16& knipFase, qint16& knipRichting)
{
    const int volgende = knipFase + knipRichting;
    if (volgende > 3 || volgende < 0)
        knipRichting = static_cast<qint16>(-knipRichting);
    knipFase = static_cast<qint16>(knipFase + knipRichting);
    return knipFase == 0 ? kOpenMs : kKnipMs;
}

} // namespace OogLogica
