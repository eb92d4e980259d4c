#pragma once

// The screens are designed in twips; at 1:1 a pixel is 15 twips (96 dots per inch).
constexpr double kTwipsPerPixel = 15.0;
