#include "Landscape.h"

#include <QPainter>

namespace bouw {

QImage drawLandscape(int number)
{
    QImage image(LandscapeWidth, LandscapeHeight, QImage::Format_RGB32);
    image.fill(QColor(0x8A, 0xB9, 0xF2));
    Q_UNUSED(number);
    return image;
}

} // namespace bouw
