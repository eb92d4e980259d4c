#pragma once

// The application-wide look: one style on every desktop, so the buttons show
// their face colours, and the fonts the screens were designed with.
void applyStyle();

// A push button with this property (a QColor) is drawn with a flat face in
// that colour; buttons without it keep the standard look.
inline constexpr char kFaceColourProperty[] = "faceColour";
