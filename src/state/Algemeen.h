#pragma once

#include <QString>

// The value that outlives every screen.
namespace Algemeen {

// The player's name; written once after the name prompt.
extern QString Naam;

} // namespace Algemeen
