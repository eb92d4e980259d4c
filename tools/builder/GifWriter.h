#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace builder {

// The colour that half-transparent edge pixels are blended onto: the colour of
// the screen behind the picture. A flat colour, or a vertical ramp for pictures
// that stand on the sky background.
struct Matte {
    QRgb top = 0xFFE0E0E0;
    QRgb bottom = 0xFFE0E0E0;
    double start = 0.0; // ramp position of image row 0 (0 = top colour, 1 = bottom colour)
    double step = 0.0;  // ramp advance per image row

    static Matte flat(QRgb colour) { return {colour, colour, 0.0, 0.0}; }
    QRgb at(int row) const;
};

// A GIF-ready picture: up to 255 colours, index 255 reserved for transparency.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    QByteArray pixels; // width * height palette indices, row by row
};

inline constexpr int TransparentIndex = 255;
inline constexpr int MaxColours = 255;

// Pixels below half alpha become transparent; the rest are blended onto the
// matte and reduced to at most 255 colours (median cut, then refined to the
// mean of each cluster and mapped to the nearest colour).
IndexedImage quantise(const QImage& image, const Matte& matte);

// The indexed picture expanded back to ARGB (transparent stays transparent).
QImage expand(const IndexedImage& image);

// A GIF89a image with index 255 as its transparent colour.
QByteArray encodeGif(const IndexedImage& image, QString* error);

// Writes atomically, mode 0644.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace builder
