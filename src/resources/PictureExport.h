#pragma once

// Writes the built-in pictures to disk: the program icon for the desktop's
// icon theme, and one sheet that shows every picture for a person to check.

#include <QString>

namespace PictureExport {

// dir/hicolor/<N>x<N>/apps/kwekelo.png for N = 16, 32, 48, 64, 128 and 256.
bool writeIconSet(const QString& dir);

// Every built-in picture, enlarged four times without smoothing and at its own
// size, each with a caption, on one PNG.
bool writeContactSheet(const QString& pngPath);

} // namespace PictureExport
