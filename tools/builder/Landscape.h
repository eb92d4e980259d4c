#pragma once

#include <QImage>

namespace builder {

inline constexpr int LandscapeCount = 12;
inline constexpr int LandscapeWidth = 800;
inline constexpr int LandscapeHeight = 560;

// Landscape 1 to 12, drawn in code.
QImage drawLandscape(int number);

} // namespace builder
