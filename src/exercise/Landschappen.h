#pragma once

// An exercise screen draws one of the landscapes landschap1.jpg to
// landschap<kLandschappen>.jpg in Beeld. The content build reads this number
// from here, so the pictures made and the pictures drawn stay the same.
constexpr int kLandschappen = 12;
