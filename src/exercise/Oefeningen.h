#pragma once

#include <span>

#include "exercise/Oefening.h"

// The exercise table: all the program knows of an exercise, in one row. The
// flow, the menu, the content check, the teachers' overview page, the fuzz
// target and the tests read it here.
namespace Oefeningen {

// Every exercise, by number from 1.
std::span<const Oefening> alle();
// Exercise `nummer`; nullptr for a number that is none.
const Oefening* met(int nummer);

} // namespace Oefeningen
