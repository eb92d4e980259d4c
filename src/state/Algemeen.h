#pragma once

#include <QString>

// The two values that outlive every screen.
namespace Algemeen {

// The player's name; written once after the name prompt.
extern QString Naam;

// The answer gate shared by both exercise screens: true exactly while a
// question is open for an answer.
extern bool MagAntwoorden;

} // namespace Algemeen
