/*
 * Defines the shared values: the name starts empty, answering shut.
 */
#include "state/Algemeen.h"

namespace Algemeen {
QString Naam;
bool MagAntwoorden = false;
} // namespace Algemeen
