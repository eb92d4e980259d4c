#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A teacher's photo or drawing made into a picture for the quiz, at the size
// the exercises show it: a photo as JPEG in its own shape (the exercises draw
// a picture without transparency keeping its shape), a drawing with
// transparency as PNG on a transparent canvas of the picture box's shape (the
// shipped pictures' shape, which the exercises stretch to their boxes).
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

// The JPEG quality of a stored photo: at the quiz's size no block or smear
// shows, and a phone's photo is a few tens of kilobytes.
inline constexpr int kJpegKwaliteit = 88;

// Whether a pixel of the picture lets anything through.
bool doorzichtig(const QImage& beeld);

// The file a lesson keeps for a word's picture: a picture with transparency
// fitted by pas() as PNG; any other scaled to fit kVak, keeping its shape, as
// JPEG of kJpegKwaliteit.
QByteArray bewaar(const QImage& beeld);

// The file name extension of a stored picture's bytes: ".jpg" for a JPEG, else ".png".
QString extensie(const QByteArray& bytes);

// Whether a file of Beeld has a name the lesson maker gives a word's picture
// (".png", ".jpg"): the only ones a save may leave out when no word uses them.
bool isWoordPlaatje(const QString& naam);

// A file name for a word's picture: plain letters, digits and "_", then
// extensie (".jpg", ".png"), not one of bezet. "rode kool" ->
// "rode_kool.jpg", "maïs" -> "mais.jpg".
QString bestandsNaam(const QString& woord, const QStringList& bezet, const QString& extensie);

} // namespace PlaatjePassen
