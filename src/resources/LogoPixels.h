#pragma once

// The logo's pixels as the build painted them (paintLogo), premultiplied
// ARGB in the machine's byte order, row after row.
namespace LogoPixels {
constexpr int width = 360;
constexpr int height = 204;
extern const unsigned char data[width * height * 4];
} // namespace LogoPixels
