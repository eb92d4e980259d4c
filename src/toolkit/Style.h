#pragma once

#include <QString>

// The application-wide look: one style on every desktop, so the buttons show
// their face colours, and the fonts the screens were designed with. The
// faces are drawn over Fusion, or over the style named by Qt's -style option.
void applyStyle(const QString& baseStyle = QString());

// A push button with this property (a QColor) is drawn with a flat face in
// that colour; buttons without it keep the standard look.
inline constexpr char kFaceColourProperty[] = "faceColour";
