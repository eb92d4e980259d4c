#pragma once

#include <QPixmap>
#include <QString>

#include "toolkit/ImageControl.h"

// Whether the control shows the picture file pixel for pixel as it shows the
// whole picture handed to it, stretched as it paints (grabbed, border and all).
inline bool toontBestand(ImageControl* vak, const QString& pad)
{
    ImageControl proef(nullptr, QStringLiteral("proef"));
    proef.setBorder(vak->hasBorder());
    proef.setKeepOpaqueShape(vak->keepsOpaqueShape());
    proef.resize(vak->size());
    proef.setPicture(QPixmap(pad));
    const QImage getoond = vak->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage verwacht = proef.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return !getoond.isNull() && getoond == verwacht;
}
