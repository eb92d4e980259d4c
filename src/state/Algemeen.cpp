#include "state/Algemeen.h"

namespace Algemeen {
QString Naam;
} // namespace Algemeen
