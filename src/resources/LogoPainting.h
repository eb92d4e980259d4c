#pragma once

#include <QImage>

namespace BuiltinPictures {

// 360 x 204, premultiplied ARGB: the maker's key and name. A QGuiApplication
// must exist (the name is drawn in a font).
QImage paintLogo();

} // namespace BuiltinPictures
