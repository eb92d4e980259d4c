#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A teacher's photo or drawing made into a picture for the quiz: fitted into
// the picture box of the exercises (the shape of the shipped pictures, so
// nothing is stretched), transparency kept, stored as PNG.
namespace PlaatjePassen {

// The shipped pictures' size: twice the exercise's picture box, so they stay
// sharp on a large screen.
inline constexpr QSize kVak{500, 480};

// The file name suffixes of the pictures Qt can read here, lower case.
QStringList soorten();

struct Gelezen {
    QImage beeld;
    QString fout; // why the file cannot be used (Dutch); empty when it can
};

// Reads a picture file of any format Qt reads, found from its content and
// not its name, turned upright as its EXIF orientation says, decoded no
// larger than kVak needs (SVG drawn at the box's size); only a plain file of
// bounded size. What cannot be read gets one Dutch line a teacher knows
// ("dit bestand is leeg", "dit is een filmpje, geen foto").
Gelezen lees(const QString& pad);

// The picture scaled to fit kVak, centred on a transparent canvas of that size.
QImage pas(const QImage& beeld);

QByteArray png(const QImage& beeld);

// A file name for a word's picture: plain letters, digits and "_", ".png",
// not one of bezet. "rode kool" -> "rode_kool.png", "maïs" -> "mais.png".
QString bestandsNaam(const QString& woord, const QStringList& bezet);

} // namespace PlaatjePassen
