#pragma once

#include "GifWriter.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace builder {

// Every piece of art is drawn on this canvas.
inline constexpr int ArtWidth = 500;
inline constexpr int ArtHeight = 480;

// The SVG rendered to a transparent ARGB image of the given size.
QImage renderSvg(const QString& path, QSize size, QString* error);

// Renders, quantises and writes a GIF.
bool writeGif(const QImage& image, const Matte& matte, const QString& path, QString* error);

// PNG with its transparency kept as it is (soft edges stay soft).
bool writePng(const QImage& image, const QString& path, QString* error);

// JPEG at the given quality (transparent parts become the screens' grey).
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error);

// "#RRGGBB" to a colour; false when malformed.
bool parseColour(const QString& text, QRgb* colour);

// A vegetable drawing ready to be placed in a composition: the part of the
// canvas its visible pixels cover is known, so it can be placed by its shape
// rather than by its canvas.
class Sprite {
public:
    bool load(const QString& path, QString* error);
    bool isNull() const { return m_box.isEmpty(); }
    QRectF box() const { return m_box; } // visible area in canvas units

    // Draws it with its visible area centred on centre, its longer side
    // `size` pixels, turned by `degrees` (clockwise).
    void draw(QPainter& painter, QPointF centre, double size, double degrees = 0, bool mirrored = false) const;

private:
    QString m_path;
    QRectF m_box;
};

} // namespace builder
