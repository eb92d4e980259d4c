/*
 * Gives the number of landscape pictures, fixed by the build, and their names.
 */
#include "inhoud/Bestanden.h"

#include "KwekeloConfig.h"

namespace Bestanden {

int aantalLandschappen()
{
    return KWEKELO_LANDSCHAPPEN;
}

QString landschap(int nummer)
{
    return QStringLiteral("landschap%1.jpg").arg(nummer);
}

} // namespace Bestanden
