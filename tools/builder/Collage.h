#pragma once

#include "GifWriter.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace builder {

// The composed pictures of the menu, the farewell screen and the exercise screens.
QStringList collageNames();

// The picture's size: twice the size it is shown at on a 1:1 screen.
QSize collageSize(const QString& name);

// The background it is shown on: the sky ramp or the exercise screens' grey.
Matte collageMatte(const QString& name);

// Composes it from the art in artDir. Drawings that are missing are left out
// and named in *missing.
QImage composeCollage(const QString& name, const QString& artDir, QStringList* missing);

} // namespace builder
