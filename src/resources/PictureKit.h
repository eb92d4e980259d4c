#pragma once

// Shared helpers of the built-in pictures; not for use outside resources/.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace PictureKit {

// Paints once per key and keeps the result until the application ends.
QPixmap cached(const QString& key, const std::function<QImage()>& paint);

// A transparent ARGB canvas of the given size.
QImage canvas(int width, int height);

// a at t = 0, b at t = 1, channels rounded; t is clamped.
QColor mix(const QColor& a, const QColor& b, double t);

// Whether the centre of pixel (x, y) lies in the ellipse that spans the pixel
// columns left..right and rows top..bottom, ends included.
bool inPixelEllipse(int x, int y, int left, int top, int right, int bottom);

// Smooth value noise in [0, 1], repeatable for the same seed.
double mottle(double x, double y, unsigned seed);

// The maker's key: bow at the left, bit with three teeth at the right,
// painted to fill rect, with an outline of the given width.
void paintKey(QPainter& p, const QRectF& rect, double outline);

// The maker's name in a 3 x 5 pixel font, one pixel per cell, starting at
// (x, y); 27 pixels wide.
void paintTinyName(QImage& image, int x, int y, const QColor& colour);

// The tool tile frame: bevel and flat face, 42 x 42.
QImage tileFrame(const QColor& face);
constexpr int TileSize = 42;

} // namespace PictureKit
